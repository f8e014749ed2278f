// Playback clock: conversion of timecodes, labels, drift-free ticking with a fake clock.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "display/PELun_autoClok.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_menuSkin.h"

#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

namespace {
using pelunTest::fakeNow;
using pelunTest::loadSrt;
using pelunTest::sameIcon;

const QByteArray threeTitles = "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                               "2\n00:00:03,000 --> 00:00:04,000\nTwo\n\n"
                               "3\n00:00:04,500 --> 00:00:06,000\nThree\n";

void key(winMain& w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(&w, Qt::Key(k), m);
}

// Starts playback by its key and takes the ticks into the test's hands.
void start(winMain& w) {
    key(w, Qt::Key_Space);
    QVERIFY(w.bAutoRunn);
    QVERIFY(w.pAutoTimr);
    QVERIFY(w.pAutoTimr->isActive());
    w.pAutoTimr->stop();
}

// One tick of `ms` real milliseconds.
void tick(winMain& w, int ms = 100) {
    fakeNow += ms;
    w.fAutoClok();
}

// Ticks until playback ends; the first lines of the titles shown on the way, each once.
QString titlesTillEnd(winMain& w) {
    QStringList seen;
    while (w.bAutoRunn) {
        tick(w);
        if (!w.objRow1.text.isEmpty() && (seen.isEmpty() || seen.last() != w.objRow1.text))
            seen << w.objRow1.text;
    }
    return seen.join(' ');
}

int clockMs(const winMain& w) {
    return w.tAutoClok.msecsSinceStartOfDay();
}

// The marker band of each row: 'F' along its top edge, 'B' along its bottom edge, '-' none.
QString bands(const winMain& w) {
    QString seen;
    for (int r = 0; r <= w.iGridLast; ++r) {
        const QGradient* grad = w.griTitl->item(r, 3)->background().gradient();
        QChar c = '-';
        if (grad && grad->stops().first().second == QColor(w.sGridSele)) c = 'F';
        if (grad && grad->stops().last().second == QColor(w.sGridSele)) c = 'B';
        seen += c;
    }
    return seen;
}

// 'U' Up, '8' keypad 8, 'D' Down, '2' keypad 2.
void keys(winMain& w, const QString& list) {
    for (const QChar k : list) {
        if (k == 'U') key(w, Qt::Key_Up);
        if (k == '8') key(w, Qt::Key_8, Qt::KeypadModifier);
        if (k == 'D') key(w, Qt::Key_Down);
        if (k == '2') key(w, Qt::Key_2, Qt::KeypadModifier);
    }
}

} // namespace

class tstPlayback : public QObject {
    Q_OBJECT

  private slots:
    void timeConv_data();
    void timeConv();
    void labels();
    void noDrift_data();
    void noDrift();
    void clockEdges();
    void titlesByClock();
    void pauseAndKeys();
    void speedLabels();
    void jumps();
    void backJumpNearStart();
    void stepSetsClock();
    void clickWhileRunningRestarts();
    void findAndGotoMoveTheTimer_data();
    void findAndGotoMoveTheTimer();
    void twoHoursThroughTicks();
    void rowBroughtBack();
    void stepsAfterTimer_data();
    void stepsAfterTimer();
};

void tstPlayback::timeConv_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("msec");
    QTest::newRow("plain") << "01:02:03,456" << true << 3723456;
    QTest::newRow("end row") << "99:99:99,999" << true << 0;
    QTest::newRow("start row") << "00:00:00,000" << true << 0;
    QTest::newRow("hours 24") << "24:00:00,000" << false << 0;
    QTest::newRow("minutes 60") << "00:60:00,000" << false << 0;
    QTest::newRow("seconds 61") << "00:00:61,000" << false << 0;
    QTest::newRow("no number reads 0") << "ab:00:01,0x0" << true << 1000;
    QTest::newRow("last of day") << "23:59:59,999" << true << 86399999;
}

