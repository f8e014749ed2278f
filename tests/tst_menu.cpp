/*
 * Checks the menu bar of the main window: its layout in modes 0, 1 and 2, its clock, what gets
 * repainted, its timed buttons and dragging. Most tests share one window, built in initTestCase
 * with its menu timer stopped, and call the handlers that the timer or user would trigger. State
 * left in that window passes to the next test, so the order of the slots and the restoring lines
 * at their ends matter. Tests that need a fresh start or a loaded file build a window of their own
 * and look items up through the static overload of item.
 */
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using placList = QList<QPair<QString, QPoint>>;

class tstMenu : public QObject {
    Q_OBJECT

    winMain* win = nullptr;

    QWidget* item(const QString& name) const { return item(*win, name); }
    // Static, so that a test with its own window can use it. The table is built again on each
    // call, and an unknown name gives a null pointer; layout uses the result unchecked, so the
    // names in its rows must match these keys.
    static QWidget* item(const winMain& w, const QString& name) {
        const QHash<QString, QWidget*> items = {
            {"butRoll", w.butRoll},         {"butProjUpup", w.butProjUpup},
            {"butProjDown", w.butProjDown}, {"labTime", w.labTime},
            {"butProjPlay", w.butProjPlay}, {"butProjDece", w.butProjDece},
            {"texPuls", w.texPuls},         {"labPuls", w.labPuls},
            {"butProjAcce", w.butProjAcce}, {"butProjBack", w.butProjBack},
            {"texJump", w.texJump},         {"labJump", w.labJump},
            {"butProjJump", w.butProjJump}, {"labClok", w.labClok},
            {"butSett", w.butSett},         {"butFile", w.butFile},
            {"butHelp", w.butHelp},         {"butExit", w.butExit}};
        return items.value(name);
    }
    // Has to list the same names as the table in item. layout strikes out the shown ones and
    // expects the rest to be hidden, so a name left out here would never be checked for being
    // hidden.
    QStringList allItems() const {
        return {"butRoll",     "butProjUpup", "butProjDown", "labTime",     "butProjPlay",
                "butProjDece", "texPuls",     "labPuls",     "butProjAcce", "butProjBack",
                "texJump",     "labJump",     "butProjJump", "labClok",     "butSett",
                "butFile",     "butHelp",     "butExit"};
    }

  private slots:
    void initTestCase() {
        win = new winMain;
        // The tests drive the clock themselves.
        win->pMenuTimr->stop();
        win->show();
        // The first frame painted: the clock shows from then on.
        QVERIFY(QTest::qWaitForWindowExposed(win));
        // Paints at once instead of waiting for the event loop; the processEvents call after it
        // then delivers whatever that painting posted.
        win->widBack->repaint();
        QCoreApplication::processEvents();
    }
    void cleanupTestCase() { delete win; }

    // A new window, as the shared one shows what earlier tests left.
    void startsInModeZero() {
        winMain fresh;
        fresh.pMenuTimr->stop();
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        fresh.widBack->repaint();
        QCoreApplication::processEvents();
        winMain* const w = &fresh;
        // The built-in settings put the bar on the bottom edge after fMenuCrea placed it.
        QCOMPARE(w->fraMenu->geometry(), QRect(842, w->fraMenu->iTopy, 236, 40));
        // With the height of 40 the bar ends at 1080. Its left edge follows from centring on x =
        // 960: 960 - 236 / 2 = 842.
        QCOMPARE(w->fraMenu->iTopy, 1040); // H - menu bar height: on the bottom edge
        QCOMPARE(w->fraMenu->parentWidget(), w->widBack);
        QCOMPARE(w->labClok->text(), QString("00:00:00"));
        QCOMPARE(w->fraMenu->grab().toImage().pixelColor(2, 38), QColor("#101010"));
        QVERIFY(w->butTestMenu->isHidden());
        QCOMPARE(w->butTestMenu->geometry(), QRect(0, 0, 60, 30));
        QVERIFY(!w->fraMenu->bLink);
        // Tool tips come from the language file; the size letter is not part of them.
        QVERIFY(!w->butExit->text().isEmpty());
        QVERIFY(!w->butExit->text().startsWith('M'));
        QCOMPARE(w->butProjDown->autoRepeat(), true);
        QCOMPARE(w->butProjPlay->autoRepeat(), false);
        QCOMPARE(w->butProjPlay->size(), QSize(65, 35));
    }

