// The Open command: the close question, the picker as a toggle, the choice through the
// real file dialog, the reader chosen by the suffix, and choices that change nothing.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
QString write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir::currentPath() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

const QByteArray plain = "One\nTwo\\second\n";
const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n";

// Answers every modal window that opens while `run` runs: the settings question with
// its confirm button, a message box with `yes` and keeps the message texts.
struct answers {
    bool yes = true;
    QStringList messages;
};

void answerAll(winMain& win, answers& ans, int rounds = 4) {
    if (rounds == 0) return;
    pelunTest::whenModal([&win, &ans, rounds](QWidget* w) {
        if (auto* mess = qobject_cast<messSkin*>(w)) {
            ans.messages << mess->findChild<QLabel*>("labMessText")->text();
            answerAll(win, ans, rounds - 1);
            (ans.yes ? mess->butY : mess->butN)->click();
        } else if (win.butConfOkok) {
            answerAll(win, ans, rounds - 1);
            win.butConfOkok->click();
        }
    });
}

// Chooses a file the way the file picker delivers it.
void choose(winMain& win, const QString& path) {
    answers ans;
    answerAll(win, ans, 1);
    win.fFileDialRepo(path);
}
} // namespace

class tstFileOpen : public QObject {
    Q_OBJECT

  private slots:
    void suffixDecides_data();
    void suffixDecides();
    void closeQuestion();
    void openTwiceCloses();
    void chooseThroughDialog();
    void escapeCancels();
    void emptyAnswerKeepsFile();
    void unreadableKeepsFile();
    void colourAndFontPickers();
    void pickerDrag();
    void pickerPointerClears();
    void typingGoesToPicker();
};

void tstFileOpen::suffixDecides_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("timed");
    QTest::newRow("x.SRT") << "x.SRT" << true;
    QTest::newRow("y.Srt") << "y.Srt" << true;
    QTest::newRow("a.srt.txt") << "a.srt.txt" << false;
    QTest::newRow("noext") << "noext" << false;
    QTest::newRow("b.TXT") << "b.TXT" << false;
}

void tstFileOpen::suffixDecides() {
    QFETCH(QString, name);
    QFETCH(bool, timed);
    winMain win;
    win.show();
    const QString path = write(name, timed ? srt : plain);
    choose(win, path);
    QCOMPARE(win.sFilePath, path);
    QVERIFY(!win.bApplStar);
    QCOMPARE(win.bFileSrtx, timed);
    QCOMPARE(win.bAutoMode, timed);
    QCOMPARE(win.bManuMode, !timed);
    QVERIFY(win.bGridShow);
    QCOMPARE(win.griTitl->item(1, 3)->text(), timed ? QString("Hello") : QString("One"));
}

void tstFileOpen::closeQuestion() {
    winMain win;
    win.show();
    choose(win, write("shown.txt", plain));

    answers ans;
    ans.yes = false;
    answerAll(win, ans, 1);
    win.fFileDial();
    QCOMPARE(ans.messages.size(), 1);
    QCOMPARE(ans.messages.at(0), messSkin::fMessLines(win.fL("FileProbOpenMess")).join("\n"));
    QVERIFY(!win.bFileDial);

    ans.yes = true;
    answerAll(win, ans, 1);
    win.fFileDial();
    QCOMPARE(ans.messages.size(), 2);
    QVERIFY(win.bFileDial);
    QVERIFY(win.diaFile && win.diaFile->isVisible());
    win.fFileDial();
}

void tstFileOpen::openTwiceCloses() {
    winMain win;
    win.show();
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial);
    QPointer<diaFileSkin> pick = win.diaFile;
    QVERIFY(pick && pick->isVisible());
    QCOMPARE(pick->size(), QSize(642, 307));
    QSignalSpy closed(pick.data(), &diaFileSkin::sClosed);

    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(!win.bFileDial);
    QVERIFY(!pick->isVisible());
    QCOMPARE(closed.count(), 0); // closed from outside: no answer
    QTRY_VERIFY(pick.isNull());  // it deletes itself

    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial);
    QVERIFY(win.diaFile != nullptr);
}