void tstPlayback::timeConv() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QFETCH(int, msec);
    const QTime t = fAutoTimeConvText(code);
    QCOMPARE(t.isValid(), valid);
    if (valid) {
        QCOMPARE(t.msecsSinceStartOfDay(), msec);
    } else {
        // The null time lies below every valid time, midnight included.
        QVERIFY(t < QTime(0, 0));
    }
}

void tstPlayback::labels() {
    QCOMPARE(fAutoPulsText(100, 0), QString());
    QCOMPARE(fAutoPulsText(100, -50), QString("0.50"));
    QCOMPARE(fAutoPulsText(100, 800), QString("9.00"));
    QCOMPARE(fAutoPulsText(100, 5), QString("1.05"));
    QCOMPARE(fAutoJumpText(0.2, true), QString("+0.2"));
    QCOMPARE(fAutoJumpText(1.0, false), QString("-1.0"));
    QCOMPARE(fAutoClokText(QTime(1, 2, 3, 999)), QString("01:02:03"));
    QCOMPARE(fAutoClokText(QTime()), QString("00:00:00"));
}

void tstPlayback::noDrift_data() {
    QTest::addColumn<int>("puls");
    QTest::addColumn<bool>("jitter");
    QTest::addColumn<qint64>("expect");
    // Two hours of real time.
    QTest::newRow("1.00 even ticks") << 0 << false << qint64(7200000);
    QTest::newRow("1.00 uneven ticks") << 0 << true << qint64(7200000);
    QTest::newRow("1.05 even ticks") << 5 << false << qint64(7560000);
    QTest::newRow("1.05 uneven ticks") << 5 << true << qint64(7560000);
    QTest::newRow("0.50 uneven ticks") << -50 << true << qint64(3600000);
}

void tstPlayback::noDrift() {
    QFETCH(int, puls);
    QFETCH(bool, jitter);
    QFETCH(qint64, expect);
    // A tick takes the difference of two readings of a counter that is never restarted.
    QTime clock(0, 0);
    qint64 rest = 0, last = 0, now = 0;
    int i = 0;
    while (now < 7200000) {
        now += jitter ? 97 + (i * 7) % 11 : 100;
        if (now > 7200000) {
            now = 7200000;
        }
        clock = fAutoClokAdva(clock, fAutoScal(now - last, 100, puls, rest));
        last = now;
        ++i;
    }
    QCOMPARE(qint64(clock.msecsSinceStartOfDay()), expect);
}

void tstPlayback::clockEdges() {
    // Backward past midnight stops at the start instead of wrapping to the day's end.
    QCOMPARE(fAutoClokAdva(QTime(0, 0, 0, 150), -200), QTime(0, 0));
    QCOMPARE(fAutoClokAdva(QTime(), -200), QTime(0, 0));
    QCOMPARE(fAutoClokAdva(QTime(), 200), QTime(0, 0, 0, 200));
    // Forward wraps around midnight.
    QCOMPARE(fAutoClokAdva(QTime(23, 59, 59, 900), 200), QTime(0, 0, 0, 100));
    // Slower speed carries the fraction to the next tick.
    qint64 rest = 0;
    QCOMPARE(fAutoScal(3, 100, -50, rest), qint64(1));
    QCOMPARE(fAutoScal(3, 100, -50, rest), qint64(2));
}

