// Test card on a desktop of two screens (3200 x 1080): lines, captions, outline, toggle.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "display/PELun_testCard.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// The caption a frame's button must show, in two lines; captionsWhole measures those lines one by
// one.
QString fCapt(int x, int y, int w, int h) {
    return QString("x:%1 y:%2\nw:%3 h:%4").arg(x).arg(y).arg(w).arg(h);
}
} // namespace

// The slots share one window and run in the order they are declared, so a test that changes the
// card or the desktop size has to put it back: toggle starts from a card that is off. Only
// linesMadeWhenFirstShown needs a window whose card has not been used, and builds its own.
class tstTestCard : public QObject {
    Q_OBJECT

    winMain* win = nullptr;

  private slots:
    void initTestCase() {
        win = pelunTest::newMainWindow();
        QVERIFY(pelunTest::showActive(*win));
    }
    void cleanupTestCase() { delete win; }

    // The rows fit this rule: a multiple of 10 gives 20, otherwise a multiple of 8 gives 16,
    // otherwise the fallback stands. For 1050, 768 and 1200 the fallback is the other step, so
    // merely returning it would fail.
    void step_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<int>("step");
        QTest::newRow("1080") << 1080 << 20 << 20;
        QTest::newRow("1050, not a multiple of 20") << 1050 << 16 << 20;
        QTest::newRow("768") << 768 << 20 << 16;
        QTest::newRow("1200: 10 before 8") << 1200 << 16 << 20;
        QTest::newRow("1366 takes the other step") << 1366 << 16 << 16;
        QTest::newRow("999, neither") << 999 << 20 << 20;
        QTest::newRow("1001, neither") << 1001 << 20 << 20;
    }
    void step() {
        QFETCH(int, size);
        QFETCH(int, fallback);
        QFETCH(int, step);
        QCOMPARE(fTestCardStep(size, fallback), step);
    }

    // The numbers follow from the step: size / step + 1 lines, the last one pixel before its
    // multiple, the light one at half the count, rounded down, times the step. For 1366 with step
    // 16 that is 85 + 1 = 86 lines, the last at 85 * 16 - 1 = 1359 and the light one at 43 * 16 =
    // 688.
    void lines_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("numbH");
        QTest::addColumn<int>("lastH");
        QTest::addColumn<int>("lighH");
        QTest::addColumn<int>("numbV");
        QTest::addColumn<int>("lastV");
        QTest::addColumn<int>("lighV");
        QTest::newRow("this desktop") << QSize(0, 0) << 55 << 1079 << 540 << 161 << 3199 << 1600;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 55 << 1079 << 540 << 97 << 1919 << 960;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 49 << 767 << 384 << 65 << 1023 << 512;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 49 << 767 << 384 << 86 << 1359 << 688;
        QTest::newRow("1600 x 1050") << QSize(1600, 1050) << 53 << 1039 << 520 << 81 << 1599 << 800;
        QTest::newRow("1001 x 999") << QSize(1001, 999) << 50 << 979 << 500 << 51 << 999 << 500;
    }
    // The lines are made for the screen size at hand; "this desktop" is the real one.
    void lines() {
        QFETCH(QSize, screen);
        QFETCH(int, numbH);
        QFETCH(int, lastH);
        QFETCH(int, lighH);
        QFETCH(int, numbV);
        QFETCH(int, lastV);
        QFETCH(int, lighV);
        const int widt = win->iWindWidt, heig = win->iWindHeig;
        QCOMPARE(QSize(widt, heig), QSize(3200, 1080));
        // The empty size of the "this desktop" row keeps the window's real one.
        if (!screen.isEmpty()) {
            win->iWindWidt = screen.width();
            win->iWindHeig = screen.height();
        }
        win->fTestCard(true);
        const int w = win->iWindWidt, h = win->iWindHeig;
        // Put back before the checks, because a failing one leaves the function at once and the
        // shared window would keep the wrong size.
        win->iWindWidt = widt;
        win->iWindHeig = heig;

        QCOMPARE(win->labTestHori.size(), numbH);
        QCOMPARE(win->labTestVert.size(), numbV);
        QCOMPARE(win->labTestHori.last()->geometry(), QRect(0, lastH, w, 1));
        QCOMPARE(win->labTestVert.last()->geometry(), QRect(lastV, 0, 1, h));
        // Comparing the two conditions works both ways: the line at lighH must carry #888888, and
        // the others must not.
        for (QLabel* line : win->labTestHori) {
            QVERIFY(line->y() >= 0 && line->y() < h);
            QCOMPARE(line->styleSheet().contains("#888888"), line->y() == lighH);
        }
        for (QLabel* line : win->labTestVert) {
            QVERIFY(line->x() >= 0 && line->x() < w);
            QCOMPARE(line->styleSheet().contains("#888888"), line->x() == lighV);
        }
        // The card is off during this test, so making the lines must not show them.
        QVERIFY(win->labTestHori.first()->isHidden());
        // Makes the lines for the real desktop again, which toggle and the later tests use.
        if (!screen.isEmpty()) win->fTestCard(true);
    }

    // The lines are made when the card first shows, over the whole desktop.
    void linesMadeWhenFirstShown() {
        winMain fresh;
        QVERIFY(fresh.labTestHori.isEmpty() && fresh.labTestVert.isEmpty());
        fresh.fTestTogg();
        QCOMPARE(fresh.labTestHori.size(), 55);
        QCOMPARE(fresh.labTestVert.size(), 161);
        // isHidden asks for the line's own state, so the check does not depend on the fresh window
        // being on the screen.
        for (QLabel* line : fresh.labTestHori + fresh.labTestVert)
            QVERIFY(!line->isHidden());
    }

    // Ctrl+T shows the lines, captions and outline; a caption click hides it all.
    void toggle() {
        QVERIFY(!win->bTestCard);
        win->fraRows->iLeft = 1;
        win->fraRows->iTopy = 1;
        win->fraRows->iWidt = 1918;
        win->fraRows->iHeig = 120;
        win->fRowsFram();
        QTest::keyClick(win, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(win->bTestCard);
        for (QLabel* line : win->labTestHori + win->labTestVert)
            QVERIFY(!line->isHidden());
        QVERIFY(!win->butTestRows->isHidden());
        QVERIFY(!win->butTestMenu->isHidden());
        QVERIFY(!win->butTestGrid->isHidden());
        QVERIFY(!win->fraTestRows->isHidden());
        QCOMPARE(win->butTestRows->text(), QString("x:1 y:1\nw:1918 h:120"));
        // The outline lies one pixel outside the display on each side: 1 - 1 = 0 for the corner,
        // 1918 + 2 = 1920 and 120 + 2 = 122 for the size.
        QCOMPARE(win->fraTestRows->geometry(), QRect(0, 0, 1920, 122));
        const menuSkin* menu = win->fraMenu;
        QCOMPARE(win->butTestMenu->text(),
                 fCapt(menu->iLeft, menu->iTopy, menu->iWidt, menu->iHeig));
        const diaGridSkin* grid = win->diaGrid;
        QCOMPARE(win->butTestGrid->text(),
                 fCapt(grid->iLeft, grid->iTopy, grid->iWidt, grid->iHeig));

        // The card follows a move of the display.
        win->fRowsLocD();
        win->fRowsLocR();
        // One pixel down and one to the right: caption and outline both move by 1, and the size
        // stays.
        QCOMPARE(win->butTestRows->text(), QString("x:2 y:2\nw:1918 h:120"));
        QCOMPARE(win->fraTestRows->geometry(), QRect(1, 1, 1920, 122));

        // A click on one caption switches off the whole card, not only that frame's part.
        QTest::mouseClick(win->butTestMenu, Qt::LeftButton);
        QVERIFY(!win->bTestCard);
        for (QLabel* line : win->labTestHori + win->labTestVert)
            QVERIFY(line->isHidden());
        QVERIFY(win->butTestRows->isHidden());
        QVERIFY(win->butTestMenu->isHidden());
        QVERIFY(win->butTestGrid->isHidden());
        QVERIFY(win->fraTestRows->isHidden());

        // While off, moves leave the captions alone.
        win->fRowsLocD();
        // The display has moved down once more, so a caption that still followed would read y:3.
        QCOMPARE(win->butTestRows->text(), QString("x:2 y:2\nw:1918 h:120"));
    }

    // Every caption shows its longest line whole, also for four-digit sizes; a short one
    // keeps the button's 60 pixels.
    void captionsWhole() {
        win->fraRows->iLeft = 1;
        win->fraRows->iTopy = 1;
        win->fraRows->iWidt = 1918;
        win->fraRows->iHeig = 120;
        win->fRowsFram();
        win->fTestTogg();
        QVERIFY(win->bTestCard);
        for (QPushButton* butt : {win->butTestRows, win->butTestMenu, win->butTestGrid}) {
            QStyleOptionButton opti;
            opti.initFrom(butt);
            opti.text = butt->text();
            // The style tells how much width is left for text inside border and padding, which is
            // less than the button's own width.
            const QRect room =
                butt->style()->subElementRect(QStyle::SE_PushButtonContents, &opti, butt);
            for (const QString& line : butt->text().split('\n'))
                QVERIFY2(butt->fontMetrics().horizontalAdvance(line) <= room.width(),
                         qPrintable(line));
            QVERIFY(butt->width() >= 60);
            // The position is relative to the frame: a wider button grows to the right from the
            // frame's corner.
            QCOMPARE(butt->pos(), QPoint(0, 0));
        }
        // Leaves the card off, which captionsOnTop needs for its first toggle to show it.
        win->fTestTogg();
    }

    // The caption buttons lie on top of their frames.
    void captionsOnTop() {
        win->fTestTogg();
        // childAt gives the topmost visible child, so a widget covering the button would be found
        // instead. The point (5, 5) lies within a button at the corner at least 60 pixels wide.
        QCOMPARE(win->fraRows->childAt(5, 5), win->butTestRows);
        win->fTestTogg();
        QVERIFY(win->fraRows->childAt(5, 5) != win->butTestRows);
    }
};

// lines() depends on this screen layout and checks that it is 3200 x 1080.
PELUN_TEST_MAIN_SCREENS(tstTestCard, "two")
#include "tst_testCard.moc"
