// The reference's start: what the program builds at start, in plain Qt widgets of the same
// kinds and numbers, hidden where the program keeps them hidden, under one application style
// sheet of a dark theme, with the program's images decoded from their PNG files.
#include "PELun_benchRefe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {
// The look of every widget, one sheet for the application: `$F` stands for the font family,
// `$I` for the folder of the images.
const char* const kStarSheet = R"(
* {background-color:#000000;color:#ffffff;border:none;}
QLabel {font:normal 11px $F;background-color:#151515;border:none;}
QLabel#clok {background-color:#000000;color:#555555;}
QLabel#time {background-color:#000000;border:1px solid #000000;border-radius:3px;}
QLabel#valu {font:normal 10px $F;background-color:#000000;border:1px solid #000000;
  border-radius:3px;}
QLabel#capt {font:normal 9px $F;color:#555555;}
QLabel#sepa {background-color:#333333;}
QLabel#vers {color:#0055aa;border:1px solid #0055aa;}
QLabel#titl {font:bold;color:#0055aa;padding-left:10px;}
QLabel#line, QLabel#logo {background-color:#000000;}
QFrame#menu {background-color:#101010;}
QFrame#fram {font:normal 11px $F;background-color:#151515;border:1px solid #0055aa;
  border-radius:3px;}
