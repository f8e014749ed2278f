// Moves of the display frame by key: one or five pixels, never off the screen band.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <QTimer>
#include <QToolButton>

// Places the frame at a known spot, sends it one key press, then compares both the position fields
// and the real widget geometry with the expected spot. moves_data supplies the cases and moves
// runs once per row, placing the frame afresh each time, so no row leans on the one before. The
// expected limits assume a screen of 1920 by 1080: the least coordinate is 1, the greatest is
// screen size minus frame size minus 1. The last test calls the move methods directly and checks
// the stored centre. All tests share one window.
class tstRowsMove : public QObject {
    Q_OBJECT

    winMain* win = nullptr;

    // Puts the display frame at (x, y) with the given size, as the layout would.
    void fPlace(int x, int y, int widt, int heig) {
        // The four fields must be set before fRowsFram, which brings the widget in line with them.
        win->fraRows->iLeft = x;
        win->fraRows->iTopy = y;
        win->fraRows->iWidt = widt;
        win->fraRows->iHeig = heig;
        win->fRowsFram();
    }

  private slots:
    void initTestCase() {
        win = pelunTest::newMainWindow();
        QVERIFY(pelunTest::showActive(*win));
    }
    void cleanupTestCase() { delete win; }

    void moves_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QRect>("from"); // x, y, width, height of the frame before
        QTest::addColumn<QPoint>("to");
        // A value streamed into a row must have exactly the column's type, so the modifiers are
        // held as int and the keys are cast; a bare enum would fail Qt's type check.
        const int shif = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        const int pad = Qt::KeypadModifier, none = Qt::NoModifier;
        // Up.
        QTest::newRow("PgUp at y 1 stays")
            << int(Qt::Key_PageUp) << none << QRect(100, 1, 800, 120) << QPoint(100, 1);
        QTest::newRow("PgUp at y 2")
            << int(Qt::Key_PageUp) << none << QRect(100, 2, 800, 120) << QPoint(100, 1);
        // Five pixels up from 3 would give -2, so the move is shortened to end at 1 instead of
        // being refused.
        QTest::newRow("Shift+PgUp at y 3 to 1")
            << int(Qt::Key_PageUp) << shif << QRect(100, 3, 800, 120) << QPoint(100, 1);
        QTest::newRow("Shift+PgUp at y 50")
            << int(Qt::Key_PageUp) << shif << QRect(100, 50, 800, 120) << QPoint(100, 45);
        QTest::newRow("Shift+PgUp at y 1 stays")
            << int(Qt::Key_PageUp) << shif << QRect(100, 1, 800, 120) << QPoint(100, 1);
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << QRect(100, 50, 800, 120)
                                 << QPoint(100, 49);
        // With Num Lock on, a keypad key arrives as its digit; 9 shares its key with PgUp and has
        // to make the same one-pixel move.
        QTest::newRow("keypad 9") << int(Qt::Key_9) << pad << QRect(100, 50, 800, 120)
                                  << QPoint(100, 49);
        QTest::newRow("keypad PgUp")
            << int(Qt::Key_PageUp) << pad << QRect(100, 50, 800, 120) << QPoint(100, 49);
        // Down: with a 120-pixel frame on 1080 rows the band ends at y 959.
        QTest::newRow("PgDn from 955")
            << int(Qt::Key_PageDown) << none << QRect(100, 955, 800, 120) << QPoint(100, 956);
        // The limit is 1080 - 120 - 1 = 959. A full step would reach 961, so only three of the
        // five pixels are used.
        QTest::newRow("Shift+PgDn from 956 cut to 959")
            << int(Qt::Key_PageDown) << shif << QRect(100, 956, 800, 120) << QPoint(100, 959);
        QTest::newRow("PgDn at 959 stays")
            << int(Qt::Key_PageDown) << none << QRect(100, 959, 800, 120) << QPoint(100, 959);
        QTest::newRow("Shift+PgDn at 959 stays")
            << int(Qt::Key_PageDown) << shif << QRect(100, 959, 800, 120) << QPoint(100, 959);
        QTest::newRow("Shift+PgDn from 100")
            << int(Qt::Key_PageDown) << shif << QRect(100, 100, 800, 120) << QPoint(100, 105);
        QTest::newRow("Ctrl+Down")
            << int(Qt::Key_Down) << ctrl << QRect(100, 50, 800, 120) << QPoint(100, 51);
        QTest::newRow("keypad 3") << int(Qt::Key_3) << pad << QRect(100, 50, 800, 120)
                                  << QPoint(100, 51);
        // Left.
        QTest::newRow("Home from x 10")
            << int(Qt::Key_Home) << none << QRect(10, 50, 800, 120) << QPoint(9, 50);
        QTest::newRow("Home at x 1 stays")
            << int(Qt::Key_Home) << none << QRect(1, 50, 800, 120) << QPoint(1, 50);
        // 4 - 5 = -1 lies left of the least x, so the frame stops at 1.
        QTest::newRow("Shift+Home from 4 to 1")
            << int(Qt::Key_Home) << shif << QRect(4, 50, 800, 120) << QPoint(1, 50);
        QTest::newRow("Shift+Home from 20")
            << int(Qt::Key_Home) << shif << QRect(20, 50, 800, 120) << QPoint(15, 50);
        QTest::newRow("Ctrl+Left")
            << int(Qt::Key_Left) << ctrl << QRect(10, 50, 800, 120) << QPoint(9, 50);
        QTest::newRow("keypad 7") << int(Qt::Key_7) << pad << QRect(10, 50, 800, 120)
                                  << QPoint(9, 50);
        // Right: a 1000-pixel frame on 1920 columns ends its band at x 919.
        QTest::newRow("End from 10")
            << int(Qt::Key_End) << none << QRect(10, 50, 1000, 120) << QPoint(11, 50);
        // The limit is 1920 - 1000 - 1 = 919, and 916 + 5 = 921 would pass it.
        QTest::newRow("Shift+End from 916 cut to 919")
            << int(Qt::Key_End) << shif << QRect(916, 50, 1000, 120) << QPoint(919, 50);
        QTest::newRow("End at 919 stays")
            << int(Qt::Key_End) << none << QRect(919, 50, 1000, 120) << QPoint(919, 50);
        QTest::newRow("Ctrl+Right")
            << int(Qt::Key_Right) << ctrl << QRect(10, 50, 1000, 120) << QPoint(11, 50);
        QTest::newRow("keypad 1") << int(Qt::Key_1) << pad << QRect(10, 50, 1000, 120)
                                  << QPoint(11, 50);
        // A frame as wide as the screen allows moves neither way.
        QTest::newRow("full width, Home")
            << int(Qt::Key_Home) << none << QRect(1, 50, 1918, 120) << QPoint(1, 50);
        // 1920 - 1918 - 1 = 1, so the least and the greatest x are the same and no step fits.
        QTest::newRow("full width, End")
            << int(Qt::Key_End) << none << QRect(1, 50, 1918, 120) << QPoint(1, 50);
        QTest::newRow("full width, Shift+End")
            << int(Qt::Key_End) << shif << QRect(1, 50, 1918, 120) << QPoint(1, 50);
    }
    void moves() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QRect, from);
        QFETCH(QPoint, to);
        fPlace(from.x(), from.y(), from.width(), from.height());
        // The display frame passes its keys on to the main window's key map.
        QTest::keyClick(win->fraRows, Qt::Key(key), Qt::KeyboardModifiers(mods));
        // keyClick delivers the event before it returns, so the new position can be read without
        // waiting.
        QCOMPARE(QPoint(win->fraRows->iLeft, win->fraRows->iTopy), to);
        QCOMPARE(win->fraRows->geometry(), QRect(to, from.size()));
    }

    // A move re-centres the display, so a later placement with built-in settings keeps it.
    void moveKeepsCentre() {
        win->iConfSour = 0;
        fPlace(500, 300, 800, 120);
        win->fRowsLocR();
        win->fRowsLocD();
        // The centre is the moved corner plus half the size: 901 across and 361 down. A centre
        // left from before the moves would be 900 and 360.
        QCOMPARE(win->iRowsCentH, 501 + 400);
        QCOMPARE(win->iRowsCentV, 301 + 60);
        win->fRowsDimV(50); // four lines of 50: the frame grows to 200 around the centre
        QCOMPARE(win->fraRows->iHeig, 200);
        QCOMPARE(win->fraRows->iTopy, 361 - 100);
        QCOMPARE(win->fraRows->iLeft + win->fraRows->iWidt / 2, 901);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it; without that the test slots have no meta-object.
PELUN_TEST_MAIN(tstRowsMove)
#include "tst_rowsMove.moc"
