// The settings window: opening and closing, its controls and their ranges, the road from
// a control to the display model, the resync of the spins and the layout statistics.
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_menuSkin.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {
// Scales to 16 by 16 and brings the picture to one pixel format, because QImage's comparison can
// call equal pictures different when their formats differ.
QImage fIconImag(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The file's picture goes through a QIcon as well, so it is scaled in the same way as the icon
// taken from a button; the name is relative to :/Imag/.
QImage fFileImag(const char* name) {
    return fIconImag(QIcon(QPixmap(QString(":/Imag/") + name)));
}

// The target matters: a key press that a widget ignores travels up through its parents, so sending
// it to the settings window tests another road than sending it to the main window.
void fCtrlS(QWidget* target) {
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
}
} // namespace

// Drives a real winMain and reads its members directly. init() gives each test function, and each
// data row, a window of its own, so flags set by hand in one test do not reach the next. The
// pointer owns the window: fresh() and cleanupTestCase() delete it.
class tstSettings : public QObject {
    Q_OBJECT

    winMain* win = nullptr;

    // The settings window as the operator first sees it after start-up: logo gone, closed.
    void fresh() {
        // Deleting null is harmless, so the first call needs no check. The old window goes before
        // its settings file does and before the new one is built, so two windows never stand side
        // by side here.
        delete win;
        // saveLoadButtonsFollowFiles() leaves a general settings file behind; without this removal
        // its load button would no longer start greyed in a later run.
        QFile::remove(confTest::general());
        win = new winMain;
        // With the timer stopped, no start-up tick falls into the middle of a test. A test that
        // needs such a step calls it by hand, as openedAfterTitleFileInOtherLanguage() does with
        // fWindLogoHide().
        win->pMenuTimr->stop();
        win->show();
    }

    // The spins that show the display model, whole-number and decimal ones mixed, hence the common
    // base class: a caller casts to get at the value or the signal. The digit 0 stands for all
    // lines, 1 to 4 for one line. The pointers belong to the present window, so ask again after
    // fresh().
    QList<QAbstractSpinBox*> allSpins() const {
        return {win->spiRowsDimH, win->spiRowsDimV, win->spiRowsSpac, win->dspRowsRota,
                win->spiRowsOutl, win->spiShedHei0, win->spiShedHei1, win->spiShedHei2,
                win->spiShedHei3, win->spiShedHei4, win->spiShedSpa0, win->spiShedSpa1,
                win->spiShedSpa2, win->spiShedSpa3, win->dspShedRot0, win->dspShedRot1,
                win->dspShedRot2, win->dspShedRot3, win->dspShedRot4, win->spiShedOut0,
                win->spiShedOut1, win->spiShedOut2, win->spiShedOut3, win->spiShedOut4};
    }

    // The labels that hold text only while the statistics are on; statisticsToggle() goes through
    // them to check that they are empty before, and empty again after.
    QList<QLabel*> statLabels() const {
        return {win->labScreSize, win->labRowsCent, win->labRowsLoca, win->labRowsSize,
                win->labMenuLoca, win->labMenuSize, win->labGridLoca, win->labGridSize,
                win->labGridWid1, win->labGridWid2, win->labGridWid3, win->labGridWid4};
    }

  private slots:
    // Qt Test calls this before each test function and again before each data row, so a row of
    // spinRanges() starts with untouched spins.
    void init() { fresh(); }
    // A language file a failed test left behind would change the tests after it.
    void cleanup() { QFile::remove("PELun_Lang.txt"); }
    // Runs once at the very end. cleanup() leaves the window alive, so the one made for the last
    // test is deleted here.
    void cleanupTestCase() {
        delete win;
        win = nullptr;
    }

    void windowAndTabs() {
        QVERIFY(win->diaSett->isHidden());
        QCOMPARE(win->diaSett->parentWidget(), win->widBack);
        QCOMPARE(win->diaSett->size(), QSize(690, 310));
        QCOMPARE(win->diaSett->labTitl->text(), QString("Settings"));
        // Inside the 690 by 310 window the tabs leave the top 32 pixels free and end at 3 + 686 =
        // 689 across and 32 + 276 = 308 down, just within the border.
        QCOMPARE(win->tabSett->geometry(), QRect(3, 32, 686, 276));
        QCOMPARE(win->tabSett->count(), 4);
        const QStringList tabs = {"Display", "Advanced", "General", "Save / Load"};
        QWidget* pages[4] = {win->tabSett0, win->tabSett1, win->tabSett2, win->tabSett3};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(win->tabSett->tabText(i), tabs[i]);
            QCOMPARE(win->tabSett->widget(i), pages[i]);
        }
        QCOMPARE(win->tabSett->currentIndex(), 0);
        // Two separate flags: bSettShow tells whether the window is open, bSettEnab whether the
        // menu button may open it. Both start false.
        QVERIFY(!win->bSettShow);
        QVERIFY(!win->bSettEnab);
    }

    // The flag and the icon change apart: Ctrl+S sets bSettEnab and so makes the button work,
    // while the icon changes with fSettEnab(). The test therefore checks the icon again after the
    // button has begun to work.
    void menuButtonOnlyWhenEnabled() {
        // Before a reading the button does nothing and shows its disabled icon.
        win->butSett->click();
        QVERIFY(win->diaSett->isHidden());
        QCOMPARE(fIconImag(win->butSett->icon()), fFileImag("PELun_sett_disa.png"));

        // Ctrl+S enables and opens; from then on the button works, still greyed.
        fCtrlS(win);
        QVERIFY(win->bSettEnab);
        QVERIFY(!win->diaSett->isHidden());
        QVERIFY(win->bSettShow);
        QCOMPARE(fIconImag(win->butSett->icon()), fFileImag("PELun_sett_disa.png"));
        // The button is a toggle: this click closes the window that Ctrl+S opened, and the next
        // one opens it again.
        win->butSett->click();
        QVERIFY(win->diaSett->isHidden());
        QVERIFY(!win->bSettShow);
        win->butSett->click();
        QVERIFY(!win->diaSett->isHidden());

        win->fSettEnab();
        QCOMPARE(fIconImag(win->butSett->icon()), fFileImag("PELun_sett_enab.png"));
    }

    // fSettShow() is a toggle, so each road must really have closed the window before the next
    // call. A road that left it open would turn that call into a closing, and the steps after it
    // would fail.
    void closesByEveryRoad() {
        win->bSettEnab = true;
        // Ctrl+S inside the window rises to the key map and closes it.
        win->fSettShow();
        fCtrlS(win->diaSett);
        QVERIFY(win->diaSett->isHidden());

        win->fSettShow();
        QTest::keyClick(win->diaSett, Qt::Key_Escape);
        QVERIFY(win->diaSett->isHidden());
        QVERIFY(!win->bSettShow);

        // Escape from a control of a page rises to the window as well.
        win->fSettShow();
        win->tabSett->setCurrentIndex(3);
        QTest::keyClick(win->butSettLoaB, Qt::Key_Escape);
        QVERIFY(win->diaSett->isHidden());

        win->fSettShow();
        // A search without a name returns the first tool button found in the window. Another tool
        // button placed ahead of the close button would be clicked in its stead.
        QToolButton* clos = win->diaSett->findChild<QToolButton*>();
        QVERIFY(clos);
        clos->click();
        QVERIFY(win->diaSett->isHidden());
        QVERIFY(!win->bSettShow);

        // The window remembers its tab.
        win->fSettShow();
        QCOMPARE(win->tabSett->currentIndex(), 3);

        // A reset closes it, and it still opens again.
        win->fSettClos();
        // fSettClos() must leave the toggle in its closed state too; otherwise the Ctrl+S below
        // would count as a closing and the window would stay hidden.
        QVERIFY(win->diaSett->isHidden());
        fCtrlS(win);
        QVERIFY(!win->diaSett->isHidden());
    }

    void placedBesideMenuBar() {
        // Without an active window QApplication::focusWidget() returns null, and the focus check
        // at the end could not succeed.
        win->activateWindow();
        win->bSettEnab = true;
        win->fSettShow();
        // The place is worked out by the program's own functions, then the horizontal part is
        // checked by hand: (1920 - 690) / 2 = 615. The test so expects a desktop 1920 pixels wide.
        const QPoint home(fCalcPosX(690), fCalcPosY(310, win->fraMenu));
        QCOMPARE(home.x(), (1920 - 690) / 2);
        QCOMPARE(win->diaSett->pos(), home);
        // Moved away while open, the window must come back to its place: the first fSettShow()
        // closes it, the second opens it and sets the position anew.
        win->diaSett->move(20, 30);
        win->fSettShow();
        win->fSettShow();
        QCOMPARE(win->diaSett->pos(), home);
        // Focus can arrive a little later through the event loop, so the check is repeated until
        // it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(win->diaSett));
    }

    void sampleLinesWhileNoFile() {
        win->bSettEnab = true;
        win->sWindBack = "#123456";
        win->fSettShow();
        QCOMPARE(win->objRow1.text, QString("Line 1 - Line 1"));
        QCOMPARE(win->objRow4.text, QString("Line 4 - Line 4"));
        QVERIFY(win->widBack->styleSheet().contains("#123456"));
        // The style sheet is emptied between opening and closing. Otherwise the last check would
        // find the colour left by the opening and prove nothing about the closing.
        win->widBack->setStyleSheet(QString());
        win->fSettShow();
        QVERIFY(win->objRow1.text.isEmpty());
        QVERIFY(win->objRow4.text.isEmpty());
        QVERIFY(win->widBack->styleSheet().contains("#123456"));
    }

    // The counterpart of sampleLinesWhileNoFile(): the flags are set by hand, without reading a
    // file. The title text and a colour used nowhere else show at once if the opening or the
    // closing writes over them.
    void noSampleLinesWithFile() {
        win->bSettEnab = true;
        win->bFileLoad = true;
        win->bGridShow = true;
        win->objRow1.text = "Title";
        win->widBack->setStyleSheet("background-color:#000001;");
        win->fSettShow();
        QCOMPARE(win->objRow1.text, QString("Title"));
        QCOMPARE(win->widBack->styleSheet(), QString("background-color:#000001;"));
        win->fSettShow();
        QCOMPARE(win->objRow1.text, QString("Title"));
        QCOMPARE(win->widBack->styleSheet(), QString("background-color:#000001;"));
    }

    void closesOtherPanels() {
        win->bSettEnab = true;
        // The panel is built by hand, so its flag has to be set by hand as well. As a child of
        // widBack it is deleted along with the window.
        win->diaInfo = new diaInfoSkin(win->widBack, win->fraMenu, "Info", 400, 200, 10, 10);
        win->diaInfo->show();
        win->bFileInfoDial = true;
        win->fSettShow();
        QVERIFY(!win->bFileInfoDial);
        QVERIFY(win->diaInfo->isHidden());
        QVERIFY(!win->diaSett->isHidden());
        win->fSettShow();

        // Opening it while the quit dialog is up cancels the quit dialog.
        bool seen = false;
        // Must be arranged before fWindExitDial(), which does not return while the quit dialog is
        // up. The handler runs during that wait, and opening the settings there is what ends it.
        pelunTest::whenModal([this, &seen](QWidget* modal) {
            seen = modal == win->diaExit;
            win->fSettShow();
        });
        // Watchdog: a dialog left open would hang the test; stopped once it is past.
        QTimer dog;
        connect(&dog, &QTimer::timeout, []() {
            if (QWidget* modal = pelunTest::unanswered()) modal->close();
        });
        // The timer repeats, so a second dialog left open is closed after another 3000 ms. It is a
        // local object and stops at the latest when the test function returns.
        dog.start(3000);
        win->fWindExitDial();
        // Shows that the handler ran and that the modal window it met was the quit dialog, not
        // some other box.
        QVERIFY(seen);
        QVERIFY(!win->bExitDial);
        QVERIFY(!win->diaSett->isHidden());
    }

    // The first fSettShow() opens the window and takes the focus, the second closes it; with the
    // grid shown, the focus must then go to the title table.
    void closingFocusesShownGrid() {
        win->activateWindow();
        win->bSettEnab = true;
        win->fGridShow(true);
        win->fSettShow();
        win->fSettShow();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(win->griTitl));
    }

    // The spins are named by text, not by pointer: Qt Test calls this function before init() makes
    // the window the rows are tested on. Doubles serve both kinds of spin, the whole-number ones
    // being converted for the comparison.
    void spinRanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("mini");
        QTest::addColumn<double>("maxi");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("width") << "spiRowsDimH" << 100.0 << 1918.0 << 2.0 << "";
        QTest::newRow("height") << "spiRowsDimV" << 0.0 << 100.0 << 1.0 << "";
        QTest::newRow("spacing") << "spiRowsSpac" << -20.0 << 200.0 << 1.0 << "";
        QTest::newRow("outline") << "spiRowsOutl" << 0.0 << 30.0 << 1.0 << "";
        QTest::newRow("rotation") << "dspRowsRota" << -5.0 << 5.0 << 0.1 << "°";
        QTest::newRow("line height") << "spiShedHei3" << 0.0 << 100.0 << 1.0 << "";
        QTest::newRow("all heights") << "spiShedHei0" << 0.0 << 100.0 << 1.0 << "";
        QTest::newRow("line spacing") << "spiShedSpa3" << -20.0 << 200.0 << 1.0 << "";
        QTest::newRow("line rotation") << "dspShedRot4" << -5.0 << 5.0 << 0.1 << "°";
        QTest::newRow("line outline") << "spiShedOut2" << 0.0 << 30.0 << 1.0 << "";
        QTest::newRow("jump step") << "dspJumpBase" << 0.1 << 1.0 << 0.1 << "s";
    }
    void spinRanges() {
        QFETCH(QString, name);
        QFETCH(double, mini);
        QFETCH(double, maxi);
        QFETCH(double, step);
        QFETCH(QString, suffix);
        // Translates the names of the data rows into the spins of the present window. A new data
        // row needs an entry here too.
        const QHash<QString, QAbstractSpinBox*> spins = {
            {"spiRowsDimH", win->spiRowsDimH}, {"spiRowsDimV", win->spiRowsDimV},
            {"spiRowsSpac", win->spiRowsSpac}, {"spiRowsOutl", win->spiRowsOutl},
            {"dspRowsRota", win->dspRowsRota}, {"spiShedHei3", win->spiShedHei3},
            {"spiShedHei0", win->spiShedHei0}, {"spiShedSpa3", win->spiShedSpa3},
            {"dspShedRot4", win->dspShedRot4}, {"spiShedOut2", win->spiShedOut2},
            {"dspJumpBase", win->dspJumpBase}};
        QAbstractSpinBox* spin = spins.value(name);
        // A name missing from the table gives a null pointer, and the test stops here instead of
        // crashing below.
        QVERIFY(spin);
        // QSpinBox and QDoubleSpinBox are siblings under QAbstractSpinBox, so this cast gives null
        // for a decimal spin and the other branch takes it.
        if (auto* ints = qobject_cast<QSpinBox*>(spin)) {
            QCOMPARE(double(ints->minimum()), mini);
            QCOMPARE(double(ints->maximum()), maxi);
            QCOMPARE(double(ints->singleStep()), step);
            QCOMPARE(ints->suffix(), suffix);
            // Values beyond the range stop at its ends.
            const QSignalBlocker block(ints);
            // For the width, 1918 + 50 = 1968 must come back as 1918, and 100 - 50 = 50 as 100;
            // for the spacing, -20 - 50 = -70 as -20. The blocked signals keep these values from
            // reaching the display model.
            ints->setValue(int(maxi) + 50);
            QCOMPARE(double(ints->value()), maxi);
            ints->setValue(int(mini) - 50);
            QCOMPARE(double(ints->value()), mini);
        } else {
            auto* decs = qobject_cast<QDoubleSpinBox*>(spin);
            QVERIFY(decs);
            QCOMPARE(decs->decimals(), 1);
            QCOMPARE(decs->minimum(), mini);
            QCOMPARE(decs->maximum(), maxi);
            QCOMPARE(decs->singleStep(), step);
            QCOMPARE(decs->suffix(), suffix);
        }
    }

    void startValues() {
        // Once the built-in settings are applied the spins show the model.
        QCOMPARE(win->dspRowsRota->value(), 0.0);
        // The text adds to the value check: one decimal, a point as the separator, and the suffix
        // straight after the number.
        QCOMPARE(win->dspRowsRota->text(), QString("0.0°"));
        // Compared with the model and not with fixed numbers, so other built-in heights, spacings
        // or widths do not break the test; what counts is that spin and model agree.
        QCOMPARE(win->spiRowsSpac->value(), win->objRow0.spac);
        QCOMPARE(win->spiRowsDimV->value(), win->objRow0.heig);
        QCOMPARE(win->spiRowsDimH->value(), win->fraRows->iWidt);
        QCOMPARE(win->dspJumpBase->value(), 0.2);
        QCOMPARE(win->dspJumpBase->text(), QString("0.2s"));
        QVERIFY(win->radLangEngl->isChecked());
        QVERIFY(win->radGridDark->isChecked());
        QVERIFY(!win->chkSecoText->isChecked());
    }

    void advancedTable() {
        // Line 4 has no spacing spin; all lines have no visibility radio and no cover.
        QCOMPARE(win->tabSett1->findChildren<QRadioButton*>().size(), 5);
        // Five heights, four spacings and five outlines make 14. The rotations are counted apart
        // on the next line, since a QDoubleSpinBox is not a QSpinBox and this search passes it
        // over.
        QCOMPARE(win->tabSett1->findChildren<QSpinBox*>().size(), 5 + 4 + 5);
        QCOMPARE(win->tabSett1->findChildren<QDoubleSpinBox*>().size(), 5);
        QCOMPARE(win->spiShedSpa3->pos(), QPoint(429, 118));
        QCOMPARE(win->spiShedHei0->pos(), QPoint(609, 94));
        QCOMPARE(win->butShedVertBot2->pos(), QPoint(339 + 44, 189));
        QCOMPARE(win->butShedVertBot2->text(), QString("Bottom"));
        QCOMPARE(win->labShedSep1->geometry(), QRect(240, 10, 1, 230));
        QCOMPARE(win->labShedOutl->text(), QString("Outline"));
        QCOMPARE(win->labShedTit0->text(), QString("All lines"));
        QFrame* covs[4] = {win->fraShedCov1, win->fraShedCov2, win->fraShedCov3, win->fraShedCov4};
        for (QFrame* cove : covs)
            QVERIFY(cove);
        // A cover lies above the controls of its column.
        const QList<QObject*> kids = win->tabSett1->children();
        QVERIFY(kids.indexOf(win->fraShedCov2) > kids.indexOf(win->butShedOut2));
        QVERIFY(kids.indexOf(win->fraShedCov2) < kids.indexOf(win->labShedSep3));

        // The visibility radios are independent of each other.
        QVERIFY(win->radShedSho1->isChecked() && win->radShedSho2->isChecked());
        // Radio buttons with the same parent exclude one another by default. Without this switched
        // off, showing one line would uncheck the radios of the others.
        QVERIFY(!win->radShedSho1->autoExclusive());
    }

    // A second click can uncheck a radio only because autoExclusive is off. The settings window
    // stays closed here, so the cover is asked isHidden(): isVisible() would be false in both
    // cases.
    void visibilityRadioHidesLine() {
        win->radShedSho2->click();
        QVERIFY(!win->objRow2.show);
        // A hidden line shows height 0 in its spin, and the click that shows the line again brings
        // back a height above 0.
        QCOMPARE(win->spiShedHei2->value(), 0);
        QVERIFY(!win->fraShedCov2->isHidden());
        QVERIFY(win->radShedSho1->isChecked() && win->radShedSho3->isChecked());
        win->radShedSho2->click();
        QVERIFY(win->objRow2.show);
        QVERIFY(win->spiShedHei2->value() > 0);
        QVERIFY(win->fraShedCov2->isHidden());
    }

    void pagesGeneralAndSave() {
        QCOMPARE(win->radLangEngl->text(), QString("English"));
        QCOMPARE(win->butGridFont->text(), QString(" Font"));
        QCOMPARE(win->butSettLoaB->text(), QString(" Load default settings"));
        QCOMPARE(win->butSettSavG->minimumWidth(), 280);
        QCOMPARE(win->butFont->text(), QString(" Font"));
        QCOMPARE(win->butHoriRigh->text(), QString("Right"));
        const QList<QLabel*> vers = win->tabSett0->findChildren<QLabel*>();
        // The version label is looked for by its exact text among the labels of the page, wherever
        // it stands. A new version number has to be entered here as well.
        bool found = false;
        for (QLabel* labe : vers)
            found = found || labe->text() == "Version 2.9.6";
        QVERIFY(found);
        // The two radios of a group exclude each other, and only each other.
        win->radGridWhit->setChecked(true);
        QVERIFY(!win->radGridDark->isChecked());
        QVERIFY(win->radLangEngl->isChecked());
    }

    void otherLanguageGreyWithoutFile() {
        // The precondition: no language file in the working directory when init() built the
        // window. cleanup() sees to that after each test.
        QVERIFY(!QFile::exists("./PELun_Lang.txt"));
        QVERIFY(!win->radLangOthe->isEnabled());
        QCOMPARE(win->radLangOthe->styleSheet(), win->sStylDisa);
        // A disabled widget does not act on mouse clicks, so the choice must stay with English.
        QTest::mouseClick(win->radLangOthe, Qt::LeftButton);
        QVERIFY(win->radLangEngl->isChecked());
        QCOMPARE(win->iLang, 0);
    }

    // The window made by init() was built while no language file existed, so the test writes one
    // and calls fresh() for a window that finds it.
    void otherLanguageSwitches() {
        // The first line names the language in brackets, and that name becomes the text of the
        // radio button. On the others the key is padded to 20 characters and the text follows, as
        // in "labShedTit1" with 9 spaces.
        confTest::writeFile("PELun_Lang.txt", "[Deutsch]\n"
                                              "labShedTit1         Zeile 1\n"
                                              "tabSett1            Erweitert\n"
                                              "radShedStat         Statistik\n");
        fresh();
        QVERIFY(win->radLangOthe->isEnabled());
        win->radLangOthe->click();
        QCOMPARE(win->iLang, 1);
        QCOMPARE(win->labShedTit1->text(), QString("Zeile 1"));
        QCOMPARE(win->tabSett->tabText(1), QString("Erweitert"));
        QCOMPARE(win->radShedStat->text(), QString("Statistik"));
        QCOMPARE(win->radLangOthe->text(), QString("Deutsch"));
        // This key is not in the file, so the label keeps its English text: a language file with
        // gaps still leaves no label empty.
        QCOMPARE(win->labRowsDimH->text(), QString("H."));

        win->radLangEngl->click();
        QCOMPARE(win->iLang, 0);
        QCOMPARE(win->labShedTit1->text(), QString("Line 1"));
        // The radio goes on naming the other language after the return to English, so that the
        // operator can tell what it would switch to.
        QCOMPARE(win->radLangOthe->text(), QString("Deutsch"));
        QFile::remove("PELun_Lang.txt");
    }

    void saveLoadButtonsFollowFiles() {
        QPushButton* greyed[3] = {win->butSettLoaG, win->butSettLoaF, win->butSettSavF};
        // At the start no title file is loaded and fresh() has removed the general settings, so
        // there is nothing for these three to load from or save to.
        for (QPushButton* butt : greyed) {
            QVERIFY(!butt->isEnabled());
            QVERIFY(butt->styleSheet().contains("color:#555555;"));
        }
        QVERIFY(win->butSettSavG->isEnabled());
        QVERIFY(win->butSettLoaB->isEnabled());

        // A greyed load button does nothing when clicked.
        QSignalSpy load(win->butSettLoaG, &QPushButton::clicked);
        QTest::mouseClick(win->butSettLoaG, Qt::LeftButton);
        QCOMPARE(load.count(), 0);

        // Saving the general settings makes them loadable at once.
        {
            // The message box holds up the click until it is answered. The guard must therefore
            // exist beforehand; it answers the box and keeps its text for the check.
            confTest::ModalGuard guard;
            win->butSettSavG->click();
            QCOMPARE(guard.texts, QStringList{"Settings saved."});
        }
        QVERIFY(QFile::exists(confTest::general()));
        QVERIFY(win->butSettLoaG->isEnabled());
        QCOMPARE(win->butSettLoaG->styleSheet(),
                 QString("background-color:transparent;color:#ffffff;border:none;"));
        QVERIFY(!win->butSettLoaF->isEnabled());

        // fSettAdapt() works from the members, so no such files are needed on the disk. With
        // "/x.t" the save button stays grey; with "/a.txt" and bSettFileExis set, saving and
        // loading for the title file are both allowed.
        win->sFilePath = "/x.t";
        win->fSettAdapt();
        QVERIFY(!win->butSettSavF->isEnabled());
        win->sFilePath = "/a.txt";
        win->bSettFileExis = true;
        win->fSettAdapt();
        QVERIFY(win->butSettSavF->isEnabled());
        QVERIFY(win->butSettLoaF->isEnabled());
        QCOMPARE(win->butSettSavF->styleSheet(),
                 QString("background-color:transparent;color:#ffffff;border:none;"));
    }

    // A load reads the title file again. After "Save as" under another name it reads the
    // copy, the newest text of the titles, while the caption, the settings and the log stay
    // with the file first read; File info names the file the titles were read from. The
    // titles that leave the grid are logged first, and the log of the quit keeps those lines.
    void loadReadsTheTitlesLastSaved() {
        const QString film = pelunTest::work("film.txt");
        const QString copy = pelunTest::work("copy.txt");
        pelunTest::writeFile(film, "One\nTwo\n");
        {
            QFile old(film); // a date of its own, told apart from the copy's
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5)),
                                    QFileDevice::FileModificationTime));
        }
        const auto infoNames = [this](const QString& path) {
            QTest::keyClick(win->griTitl, Qt::Key_I, Qt::ControlModifier);
            QVERIFY(win->bFileInfoDial && win->widInfo);
            const QFileInfo file(path);
            const auto value = [this](int row) {
                return win->widInfo->model()->index(row, 1).data().toString();
            };
            QCOMPARE(value(0), file.fileName());
            QCOMPARE(value(1), file.absolutePath());
            QCOMPARE(value(2), file.lastModified().toString("yyyy-MM-dd, hh:mm"));
            QTest::keyClick(win->griTitl, Qt::Key_I, Qt::ControlModifier);
        };
        pelunTest::readFile(*win, film);
        // The first title is in row 1 and its first line in column 3, so this cell holds "Two".
        // The "!" that follows flags it.
        win->griTitl->setCurrentCell(2, 3);
        QTest::keyClick(win->griTitl, Qt::Key_Exclam);
        pelunTest::editCell(*win, 1, 3, "Uno");
        // Takes the place of the file dialog and returns the path at once, so that the save button
        // does not wait for an operator.
        win->pGridSavePath = [](QWidget*, const QString&, const QString&, const QString&) {
            return pelunTest::work("copy.txt");
        };
        QTest::mouseClick(win->butGridSave, Qt::LeftButton);
        QCOMPARE(pelunTest::fileBytes(copy), QByteArray("Uno\nTwo\n"));
        infoNames(film);

        // The log counts display lines, not grid columns: the edit in column 3 is logged as Col 1.
        // The edit holds the old text and the new one.
        const QByteArray logged = "[Edit] Row 1 Col 1 : [One]? [Uno]\n"
                                  "[Flag] Row 2 Col 1 : Text [Two...]\n";
        // The second round shows that a load can be repeated: the copy is read again, and the log
        // keeps the same two lines, not four.
        for (int load = 0; load < 2; ++load) {
            fCtrlS(win->griTitl);
            QVERIFY(win->bSettShow);
            // The page must be the current one, or the mouse click below would go to a button that
            // is not shown.
            win->tabSett->setCurrentWidget(win->tabSett3);
            confTest::ModalGuard guard;
            QTest::mouseClick(win->butSettLoaB, Qt::LeftButton);
            // Exactly one box, the confirmation of the load: the edit is already saved in the
            // copy, so there is no question about letting it go.
            QCOMPARE(guard.texts, QStringList{win->fL("msgSettBaseMess")});
            QCOMPARE(win->griTitl->item(1, 3)->text(), QString("Uno"));
            QCOMPARE(win->griTitl->item(2, 3)->text(), QString("Two"));
            QVERIFY(!win->bGridModi);
            QCOMPARE(win->sFilePath, film);
            QVERIFY(win->diaGrid->labTitl->text().startsWith("film.txt  "));
            QCOMPARE(pelunTest::fileBytes(pelunTest::work("film.txt")), QByteArray("One\nTwo\n"));
            QCOMPARE(pelunTest::fileBytes(pelunTest::work("film.log")), logged);
            infoNames(copy);
        }
        win->griTitl->setCurrentCell(1, 3);
        QTest::keyClick(win->griTitl, Qt::Key_Exclam);
        win->fFileLogx(); // as the quit confirmation does
        QCOMPARE(pelunTest::fileBytes(pelunTest::work("film.log")),
                 logged + "[Flag] Row 1 Col 1 : Text [Uno...]\n");
    }

    // A load whose title file cannot be read again keeps the grid, the only copy of the
    // titles, as it was: its edits with undo and the modified state (edits the operator let
    // go for a load that then cannot replace them), so that the quit asks about them and
    // logs them, with the flags, once; the titles are shown in their mode again, its steps
    // on the menu bar.
    void loadOfAFileGoneKeepsTheTitles() {
        const QString film = pelunTest::work("gone.txt");
        pelunTest::writeFile(film, "One\nTwo\n");
        pelunTest::readFile(*win, film);
        win->griTitl->setCurrentCell(2, 3);
        QTest::keyClick(win->griTitl, Qt::Key_Exclam);
        pelunTest::editCell(*win, 1, 3, "Uno");
        // Removed only after the reading and the edit, so the titles exist in the grid alone when
        // the load tries to read the file again.
        QVERIFY(QFile::remove(film));
        fCtrlS(win->griTitl);
        win->tabSett->setCurrentWidget(win->tabSett3);
        QStringList seen; // Confirm the load, let the edits go, then the reading's warning
        // Gives a box's text, or "dialog" for a modal window of another kind, so that a surprise
        // shows up in the comparison below and not as a crash.
        const auto text = [](QWidget* w) {
            auto* box = qobject_cast<messSkin*>(w);
            return box ? box->findChild<QLabel*>("labMessText")->text() : QString("dialog");
        };
        // Three boxes follow one another, so each handler arranges the next one before it answers
        // its own: the answer brings up the next box at once. The captured locals stay alive
        // because the mouse click below returns only after the last box.
        pelunTest::whenModal(win, [&](QWidget* load) {
            seen << text(load);
            pelunTest::whenModal(win, [&](QWidget* save) {
                seen << text(save);
                pelunTest::whenModal(win, [&](QWidget* warn) {
                    seen << text(warn);
                    warn->close();
                });
                save->close();
            });
            qobject_cast<messSkin*>(load)->butY->click();
        });
        QTest::mouseClick(win->butSettLoaB, Qt::LeftButton);
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(1), messSkin::fMessLines(win->fL("GridTextModiMess")).join("\n"));
        // The warning opens with its general text and then the path on a line of its own; what
        // comes after that is left open here.
        QVERIFY(seen.at(2).startsWith(win->fL("FileProbWarnMess") + "\n" + film + "\n"));
        QCOMPARE(win->griTitl->item(1, 3)->text(), QString("Uno"));
        QCOMPARE(win->griTitl->item(2, 3)->text(), QString("Two"));
        QVERIFY(win->bFileLoad && win->bManuMode && win->bGridModi);
        // isVisibleTo() asks whether the button would show if the menu bar did, so the answer does
        // not depend on whether the menu bar itself is on the screen.
        QVERIFY(win->bGridShow && win->butProjDown->isVisibleTo(win->fraMenu));
        // One edit was made, so there is one step to undo; a load that failed must not have
        // emptied the undo memory.
        QCOMPARE(win->iMemoNumb, 1);
        QVERIFY(pelunTest::sameIcon(win->butGridUndo, ":/Imag/PELun_undo_enab.png"));
        win->fFileLogx(); // as the quit confirmation does
        QCOMPARE(pelunTest::fileBytes(pelunTest::work("gone.log")),
                 QByteArray("[Edit] Row 1 Col 1 : [One]? [Uno]\n"
                            "[Flag] Row 2 Col 1 : Text [Two...]\n"));
    }

    // The saved copy read again still lacks what the first reading left out of the loaded
    // file: saving over that file stays refused.
    void loadOfTheCopyKeepsTheFileReadInPartSafe() {
        const QString film = pelunTest::work("part.txt");
        // The second title has five parts, a to e, while the display has four lines. The reading
        // leaves something out and counts it: iFileLeft is 1.
        const QByteArray held = "One\na\\b\\c\\d\\e\nThree\n";
        pelunTest::writeFile(film, held);
        QFile::remove(pelunTest::work("part copy.txt"));
        pelunTest::readFile(*win, film);
        QCOMPARE(win->iFileLeft, 1);
        // Static, so that the lambda below reaches it without a capture and the test can change
        // the path between the two saves.
        static QString savePath;
        win->pGridSavePath = [](QWidget*, const QString&, const QString&, const QString&) {
            return savePath;
        };
        pelunTest::editCell(*win, 1, 3, "Uno");
        savePath = pelunTest::work("part copy.txt");
        // Saving under another name is allowed although the reading was partial: the loaded file
        // keeps what the grid lacks.
        QTest::mouseClick(win->butGridSave, Qt::LeftButton);
        QVERIFY(!win->bGridModi);

        fCtrlS(win->griTitl);
        win->tabSett->setCurrentWidget(win->tabSett3);
        {
            confTest::ModalGuard guard;
            QTest::mouseClick(win->butSettLoaB, Qt::LeftButton);
        }
        QCOMPARE(win->griTitl->item(1, 3)->text(), QString("Uno"));
        pelunTest::editCell(*win, 3, 3, "Tres");
        savePath = film; // the proposed path: the loaded file
        confTest::ModalGuard guard;
        QTest::mouseClick(win->butGridSave, Qt::LeftButton);
        QCOMPARE(guard.texts.size(), 1);
        // The message text has parts separated by "|". The count 1 is put in, and the part before
        // the first "|" must open the box.
        QVERIFY2(
            guard.texts.first().startsWith(win->fL("msgGridSaveLeft").arg(1).section('|', 0, 0)),
            qPrintable(guard.texts.first()));
        // A refused save leaves the modified state on, so "Tres" still counts as unsaved, and the
        // bytes of the loaded file are those written at the start.
        QVERIFY(win->bGridModi);
        QCOMPARE(pelunTest::fileBytes(film), held);
    }

    void jumpStepOnlyForSubRip() {
        win->bSettEnab = true;
        win->fSettShow();
        // isVisible() is true only when the window is open and this page is in front. On another
        // page the checks for the hidden spin would pass for the wrong reason.
        win->tabSett->setCurrentIndex(2);
        QVERIFY(!win->dspJumpBase->isVisible());
        QVERIFY(!win->labJumpBase->isVisible());
        // The flag alone changes nothing on the page; fSettAdapt() has to run after it to bring
        // the controls in line.
        win->bFileSrtx = true;
        win->fSettAdapt();
        QVERIFY(win->dspJumpBase->isVisible());
        QVERIFY(win->labJumpBase->isVisible());
        win->dspJumpBase->setValue(0.5);
        QCOMPARE(win->dJumpBase, 0.5);
    }

    void controlsReachModel() {
        // Height for all lines, from the Display page, shows in the Advanced page too.
        win->spiRowsDimV->setValue(44);
        // objRow0 stands for all lines: a value set there is passed on to the single lines, and
        // the two spins that show it follow each other.
        QCOMPARE(win->objRow0.heig, 44);
        QCOMPARE(win->objRow1.heig, 44);
        QCOMPARE(win->spiShedHei0->value(), 44);
        // And the reverse road.
        win->spiShedHei0->setValue(41);
        QCOMPARE(win->objRow2.heig, 41);
        QCOMPARE(win->spiRowsDimV->value(), 41);

        // One line's height through its own column.
        win->spiShedHei3->setValue(60);
        QCOMPARE(win->objRow3.heig, 60);
        QCOMPARE(win->objRow2.heig, 41);

        win->spiRowsDimH->setValue(800);
        QCOMPARE(win->fraRows->iWidt, 800);
        QCOMPARE(win->objRow4.widt, 800);

        // Typing a digit acts at once, without Return.
        win->spiRowsOutl->setFocus();
        // With the old value selected, the typed digit replaces it. Otherwise the 3 would be put
        // beside the old digits and give another number.
        win->spiRowsOutl->selectAll();
        QTest::keyClick(win->spiRowsOutl, Qt::Key_3);
        QCOMPARE(win->objRow2.outl, 3);
        QCOMPARE(win->spiShedOut4->value(), 3);

        win->dspShedRot2->setValue(1.5);
        QCOMPARE(win->objRow2.rota, 1.5);
        QCOMPARE(win->objRow1.rota, 0.0);
    }

    void alignmentButtonsRedraw() {
        win->objRow1.text = "Wide enough to move";
        // Draws the text before the first picture is taken; otherwise the comparison below could
        // differ because of the new text and not because of the alignment.
        win->fRowsTextForm();
        const QImage centred = win->texRow1->pixmap().toImage();
        win->butHoriRigh->click();
        QCOMPARE(win->objRow0.hori, 1);
        QCOMPARE(win->objRow3.hori, 1);
        QVERIFY(win->texRow1->pixmap().toImage() != centred);

        win->butShedHoriLef3->click();
        // A button in the column of one line also selects that line, and the setting for all lines
        // stays on the right.
        QCOMPARE(win->iRowsSele, 3);
        QCOMPARE(win->objRow3.hori, -1);
        QCOMPARE(win->objRow0.hori, 1);
    }

    // The model is changed behind the spins, and fRowsStat() must bring them in line in silence.
    // Differing values, such as 55, 12, 7 and 9, make a spin tied to the wrong field show up.
    void resyncBlocksSignals() {
        win->objRow0.heig = 55;
        win->objRow0.spac = 7;
        win->objRow0.rota = -1.2;
        win->objRow0.outl = 4;
        win->objRow2.heig = 12;
        win->objRow3.spac = 9;
        win->objRow4.rota = 2.5;
        win->objRow1.outl = 6;
        win->objRow2.outl = 99; // out of range: the spin shows its end, the model keeps it
        win->fraRows->iWidt = 1000;

        // The spies must be in place before fRowsStat() to catch its signals. A signal would send
        // the spin's value back into the model, and then one for all lines would overwrite the
        // single lines.
        QList<QSignalSpy*> spies;
        for (QAbstractSpinBox* spin : allSpins()) {
            QVERIFY(spin);
            if (auto* ints = qobject_cast<QSpinBox*>(spin))
                spies << new QSignalSpy(ints, &QSpinBox::valueChanged);
            else
                spies << new QSignalSpy(qobject_cast<QDoubleSpinBox*>(spin),
                                        &QDoubleSpinBox::valueChanged);
        }
        win->fRowsStat();
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);

        QCOMPARE(win->spiRowsDimH->value(), 1000);
        QCOMPARE(win->spiRowsDimV->value(), 55);
        QCOMPARE(win->spiShedHei0->value(), 55);
        QCOMPARE(win->spiRowsSpac->value(), 7);
        QCOMPARE(win->spiShedSpa0->value(), 7);
        QCOMPARE(win->dspRowsRota->value(), -1.2);
        QCOMPARE(win->spiRowsOutl->value(), 4);
        QCOMPARE(win->spiShedHei2->value(), 12);
        QCOMPARE(win->spiShedSpa3->value(), 9);
        QCOMPARE(win->dspShedRot4->value(), 2.5);
        QCOMPARE(win->spiShedOut1->value(), 6);
        // 99 is shown as 30, the end of the range. The model's 99 on the next line proves that the
        // cut value did not travel back.
        QCOMPARE(win->spiShedOut2->value(), 30);
        QCOMPARE(win->objRow2.outl, 99);
        QCOMPARE(win->objRow0.heig, 55);
    }

    // The other language chosen in the general settings, a title file read, and only then
    // the window opened: every page speaks the other language. Each text of the other file
    // is its key after a "~"; the language choices, which name their languages, are passed
    // over.
    void openedAfterTitleFileInOtherLanguage() {
        QFile builtIn(":/Help/PELun_Lang_En.txt");
        QVERIFY(builtIn.open(QIODevice::ReadOnly | QIODevice::Text));
        QByteArray other = "[Other]\n";
        QSet<QString> english;
        // Skips the first line, which names the language and has no key.
        builtIn.readLine();
        while (!builtIn.atEnd()) {
            const QString line = QString::fromUtf8(builtIn.readLine()).trimmed();
            // The key takes up to 19 characters and the text starts at position 20, so left(19)
            // and mid(20) leave out the blank column between them. The line made from it reads,
            // for instance, "labShedTit1", 9 spaces, "~labShedTit1".
            const QString key = line.left(19).trimmed();
            english << line.mid(20).trimmed();
            other += (key.leftJustified(20) + "~" + key + "\n").toUtf8();
        }
        confTest::writeFile("PELun_Lang.txt", other);
        // Chooses the other language as a saved setting, read during start-up, and not by a click
        // on the radio button.
        pelunTest::writeFile(confTest::general(), "Lang=1\n");
        pelunTest::writeFile(pelunTest::work("late.txt"), "One\\Two\nThree\n");

        // fresh() cannot be used here, since it would remove the general settings file just
        // written.
        delete win;
        win = new winMain;
        win->pMenuTimr->stop();
        win->show();
        win->fWindLogoHide(); // the third clock tick: the general settings are read
        QCOMPARE(win->iLang, 1);
        // Arranged before the file is read, because the reading brings up a dialog that waits for
        // this button.
        pelunTest::whenModal([this](QWidget*) { win->butConfOkok->click(); });
        win->fFileDialRepo(pelunTest::work("late.txt"));
        QVERIFY(win->bFileLoad);
        fCtrlS(win);
        QVERIFY(win->diaSett && win->diaSett->isVisible());

        QCOMPARE(win->diaSett->labTitl->text(), QString("~diaSett"));
        QVERIFY(win->radLangOthe->isChecked());
        QCOMPARE(win->radLangOthe->text(), QString("Other"));
        const QSet<QWidget*> kept = {win->radLangEngl, win->radLangOthe};
        for (int tab = 0; tab < 4; ++tab) {
            QCOMPARE(win->tabSett->tabText(tab), "~tabSett" + QString::number(tab));
            win->tabSett->setCurrentIndex(tab);
            QWidget* page = win->tabSett->currentWidget();
            QStringList englishSeen;
            int otherSeen = 0;
            for (QWidget* widg : page->findChildren<QWidget*>()) {
                // Controls hidden for this file are passed over, such as the jump step, which is
                // shown for SubRip files and not for plain text.
                if (!widg->isVisibleTo(page) || kept.contains(widg)) continue;
                QStringList texts{widg->toolTip()};
                if (auto* labe = qobject_cast<QLabel*>(widg)) texts << labe->text();
                if (auto* butt = qobject_cast<QAbstractButton*>(widg)) texts << butt->text();
                for (const QString& text : texts) {
                    // Texts are trimmed first because some buttons begin theirs with a space, as "
                    // Font" does. A text with "~" is counted, one from the built-in file is noted
                    // as left in English, and one that is neither, such as a number, passes.
                    if (text.trimmed().startsWith('~')) ++otherSeen;
                    if (!text.trimmed().isEmpty() && english.contains(text.trimmed()))
                        englishSeen << text;
                }
            }
            QVERIFY2(englishSeen.isEmpty(),
                     qPrintable(QString("page %1: %2").arg(tab).arg(englishSeen.join(", "))));
            // A page whose texts were all empty would pass the check above, so at least one text
            // of the other language is required.
            QVERIFY(otherSeen > 0);
        }
    }

    void statisticsToggle() {
        for (QLabel* labe : statLabels())
            QVERIFY(labe->text().isEmpty());
        // While the statistics are off, a refresh must leave the labels empty; it still runs then,
        // since it also brings the spins in line.
        win->fRowsStat();
        for (QLabel* labe : statLabels())
            QVERIFY(labe->text().isEmpty());

        win->radShedStat->click();
        QVERIFY(win->bShedStat);
        QVERIFY(win->radShedStat->isChecked());
        const QRect menu = win->fraMenu->frameGeometry();
        const QRect grid = win->diaGrid->frameGeometry();
        const rowSkin* rows = win->fraRows;
        // Fixed to a desktop of 1920 by 1080; the other texts are built from the present geometry.
        QCOMPARE(win->labScreSize->text(), QString("Screen size = 1920,1080"));
        QCOMPARE(win->labRowsCent->text(),
                 QString("Lines center = %1,%2").arg(win->iRowsCentH).arg(win->iRowsCentV));
        QCOMPARE(win->labRowsLoca->text(),
                 QString("Lines location = %1,%2").arg(rows->iLeft).arg(rows->iTopy));
        QCOMPARE(win->labRowsSize->text(),
                 QString("Lines size = %1,%2").arg(rows->iWidt).arg(rows->iHeig));
        QCOMPARE(win->labMenuLoca->text(),
                 QString("Menu location = %1,%2").arg(menu.x()).arg(menu.y()));
        QCOMPARE(win->labMenuSize->text(),
                 QString("Menu size = %1,%2").arg(menu.width()).arg(menu.height()));
        QCOMPARE(win->labGridLoca->text(),
                 QString("Grid location = %1,%2").arg(grid.x()).arg(grid.y()));
        QCOMPARE(win->labGridSize->text(),
                 QString("Grid size = %1,%2").arg(grid.width()).arg(grid.height()));
        // The label counts text columns: c-3 is grid column 5, as the first text line is in column
        // 3.
        QCOMPARE(win->labGridWid3->text(),
                 QString("Grid c-3 width = %1").arg(win->griTitl->columnWidth(5)));

        // A drag of the display frame hides the centre mark and refreshes the texts.
        win->butRowsCent->show();
        win->fraRows->iLeft = 1234;
        win->fraRows->iTopy = 5678;
        // The position is set and the signal sent by hand, in place of a real drag with the mouse.
        emit win->fraRows->sMoved();
        QVERIFY(win->butRowsCent->isHidden());
        QCOMPARE(win->labRowsLoca->text(), QString("Lines location = 1234,5678"));

        // A move by key keeps the mark as it was, on the new centre.
        win->fraRows->iLeft = 100;
        win->fraRows->iTopy = 100;
        win->butRowsCent->show();
        win->fRowsLocR();
        QVERIFY(!win->butRowsCent->isHidden());
        // The mark is placed by its top left corner, 8 pixels left of and above the centre, so
        // that its middle and not its corner lies there.
        QCOMPARE(win->butRowsCent->pos(), QPoint(win->iRowsCentH - 8, win->iRowsCentV - 8));

        // Negative numbers keep their sign; no grouping.
        win->iRowsCentH = 0;
        win->fraRows->iLeft = -3;
        win->fraRows->iTopy = 12345;
        win->fRowsStat();
        QCOMPARE(win->labRowsLoca->text(), QString("Lines location = -3,12345"));

        win->radShedStat->click();
        QVERIFY(!win->bShedStat);
        QVERIFY(!win->radShedStat->isChecked());
        for (QLabel* labe : statLabels())
            QVERIFY(labe->text().isEmpty());
        // A move of the menu bar refreshes the statistics while they are on; once they are off it
        // must not fill the labels again.
        emit win->fraMenu->sMoved();
        for (QLabel* labe : statLabels())
            QVERIFY(labe->text().isEmpty());
    }
};

PELUN_TEST_MAIN(tstSettings)
#include "tst_settings.moc"
