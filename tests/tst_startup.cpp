#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>

namespace {
// Position of `w` among the background widget's children: later children lie above.
int stackIndex(const winMain& win, const QWidget* w) {
    return win.widBack->children().indexOf(const_cast<QWidget*>(w));
}
} // namespace

class tstStartup : public QObject {
    Q_OBJECT
  private slots:
    void windowCoversDesktop() {
        winMain win;
        QCOMPARE(win.geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(win.iWindWidt, 1920);
        QCOMPARE(win.iWindHeig, 1080);
        QCOMPARE(win.iWindCentH, 960);
        QCOMPARE(win.iWindWidtMaxi, 1918);
        QCOMPARE(win.iRowsWidtMaxi, 1918);
        QCOMPARE(win.iRowsWidtDefa, 1918);
        QVERIFY(win.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(win.widWind->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(win.widBack->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(win.widWind->centralWidget(), win.widBack);
    }

    // The background's cross cursor comes once the first frame is painted: under X a
    // pixmap cursor would hold that frame back.
    void crossCursorAfterTheFirstFrame() {
        winMain win;
        QVERIFY(!win.widBack->testAttribute(Qt::WA_SetCursor));
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.widBack->repaint();            // the first frame, if the window did not paint it yet
        QCoreApplication::processEvents(); // the cursor comes just after the frame
        QCOMPARE(win.widBack->cursor().shape(), Qt::BitmapCursor);
        const QPixmap curs = win.widBack->cursor().pixmap();
        QCOMPARE(curs.size(), QSize(11, 11));
        QCOMPARE(win.widBack->cursor().hotSpot(), QPoint(5, 5));
    }

    // The clock shows its grey digits on the first frame.
    void clockOnTheFirstFrame() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QVERIFY(win.labClok->isVisible());
        QCOMPARE(win.labClok->text(), QString("00:00:00"));
        const QImage shot = win.fraMenu->grab(win.labClok->geometry()).toImage();
        bool text = false;
        for (int y = 0; y < shot.height() && !text; ++y)
            for (int x = 0; x < shot.width() && !text; ++x)
                text = qGray(shot.pixel(x, y)) > 0x30;
        QVERIFY(text);
        QCOMPARE(shot.pixelColor(0, 0), QColor("#000000"));
    }

    // The grid table is made at start with its frame, hidden with it: in the frame, under
    // the frame's left strip, in the focus chain between the test button and the tool
    // buttons, with its own copies of the language lists.
    void gridTableMadeAtStart() {
        winMain win;
        diaGridC* tabl = win.griTitl;
        QVERIFY(tabl);
        QCOMPARE(win.diaGrid->findChildren<diaGridC*>(), QList<diaGridC*>{tabl});
        QVERIFY(win.diaGrid->isHidden());
        QVERIFY(tabl->isVisibleTo(win.diaGrid));
        QCOMPARE(tabl->columnCount(), 7);
        QCOMPARE(tabl->rowCount(), 0);
        QCOMPARE(tabl->geometry(), QRect(2, 31, 1918 - 81, 7 * 18 + 2));
        const QObjectList kids = win.diaGrid->children();
        QCOMPARE(kids.indexOf(tabl) + 1, kids.indexOf(win.diaGrid->fraBordLeft));
        // Walking the focus chain from the test button meets the table before any tool
        // button.
        QWidget* const test = win.butTestGrid;
        QWidget* next = test->nextInFocusChain();
        while (next != tabl && !qobject_cast<butToolC*>(next) && next != test)
            next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(tabl));
        QCOMPARE(tabl->lLangKeys, win.lLangKeys);
        QCOMPARE(win.diaGrid->lLangKeys, win.lLangKeys);
    }

    // The end of the start, where the benchmark stops its clock: reported once, when the
    // work after the first frame is done.
    void startDoneOnceAfterTheFirstFrame() {
        winMain win;
        win.pMenuTimr->stop();
        int done = 0;
        bool cursor = false;
        win.fStarDone = [&]() {
            ++done;
            cursor = win.widBack->cursor().shape() == Qt::BitmapCursor;
        };
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.widBack->repaint();
        QCOMPARE(done, 0);
        QCoreApplication::processEvents(); // what waits for the first frame
        QCOMPARE(done, 1);
        QVERIFY(cursor);
        win.widBack->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(done, 1);
    }

    void settingsFolderCreatedOnFirstRun() {
        QDir(QDir::homePath() + "/.pelun").removeRecursively();
        winMain win;
        QVERIFY(QDir(QDir::homePath() + "/.pelun").exists());
        QCOMPARE(win.sConfFold, QDir::homePath() + "/.pelun/");
        QCOMPARE(win.iConfSour, 0);
        QVERIFY(!win.bSettGeneExis);
    }

    // The creation chain fixes the stacking: the display frame under the menu bar, the
    // settings window between the menu bar and the grid, the start logo above everything.
    // The test card's lines, made when the card first shows, lie at the bottom.
    void chainOrderFixesStacking() {
        winMain win;
        QVERIFY(win.labTestHori.isEmpty());
        win.fTestTogg();
        QVERIFY(!win.labTestHori.isEmpty());
        for (QLabel* line : win.labTestHori + win.labTestVert) {
            QVERIFY(!line->isHidden());
            QVERIFY(stackIndex(win, line) < stackIndex(win, win.fraRows));
        }
        win.fTestTogg();
        QVERIFY(win.labTestHori.first()->isHidden());
        const int card = stackIndex(win, win.labTestHori.first());
        const int rows = stackIndex(win, win.fraRows);
        const int menu = stackIndex(win, win.fraMenu);
        const int sett = stackIndex(win, win.diaSett);
        const int grid = stackIndex(win, win.diaGrid);
        const int logo = stackIndex(win, win.labLogo);
        QVERIFY(card >= 0 && rows >= 0 && menu >= 0 && sett >= 0 && grid >= 0 && logo >= 0);
        QVERIFY(card < rows);
        QVERIFY(rows < menu);
        QVERIFY(menu < sett);
        QVERIFY(sett < grid);
        QVERIFY(grid < logo);
        QCOMPARE(logo, win.widBack->children().size() - 1);
        // Built-in settings applied at the end: source 0, interface in the built-in language.
        QCOMPARE(win.iLang, 0);
        QCOMPARE(win.fL("butYeYe"), QString("Yes"));
        QVERIFY(win.bWindLogo);
        QVERIFY(win.diaSett->isHidden());
        QVERIFY(win.diaGrid->isHidden());
    }
};

PELUN_TEST_MAIN(tstStartup)
#include "tst_startup.moc"
