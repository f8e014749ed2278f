// Save / Load page: the settings-file commands. The buttons that need a settings file or
// a chosen title file are greyed while they cannot be used.
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"
#include "settings/PELun_settKit.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Builds the page's buttons in a save group and a load group, with fSaveButt taking both the
// enabled state and the text colour from one flag. The colour has to be set along with the state,
// because a plain style sheet colour also applies to a disabled button. These are only the states
// at build time; fSettAdapt sets three of the buttons again from the same conditions.
QPushButton* fSaveButt(QWidget* pare, const char* imag, const QString& text, int topy, bool enab) {
    auto* butt = new QPushButton(fSettIcon(imag), text, pare);
    butt->setMinimumWidth(280);
    butt->setEnabled(enab);
    butt->setStyleSheet(enab ? "color:#ffffff;border:none;" : "color:#555555;border:none;");
    butt->move(3, topy);
    return butt;
}
} // namespace

void winMain::fSettCreaSave() {
    QWidget* page = tabSett3;

    labSepaSave = fSettSepa(page);

    auto* grpSave = new grpSkin(page, 297, 70, 10, 10);
    butSettSavG = fSaveButt(grpSave, "PELun_sett_save.png", " " + fL("butSettSavG"), 5, true);
    connect(butSettSavG, &QPushButton::clicked, this, &winMain::fSettSaveGene);
    // Five characters are the least that counts as a chosen file: "a.txt" enables the button,
    // while an empty path or ".srt" does not. fSettAdapt repeats this test, so change both
    // together.
    butSettSavF = fSaveButt(grpSave, "PELun_sett_save.png", " " + fL("butSettSavF"), 30,
                            sFilePath.size() >= 5);
    connect(butSettSavF, &QPushButton::clicked, this, &winMain::fSettSaveFile);

    auto* grpLoad = new grpSkin(page, 297, 95, 10, 120);
    butSettLoaG =
        fSaveButt(grpLoad, "PELun_sett_load.png", " " + fL("butSettLoaG"), 5, bSettGeneExis);
    connect(butSettLoaG, &QPushButton::clicked, this, &winMain::fSettGeneDial);
    butSettLoaF =
        fSaveButt(grpLoad, "PELun_sett_load.png", " " + fL("butSettLoaF"), 30, bSettFileExis);
    connect(butSettLoaF, &QPushButton::clicked, this, &winMain::fSettFileDial);
    // Needs no file, so it stays enabled and fSettAdapt leaves it alone.
    butSettLoaB = fSaveButt(grpLoad, "PELun_base.png", " " + fL("butSettLoaB"), 55, true);
    connect(butSettLoaB, &QPushButton::clicked, this, &winMain::fSettBaseDial);
}