void tstFileOpen::chooseThroughDialog() {
    winMain win;
    win.show();
    const QString path = write("picked.txt", plain);
    win.fFileDial();
    QPointer<diaFileSkin> pick = win.diaFile;
    QVERIFY(pick);
    QFileDialog* dial = pick->diaDial;
    QVERIFY(dial->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dial->nameFilters(), QStringList{"Supported (*.srt *.txt)"});

    // The visible buttons read as the program's own.
    QStringList texts;
    for (QPushButton* butt : dial->findChildren<QPushButton*>())
        if (butt->isVisible()) texts << butt->text();
    QVERIFY2(texts.contains("Confirm") && texts.contains("Cancel"), qPrintable(texts.join(",")));

    QSignalSpy closed(pick.data(), &diaFileSkin::sClosed);
    dial->setDirectory(QDir::currentPath());
    auto* name = dial->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText("picked.txt");
    answers ans;
    answerAll(win, ans, 1); // the settings question
    QTest::keyClick(name, Qt::Key_Return);

    QCOMPARE(win.sFilePath, path);
    QVERIFY(!win.bFileDial);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(win.griTitl->item(2, 4)->text(), QString("second"));
    QTRY_VERIFY(pick.isNull());
}

void tstFileOpen::escapeCancels() {
    winMain win;
    win.show();
    win.fFileDial();
    QPointer<diaFileSkin> pick = win.diaFile;
    QSignalSpy closed(pick.data(), &diaFileSkin::sClosed);
    QTest::keyClick(pick.data(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!win.bFileDial);
    QVERIFY(!pick->isVisible());
    QVERIFY(!win.bGridShow);
}

void tstFileOpen::emptyAnswerKeepsFile() {
    winMain win;
    win.show();
    const QString path = write("kept.srt", srt);
    choose(win, path);
    QVERIFY(win.bFileSrtx);
    win.fFileDialRepo(QString());
    QCOMPARE(win.sFilePath, path);
    QVERIFY(win.bFileSrtx);
    QVERIFY(win.bGridShow && win.diaGrid->isVisible());

    // With no file shown, an empty answer keeps the grid hidden.
    winMain none;
    none.fFileDialRepo(QString());
    QVERIFY(!none.bApplStar);
    QVERIFY(!none.diaGrid->isVisible());
    QCOMPARE(none.sFilePath, QString());
}

void tstFileOpen::unreadableKeepsFile() {
    winMain win;
    win.show();
    const QString path = write("first.txt", plain);
    choose(win, path);
    win.bGridModi = true;
    win.iMemoNumb = 1;
    win.sFileErro = "|one problem";

    const QString missing = QDir::currentPath() + "/gone.srt";
    answers ans;
    answerAll(win, ans, 1);
    win.fFileDialRepo(missing);
    QCOMPARE(ans.messages.size(), 1);
    const QStringList lines = ans.messages.at(0).split("\n");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1), missing);
    QCOMPARE(lines.at(2), QString("No such file or directory"));

    QCOMPARE(win.sFilePath, path);
    QVERIFY(!win.bFileSrtx);
    QVERIFY(win.bManuMode);
    QVERIFY(win.bGridModi);
    QCOMPARE(win.iMemoNumb, 1);
    QCOMPARE(win.sFileErro, QString("|one problem"));
    QCOMPARE(win.griTitl->item(1, 3)->text(), QString("One"));
}