void tstPlayback::titlesByClock() {
    winMain w;
    loadSrt(w, threeTitles);
    QVERIFY(w.bAutoMode);
    QCOMPARE(w.griTitl->currentRow(), 0);
    // The menu bar is laid out for timed mode.
    QVERIFY(w.labTime->isVisibleTo(w.fraMenu));
    QVERIFY(w.butProjPlay->isVisibleTo(w.fraMenu));
    // The reading hands the grid the keyboard focus.
    QCOMPARE(w.focusWidget(), w.griTitl);
    // A start closes the help and the file information, and shows a hidden display.
    w.fHelpDial();
    QVERIFY(w.bHelpDial);
    w.fFileInfoDial();
    QVERIFY(w.bFileInfoDial);
    key(w, Qt::Key_X);
    QVERIFY(w.fraRows->isHidden());
    start(w);
    QVERIFY(!w.bHelpDial);
    QVERIFY(w.diaHelp->isHidden());
    QVERIFY(!w.bFileInfoDial);
    QVERIFY(w.diaInfo->isHidden());
    QVERIFY(!w.fraRows->isHidden());
    // The first start takes title 1 and its time in.
    QCOMPARE(w.iAutoRows, 1);
    QCOMPARE(clockMs(w), 1000);
    QVERIFY(!w.bGridEditEnab);
    QVERIFY(sameIcon(w.butProjPlay, ":/Imag/PELun_paus.png"));

    struct step {
        int clock;      // clock after the tick
        int row;        // current grid row
        const char* on; // text of display line 1
    };
    const step steps[] = {
        {1100, 1, "One"},   {2000, 1, "One"},   {2100, 1, ""}, {2900, 1, ""},
        {3000, 2, "Two"},   {4000, 2, "Two"},   {4100, 2, ""}, {4400, 2, ""},
        {4500, 3, "Three"}, {6000, 3, "Three"}, {6100, 3, ""}, {6200, 3, ""},
    };
    for (const step& s : steps) {
        while (clockMs(w) < s.clock) {
            tick(w);
        }
        QCOMPARE(clockMs(w), s.clock);
        QCOMPARE(w.griTitl->currentRow(), s.row);
        QCOMPARE(w.objRow1.text, QString::fromLatin1(s.on));
        QCOMPARE(w.labTime->text(), fAutoClokText(w.tAutoClok));
    }
    // Two ticks after the last title cleared, playback ends at the end row.
    QVERIFY(w.bAutoRunn);
    tick(w);
    QCOMPARE(w.griTitl->currentRow(), w.iGridLast);
    QVERIFY(!w.bAutoRunn);
    QVERIFY(!w.pAutoTimr->isActive());
    QVERIFY(w.bGridEditEnab);
    QVERIFY(sameIcon(w.butProjPlay, ":/Imag/PELun_play.png"));
    QCOMPARE(w.objRow1.text, QString());
}

// While a title stands, the ticks leave the grid alone; once the operator scrolls the grid
// away, the next tick brings the row back to the middle of the view.
void tstPlayback::rowBroughtBack() {
    QByteArray text;
    for (int k = 1; k <= 200; ++k) {
        const QByteArray in = QTime(0, 0).addSecs(k * 10).toString("hh:mm:ss").toLatin1();
        const QByteArray out = QTime(0, 0).addSecs(k * 10 + 8).toString("hh:mm:ss").toLatin1();
        text += QByteArray::number(k) + "\n" + in + ",000 --> " + out + ",000\nTitle " +
                QByteArray::number(k) + "\n\n";
    }
    winMain w;
    w.show();
    loadSrt(w, text);
    w.griTitl->setCurrentCell(100, 1);
    start(w);
    tick(w);
    QCOMPARE(w.griTitl->currentRow(), 100);
    const QRect view = w.griTitl->viewport()->rect();
    auto middle = [&]() {
        const QRect cell = w.griTitl->visualItemRect(w.griTitl->item(100, 1));
        // The table scrolls by whole rows, so the middle is met within a row or two.
        return view.contains(cell) &&
               qAbs(cell.center().y() - view.center().y()) <= 2 * cell.height();
    };
    QVERIFY(middle());

    // No repaint of the grid while its title stands.
    QCoreApplication::processEvents();
    pelunTest::paintCount seen({w.griTitl->viewport()});
    for (int k = 0; k < 5; ++k)
        tick(w);
    QCoreApplication::processEvents();
    QCOMPARE(seen.of(w.griTitl->viewport()), 0);

    for (const int away : {0, w.griTitl->verticalScrollBar()->maximum()}) {
        w.griTitl->verticalScrollBar()->setValue(away);
        QVERIFY(!middle());
        tick(w);
        QCOMPARE(w.griTitl->currentRow(), 100);
        QVERIFY(middle());
    }
}

