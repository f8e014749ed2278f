/*
 * Checks which keys command the show and where they still work: in the key table itself, in the
 * main window, on the menu bar, and while a dialog or the settings window has the focus. The table
 * and the menu bar tests use one window kept for the whole run; the later tests build their own,
 * because their keys change its state. Tests of a modal dialog register a function first and then
 * open the dialog: the function presses the keys, notes what it sees and closes the dialog, and
 * only then does the opening call return for the checks.
 */
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <memory>

namespace {

// Records the key presses that arrive at the main window.
class keyWatch : public QObject {
  public:
    // Keys in order of arrival, without their modifiers, so Ctrl+S is recorded as S.
    QList<int> lKeys;

  protected:
    // Returning false lets each event go on to the window, so the watched key still does its work.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A QTest key click with a modifier also presses the modifier key itself; without this
            // test Ctrl+S would leave two entries.
            if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt) lKeys << key;
        }
        return false;
    }
};

// Presses `keys` ("Down", "Ctrl+Down", "Num+Down" for the keypad, "Tab", "Space", comma
// separated) where the operator's keyboard goes: on the focused widget of the dialog `dial`,
// made the active window, after a click on `click` when there is one.
void pressIn(QWidget* dial, QWidget* click, const QString& keys) {
    // A failed check in here leaves only this function. The caller goes on and still closes its
    // dialog, which would otherwise wait for ever.
    QApplication::setActiveWindow(dial);
    QVERIFY(QTest::qWaitForWindowActive(dial));
    // A radio button answers clicks on its mark and label only, so the click goes near the left
    // end and not to the middle of a wide, mostly blank widget.
    if (click) QTest::mouseClick(click, Qt::LeftButton, {}, QPoint(5, click->height() / 2));
    for (const QString& name : keys.split(',', Qt::SkipEmptyParts)) {
        // The names are read by QKeySequence, which knows "Num+" as the keypad modifier. Trimming
        // removes the space that follows each comma in the rows.
        const QKeyCombination comb = QKeySequence(name.trimmed())[0];
        QVERIFY2(comb.key() != Qt::Key_unknown, qPrintable(name));
        // Looked up again for every key, since Tab moves the focus, and checked to be in the
        // dialog so that no key goes to another window unnoticed.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == dial);
        // Space is meant for a choice: on a push button it would confirm the dialog.
        QVERIFY(comb.key() != Qt::Key_Space || qobject_cast<QRadioButton*>(focus));
        QTest::keyClick(focus, comb.key(), comb.keyboardModifiers());
    }
}

// The modifiers are plain ints because the data columns are; the tests turn them back into
// Qt::KeyboardModifiers.
constexpr int kNone = Qt::NoModifier;
constexpr int kShif = Qt::ShiftModifier;
constexpr int kCtrl = Qt::ControlModifier;
constexpr int kAlt = Qt::AltModifier;
constexpr int kPad = Qt::KeypadModifier;

} // namespace

class tstKeys : public QObject {
    Q_OBJECT

    winMain* win = nullptr;

  private slots:
    // This window serves the tests that use `win`. If it does not become active the run stops
    // here, since keys and focus would mean nothing.
    void initTestCase() {
        win = pelunTest::newMainWindow();
        QVERIFY(pelunTest::showActive(*win));
    }
    void cleanupTestCase() { delete win; }

