// Helpers shared by the settings-file tests.
#ifndef PELUN_CONFTEST_H
#define PELUN_CONFTEST_H

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "PELun_testUtil.h"
#include "kit/PELun_messSkin.h"

namespace confTest {
inline QString general() {
    return QDir::homePath() + "/.pelun/pelun.cfg";
}

// Makes the folder of the general settings file, as the program does at start: for a test
// that writes the file before any window exists.
inline void makeGeneralFolder() {
    QVERIFY(QDir().mkpath(QDir::homePath() + "/.pelun"));
}

using pelunTest::writeFile;

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every modal box that opens while it lives and that the test does not answer
// itself, through its yes/OK button, and records the texts shown; a box that nobody
// expected cannot hang the test.
class ModalGuard : public QObject {
  public:
    QStringList texts;
    explicit ModalGuard(bool yes = true)
        : guard([this, yes](QWidget* w) {
              if (auto* mess = qobject_cast<messSkin*>(w)) {
                  const auto* lab = mess->findChild<QLabel*>("labMessText");
                  texts << (lab ? lab->text() : QString());
                  if (own && own(mess)) return true;
                  (yes || !mess->butN ? mess->butY : mess->butN)->click();
              } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                  texts << box->windowTitle() + ":" + box->text();
                  box->accept();
              } else {
                  texts << w->metaObject()->className();
                  w->close();
              }
              return true;
          }) {}

    // The test's own answer, given first to each message box (its text is recorded all the
    // same): a box it answers (it returns true) gets no other answer.
    void answerWith(std::function<bool(messSkin*)> answer) { own = std::move(answer); }

  private:
    std::function<bool(messSkin*)> own;
    pelunTest::detail::deskGuard guard;
};
} // namespace confTest

#endif