void tstPlayback::pauseAndKeys() {
    winMain w;
    loadSrt(w, threeTitles);
    start(w);
    tick(w);
    QCOMPARE(clockMs(w), 1100);
    // Keypad 0 pauses; ten seconds paused are not added.
    key(w, Qt::Key_0, Qt::KeypadModifier);
    QVERIFY(!w.bAutoRunn);
    QVERIFY(!w.pAutoTimr->isActive());
    fakeNow += 10000;
    key(w, Qt::Key_Right); // jumps do nothing while paused
    QCOMPARE(w.iAutoJump, 0);
    key(w, Qt::Key_Left);
    QCOMPARE(w.iAutoJump, 0);
    key(w, Qt::Key_0, Qt::KeypadModifier);
    QVERIFY(w.bAutoRunn);
    QVERIFY(w.pAutoTimr->isActive());
    QCOMPARE(w.pAutoTimr->interval(), 100);
    w.pAutoTimr->stop();
    tick(w);
    QCOMPARE(clockMs(w), 1200);
    QCOMPARE(w.labTime->text(), QString("00:00:01"));
}

void tstPlayback::speedLabels() {
    winMain w;
    loadSrt(w, threeTitles);
    QCOMPARE(w.labPuls->text(), QString());
    for (int i = 0; i < 50; ++i) {
        key(w, Qt::Key_Minus);
    }
    QCOMPARE(w.iAutoPuls, -50);
    QCOMPARE(w.labPuls->text(), QString("0.50"));
    key(w, Qt::Key_M); // the 51st changes nothing
    QCOMPARE(w.iAutoPuls, -50);
    QCOMPARE(w.labPuls->text(), QString("0.50"));
    for (int i = 0; i < 50; ++i) {
        key(w, Qt::Key_P);
    }
    QCOMPARE(w.labPuls->text(), QString());
    for (int i = 0; i < 805; ++i) {
        key(w, Qt::Key_Plus);
    }
    QCOMPARE(w.iAutoPuls, 800);
    QCOMPARE(w.labPuls->text(), QString("9.00"));

    // The speed applies to real time: 1.05 runs 5 ms ahead per 100 ms.
    w.iAutoPuls = 5;
    start(w);
    tick(w);
    QCOMPARE(clockMs(w), 1105);
    QCOMPARE(w.labPuls->text(), QString("1.05"));
}

void tstPlayback::jumps() {
    winMain w;
    loadSrt(w, threeTitles);
    w.dJumpBase = 0.2;
    start(w);
    key(w, Qt::Key_Right);
    key(w, Qt::Key_6, Qt::KeypadModifier); // a second press before the tick replaces it
    QCOMPARE(w.iAutoJump, 200);
    tick(w);
    QCOMPARE(clockMs(w), 1300);
    QCOMPARE(w.labJump->text(), QString("+0.2"));
    for (int i = 0; i < 25; ++i) {
        tick(w);
        QCOMPARE(w.labJump->text(), QString("+0.2"));
    }
    tick(w);
    QCOMPARE(w.labJump->text(), QString());

    // Back into the previous title's window brings it back.
    QCOMPARE(clockMs(w), 3900);
    QCOMPARE(w.objRow1.text, QString("Two"));
    w.dJumpBase = 2.4;
    key(w, Qt::Key_Left);
    tick(w);
    QCOMPARE(clockMs(w), 1600);
    QCOMPARE(w.labJump->text(), QString("-2.4"));
    QCOMPARE(w.iAutoRows, 1);
    QCOMPARE(w.griTitl->currentRow(), 1);
    QCOMPARE(w.objRow1.text, QString("One"));

    // In the gap after title 1 (cleared, its row still current) a jump back shows it again.
    while (clockMs(w) < 2500) {
        tick(w);
    }
    QCOMPARE(w.objRow1.text, QString());
    QCOMPARE(w.griTitl->currentRow(), 1);
    w.dJumpBase = 1.0;
    key(w, Qt::Key_4, Qt::KeypadModifier);
    tick(w);
    QCOMPARE(clockMs(w), 1600);
    QCOMPARE(w.objRow1.text, QString("One"));
    // The title brought back stands as a step: the next step clears it, the clock stays.
    key(w, Qt::Key_0, Qt::KeypadModifier);
    key(w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString());
    QCOMPARE(w.griTitl->currentRow(), 1);
    QCOMPARE(clockMs(w), 1600);
    start(w);

    // Back from title 2 to before its time in, outside title 1: title 2 stays.
    while (clockMs(w) < 3200) {
        tick(w);
    }
    QCOMPARE(w.objRow1.text, QString("Two"));
    w.dJumpBase = 0.5;
    key(w, Qt::Key_Left);
    tick(w);
    QCOMPARE(clockMs(w), 2800);
    QCOMPARE(w.objRow1.text, QString("Two"));
    QCOMPARE(w.iAutoRows, 2);
}

