// The dark look of the program: the application style sheet, the style strings that the
// main window's parts put on particular widgets, and the screen background.
#include "app/PELun_winMain.h"

#include <QApplication>
#include <QPixmap>

// Fills the style strings and then sets the application's sheet. Widgets keep the string they were
// given, so after a change of sApplFami the strings must be made again and also set again on their
// widgets. A widget's own sheet wins over the application's, which is why these short strings can
// override the general rules.
void winMain::fWindStyle() {
    const QString F = sApplFami;
    sStylGrid = "background-color:#222222;color:#ffffff;selection-background-color:#0055aa;"
                "selection-color:#ffffff;border:none;";
    sStylDisa = "color:#555555;border:none;";
    sStylClok = "font:normal 11px " + F + ";background-color:#000000;color:#555555;border:none;";
    sStylTestButt = "font:normal 9px " + F +
                    ";background-color:#ff0000;color:#ffffff;border:none;border-radius:0px;";
    // Background and text are transparent, so only the red outline is seen over what lies below.
    sStylTestFram = "background-color:transparent;color:transparent;border:1px solid #ff0000;"
                    "border-radius:0px;";
    // The border has the colour of the background: it draws no visible line but takes one pixel on
    // each side.
    sStylTime = "font:normal 11px " + F +
                ";background-color:#000000;color:#ffffff;border:1px solid #000000;"
                "border-radius:3px;";
    sStylValu = "font:normal 10px " + F +
                ";background-color:#000000;color:#ffffff;border:1px solid #000000;"
                "border-radius:3px;height:20px;width:20px;";
    sStylCapt = "font:normal 9px " + F + ";color:#555555;border:none;";
    sStylCove =
        "background-color:#222222;color:#ffffff;border:1px solid #222222;border-radius:3px;";

    // Replaces the whole application sheet, and Qt then styles the existing widgets again.
    qApp->setStyleSheet(fWindStyleSheet());
}

