#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <QLabel>
#include <QMainWindow>

// Two screens side by side (1920x1080 and 1280x1024): the desktop is their union.
class tstStartupTwo : public QObject {
    Q_OBJECT
  private slots:
    void windowSpansBothScreens() {
        winMain win;
        QCOMPARE(pelunDesktop(), QRect(0, 0, 3200, 1080));
        QCOMPARE(win.geometry(), QRect(0, 0, 3200, 1080));
        QCOMPARE(win.widBack->geometry(), QRect(0, 0, 3200, 1080));
        QCOMPARE(win.iWindCentH, 1600);
        QCOMPARE(win.iRowsWidtMaxi, 3198);
        // The menu bar is centred across both screens.
        QCOMPARE(win.fraMenu->x() + win.fraMenu->width() / 2, 1600);
    }

    // A wide desktop needs more test-card lines than a single screen does; they are made
    // when the card first shows.
    void testCardCoversTheDesktop() {
        winMain win;
        QVERIFY(win.labTestVert.isEmpty());
        win.fTestTogg();
        QVERIFY(win.labTestVert.size() * 20 >= 3200);
        QVERIFY(win.labTestVert.last()->x() < 3200);
        QVERIFY(win.labTestVert.last()->x() + 20 >= 3200);
    }
};

PELUN_TEST_MAIN_SCREENS(tstStartupTwo, "two")
#include "tst_startupTwo.moc"