    // The rows build on each other, as they all lay out the same window and a later row shows
    // whether the items of the earlier mode went away. The left edge is 960 less half the width,
    // so 778 gives 571 and 376 gives 772. The part from labClok on keeps its inner distances in
    // all modes: butSett lies 69 to the right of the clock, and the bar ends 38 after the left
    // edge of butExit, as in 740 + 38 = 778.
    void layout_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("widt");
        QTest::addColumn<int>("left");
        QTest::addColumn<placList>("shown");
        QTest::newRow("no file") << 0 << 236 << 842
                                 << placList{{"labClok", {15, 10}},
                                             {"butSett", {84, 6}},
                                             {"butFile", {122, 6}},
                                             {"butHelp", {160, 6}},
                                             {"butExit", {198, 6}}};
        QTest::newRow("timed") << 2 << 778 << 571
                               << placList{{"butRoll", {10, 3}},      {"butProjUpup", {60, 3}},
                                           {"butProjDown", {105, 3}}, {"labTime", {155, 10}},
                                           {"butProjPlay", {240, 3}}, {"butProjDece", {320, 3}},
                                           {"texPuls", {358, 1}},     {"labPuls", {360, 16}},
                                           {"butProjAcce", {391, 3}}, {"butProjBack", {436, 3}},
                                           {"texJump", {476, 1}},     {"labJump", {476, 16}},
                                           {"butProjJump", {507, 3}}, {"labClok", {557, 10}},
                                           {"butSett", {626, 6}},     {"butFile", {664, 6}},
                                           {"butHelp", {702, 6}},     {"butExit", {740, 6}}};
        // After timed mode: every timed item goes again.
        QTest::newRow("manual after timed")
            << 1 << 376 << 772
            << placList{{"butRoll", {10, 3}},   {"butProjUpup", {60, 3}}, {"butProjDown", {105, 3}},
                        {"labClok", {155, 10}}, {"butSett", {224, 6}},    {"butFile", {262, 6}},
                        {"butHelp", {300, 6}},  {"butExit", {338, 6}}};
        QTest::newRow("no file after manual") << 0 << 236 << 842
                                              << placList{{"labClok", {15, 10}},
                                                          {"butSett", {84, 6}},
                                                          {"butFile", {122, 6}},
                                                          {"butHelp", {160, 6}},
                                                          {"butExit", {198, 6}}};
    }
    void layout() {
        QFETCH(int, mode);
        QFETCH(int, widt);
        QFETCH(int, left);
        QFETCH(placList, shown);
        // With 0 here the bar is centred again for its new width; fileSettingsKeepLeftEdge covers
        // the value 2, which keeps the left edge.
        win->iConfSour = 0;
        win->fMenuAdapt(mode);
        QCOMPARE(win->fraMenu->iWidt, widt);
        QCOMPARE(win->fraMenu->iLeft, left);
        // The widget must agree with the fields iLeft and iWidt. The top edge is taken from the
        // bar itself, so this line checks that it matches iTopy and not where that is.
        QCOMPARE(win->fraMenu->geometry(), QRect(left, win->fraMenu->iTopy, widt, 40));
        QStringList hidden = allItems();
        for (const auto& plac : shown) {
            QWidget* wid = item(plac.first);
            QVERIFY2(wid->isVisible(), qPrintable(plac.first));
            QCOMPARE(wid->pos(), plac.second);
            hidden.removeAll(plac.first);
        }
        for (const QString& name : hidden)
            QVERIFY2(item(name)->isHidden(), qPrintable(name));
    }

    // With iConfSour at 2 the bar grows to 778 but stays at x = 100. With 1 the left edge is
    // worked out anew as 842, while the top edge stays at 20 in both cases.
    void fileSettingsKeepLeftEdge() {
        win->iConfSour = 0;
        win->fMenuAdapt(0);
        const int topy = win->fraMenu->iTopy;
        // The fields and the widget are moved together, so that they agree before fMenuAdapt runs.
        win->fraMenu->iLeft = 100;
        win->fraMenu->iTopy = 20;
        win->fraMenu->move(100, 20);
        win->iConfSour = 2;
        win->fMenuAdapt(2);
        QCOMPARE(win->fraMenu->geometry(), QRect(100, 20, 778, 40));
        win->iConfSour = 1;
        win->fMenuAdapt(0);
        QCOMPARE(win->fraMenu->geometry(), QRect(842, 20, 236, 40));
        // Puts the bar back on the bottom edge for the tests that follow on the shared window.
        win->fraMenu->iTopy = topy;
        win->fraMenu->move(842, topy);
        win->iConfSour = 0;
    }

    // Modes 1 and 2 copy bLink from the grid to the bar, whether it is true or false; mode 0
    // leaves the bar's value as it was. Each change of the grid's flag is therefore followed by a
    // call that must not take it over or one that must.
    void layoutTakesTheGridBinding() {
        win->diaGrid->bLink = true;
        win->fraMenu->bLink = false;
        win->fMenuAdapt(0);
        QVERIFY(!win->fraMenu->bLink);
        win->fMenuAdapt(1);
        QVERIFY(win->fraMenu->bLink);
        win->diaGrid->bLink = false;
        win->fMenuAdapt(0);
        QVERIFY(win->fraMenu->bLink);
        win->fMenuAdapt(2);
        QVERIFY(!win->fraMenu->bLink);
        win->diaGrid->bLink = true;
        win->fMenuAdapt(0);
    }

    // Counts ticks from the very first one, so no earlier test may call fMenuClok on the shared
    // window, and its timer has to stay stopped.
    void clockTicksDriveTheLogo() {
        QVERIFY(win->bWindLogo);
        QVERIFY(win->pLogoFade.isNull());
        win->fMenuClok();
        QVERIFY(
            QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(win->labClok->text()).hasMatch());
        const QTime shown = QTime::fromString(win->labClok->text(), "hh:mm:ss");
        // The second may change between the tick and this reading, hence the tolerance of 2.
        // Across midnight, 23:59:59 against 00:00:00 differs by 86399, which the second condition
        // accepts, 86398 being a day of 86400 seconds less 2.
        QVERIFY(qAbs(shown.secsTo(QTime::currentTime())) <= 2 ||
                qAbs(shown.secsTo(QTime::currentTime())) >= 86398); // midnight
        // First tick: the fade starts, the logo still shows.
        QVERIFY(!win->pLogoFade.isNull());
        QVERIFY(win->bWindLogo);
        win->fMenuClok();
        QVERIFY(win->bWindLogo);
        // Third tick: the logo goes.
        win->fMenuClok();
        QVERIFY(!win->bWindLogo);
        QVERIFY(win->labLogo->isHidden());
        // Later ticks only update the clock.
        win->bWindLogo = true;
        // A text that no clock shows, so the update is noticed even when the tick falls in the
        // same second as the one before.
        win->labClok->setText("x");
        win->fMenuClok();
        QVERIFY(win->bWindLogo);
        QVERIFY(win->labClok->text() != "x");
        win->bWindLogo = false;
    }

    // A second of either clock repaints that clock alone: neither the bar nor anything
    // beneath it. Both still show their own colours, the playback clock's round corners the
    // bar's, and the background its colour around the bar.
    void clockRepaintStopsAtTheBackground() {
        QVERIFY(QTest::qWaitForWindowExposed(win));
        // Pending paints are worked off before the counter is created; otherwise they would be
        // counted as caused by the clock.
        win->fWindBack();
        QCoreApplication::processEvents();
        pelunTest::paintCount seen({win, win->widWind, win->widBack, win->fraMenu, win->labClok});
        win->labClok->setText("12:34:56");
        QCoreApplication::processEvents();
        QCOMPARE(seen.of(win->labClok), 1);
        QCOMPARE(seen.of(win->fraMenu), 0);
        QCOMPARE(seen.of(win->widBack), 0);
        QCOMPARE(seen.of(win), 0);
        QCOMPARE(seen.of(win->widWind), 0);
        win->fMenuAdapt(2); // timed: the playback clock shows too
        QCoreApplication::processEvents();
        pelunTest::paintCount tick({win->widBack, win->fraMenu, win->labTime});
        win->labTime->setText("01:02:03");
        QCoreApplication::processEvents();
        QCOMPARE(tick.of(win->labTime), 1);
        QCOMPARE(tick.of(win->fraMenu), 0);
        QCOMPARE(tick.of(win->widBack), 0);
        // The pixel checks come after the counts have been read, because grab paints the widgets
        // itself.
        QCOMPARE(win->widBack->grab(QRect(5, 5, 4, 4)).toImage().pixelColor(1, 1),
                 QColor(win->sWindBack));
        const QImage bar = win->fraMenu->grab().toImage();
        QCOMPARE(bar.pixelColor(2, 2), QColor("#101010"));
        // The label's geometry is relative to the bar, so it can be used directly as a position in
        // the bar's image.
        const QPoint clok = win->labClok->geometry().topLeft();
        QCOMPARE(bar.pixelColor(clok + QPoint(1, 1)), QColor("#000000"));
        const QRect time = win->labTime->geometry();
        // The corner's outermost pixel: the bar's colour, touched by the rounding's edge.
        QVERIFY(bar.pixelColor(time.topLeft()).red() >= 0x0c);
        // A point close to the left edge at half height, where the rounding no longer reaches: for
        // a width of 80 the centre is at left + 39, and 39 - 37 gives left + 2.
        QCOMPARE(bar.pixelColor(time.center() - QPoint(time.width() / 2 - 3, 0)),
                 QColor("#000000"));
        win->fMenuAdapt(0);
    }

    // The timed controls of the bar, clicked while a SubRip file plays, each reach their
    // own command.
    void timedButtonsReachTheirCommands_data() {
        // A jump is expected in milliseconds, so the base of 0.2 seconds gives 200 or -200; a
        // speed button changes the value by one step. The column that a button does not concern
        // expects 0, which shows that no other command was reached.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("jump");
        QTest::addColumn<int>("puls");
        QTest::newRow("jump forward") << "butProjJump" << 200 << 0;
        QTest::newRow("jump backward") << "butProjBack" << -200 << 0;
        QTest::newRow("faster") << "butProjAcce" << 0 << 1;
        QTest::newRow("slower") << "butProjDece" << 0 << -1;
    }
    void timedButtonsReachTheirCommands() {
        QFETCH(QString, button);
        QFETCH(int, jump);
        QFETCH(int, puls);
        winMain w;
        w.pMenuTimr->stop();
        w.show();
        pelunTest::loadSrt(w, "1\n00:00:01,000 --> 00:00:02,000\nOne\n", "menu.srt");
        w.dJumpBase = 0.2;
        // Playback has to be running, since jumps do nothing while it is paused.
        w.butProjPlay->click();
        QVERIFY(w.bAutoRunn);
        // A tick would take the pending jump into the clock, so the timer is stopped before the
        // button is clicked.
        w.pAutoTimr->stop();
        auto* butt = qobject_cast<QAbstractButton*>(item(w, button));
        QVERIFY(butt && butt->isVisible());
        QTest::mouseClick(butt, Qt::LeftButton);
        QCOMPARE(w.iAutoJump, jump);
        QCOMPARE(w.iAutoPuls, puls);
    }

    void barIsDraggedAndReportsMoves() {
        // The grid's flag was left true, and the mode 2 layout in clockRepaintStopsAtTheBackground
        // has copied it to the bar since.
        win->fraMenu->bLink = false;
        const QPoint orig = win->fraMenu->pos();
        QTest::mousePress(win->fraMenu, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Built by hand so that the event carries the left button as held down. From the press at
        // (5, 5) to (15, -45) the pointer travels by (10, -50), which is how far the bar must
        // move.
        QMouseEvent move(QEvent::MouseMove, QPointF(15, -45),
                         QPointF(win->fraMenu->mapToGlobal(QPoint(15, -45))), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(win->fraMenu, &move);
        QCOMPARE(win->fraMenu->pos(), orig + QPoint(10, -50));
        QCOMPARE(win->fraMenu->iLeft, orig.x() + 10);
        QTest::mouseRelease(win->fraMenu, Qt::LeftButton);
        // The drag changes the fields as well as the widget, so both are put back.
        win->fraMenu->iLeft = orig.x();
        win->fraMenu->iTopy = orig.y();
        win->fraMenu->move(orig);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
PELUN_TEST_MAIN(tstMenu)
#include "tst_menu.moc"