QFrame#grp, QFrame#cove {background-color:#222222;border:1px solid #222222;border-radius:3px;}
QFrame#grip {background-color:transparent;}
QFrame#test {background-color:transparent;color:transparent;border:1px solid #ff0000;}
QWidget#page {background-color:#151515;}
QPushButton {font:normal 11px $F;height:20px;width:70px;background-color:#202020;
  border:1px solid #555555;border-radius:3px;text-align:left;padding-left:2px;}
QPushButton:hover {border-color:#0055aa;}
QPushButton#flat {border:none;}
QPushButton#flat:disabled, QRadioButton:disabled {color:#555555;}
QPushButton#test {font:normal 9px $F;background-color:#ff0000;border-radius:0px;}
QToolButton#clos {image:url($I/PELun_clos.png);background-color:transparent;}
QToolButton#clos:hover {image:url($I/PELun_clos_over.png);}
QToolButton#cent {background-color:transparent;}
QRadioButton {min-height:16px;max-height:16px;min-width:64px;}
QRadioButton::indicator:checked {image:url($I/PELun_butY.png);}
QRadioButton::indicator:unchecked {image:url($I/PELun_butN.png);}
QCheckBox {spacing:2px;}
QCheckBox::indicator {width:16px;height:16px;}
QCheckBox::indicator:unchecked {image:url($I/PELun_chck_unch.png);}
QCheckBox::indicator:checked {image:url($I/PELun_chck_chck.png);}
QSpinBox, QDoubleSpinBox {background-color:#ffffff;color:#000000;border:1px solid #777777;}
QSpinBox::up-button, QDoubleSpinBox::up-button {width:9px;height:7px;subcontrol-origin:border;
  subcontrol-position:top right;background-color:#eeeeee;border:1px solid #777777;
  border-top-right-radius:2px;}
QSpinBox::down-button, QDoubleSpinBox::down-button {width:9px;height:7px;
  subcontrol-origin:border;subcontrol-position:bottom right;background-color:#eeeeee;
  border:1px solid #777777;border-bottom-right-radius:2px;}
QSpinBox::up-button:hover, QSpinBox::down-button:hover, QDoubleSpinBox::up-button:hover,
  QDoubleSpinBox::down-button:hover {background-color:#cbcbcb;}
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow {image:url($I/PELun_spin_upup.png);}
QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off, QDoubleSpinBox::up-arrow:disabled,
  QDoubleSpinBox::up-arrow:off {image:url($I/PELun_spin_upup_disa.png);}
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow {image:url($I/PELun_spin_down.png);}
QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off, QDoubleSpinBox::down-arrow:disabled,
  QDoubleSpinBox::down-arrow:off {image:url($I/PELun_spin_down_disa.png);}
QTabWidget, QTabWidget::pane, QTabWidget::tab-bar {background-color:#151515;}
QTabBar::tab {background-color:#151515;min-width:70px;height:20px;margin-bottom:1px;
  margin-right:6px;border:1px solid #555555;border-radius:3px;}
QTabBar::tab:selected {background-color:#0055aa;color:#000000;}
QTabBar::tab:hover {border-color:#0055aa;}
QTableWidget, QTableWidget * {background-color:#222222;selection-background-color:#0055aa;
  selection-color:#ffffff;}
QTableCornerButton::section {background:#151515;border-right:1px solid #0055aa;}
QHeaderView::section:horizontal {background-color:#222222;color:#222222;}
QHeaderView::section:vertical {font:normal 11px $F;background:#151515;color:#0055aa;
  padding-left:1px;border:1px solid #0055aa;border-top:0px;border-left:0px;}
QToolTip {font:normal 11px $F;background-color:#33ff33;color:#000000;border:1px solid #33ff33;}
QScrollBar:vertical {width:10px;background-color:#aaaaaa;margin:10 0 10 0;}
QScrollBar:horizontal {height:10px;background-color:#aaaaaa;margin:0 10px 0 10px;}
QScrollBar::handle:vertical {background-color:#777777;min-height:30px;border-radius:4px;}
QScrollBar::handle:horizontal {background-color:#777777;min-width:30px;border-radius:4px;}
QScrollBar::handle:hover {background-color:#0055aa;}
QScrollBar::add-line:vertical {background-image:url($I/PELun_scro_down.png);height:12px;
  subcontrol-position:bottom;subcontrol-origin:margin;}
QScrollBar::sub-line:vertical {background-image:url($I/PELun_scro_upup.png);height:12px;
  subcontrol-position:top;subcontrol-origin:margin;}
QScrollBar::add-line:horizontal {background-image:url($I/PELun_scro_righ.png);width:12px;
  subcontrol-position:right;subcontrol-origin:margin;}
QScrollBar::sub-line:horizontal {background-image:url($I/PELun_scro_left.png);width:12px;
  subcontrol-position:left;subcontrol-origin:margin;}
QScrollBar::add-page, QScrollBar::sub-page {background:none;}
QProgressBar::chunk:horizontal {background:qlineargradient(x1:0,y1:0.5,x2:1,y2:0.5,
  stop:0 #0055aa,stop:1 #222222);}
)";

// Returns the label so that a caller can resize, align or hide it in the same statement. The name
// is the id by which the sheet finds its rule, as in "QLabel#capt"; the empty default leaves the
// plain QLabel rule. The parent owns the label.
QLabel* fLabe(QWidget* pare, const QString& text, int left, int topy, const char* name = "") {
    auto* labe = new QLabel(text, pare);
    labe->setObjectName(name);
    labe->move(left, topy);
    return labe;
}

// Here too the name chooses the look: a frame called "grp" takes the rule "QFrame#grp", one with
// an empty name only the general rules. The rectangle is relative to the parent.
QFrame* fFram(QWidget* pare, const char* name, const QRect& geom) {
    auto* fram = new QFrame(pare);
    fram->setObjectName(name);
    fram->setGeometry(geom);
    return fram;
}

// A tool button `widt` wide and as high as `size`, unless `widt` is 0: square.
QToolButton* fTool(QWidget* pare, const QIcon& icon, const QString& tips, int size, int left,
                   int topy, int widt = 0) {
    auto* butt = new QToolButton(pare);
    butt->setIcon(icon);
    butt->setToolTip(tips);
    // With `size` 35, a `widt` of 65 gives a button of 65 by 35 pixels and a `widt` of 0 one of 35
    // by 35.
    butt->setGeometry(left, topy, widt > 0 ? widt : size, size);
    // The icon's box depends on the height alone and is one pixel smaller: 27 by 27 in a button of
    // size 28, however wide the button is.
    butt->setIconSize(QSize(size - 1, size - 1));
    return butt;
}

// Sets only the position. The font, height and border come from the sheet's QPushButton rules, or
// from those for `name`, such as "flat" or "test".
QPushButton* fPush(QWidget* pare, const QIcon& icon, const QString& text, int left, int topy,
                   const char* name = "") {
    auto* butt = new QPushButton(icon, text, pare);
    butt->setObjectName(name);
    butt->move(left, topy);
    return butt;
}

// Spin boxes are sized to their text, as one shown on its own is.
QSpinBox* fSpin(QWidget* pare, int left, int topy, int mini, int maxi, int valu) {
    auto* spin = new QSpinBox(pare);
    spin->move(left, topy);
    // The range has to come before the value. A new QSpinBox accepts 0 to 99 and would cut a start
    // value of 1918 down to 99.
    spin->setRange(mini, maxi);
    spin->setValue(valu);
    // The size hint measures the texts of both ends of the range, so this must follow setRange: a
    // box that goes up to 1918 comes out wider than one that stops at 30.
    spin->adjustSize();
    return spin;
}

QDoubleSpinBox* fDspi(QWidget* pare, int left, int topy, double valu, const QString& suffix) {
    auto* spin = new QDoubleSpinBox(pare);
    spin->move(left, topy);
    // One decimal matches the step of 0.1 set below; a new QDoubleSpinBox shows two.
    spin->setDecimals(1);
    spin->setRange(-5.0, 30.0);
    spin->setSingleStep(0.1);
    spin->setValue(valu);
    // The suffix is part of the measured text and so must be set before adjustSize, or the box
    // would be too narrow for it.
    spin->setSuffix(suffix);
    spin->adjustSize();
    return spin;
}
} // namespace

// Builds the whole tree of widgets but does not show the window; that is left to the caller. A
// QApplication must exist already, since its font, its style sheet and the primary screen are
// used. `sImag` gets a closing slash for fImag, while the sheet takes `imag` bare because its
// addresses already read "$I/...".
benchStar::benchStar(const QString& imag) : sImag(imag + "/") {
    QString sheet = QString::fromLatin1(kStarSheet);
    // The sheet is in place before the first widget is made, so the spin boxes that size
    // themselves in adjustSize already count its fonts and borders.
    qApp->setStyleSheet(sheet.replace("$F", QApplication::font().family()).replace("$I", imag));
    // The virtual geometry spans all screens of the desktop, and its top left corner need not be
    // 0,0. Only the window below uses that corner; everything inside it is placed from 0,0.
    const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
    const int widt = desk.width();
    const int heig = desk.height();

    pWind = new QWidget(nullptr, Qt::FramelessWindowHint);
    pWind->setGeometry(desk);
    // A main window is a window of its own unless told otherwise: this one is a child.
    auto* main = new QMainWindow(pWind);
    main->setWindowFlags(Qt::Widget);
    main->setGeometry(0, 0, widt, heig);
    pBack = new QWidget(main);
    pBack->setGeometry(0, 0, widt, heig);
    // The main window takes ownership of the background. The widgets below are placed from `widt`
    // and `heig`, not from the background's current size, so they do not depend on when the main
    // window's layout runs.
    main->setCentralWidget(pBack);

    // The menu bar at the bottom: four buttons and the clock at first, the rest hidden.
    auto* menu = fFram(pBack, "menu", QRect((widt - 226) / 2, heig - 41, 226, 40));
    // On a desktop of 1920 by 1080 the bar lies at 847,1039 and ends at 1079, one pixel above the
    // bottom edge. The name "test" gives this button the red rule "QPushButton#test".
    fPush(menu, QIcon(), "x-y", 0, 0, "test")->hide();
    // A `widt` of 0 makes the button square. Some hidden buttons lie beyond the bar's 226 pixels,
    // such as "jump" at 470: to bring them into view the bar must be widened as well as the button
    // shown.
    const struct {
        const char* imag;
        int size, left, widt;
        bool show;
    } tools[] = {{"exit", 28, 188, 0, true},       {"help_enab", 28, 150, 0, true},
                 {"file", 28, 112, 0, true},       {"sett_disa", 28, 74, 0, true},
                 {"roll_open", 35, 10, 0, false},  {"upup", 35, 60, 0, false},
                 {"down", 35, 105, 0, false},      {"play", 35, 200, 65, false},
                 {"dece", 35, 280, 0, false},      {"acce", 35, 350, 0, false},
                 {"jump_back", 35, 395, 0, false}, {"jump", 35, 470, 0, false}};
    // The window is not on the screen yet, so a button made visible here appears only together
    // with it.
    for (const auto& tool : tools)
        fTool(menu, QIcon(fImag(tool.imag)), tool.imag, tool.size, tool.left, 3, tool.widt)
            ->setVisible(tool.show);
    pClok = fLabe(menu, "00:00:00", 10, 10, "clok");
    // Centred in a fixed size, the time can change without moving the label. It ends at 10 + 54 =
    // 64, ten pixels before the button at 74.
    pClok->setAlignment(Qt::AlignCenter);
    pClok->resize(54, 20);
    fLabe(menu, "00:00:00", 150, 10, "time")->hide();
    fLabe(menu, "Speed", 315, 1, "capt")->hide();
    fLabe(menu, QString(), 315, 16, "valu")->hide();
    fLabe(menu, "Jump", 435, 1, "capt")->hide();
    fLabe(menu, QString(), 435, 16, "valu")->hide();

    // The display frame with its four lines, the test card's frame and the centre mark.
    auto* rows = fFram(pBack, "", QRect(1, 1, widt - 2, 120));
    // A hot spot of -1, -1 means the middle of the pixmap. The frame's own cursor also holds for
    // its four lines and replaces the one fCursor gives the background.
    rows->setCursor(QCursor(QPixmap(fImag("curH")), -1, -1));
    fPush(rows, QIcon(), "x-y-w-h", 0, 0, "test")->hide();
    // Four lines of 30 pixels fill the frame's 120 exactly: the last starts at 90. A change of one
    // height needs the other changed too.
    for (int k = 0; k < 4; ++k) {
        pLine[k] = new QLabel(rows);
        pLine[k]->setObjectName("line");
        pLine[k]->setGeometry(0, 30 * k, widt - 2, 30);
    }
    // The frame was made after the menu bar and would cover it where the two meet on a low
    // desktop; this puts it beneath.
    rows->stackUnder(menu);
    fFram(pBack, "test", QRect(0, 0, 60, 30))->hide();
    // The mark is centred on the display frame: 53 + 8 = 61 is the middle of a frame that runs
    // from 1 to 121. fTool takes no object name, so the name that selects the sheet's rule is set
    // afterwards.
    auto* cent = fTool(pBack, QIcon(fImag("cent")), QString(), 16, widt / 2 - 8, 53);
    cent->setObjectName("cent");
    cent->hide();

    // Siblings made later lie higher, so both hidden frames will cover the display frame and the
    // menu bar when shown. Both need pBack.
    fSettings(widt, heig);
    fGrid(widt, heig);

    // The logo, made last, above every frame.
    pLogo = new QLabel(pBack);
    pLogo->setObjectName("logo");
    // The label takes its size from the decoded image: one of 400 by 200 lands at 760,440 on a
    // desktop of 1920 by 1080. An image that cannot be read has size 0 by 0, and nothing is seen.
    const QPixmap logo(fImag("logo"));
    pLogo->setPixmap(logo);
    pLogo->setGeometry(
        QRect(QPoint((widt - logo.width()) / 2, (heig - logo.height()) / 2), logo.size()));
}

// The window owns every widget made here through the chain of parents, so one delete frees them
// all. The public pointers, pTabl among them, must not be used after this. The application's style
// sheet stays set.
benchStar::~benchStar() {
    delete pWind;
}

// With `imag` "pics", the name "logo" becomes "pics/PELun_logo.png". The style sheet spells its
// file names out itself, so a change to this pattern has to be made there as well.
QString benchStar::fImag(const char* name) const {
    return sImag + "PELun_" + name + ".png";
}

// The constructor does not call this. Children without a cursor of their own, such as the menu bar
// and the logo, inherit it; the display, settings and grid frames keep theirs.
void benchStar::fCursor() {
    pBack->setCursor(QCursor(QPixmap(fImag("curV")), -1, -1));
}

// Clearing lets go of the pixmap too, which hiding alone would keep in memory. The label itself
// lives on, so pLogo stays valid and a second call changes nothing.
void benchStar::fLogoHide() {
    pLogo->hide();
    pLogo->clear();
}

// The settings window, hidden: four pages of captions, groups, buttons with images, spin
// boxes and choices.
void benchStar::fSettings(int widt, int heig) {
    // Centred both ways: 155 is half the height of 310, which gives 615,385 on a desktop of 1920
    // by 1080.
    auto* sett = fFram(pBack, "fram", QRect((widt - 690) / 2, heig / 2 - 155, 690, 310));
    // Without a cursor of its own the frame would show the background's cross.
    sett->setCursor(Qt::ArrowCursor);
    sett->hide();
    fLabe(sett, "Settings", 0, 0, "titl")->resize(690, 30);
    // This button gets no icon: the sheet draws its image by the name "clos" and swaps it while
    // the mouse is over it.
    auto* clos = new QToolButton(sett);
    clos->setObjectName("clos");
    clos->setGeometry(668, 7, 16, 16);
    auto* tabs = new QTabWidget(sett);
    tabs->setGeometry(3, 32, 686, 276);
    QWidget* page[4];
    for (int k = 0; k < 4; ++k) {
        // Made without a parent because addTab hands the page to the tab widget, which then owns
        // it.
        page[k] = new QWidget();
        page[k]->setObjectName("page");
        tabs->addTab(page[k], QString("Page %1").arg(k + 1));
    }
    // An image as many buttons share it: decoded once, through the pixmap cache.
    auto icon = [this](const char* name) { return QIcon(QPixmap(fImag(name))); };
    // The parameters `widt` and `heig` hide the desktop's size inside this lambda and are the
    // group's own.
    auto grp = [](QWidget* pare, int left, int topy, int widt, int heig) {
        return fFram(pare, "grp", QRect(left, topy, widt, heig));
    };

    // Display: the frame and all lines at once.
    QWidget* disp = page[0];
    // Two rows of six captions; number 7 stands at 110,120.
    for (int k = 0; k < 12; ++k)
        fLabe(disp, QString("Caption %1").arg(k), 10 + 100 * (k % 6), 10 + 110 * (k / 6));
    // An empty label one pixel high serves as a dividing line, coloured by the sheet's rule for
    // "sepa". It runs between the boxes above, which end at 100, and the captions below, which
    // start at 120.
    fLabe(disp, QString(), 10, 110, "sepa")->resize(665, 1);
    fLabe(disp, "Version 2.9.6", 590, 217, "vers")->resize(85, 25);
    QFrame* grps[10];
    // Two rows of five boxes, beginning at the second caption column and five pixels left of each
    // caption: box 7 is at 305,140. The index into `grps` below follows this order, so 0 to 4 are
    // the upper row.
    for (int k = 0; k < 10; ++k)
        grps[k] = grp(disp, 105 + 100 * (k % 5), 30 + 110 * (k / 5), 75, 70);
    const char* const loca[5] = {"xupx", "xlef", "cent", "xrig", "xdow"};
    // Five buttons in rows of three: the last, with k = 4, goes to 29,27, the middle of the second
    // row.
    for (int k = 0; k < 5; ++k)
        fTool(grps[0], icon(loca[k]), loca[k], 17, 9 + 20 * (k % 3), 7 + 20 * (k / 3));
    fLabe(grps[1], "H.", 54, 7);
    fLabe(grps[1], "V.", 54, 32);
    // The upper limit is the width the constructor gives the display lines, 1918 on a desktop 1920
    // wide, and the box starts there.
    fSpin(grps[1], 6, 7, 100, widt - 2, widt - 2);
    fSpin(grps[1], 6, 32, 0, 100, 30);
    fSpin(grps[2], 6, 7, -20, 200, 0);
    fPush(grps[3], icon("colo"), " Background", 3, 3);
    fPush(grps[4], icon("colo"), " Screen", 3, 3);
    fPush(grps[4], icon("test"), " Test card", 3, 28);
    fPush(grps[5], icon("font"), " Font", 3, 4);
    fPush(grps[5], icon("colo"), " Colour", 3, 28);
    fSpin(grps[6], 6, 7, 0, 30, 0);
    fPush(grps[6], icon("colo"), " Outline", 3, 28);
    fDspi(grps[7], 6, 7, 0.0, "°");
    const char* const alig[6] = {"hori_left", "hori_cent", "hori_righ",
                                 "vert_topy", "vert_cent", "vert_bott"};
    // k / 3 picks the box and k % 3 the place in it: the three "hori" buttons go to box 8, the
    // three "vert" ones to box 9. For k = 4 that is box 9, 29 pixels from its left.
    for (int k = 0; k < 6; ++k)
        fTool(grps[8 + k / 3], icon(alig[k]), alig[k], 17, 7 + 22 * (k % 3), 7);

    // Advanced: a column for each line and one for all, and the layout statistics.
    QWidget* adva = page[1];
    // With no text these labels have no width of their own to speak of, so the minimum reserves
    // 120 pixels for each.
    for (int k = 0; k < 12; ++k)
        fLabe(adva, QString(), 10, 25 + 15 * k, "capt")->setMinimumWidth(120);
    (new QRadioButton("Statistics", adva))->move(10, 213);
    // The nine captions, 28 to 212 and 23 apart, stand beside the nine rows of controls in the
    // columns below: the one at 97 belongs to the spin boxes at 94. Moving a row there means
    // adjusting this step.
    for (int k = 0; k < 9; ++k)
        fLabe(adva, QString("Setting %1").arg(k), 140, 28 + 23 * k)->setAlignment(Qt::AlignRight);
    // Columns are 90 pixels apart, so column 2 starts at 429 with its dividing line at 420. Column
    // 4 is the one for all lines and goes without the radio button, the second spin box and the
    // cover.
    for (int line = 0; line < 5; ++line) {
        const int left = 249 + 90 * line;
        fLabe(adva, QString(), left - 9, 10, "sepa")->resize(1, 230);
        fLabe(adva, QString("Line %1").arg(line), left, 10);
        // Radio buttons with the same parent exclude one another, so these four and "Statistics"
        // form one choice.
        if (line < 4) (new QRadioButton(adva))->move(left, 28);
        fPush(adva, icon("font"), QString(), left - 1, 48);
        fPush(adva, icon("colo"), QString(), left + 42, 48);
        fPush(adva, icon("colo"), QString(), left - 1, 70);
        fSpin(adva, left, 94, 0, 100, 30);
        if (line < 4) fSpin(adva, left, 118, -20, 200, 0);
        fDspi(adva, left, 142, 0.0, "°");
        for (int k = 0; k < 6; ++k)
            fTool(adva, icon(alig[k]), alig[k], 17, left + 22 * (k % 3), 167 + 22 * (k / 3));
        fSpin(adva, left, 212, 0, 30, 0);
        fPush(adva, icon("colo"), QString(), left + 42, 212);
        // Made after the column's controls, the cover lies over them once it is shown; it reaches
        // from the radio button at 28 down to 233. Controls added to a column belong before this
        // line.
        if (line < 4) fFram(adva, "cove", QRect(left, 28, 73, 205))->hide();
    }

    // General: grid font and colours, language, second lines, the jump step.
    QWidget* gene = page[2];
    for (int k = 0; k < 3; ++k)
        fLabe(gene, QString("Caption %1").arg(k), 10 + 100 * k, 10);
    fLabe(gene, QString(), 10, 110, "sepa")->resize(665, 1);
    fPush(grp(gene, 10, 30, 75, 40), icon("font"), " Font", 3, 3);
    // Each pair of radio buttons has its own frame as parent, so choosing a colour scheme does not
    // undo the choice of language.
    QFrame* colo = grp(gene, 110, 30, 75, 40);
    (new QRadioButton("Dark", colo))->move(3, 3);
    (new QRadioButton("White", colo))->move(3, 19);
    QFrame* lang = grp(gene, 310, 30, 75, 40);
    (new QRadioButton("English", lang))->move(3, 3);
    auto* othe = new QRadioButton("Other", lang);
    othe->move(3, 19);
    // Disabled, it takes the grey text of the sheet's rule "QRadioButton:disabled".
    othe->setEnabled(false);
    (new QCheckBox("Second line", gene))->move(10, 120);
    (new QCheckBox("Second line italic", gene))->move(10, 140);
    fLabe(gene, "Jump step", 60, 167);
    fDspi(gene, 10, 165, 1.0, "s");

    // Save and load: the settings-file commands, two of them greyed.
    QWidget* save = page[3];
    fLabe(save, QString(), 10, 110, "sepa")->resize(665, 1);
    const struct {
        const char* imag;
        bool enab;
    } file[5] = {{"sett_save", true},
                 {"sett_save", false},
                 {"sett_load", false},
                 {"sett_load", false},
                 {"base", true}};
    QFrame* grpSave = grp(save, 10, 10, 297, 70);
    QFrame* grpLoad = grp(save, 10, 120, 297, 95);
    for (int k = 0; k < 5; ++k) {
        QPushButton* butt =
            fPush(k < 2 ? grpSave : grpLoad, icon(file[k].imag),
                  QString(" Settings file %1").arg(k), 3, 5 + 25 * (k % 2 + k / 4), "flat");
        // The sheet gives push buttons a width of 70 pixels, too little for these texts. At 280
        // the button still fits the group's 297.
        butt->setMinimumWidth(280);
        butt->setEnabled(file[k].enab);
    }
}

// The grid frame, hidden: its table of seven columns, its eight tool buttons and the
// strips along its edges that resize it.
void benchStar::fGrid(int widt, int heig) {
    // Seven rows of 18 pixels and 34 for the title and borders make 160. The table starts at 31
    // and is 128 high, so it ends at 159, one pixel inside the frame.
    const int rows = 7 * 18 + 34;
    // The frame's lower edge meets the top of the menu bar: with `heig` 1080 it runs from 879 to
    // 1039.
    pGrid = fFram(pBack, "fram", QRect(1, heig - 41 - rows, widt - 2, rows));
    pGrid->setCursor(Qt::ArrowCursor);
    pGrid->hide();
    fLabe(pGrid, "Grid", 0, 0, "titl")->resize(widt - 2, 30);
    const QPixmap vert(fImag("size_vert"));
    const QPixmap hori(fImag("size"));
    // A strip 5 pixels high is the top or bottom one and gets the vertical cursor; the side strips
    // are 160 high. Made after the title and before the table, the strips lie above the first and
    // below the second.
    for (const QRect& edge : {QRect(0, 0, widt - 2, 5), QRect(0, 0, 5, rows),
                              QRect(widt - 7, 0, 5, rows), QRect(0, rows - 5, widt - 2, 5)})
        fFram(pGrid, "grip", edge)->setCursor(QCursor(edge.height() == 5 ? vert : hori, -1, -1));
    pTabl = new QTableWidget(pGrid);
    pTabl->setColumnCount(7);
    // The table ends at widt - 81, ten pixels before the tool buttons at widt - 71.
    pTabl->setGeometry(2, 31, widt - 83, 7 * 18 + 2);
    pTabl->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTabl->setSelectionMode(QAbstractItemView::SingleSelection);
    // As the header's default, the height also holds for rows inserted later; the table has none
    // yet.
    pTabl->verticalHeader()->setDefaultSectionSize(18);
    fPush(pGrid, QIcon(), "x-y", 0, 0, "test")->hide();
    const char* const tools[8] = {"info_enab", "save_disa", "edit_enab", "undo_disa",
                                  "goto_enab", "find_enab", "clea",      "link_none"};
    // Two columns of four: k = 5 goes to widt - 41, 96. The last row ends at 154, inside the
    // frame's 160.
    for (int k = 0; k < 8; ++k)
        fTool(pGrid, QIcon(fImag(tools[k])), tools[k], 28, widt - 71 + 30 * (k % 2),
              36 + 30 * (k / 2));
}