void tstFileOpen::colourAndFontPickers() {
    winMain win;
    win.show();
    auto* colo = new diaColoSkin(win.widBack, win.fraMenu, "Colour", "#ff0000");
    // At least its nominal size, larger where Qt's dialog needs more room.
    QVERIFY(colo->width() >= 500 && colo->height() >= 380);
    QCOMPARE(colo->x(), (1920 - colo->width()) / 2);
    QCOMPARE(colo->diaDial->currentColor(), QColor("#ff0000"));
    QSignalSpy got(colo, &diaColoSkin::sColorGet);
    QSignalSpy closed(colo, &diaColoSkin::sClosed);
    QPushButton* confirm = nullptr;
    for (QPushButton* butt : colo->diaDial->findChildren<QPushButton*>())
        if (butt->text() == "Confirm") confirm = butt;
    QVERIFY(confirm);
    confirm->click();
    QCOMPARE(got.count(), 1);
    QCOMPARE(got.at(0).at(0).value<QColor>(), QColor("#ff0000"));
    QCOMPARE(closed.count(), 0);
    QVERIFY(!colo->isVisible());

    auto* font = new diaFontSkin(win.widBack, win.fraMenu, "Font", QFont(win.sApplFami, 12));
    QSignalSpy fontClosed(font, &diaFontSkin::sClosed);
    QSignalSpy fontGot(font, &diaFontSkin::sFontGet);
    QTest::keyClick(font, Qt::Key_Escape);
    QCOMPARE(fontClosed.count(), 1);
    QCOMPARE(fontGot.count(), 0);
    QVERIFY(!font->isVisible());
}

void tstFileOpen::pickerDrag() {
    winMain win;
    win.show();
    auto* pick = new diaColoSkin(win.widBack, win.fraMenu, "Colour", "#000000");
    const QPoint start = pick->pos();
    auto send = [pick](QEvent::Type type, QPoint local) {
        QMouseEvent ev(type, QPointF(local), QPointF(pick->mapToGlobal(local)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pick, &ev);
    };
    send(QEvent::MouseButtonPress, QPoint(100, 10));
    // Every second move event is applied, with the whole way since the last applied one.
    int moved = 0;
    for (int k = 1; k <= 4 && moved == 0; ++k) {
        send(QEvent::MouseMove, QPoint(100 + 10 * k, 10));
        if (pick->pos() != start) moved = k;
    }
    QVERIFY(moved == 1 || moved == 2);
    QCOMPARE(pick->pos(), start + QPoint(10 * moved, 0));
    // Far away: kept one pixel inside the desktop.
    send(QEvent::MouseMove, QPoint(-5000, -5000));
    send(QEvent::MouseMove, QPoint(-5000, -5000));
    QCOMPARE(pick->pos(), QPoint(1, 1));
    send(QEvent::MouseMove, QPoint(9000, 9000));
    send(QEvent::MouseMove, QPoint(9000, 9000));
    QCOMPARE(pick->pos(), QPoint(1919 - pick->width(), 1079 - pick->height()));
}

// The file picker deletes itself when it closes; the main window's pointer clears with it.
void tstFileOpen::pickerPointerClears() {
    winMain win;
    win.show();
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile);
    QTest::keyClick(win.diaFile, Qt::Key_Escape);
    QVERIFY(!win.bFileDial);
    QTRY_VERIFY(!win.diaFile);

    // Closed by its toggle, and opened again.
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.diaFile && win.diaFile->isVisible());
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!win.diaFile);
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile && win.diaFile->isVisible());
}

// What the operator types while the file picker is open goes into its name field; the
// show's keys act again once it is closed.
void tstFileOpen::typingGoesToPicker() {
    winMain win;
    QVERIFY(pelunTest::showActive(win));
    QVERIFY(win.fraRows->isVisible());
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile);
    auto* name = win.diaFile->diaDial->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    QTest::keyClicks(QApplication::focusWidget(), "xm");
    QCOMPARE(name->text(), QString("xm"));
    QVERIFY(win.fraRows->isVisible());
    QCOMPARE(win.iAutoPuls, 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!win.bFileDial);
    QTest::keyClicks(QApplication::focusWidget(), "xm");
    QVERIFY(!win.fraRows->isVisible());
    QCOMPARE(win.iAutoPuls, -1);
}

PELUN_TEST_MAIN(tstFileOpen)
#include "tst_fileOpen.moc"
