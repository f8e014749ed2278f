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

using pelunTest::writeFile;

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every modal box that opens while it lives, through its yes/OK button, and
// records the texts shown; a box that nobody expected cannot hang the test.
class ModalGuard : public QObject {
  public:
    QStringList texts;
    explicit ModalGuard(bool yes = true) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this, yes]() {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (auto* mess = qobject_cast<messSkin*>(w)) {
                const auto* lab = mess->findChild<QLabel*>("labMessText");
                texts << (lab ? lab->text() : QString());
                (yes || !mess->butN ? mess->butY : mess->butN)->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                texts << box->windowTitle() + ":" + box->text();
                box->accept();
            } else {
                texts << w->metaObject()->className();
                w->close();
            }
        });
        timer.start();
    }

  private:
    QTimer timer;
};
} // namespace confTest

#endif