// Builds the sheet anew from the present sApplFami and sGridBack; a change of either shows only
// once the result is set again. The order of the rules counts: where two match equally closely,
// the later one wins.
QString winMain::fWindStyleSheet() const {
    const QString F = sApplFami;
    QString s;
    // The base for every widget. A rule that names a type is closer and wins, so a QLabel gets
    // #151515 and not this black.
    s += "* {background-color:#000000;color:#ffffff;border:none;}";
    s += "QLabel {font:normal 11px " + F + ";background-color:#151515;border:none;}";
    // Equal least and greatest heights fix the button at 16 pixels, while the width may grow
    // beyond 64 for a longer text.
    s += "QRadioButton {border:none;min-height:16px;max-height:16px;min-width:64px;}";
    s += "QRadioButton::indicator:checked {image:url(:/Imag/PELun_butY.png);}";
    s += "QRadioButton::indicator:unchecked {image:url(:/Imag/PELun_butN.png);}";
    s += "QMessageBox {background-color:#151515;color:#ffffff;border:1px solid #0055aa;"
         "border-radius:3px;}";
    s += "QPushButton {font:normal 11px " + F +
         ";height:20px;width:70px;background-color:#202020;color:#ffffff;"
         "border:1px solid #555555;border-radius:3px;text-align:left;padding-left:2px;}";
    // Changes the colour alone, so the button keeps its size under the mouse.
    s += "QPushButton:hover {border-color:#0055aa;}";
    s += "QTabWidget {background-color:#151515;color:#ffffff;border:none;}";
    s += "QTabWidget::pane {background-color:#151515;color:#ffffff;border:none;margin:0 0 0 0;}";
    s += "QTabWidget::tab-bar {background-color:#151515;color:#ffffff;}";
    s += "QTabWidget::tab {border:1px solid #ffffff;border-bottom-color:#151515;margin:5px;"
         "width:70px;height:20px;}";
    // Tabs are 70 pixels wide, or as wide as a longer language's text needs. The selected
    // one reads black on its blue.
    s += "QTabBar::tab:selected {background-color:#0055aa;color:#000000;min-width:70px;"
         "height:20px;margin-bottom:1px;margin-right:6px;border:1px solid #555555;"
         "border-radius:3px;}";
    // Same sizes, margins and border as the selected tab, so the tabs do not shift when another is
    // chosen.
    s += "QTabBar::tab:!selected {background-color:#151515;color:#ffffff;min-width:70px;"
         "height:20px;margin-bottom:1px;margin-right:6px;border:1px solid #555555;"
         "border-radius:3px;}";
    // Must follow the two rules above: all three match equally closely, and placed earlier this
    // border colour would lose to theirs.
    s += "QTabBar::tab:hover {border-color:#0055aa;}";
    s += "QTableCornerButton::section {background:#151515;border:none;"
         "border-right:1px solid #0055aa;}";
    // The grid's 2-pixel column header: a strip in the grid's own background colour.
    s += "QHeaderView::section:horizontal {background-color:" + sGridBack + ";color:" + sGridBack +
         ";border:none;}";
    // The zero borders must come after the general one. They leave the right and bottom lines, so
    // neighbouring sections have one line between them and not two.
    s += "QHeaderView::section:vertical {font:normal 11px " + F +
         ";background:#151515;color:#0055aa;padding-left:1px;border:1px solid #0055aa;"
         "border-top:0px;border-left:0px;}";
    s += "QToolTip {font:normal 11px " + F +
         ";background-color:#33ff33;color:#000000;border-style:outset;"
         "border:1px solid #33ff33;padding:0px;}";
    // The margins keep both ends of the bar free for the arrow buttons, which
    // subcontrol-origin:margin places there. The least height of the handle keeps it easy to grasp
    // in a long list.
    s += "QScrollBar:vertical {width:10px;background-color:#aaaaaa;margin:10 0 10 0;}";
    s += "QScrollBar::handle:vertical {background-color:#777777;min-height:30px;"
         "border-radius:4px;}";
    s += "QScrollBar::handle:hover {background-color:#0055aa;}";
    s += "QScrollBar::add-line:vertical {background-image:url(:/Imag/PELun_scro_down.png); "
         "height:12px; subcontrol-position:bottom;subcontrol-origin:margin;}";
    s += "QScrollBar::sub-line:vertical {background-image:url(:/Imag/PELun_scro_upup.png);"
         "height:12px;subcontrol-position:top;subcontrol-origin:margin;}";
    // With no page background the colour of the bar itself shows on both sides of the handle.
    s += "QScrollBar::add-page:vertical {background:none;}";
    s += "QScrollBar::sub-page:vertical {background:none;}";
    s += "QScrollBar:horizontal {height:10px;background-color:#aaaaaa;margin:0 10px 0 10px;}";
    s += "QScrollBar::handle:horizontal {background-color:#777777;min-width:30px;"
         "border-radius:4px;}";
    // Not superfluous beside the same rule above: the horizontal handle's rule comes after that
    // one, matches equally closely and would keep its grey under the mouse.
    s += "QScrollBar::handle:hover {background-color:#0055aa;}";
    s += "QScrollBar::add-line:horizontal {background-image:url(:/Imag/PELun_scro_righ.png); "
         "width:12px; subcontrol-position:right;subcontrol-origin:margin;}";
    s += "QScrollBar::sub-line:horizontal {background-image:url(:/Imag/PELun_scro_left.png);"
         "width:12px;subcontrol-position:left;subcontrol-origin:margin;}";
    s += "QScrollBar::add-page:horizontal {background:none;}";
    s += "QScrollBar::sub-page:horizontal {background:none;}";
    s += "QProgressBar::chunk:horizontal {background:qlineargradient(x1:0,y1:0.5,x2:1,y2:0.5,"
         "stop:0 #0055aa,stop:1 #222222);}";
    s += "QCheckBox {spacing:2px;}";
    s += "QCheckBox::indicator {width:16px;height:16px;}";
    s += "QCheckBox::indicator:unchecked {image:url(:/Imag/PELun_chck_unch.png);}";
    s += "QCheckBox::indicator:checked {image:url(:/Imag/PELun_chck_chck.png);}";
    // Both names are needed, since a type selector also covers derived classes but QDoubleSpinBox
    // is not derived from QSpinBox.
    for (const QString& spin : {QStringLiteral("QSpinBox"), QStringLiteral("QDoubleSpinBox")}) {
        s += spin + "::up-button {width:9px;height:7px;subcontrol-origin:border;"
                    "subcontrol-position:top right;background-color:#eeeeee;"
                    "border:1px solid #777777;border-top-right-radius:2px;}";
        s += spin + "::up-button:hover {background-color:#cbcbcb;}";
        // A pressed button is usually under the mouse as well, so this rule must follow the hover
        // rule to win.
        s += spin + "::up-button:pressed {background-color:#eeeeee;}";
        s += spin + "::up-arrow {image:url(:/Imag/PELun_spin_upup.png);}";
        // Qt sets "off" when the value can go no further up, so the arrow is greyed at the maximum
        // even while the box is enabled; the down arrow does the same at the minimum.
        s += spin + "::up-arrow:disabled, " + spin +
             "::up-arrow:off {image:url(:/Imag/PELun_spin_upup_disa.png);}";
        s += spin + "::down-button {width:9px;height:7px;subcontrol-origin:border;"
                    "subcontrol-position:bottom right;background-color:#eeeeee;"
                    "border:1px solid #777777;border-bottom-right-radius:2px;}";
        s += spin + "::down-button:hover {background-color:#cbcbcb;}";
        s += spin + "::down-button:pressed {background-color:#eeeeee;}";
        s += spin + "::down-arrow {image:url(:/Imag/PELun_spin_down.png);}";
        s += spin + "::down-arrow:disabled, " + spin +
             "::down-arrow:off {image:url(:/Imag/PELun_spin_down_disa.png);}";
    }
    return s;
}

// Puts the chosen background colour on the screen. With sWindBack "#000000" the string equals
// kWindLogoBack character for character, so after the logo or fWindClear nothing is set again.
// Another spelling such as "black" would count as a change.
void winMain::fWindBack() {
    fWindBackStyl("background-color:" + sWindBack + ";color:#ffffff;border:none;");
}

// Blackens the screen without touching sWindBack, so fWindBack can bring the colour back.
void winMain::fWindClear() {
    fWindBackStyl(kWindLogoBack);
}

// Compares the text of the sheets to spare the costly styling of all the widgets on the
// background. Before widBack exists the call does nothing and is not remembered, so the sheet must
// be set again once it is made.
void winMain::fWindBackStyl(const QString& sheet) {
    if (widBack && widBack->styleSheet() != sheet) widBack->setStyleSheet(sheet);
}

// Gives the icon of a path, loading it at the first request and keeping it in hIconKept. The
// lookup adds an empty entry for a new path, hence no const method. The result refers to the kept
// entry itself: copy the icon to be independent of later changes to hIconKept.
const QIcon& winMain::fIconKept(const QString& path) {
    QIcon& icon = hIconKept[path];
    if (icon.isNull()) icon = QIcon(path);
    return icon;
}