    void keyMap_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("autoMode");
        QTest::addColumn<bool>("gridShow");
        QTest::addColumn<int>("comm");
        using W = winMain;
        // Takes the command before the two flags, so rows that need neither can leave them out;
        // the line below puts the values back into column order.
        auto row = [](const char* name, int key, int mods, int comm, bool autoMode = false,
                      bool gridShow = false) {
            QTest::newRow(name) << key << mods << autoMode << gridShow << comm;
        };
        // Plain keys.
        row("Space, manual", Qt::Key_Space, kNone, W::KeyNext);
        // Space depends on the mode: it steps in manual mode and gives KeyStar in timed mode.
        row("Space, timed", Qt::Key_Space, kNone, W::KeyStar, true);
        row("Down", Qt::Key_Down, kNone, W::KeyNext);
        row("Up", Qt::Key_Up, kNone, W::KeyPrev);
        row("Left", Qt::Key_Left, kNone, W::KeyBack);
        row("Right", Qt::Key_Right, kNone, W::KeyJump);
        row("+", Qt::Key_Plus, kNone, W::KeyAcce);
        row("P", Qt::Key_P, kNone, W::KeyAcce);
        row("-", Qt::Key_Minus, kNone, W::KeyDece);
        row("M", Qt::Key_M, kNone, W::KeyDece);
        row("X", Qt::Key_X, kNone, W::KeyShow);
        row("Home", Qt::Key_Home, kNone, W::KeyLocL);
        row("End", Qt::Key_End, kNone, W::KeyLocR);
        row("PageUp", Qt::Key_PageUp, kNone, W::KeyLocU);
        row("PageDown", Qt::Key_PageDown, kNone, W::KeyLocD);
        row("F1", Qt::Key_F1, kNone, W::KeyHelp);
        row("F3 with grid", Qt::Key_F3, kNone, W::KeyFindNext, false, true);
        // KeySwal and KeyNone both do nothing, but a swallowed key is consumed, while KeyNone lets
        // it travel on; keyAccepted checks the difference.
        row("F3 without grid", Qt::Key_F3, kNone, W::KeySwal);
        row("Return", Qt::Key_Return, kNone, W::KeyNone);
        row("C", Qt::Key_C, kNone, W::KeyNone);
        // Shift.
        row("Shift +", Qt::Key_Plus, kShif, W::KeyAcce);
        // With Shift, the four keys that move the display give the fast form of the same command.
        row("Shift Home", Qt::Key_Home, kShif, W::KeyLocLFast);
        row("Shift End", Qt::Key_End, kShif, W::KeyLocRFast);
        row("Shift PageUp", Qt::Key_PageUp, kShif, W::KeyLocUFast);
        row("Shift PageDown", Qt::Key_PageDown, kShif, W::KeyLocDFast);
        row("Shift Left", Qt::Key_Left, kShif, W::KeyNone);
        row("Shift X", Qt::Key_X, kShif, W::KeyNone);
        // P and plus are the same command when pressed alone, but only plus keeps it with Shift,
        // which many keyboards need to type it.
        row("Shift P", Qt::Key_P, kShif, W::KeyNone);
        row("Shift F3", Qt::Key_F3, kShif, W::KeyNone, false, true);
        row("Shift keypad Enter", Qt::Key_Enter, kShif | kPad, W::KeySwal);
        // Ctrl.
        row("Ctrl C", Qt::Key_C, kCtrl, W::KeyClea);
        row("Ctrl E", Qt::Key_E, kCtrl, W::KeyEdit);
        row("Ctrl I", Qt::Key_I, kCtrl, W::KeyInfo);
        row("Ctrl O", Qt::Key_O, kCtrl, W::KeyFile);
        row("Ctrl Q", Qt::Key_Q, kCtrl, W::KeyExit);
        row("Ctrl S", Qt::Key_S, kCtrl, W::KeySett);
        row("Ctrl T", Qt::Key_T, kCtrl, W::KeyTest);
        row("Ctrl Z", Qt::Key_Z, kCtrl, W::KeyUndo);
        // Ctrl with an arrow gives the same command as Home, End, PageUp or PageDown alone: Left
        // as Home, Up as PageUp, Right as End, Down as PageDown.
        row("Ctrl Left", Qt::Key_Left, kCtrl, W::KeyLocL);
        row("Ctrl Up", Qt::Key_Up, kCtrl, W::KeyLocU);
        row("Ctrl Right", Qt::Key_Right, kCtrl, W::KeyLocR);
        row("Ctrl Down", Qt::Key_Down, kCtrl, W::KeyLocD);
        row("Ctrl Return", Qt::Key_Return, kCtrl, W::KeyNone);
        // The first flag is the timed mode, the second the visible grid. Find needs the grid;
        // without it the key is swallowed.
        row("Ctrl F with grid", Qt::Key_F, kCtrl, W::KeyFind, true, true);
        row("Ctrl F without grid", Qt::Key_F, kCtrl, W::KeySwal);
        row("Ctrl G with grid", Qt::Key_G, kCtrl, W::KeyGoto, false, true);
        row("Ctrl G without grid", Qt::Key_G, kCtrl, W::KeySwal);
        // Other modifier sets.
        row("Ctrl Shift C", Qt::Key_C, kCtrl | kShif, W::KeyNone);
        row("Alt C", Qt::Key_C, kAlt, W::KeyNone);
        // Alt with Return, Enter or Tab is swallowed, while Alt with a letter such as C is passed
        // on.
        row("Alt Return", Qt::Key_Return, kAlt, W::KeySwal);
        row("Alt Tab", Qt::Key_Tab, kAlt, W::KeySwal);
        row("Ctrl Alt Enter", Qt::Key_Enter, kCtrl | kAlt, W::KeySwal);
        // Keypad, Num Lock on and off.
        row("pad +", Qt::Key_Plus, kPad, W::KeyAcce);
        row("pad -", Qt::Key_Minus, kPad, W::KeyDece);
        // With Num Lock off the same keypad key arrives under another name, so the keypad commands
        // are listed in pairs: period and Delete, 0 and Insert, 2 and Down.
        row("pad .", Qt::Key_Period, kPad, W::KeyShow);
        row("pad Delete", Qt::Key_Delete, kPad, W::KeyShow);
        row("pad / with grid", Qt::Key_Slash, kPad, W::KeyMark, false, true);
        row("pad / without grid", Qt::Key_Slash, kPad, W::KeySwal);
        row("pad 0, manual", Qt::Key_0, kPad, W::KeyNext);
        row("pad Insert, timed", Qt::Key_Insert, kPad, W::KeyStar, true);
        row("pad 2", Qt::Key_2, kPad, W::KeyNext);
        row("pad Down", Qt::Key_Down, kPad, W::KeyNext);
        row("pad 8", Qt::Key_8, kPad, W::KeyPrev);
        row("pad Up", Qt::Key_Up, kPad, W::KeyPrev);
        row("pad 4", Qt::Key_4, kPad, W::KeyBack);
        row("pad Left", Qt::Key_Left, kPad, W::KeyBack);
        row("pad 6", Qt::Key_6, kPad, W::KeyJump);
        row("pad Right", Qt::Key_Right, kPad, W::KeyJump);
        // The keypad's corner keys move the display and its arrow keys step the show, as the
        // separate keys of the same names do.
        row("pad 7", Qt::Key_7, kPad, W::KeyLocL);
        row("pad Home", Qt::Key_Home, kPad, W::KeyLocL);
        row("pad 1", Qt::Key_1, kPad, W::KeyLocR);
        row("pad End", Qt::Key_End, kPad, W::KeyLocR);
        row("pad 9", Qt::Key_9, kPad, W::KeyLocU);
        row("pad PageUp", Qt::Key_PageUp, kPad, W::KeyLocU);
        row("pad 3", Qt::Key_3, kPad, W::KeyLocD);
        row("pad PageDown", Qt::Key_PageDown, kPad, W::KeyLocD);
        row("pad 5", Qt::Key_5, kPad, W::KeyNone);
        row("pad *", Qt::Key_Asterisk, kPad, W::KeyNone);
        row("pad Enter", Qt::Key_Enter, kPad, W::KeyNone);
    }
    void keyMap() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, autoMode);
        QFETCH(bool, gridShow);
        QFETCH(int, comm);
        // fKeyComm is static and is handed the mode and the grid's state, so these rows depend on
        // no window and run no command.
        QCOMPARE(int(winMain::fKeyComm(key, Qt::KeyboardModifiers(mods), autoMode, gridShow)),
                 comm);
    }

    // Sent to the main window itself: a mapped or swallowed key is consumed, any other goes on.
    void keyAccepted_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("acce");
        // The cast is needed because the column holds int and a Qt::Key would be stored under its
        // own type.
        QTest::newRow("Return") << int(Qt::Key_Return) << kNone << false;
        QTest::newRow("Ctrl Return") << int(Qt::Key_Return) << kCtrl << false;
        QTest::newRow("Alt Return") << int(Qt::Key_Return) << kAlt << true;
        QTest::newRow("pad / without grid") << int(Qt::Key_Slash) << kPad << true;
        QTest::newRow("pad 5") << int(Qt::Key_5) << kPad << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << kNone << true;
        QTest::newRow("Shift Left") << int(Qt::Key_Left) << kShif << false;
    }
    void keyAccepted() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, acce);
        // A key event starts out accepted, so false can come only from a handler that ignored it.
        // Sending it straight to the window leaves out the focus widget and its parents.
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
        QCoreApplication::sendEvent(win, &event);
        QCOMPARE(event.isAccepted(), acce);
    }

    // Keys typed on the menu bar and its tool buttons reach the key map, except those the
    // buttons keep.
    void keysRiseFromTheMenuBar() {
        QVERIFY(pelunTest::showActive(*win)); // another test's window may have been active
        // If a check fails and returns early, destroying the watcher also takes it off the shared
        // window, so no later test meets a dead filter.
        keyWatch watch;
        win->installEventFilter(&watch);

        // A focused tool button keeps Return, Enter and Escape for itself, so none of the three
        // may reach the window.
        win->butExit->setFocus();
        QVERIFY(win->butExit->hasFocus());
        QTest::keyClick(win->butExit, Qt::Key_Return);
        QTest::keyClick(win->butExit, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(win->butExit, Qt::Key_Escape);
        QVERIFY(watch.lKeys.isEmpty());

        // Cleared first, so that finding it set afterwards proves that Ctrl+S not only arrived but
        // also ran its command.
        win->bSettEnab = false;
        QTest::keyClick(win->butExit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(watch.lKeys, QList<int>{Qt::Key_S});
        QVERIFY(win->bSettEnab);

        watch.lKeys.clear();
        // The click moves the focus from the button to the bar itself. From there Escape does
        // reach the window, as does A.
        QTest::mouseClick(win->fraMenu, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(win->fraMenu->hasFocus());
        QTest::keyClick(win->fraMenu, Qt::Key_Escape);
        QTest::keyClick(win->fraMenu, Qt::Key_A);
        QCOMPARE(watch.lKeys, (QList<int>{Qt::Key_Escape, Qt::Key_A}));

        win->removeEventFilter(&watch);
    }

    // While the settings question of an Open is up, the grid still holds the old titles and
    // the path names the new file: the keys that act on the loaded file or open another do
    // nothing, while the display, its place, the help and the test card still answer.
    void keysBesideSettingsQuestion_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("acts");
        auto row = [](const char* name, int key, int mods, bool acts) {
            QTest::newRow(name) << key << mods << acts;
        };
        row("X hides the display", Qt::Key_X, kNone, true);
        row("pad . hides the display", Qt::Key_Period, kPad, true);
        row("Home moves the display", Qt::Key_Home, kNone, true);
        row("Shift PageDown moves the display", Qt::Key_PageDown, kShif, true);
        row("Ctrl Up moves the display", Qt::Key_Up, kCtrl, true);
        row("F1 opens the help", Qt::Key_F1, kNone, true);
        row("Ctrl T shows the test card", Qt::Key_T, kCtrl, true);
        row("Down", Qt::Key_Down, kNone, false);
        row("pad 8", Qt::Key_8, kPad, false);
        row("Space", Qt::Key_Space, kNone, false);
        row("+", Qt::Key_Plus, kNone, false);
        row("pad /", Qt::Key_Slash, kPad, false);
        row("Ctrl F", Qt::Key_F, kCtrl, false);
        row("F3", Qt::Key_F3, kNone, false);
        row("Ctrl G", Qt::Key_G, kCtrl, false);
        row("Ctrl I", Qt::Key_I, kCtrl, false);
        row("Ctrl E", Qt::Key_E, kCtrl, false);
        row("Ctrl C", Qt::Key_C, kCtrl, false);
        row("Ctrl S", Qt::Key_S, kCtrl, false);
        row("Ctrl O", Qt::Key_O, kCtrl, false);
        row("Ctrl Q", Qt::Key_Q, kCtrl, false);
    }
    void keysBesideSettingsQuestion() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, acts);
        // A fresh window for every row, since one key hides the display, another moves it and
        // another opens the help.
        std::unique_ptr<winMain> main(pelunTest::newMainWindow());
        winMain& w = *main;
        QVERIFY(pelunTest::showActive(w));
        pelunTest::loadSrt(w, "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                              "2\n00:00:03,000 --> 00:00:04,000\nTwo\n");
        // Selects row 1 and sets a search text, so that a step or a repeated search has something
        // to act on and would show in the comparison.
        w.griTitl->setCurrentCell(1, 3);
        w.griTitl->sGridFind = "Two";
        // What the operator and the audience can see of the show.
        QStringList stacked;
        // Joins the watched state into one string, so a single comparison finds a change in any
        // part of it. An effect that is not listed here would go unnoticed. `stacked` is held by
        // reference and read at each call.
        const auto seen = [&w, &stacked]() {
            return QStringList{w.fraRows->isVisible() ? "shown" : "hidden",
                               QString::number(w.fraRows->x()),
                               QString::number(w.fraRows->y()),
                               w.bHelpDial ? "help" : "",
                               w.bTestCard ? "card" : "",
                               QString::number(w.griTitl->currentRow()),
                               w.objRow1.text,
                               w.bEmptLine ? "empty" : "",
                               w.bAutoRunn ? "runs" : "",
                               QString::number(w.iAutoPuls),
                               w.griTitl->item(1, 0)->text(),
                               w.bFileInfoDial ? "info" : "",
                               w.bSettShow ? "settings" : "",
                               w.bFileDial ? "picker" : "",
                               w.bExitDial ? "quit" : "",
                               stacked.join(',')}
                .join('|');
        };
        // Taken before the question opens, so opening it must not alter the listed state either.
        const QString before = seen();
        QString during;
        bool asked = false;
        // Set up before fConfDial is called, because that call does not return until the question
        // is closed from in here.
        pelunTest::whenModal([&](QWidget* question) {
            // Needed for the rows that expect an effect: had this function not run, `during` would
            // be empty, differ from `before` and let them pass.
            asked = question == w.diaConf;
            // Set up before the key is pressed: a key that opened another modal dialog would keep
            // keyClick from returning until that dialog was closed.
            QTimer guard;
            pelunTest::closeAbove(guard, question, stacked);
            QTest::keyClick(question, Qt::Key(key), Qt::KeyboardModifiers(mods));
            // Read while the question is still up, because confirming it may change the state as
            // well.
            during = seen();
            w.butConfOkok->click();
        });
        w.fConfDial();
        QVERIFY(asked);
        // One comparison serves both kinds of row: a key that acts must change the string, one
        // that does not must leave it equal.
        QCOMPARE(during != before, acts);
    }

    // The quit dialog passes the keys of the show on, whatever has the focus in it, and its
    // choice stays until the operator makes another one: by the mouse, or Tab and Space.
    void keysInQuitDialog_data() {
        QTest::addColumn<QString>("click"); // the choice clicked first: "N", "G", "F" or none
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("show"); // the grid's current row, the title shown
        auto row = [](const char* name, const char* click, const char* keys, const char* choice,
                      const char* show) { QTest::newRow(name) << click << keys << choice << show; };
        row("Down, Up, Right and Left", "", "Down, Right, Down, Left, Down, Up", "N",
            "2 (empty line)");
        // Three steps end on T2 and not on T3, because an empty line takes the step between two
        // titles.
        row("keypad Down", "", "Num+Down, Num+Down, Num+Down", "N", "2 T2");
        // The two spaces are right: the row number and a space, then no title text, then " moved".
        row("Ctrl Down moves the display", "", "Ctrl+Down", "N", "0  moved");
        // The show stays at "0 ": in the dialog Space picks the focused choice, although in the
        // main window it would step to the first title.
        row("Tab, Space: general settings", "", "Tab, Tab, Space", "G", "0 ");
        row("clicked, then Up and Down", "F", "Up, Down, Up, Down", "F", "1 T1");
        row("clicked, then Tab back and Space", "F", "Shift+Tab, Space", "G", "0 ");
    }
    void keysInQuitDialog() {
        QFETCH(QString, click);
        QFETCH(QString, keys);
        QFETCH(QString, choice);
        QFETCH(QString, show);
        std::unique_ptr<winMain> main(pelunTest::newMainWindow());
        winMain& w = *main;
        QVERIFY(pelunTest::showActive(w));
        const QString path = pelunTest::work("quit keys.txt");
        pelunTest::writeFile(path, "T1\nT2\nT3\n");
        pelunTest::readFile(w, path);
        // The display's place before any key; another value later on adds " moved" to the result.
        const int topy = w.fraRows->y();
        // This text matches no row, so the test fails if the dialog never opens.
        QString chose = "no dialog", shown;
        // Registered before Ctrl+Q is sent, since that key click returns only after the dialog has
        // closed.
        pelunTest::whenModal(&w, [&](QWidget* dial) {
            // A row without a first click looks up an empty key, gets a null pointer, and pressIn
            // then leaves the mouse out.
            const QHash<QString, QRadioButton*> radi{
                {"N", w.radExitSavN}, {"G", w.radExitSavG}, {"F", w.radExitSavF}};
            pressIn(dial, radi.value(click), keys);
            // Asks for N, then G, and takes F when neither is checked; radi.key turns the button
            // back into its letter.
            chose = radi.key(w.radExitSavN->isChecked()   ? w.radExitSavN
                             : w.radExitSavG->isChecked() ? w.radExitSavG
                                                          : w.radExitSavF);
            shown = QString::number(w.griTitl->currentRow()) + " " +
                    (w.bEmptLine ? "(empty line)" : w.objRow1.text) +
                    (w.fraRows->y() != topy ? " moved" : "");
            // Cancelling ends the dialog without quitting, so the window is still there for the
            // checks.
            w.fWindExitCanc();
        });
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.bExitDial);
        QCOMPARE(chose, choice);
        QCOMPARE(shown, show);
    }

    // The settings question of an Open keeps its choice while the operator presses the keys
    // of the show, whatever has the focus in it; Tab and Space, or the mouse, choose.
    void choiceInSettingsQuestion_data() {
        QTest::addColumn<QString>("click"); // the choice clicked first: "F", "G", "C", "D" or none
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("choice");
        auto row = [](const char* name, const char* click, const char* keys, const char* choice) {
            QTest::newRow(name) << click << keys << choice;
        };
        // G is the answer because the test puts a general settings file in place. The six keys
        // must neither move that choice nor step the show.
        row("Down, Up, Left, Right, keypad Down", "", "Down, Down, Up, Left, Right, Num+Down", "G");
        row("Tab twice, Space: default settings", "", "Tab, Tab, Space", "D");
        row("clicked, then Up, Tab back and Space", "D", "Up, Up, Shift+Tab, Space", "C");
    }
    void choiceInSettingsQuestion() {
        QFETCH(QString, click);
        QFETCH(QString, keys);
        QFETCH(QString, choice);
        std::unique_ptr<winMain> main(pelunTest::newMainWindow());
        winMain& w = *main;
        QVERIFY(pelunTest::showActive(w));
        pelunTest::loadSrt(w, "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                              "2\n00:00:03,000 --> 00:00:04,000\nTwo\n");
        // The general settings are there: the question offers them first.
        const QString general = w.sConfFold + "pelun.cfg";
        // The file only has to be there for the general settings to be offered.
        pelunTest::writeFile(general, "");
        const auto show = [&w]() {
            return QString::number(w.griTitl->currentRow()) + " " + w.objRow1.text;
        };
        const QString before = show();
        QString chose = "no question", during;
        pelunTest::whenModal(&w, [&](QWidget* question) {
            const QHash<QString, QRadioButton*> radi{{"F", w.radConfFile},
                                                     {"G", w.radConfGene},
                                                     {"C", w.radConfCurr},
                                                     {"D", w.radConfDefa}};
            pressIn(question, radi.value(click), keys);
            // The order of a hash does not matter, since only one radio button of the group can be
            // checked. With none checked, `chose` keeps its first text and the comparison fails.
            for (auto it = radi.cbegin(); it != radi.cend(); ++it)
                if (it.value()->isChecked()) chose = it.key();
            // Read before the question is answered, so it shows what the keys did and not what the
            // answer did.
            during = show();
            w.radConfCurr->setChecked(true); // nothing read
            w.butConfOkok->click();
        });
        w.fConfDial();
        // Removed before the checks, because a failing one returns at once and would leave the
        // general settings for later tests to find.
        QFile::remove(general);
        QCOMPARE(chose, choice);
        // Here the arrows must not step the show at all, unlike in the quit dialog, where they do.
        QCOMPARE(during, before);
    }

    // In the settings window, a choice or a check box that has the focus keeps its state
    // while the arrow keys step the show.
    void arrowsInSettingsWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("a choice") << "grid colour";
        QTest::newRow("a check box") << "second line";
    }
    void arrowsInSettingsWindow() {
        QFETCH(QString, focus);
        std::unique_ptr<winMain> main(pelunTest::newMainWindow());
        winMain& w = *main;
        QVERIFY(pelunTest::showActive(w));
        const QString path = pelunTest::work("settings keys.txt");
        pelunTest::writeFile(path, "T1\nT2\n");
        pelunTest::readFile(w, path);
        // The settings window is not modal: the key click returns at once and the test goes on
        // beside the open window.
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(w.diaSett->isVisible());
        // Both branches need one common type, and QAbstractButton has all that is used below: the
        // focus and the checked state.
        QAbstractButton* butt =
            focus == "grid colour" ? static_cast<QAbstractButton*>(w.radGridDark) : w.chkSecoItal;
        butt->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), butt);
        // Both the button and the setting behind it are noted, since a choice can take effect
        // without this button showing it.
        const bool checked = butt->isChecked(), dark = w.bGridDark;
        QTest::keyClick(butt, Qt::Key_Down);
        QCOMPARE(w.objRow1.text, QString("T1"));
        // A step may hand the focus to another widget, so the next keys go to whichever has it
        // now, as on a real keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // By default the arrow keys move the choice within a group of Qt radio buttons, which
        // would change the grid's colour in the middle of a show.
        QCOMPARE(butt->isChecked(), checked);
        QCOMPARE(w.bGridDark, dark);
    }

    // With the settings window open, the keypad steps the show while a spin box holds the
    // focus, unless the operator is typing in that spin box.
    void keypadBesideSpinBox_data() {
        QTest::addColumn<bool>("deci"); // the rotation's decimal spin box, else the spacing's
        // A comma separated list of acts, done from left to right before the keypad key is
        // pressed.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("steps");
        QTest::newRow("arrow clicked") << false << "arrow" << true;
        QTest::newRow("decimal: arrow clicked") << true << "arrow" << true;
        QTest::newRow("text clicked") << false << "text" << false;
        QTest::newRow("decimal: text clicked") << true << "text" << false;
        // Clicking an arrow does not count as typing, but a digit after it does, so the keypad
        // then belongs to the box.
        QTest::newRow("digit typed") << false << "arrow,digit" << false;
        // Enter ends the typing: the focus stays in the box, yet the next keypad key steps the
        // show.
        QTest::newRow("typed, then Enter") << false << "text,digit,enter" << true;
        // Leaving the box ends the typing too, and coming back by its arrow does not revive it.
        QTest::newRow("typed, then left and taken again")
            << false << "text,digit,away,arrow" << true;
    }
    void keypadBesideSpinBox() {
        QFETCH(bool, deci);
        QFETCH(QString, how);
        QFETCH(bool, steps);
        std::unique_ptr<winMain> main(pelunTest::newMainWindow());
        winMain& w = *main;
        QVERIFY(pelunTest::showActive(w));
        const QString path = pelunTest::work("keys.txt");
        pelunTest::writeFile(path, "T1\nT2\n");
        pelunTest::readFile(w, path);
        // The first step is expected to show a title at once, which is checked for manual mode
        // here.
        QVERIFY(w.bManuMode);
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(w.diaSett->isVisible());
        // The two boxes are of different classes; their common base is enough for the focus, the
        // text and the clicks.
        QAbstractSpinBox* spin = deci ? static_cast<QAbstractSpinBox*>(w.dspRowsRota)
                                      : static_cast<QAbstractSpinBox*>(w.spiRowsSpac);
        // The inner editor is looked up as a child, because QAbstractSpinBox does not offer its
        // line edit to outside code.
        QLineEdit* edit = spin->findChild<QLineEdit*>();
        QVERIFY(edit);

        for (const QString& act : how.split(',')) {
            if (act == "arrow") {
                // The upper arrow, at the right end of the box.
                QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 4, 4));
            } else if (act == "text") {
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
            } else if (act == "digit") {
                // Typed into whatever has the focus, so the act before it must have put the focus
                // into the box.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
            } else if (act == "enter") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            } else if (act == "away") {
                w.butTextBack->setFocus();
            }
        }
        // Each list of acts must end with the focus in the spin box, or the key below would test
        // nothing.
        QCOMPARE(QApplication::focusWidget(), spin);
        // Nothing has been shown so far, so a title seen after the next key comes from that key
        // alone.
        QCOMPARE(w.objRow1.text, QString());
        const QString before = spin->text();
        // Keypad 2 has two meanings here: a digit for the box and, in the key map, a step to the
        // next title.
        QTest::keyClick(spin, Qt::Key_2, Qt::KeypadModifier);
        // A step shows title 1 and gives the grid the focus; typing keeps it in the box.
        QCOMPARE(w.objRow1.text, steps ? QString("T1") : QString());
        QCOMPARE(QApplication::focusWidget() == spin, !steps);
        // A key that stepped the show must not have gone into the box as a digit too.
        if (steps) QCOMPARE(spin->text(), before);
        // Only the whole number box is checked for the digit itself. For the decimal one, it is
        // enough that the show stood still and the focus stayed.
        if (!steps && !deci) QVERIFY(spin->text() != before && spin->text().contains('2'));
    }
};

PELUN_TEST_MAIN(tstKeys)
#include "tst_keys.moc"