void tstPlayback::backJumpNearStart() {
    winMain w;
    loadSrt(w, threeTitles);
    w.dJumpBase = 1.0;
    start(w);
    tick(w);
    key(w, Qt::Key_Left);
    tick(w);
    QCOMPARE(clockMs(w), 200);
    key(w, Qt::Key_Left);
    tick(w);
    // Stops at the start rather than wrapping to the end of the day.
    QCOMPARE(clockMs(w), 0);
    QCOMPARE(w.labTime->text(), QString("00:00:00"));
    QCOMPARE(w.iAutoRows, 1);
    for (int i = 0; i < 10; ++i) {
        tick(w);
    }
    QCOMPARE(w.objRow1.text, QString("One"));
    QVERIFY(w.bAutoRunn);
}

void tstPlayback::stepSetsClock() {
    winMain w;
    loadSrt(w, threeTitles);
    // Timed mode: the first step clears and marks row 1, the second shows title 1.
    key(w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString());
    key(w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString("One"));
    QCOMPARE(clockMs(w), 1000);
    QCOMPARE(w.labTime->text(), QString("00:00:01"));
    key(w, Qt::Key_Down);
    key(w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString("Two"));
    QCOMPARE(clockMs(w), 3000);
    // A start from there runs on from title 2's time in.
    start(w);
    QCOMPARE(w.iAutoRows, 2);
    QCOMPARE(clockMs(w), 3000);
    // While running, a step that shows title 3 moves the clock to its time in.
    key(w, Qt::Key_Down);
    key(w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString("Three"));
    QCOMPARE(clockMs(w), 4500);
    tick(w);
    QCOMPARE(w.objRow1.text, QString("Three"));
    QCOMPARE(w.griTitl->currentRow(), 3);
}

