// Reset to the beginning: the operator's question and the silent reset before a new file.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
using pelunTest::answerBoxes;
using pelunTest::fakeNow;
using pelunTest::sameIcon;

const QByteArray twoTitles = "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                             "2\n00:00:03,000 --> 00:00:04,000\nTwo\n";

QString writeSrt(const QString& name) {
    return pelunTest::writeSrt(name, twoTitles);
}

// A file read, playback started and run to title 1 with a jump and a faster speed shown.
void playing(winMain& w) {
    pelunTest::loadSrt(w, twoTitles, "reset.srt");
    w.fAutoAcce();
    w.fAutoAcce();
    w.fAutoStar();
    QVERIFY(w.bAutoRunn);
    w.dJumpBase = 0.1;
    w.fAutoJump();
    fakeNow += 100;
    w.fAutoClok();
    QCOMPARE(w.objRow1.text, QString("One"));
    QCOMPARE(w.labJump->text(), QString("+0.1"));
    QCOMPARE(w.labPuls->text(), QString("1.02"));
    QCOMPARE(w.griTitl->currentRow(), 1);
}

} // namespace

class tstReset : public QObject {
    Q_OBJECT

  private slots:
    void answerNoChangesNothing();
    void answerYesDuringPlayback();
    void resetBeforeNewFile();
    void withoutFile();
    void stepsStartOver();
    void testCardOffOnlyByTheOperatorsReset();
};

void tstReset::answerNoChangesNothing() {
    winMain w;
    playing(w);
    const QStringList boxes =
        answerBoxes(false, [&w]() { QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier); });
    QCOMPARE(boxes, QStringList{"Clear display and reset file at beginning?"});
    QVERIFY(w.bAutoRunn);
    QVERIFY(w.pAutoTimr->isActive());
    QVERIFY(w.bAutoTimr);
    QCOMPARE(w.griTitl->currentRow(), 1);
    QCOMPARE(w.objRow1.text, QString("One"));
    QCOMPARE(w.labJump->text(), QString("+0.1"));
    QVERIFY(w.labTime->text() != QString("00:00:00"));
}

void tstReset::answerYesDuringPlayback() {
    winMain w;
    playing(w);
    w.fHelpDial(); // refused while the timer runs
    QVERIFY(!w.bHelpDial);
    w.bBackDial = true;
    w.diaRowsBack = new diaColoSkin(w.widBack, w.fraMenu, "Back", "#000000");
    QVERIFY(!w.diaRowsBack->isHidden());
    const QPointer<QTimer> first = w.pAutoTimr;

    QCOMPARE(answerBoxes(true, [&w]() { w.butGridClea->click(); }).size(), 1);
    QVERIFY(!w.bAutoRunn);
    QVERIFY(!w.bAutoTimr);
    QVERIFY(!w.pAutoTimr->isActive());
    QVERIFY(sameIcon(w.butProjPlay, ":/Imag/PELun_play.png"));
    QVERIFY(w.bGridEditEnab);
    QCOMPARE(w.labTime->text(), QString("00:00:00"));
    QCOMPARE(w.labJump->text(), QString());
    QCOMPARE(w.labPuls->text(), QString("1.02")); // the speed survives this reset
    QCOMPARE(w.iAutoPuls, 2);
    QCOMPARE(w.griTitl->currentRow(), 0);
    QCOMPARE(w.objRow1.text, QString());
    QVERIFY(!w.bBackDial);
    QVERIFY(w.diaRowsBack->isHidden());

    // The next start begins again at title 1 with a new timer, the old one released.
    w.fAutoStar();
    QCOMPARE(w.iAutoRows, 1);
    QCOMPARE(w.tAutoClok, QTime(0, 0, 1));
    QVERIFY(first.isNull());
    QVERIFY(w.pAutoTimr->isActive());
    w.pAutoTimr->stop();
}

void tstReset::resetBeforeNewFile() {
    winMain w;
    playing(w);
    // Opening another file resets without the reset's question.
    const QString next = writeSrt("next.srt");
    const QStringList boxes = answerBoxes(true, [&w, &next]() { w.fFileDialRepo(next); });
    QVERIFY2(!boxes.contains("Clear display and reset file at beginning?"),
             qPrintable(boxes.join(';')));
    QCOMPARE(w.sFilePath, next);
    QVERIFY(!w.bAutoRunn);
    QVERIFY(!w.bAutoTimr);
    QVERIFY(!w.pAutoTimr->isActive());
    QCOMPARE(w.iAutoPuls, 0);
    QCOMPARE(w.labPuls->text(), QString());
    QCOMPARE(w.labTime->text(), QString("00:00:00"));
    QCOMPARE(w.labJump->text(), QString());
    QCOMPARE(w.griTitl->currentRow(), 0);
    QCOMPARE(w.objRow1.text, QString());
    QVERIFY(w.bAutoMode);

    // The silent reset on its own, also with nothing running.
    w.fAutoAcce();
    w.fClearAll(false);
    QCOMPARE(w.iAutoPuls, 0);
    QCOMPARE(w.labPuls->text(), QString());
}

void tstReset::withoutFile() {
    winMain w;
    const int rows = w.griTitl->rowCount();
    const QStringList boxes =
        answerBoxes(true, [&w]() { QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(w.labTime->text(), QString("00:00:00"));
    QCOMPARE(w.griTitl->rowCount(), rows);
    QVERIFY(!w.bAutoRunn);
    // With no SubRip file the play command starts nothing.
    w.fAutoStar();
    QVERIFY(!w.bAutoRunn);
    QVERIFY(!w.pAutoTimr);
}

void tstReset::stepsStartOver() {
    winMain w;
    w.sFilePath = writeSrt("steps.srt");
    w.bFileSrtx = true;
    answerBoxes(true, [&w]() { w.fFileReadSrtx(); });
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString("Two"));
    QTest::keyClick(&w, Qt::Key_Up); // back onto the empty line
    QCOMPARE(w.objRow1.text, QString());
    answerBoxes(true, [&w]() { QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier); });
    QCOMPARE(w.griTitl->currentRow(), 0);
    // As after a reading: the first step marks row 1, the second shows title 1.
    QTest::keyClick(&w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString());
    QCOMPARE(w.griTitl->currentRow(), 0);
    QTest::keyClick(&w, Qt::Key_Down);
    QCOMPARE(w.objRow1.text, QString("One"));
    QCOMPARE(w.griTitl->currentRow(), 1);
    QCOMPARE(w.labTime->text(), QString("00:00:01"));
}

// The reset before a new file leaves the test card on; the operator's reset switches it off.
void tstReset::testCardOffOnlyByTheOperatorsReset() {
    winMain w;
    w.show();
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(w.bTestCard);
    const QString next = writeSrt("card.srt");
    answerBoxes(true, [&w, &next]() { w.fFileDialRepo(next); });
    QCOMPARE(w.sFilePath, next);
    QVERIFY(w.bTestCard);
    QVERIFY(!w.fraTestRows->isHidden());
    QVERIFY(!w.labTestHori.first()->isHidden());

    answerBoxes(true, [&w]() { QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier); });
    QVERIFY(!w.bTestCard);
    QVERIFY(w.fraTestRows->isHidden());
    QVERIFY(w.labTestHori.first()->isHidden());
    QVERIFY(w.butTestMenu->isHidden());
}

PELUN_TEST_MAIN(tstReset)
#include "tst_reset.moc"