// A click on a title while the timer runs moves the clock to that title's time in and
// starts the timer again, so playback goes on from there.
void tstPlayback::clickWhileRunningRestarts() {
    winMain w;
    w.show();
    loadSrt(w, threeTitles);
    start(w);
    tick(w);
    QCOMPARE(w.objRow1.text, QString("One"));
    const QRect cell = w.griTitl->visualRect(w.griTitl->model()->index(3, 3));
    QTest::mouseClick(w.griTitl->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(w.griTitl->currentRow(), 3);
    QCOMPARE(w.iAutoRows, 3);
    QCOMPARE(clockMs(w), 4500);
    QVERIFY(w.bAutoRunn);
    QVERIFY(w.pAutoTimr->isActive());
    QCOMPARE(w.pAutoTimr->interval(), 100);
    w.pAutoTimr->stop();
    tick(w);
    QCOMPARE(clockMs(w), 4600);
    QCOMPARE(w.objRow1.text, QString("Three"));
}

void tstPlayback::findAndGotoMoveTheTimer_data() {
    QTest::addColumn<int>("play");     // clock the timer is played to; 0: never started
    QTest::addColumn<bool>("paused");  // paused there
    QTest::addColumn<QString>("keys"); // "F" find or "G" go to, then the text typed
    QTest::addColumn<QString>("line"); // display line 1 then
    QTest::addColumn<int>("row");      // current row and timer row
    QTest::addColumn<int>("clock");    // playback clock in ms
    QTest::addColumn<QString>("then"); // titles shown when playback goes on

    // Titles at 1-2 s, 3-4 s and 4.5-6 s.
    QTest::newRow("go to in a gap, running") << 2500 << false << "G3"
                                             << "Three" << 3 << 4500 << "Three";
    QTest::newRow("find over a title, running") << 1500 << false << "Fthree"
                                                << "Three" << 3 << 4500 << "Three";
    QTest::newRow("go to back, paused") << 3500 << true << "G1"
                                        << "One" << 1 << 1000 << "One Two Three";
    QTest::newRow("find before the first start") << 0 << false << "Ftwo"
                                                 << "Two" << 2 << 3000 << "Two Three";
}

// A find or go to in timed mode brings the timer to the title it lands on, as a click
// does: the display shows what the timer says, and playback goes on from there.
void tstPlayback::findAndGotoMoveTheTimer() {
    QFETCH(int, play);
    QFETCH(bool, paused);
    QFETCH(QString, keys);
    QFETCH(QString, line);
    QFETCH(int, row);
    QFETCH(int, clock);
    QFETCH(QString, then);

    winMain w;
    w.show();
    loadSrt(w, threeTitles);
    if (play > 0) {
        start(w);
        while (clockMs(w) < play)
            tick(w);
        if (paused) key(w, Qt::Key_0, Qt::KeypadModifier);
    }
    const QString text = keys.mid(1);
    pelunTest::whenModal(&w, [text](QWidget* dial) {
        auto* edit = dial->findChild<QLineEdit*>();
        QVERIFY(edit);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const QStringList boxes = pelunTest::boxesShown(
        [&]() { key(w, keys.startsWith('F') ? Qt::Key_F : Qt::Key_G, Qt::ControlModifier); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(';')));
    // A running timer was started again, as after a click; the test ticks it by hand.
    const bool active = w.pAutoTimr && w.pAutoTimr->isActive();
    if (active) w.pAutoTimr->stop();
    QCOMPARE(w.objRow1.text, line);
    QCOMPARE(w.griTitl->currentRow(), row);
    QCOMPARE(w.iAutoRows, row);
    QCOMPARE(clockMs(w), clock);
    QCOMPARE(w.labTime->text(), fAutoClokText(w.tAutoClok));
    QCOMPARE(w.bAutoRunn, play > 0 && !paused);
    QCOMPARE(active, w.bAutoRunn);

    if (!w.bAutoRunn) start(w);
    QCOMPARE(titlesTillEnd(w), then);
}

void tstPlayback::twoHoursThroughTicks() {
    winMain w;
    loadSrt(w, "1\n00:00:00,000 --> 23:00:00,000\nLong\n");
    w.iAutoPuls = 5;
    start(w);
    QCOMPARE(clockMs(w), 0);
    qint64 given = 0;
    for (int i = 0; given < 7200000; ++i) {
        const int ms = int(qMin<qint64>(95 + (i * 13) % 17, 7200000 - given));
        given += ms;
        tick(w, ms);
    }
    QCOMPARE(clockMs(w), 7560000); // 1.05 x two hours
    QCOMPARE(w.labTime->text(), QString("02:06:00"));
    QCOMPARE(w.objRow1.text, QString("Long"));
}

void tstPlayback::stepsAfterTimer_data() {
    QTest::addColumn<QString>("during"); // keys at 3.5 s, while title 2 stands
    QTest::addColumn<int>("pause");      // clock at which playback is paused
    QTest::addColumn<QString>("after");  // keys once paused
    QTest::addColumn<QString>("line");   // display line 1 then
    QTest::addColumn<int>("row");        // current row
    QTest::addColumn<int>("clock");      // playback clock in ms
    QTest::addColumn<QString>("marks");  // marker bands of rows 0 (start) to 4 (end)
    QTest::addColumn<QString>("then");   // titles shown when playback goes on

    // Titles at 1-2 s, 3-4 s and 10-11 s; the timer cleared title 2 at 4.1 s.
    QTest::newRow("nothing pressed") << "" << 5000 << ""
                                     << "" << 2 << 5000 << "---F-"
                                     << "Three";
    QTest::newRow("previous shows the title cleared") << "" << 5000 << "8"
                                                      << "Two" << 2 << 3000 << "-----"
                                                      << "Two Three";
    QTest::newRow("next shows the following title") << "" << 5000 << "2"
                                                    << "Three" << 3 << 10000 << "-----"
                                                    << "Three";
    QTest::newRow("previous twice clears it going back") << "" << 5000 << "UU"
                                                         << "" << 2 << 3000 << "-B---"
                                                         << "Three";
    QTest::newRow("previous three times shows title 1") << "" << 5000 << "UUU"
                                                        << "One" << 1 << 1000 << "-----"
                                                        << "One Two Three";
    QTest::newRow("previous then next clears it again") << "" << 5000 << "UD"
                                                        << "" << 2 << 3000 << "---F-"
                                                        << "Three";
    QTest::newRow("cleared by hand first, then by the timer") << "U" << 5000 << ""
                                                              << "" << 2 << 5000 << "---F-"
                                                              << "Three";
    QTest::newRow("cleared by hand first, previous shows it") << "U" << 5000 << "U"
                                                              << "Two" << 2 << 3000 << "-----"
                                                              << "Two Three";
    QTest::newRow("previous clears the title the timer showed after a gap")
        << "" << 10500 << "U"
        << "" << 3 << 10500 << "--B--"
        << "";
    QTest::newRow("end of playback, previous twice shows the last title")
        << "" << 11500 << "UU"
        << "Three" << 3 << 10000 << "-----"
        << "Three";
}

// After the timer has cleared a title, the steps go on from what the display shows, as
// after a step by hand.
void tstPlayback::stepsAfterTimer() {
    QFETCH(QString, during);
    QFETCH(int, pause);
    QFETCH(QString, after);
    QFETCH(QString, line);
    QFETCH(int, row);
    QFETCH(int, clock);
    QFETCH(QString, marks);
    QFETCH(QString, then);

    winMain w;
    loadSrt(w, "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
               "2\n00:00:03,000 --> 00:00:04,000\nTwo\n\n"
               "3\n00:00:10,000 --> 00:00:11,000\nThree\n");
    start(w);
    while (clockMs(w) < 3500)
        tick(w);
    QCOMPARE(w.objRow1.text, QString("Two"));
    keys(w, during);
    while (clockMs(w) < pause && w.bAutoRunn)
        tick(w);
    if (w.bAutoRunn) key(w, Qt::Key_0, Qt::KeypadModifier);
    QVERIFY(!w.bAutoRunn);
    keys(w, after);
    QCOMPARE(w.objRow1.text, line);
    QCOMPARE(w.griTitl->currentRow(), row);
    QCOMPARE(clockMs(w), clock);
    QCOMPARE(w.labTime->text(), fAutoClokText(w.tAutoClok));
    QCOMPARE(bands(w), marks);

    // Playing on from there shows each title still due in its own window.
    key(w, Qt::Key_Space);
    w.pAutoTimr->stop();
    QCOMPARE(titlesTillEnd(w), then);
}

PELUN_TEST_MAIN(tstPlayback)
#include "tst_playback.moc"
