// General page: grid font and style, interface language, the two second-line options and
// the jump step of the playback timer.
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"
#include "settings/PELun_settKit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Fills tabSett2, which fSettCrea must have made before. Radio buttons exclude each other only
// within one parent, so the separate groups keep the grid style and the language independent. The
// radios report through clicked, which setChecked does not emit; marking the starting choice
// therefore runs neither fGridColoTogg nor fLAll. Later, fSettAdapt shows the jump step and its
// caption only while bFileSrtx is set.
void winMain::fSettCreaGene() {
    QWidget* page = tabSett2;

    labGridFont = fSettCapt(page, fL("labGridFont"), 10, 10);
    auto* grpFont = new grpSkin(page, 75, 40, 10, 30);
    butGridFont = fSettPush(grpFont, "PELun_font.png", " " + fL("butFont"), 3, 3);
    connect(butGridFont, &QPushButton::clicked, this, &winMain::fGridFontDial);

    labGridColo = fSettCapt(page, fL("labGridColo"), 110, 10);
    auto* grpColo = new grpSkin(page, 75, 40, 110, 30);
    radGridDark = new QRadioButton(fL("radGridDark"), grpColo);
    radGridDark->move(3, 3);
    connect(radGridDark, &QRadioButton::clicked, this, &winMain::fGridColoTogg);
    radGridWhit = new QRadioButton(fL("radGridWhit"), grpColo);
    radGridWhit->move(3, 19);
    (bGridDark ? radGridDark : radGridWhit)->setChecked(true);
    connect(radGridWhit, &QRadioButton::clicked, this, &winMain::fGridColoTogg);

    labWorkLang = fSettCapt(page, fL("labWorkLang"), 310, 10);
    auto* grpLang = new grpSkin(page, 75, 40, 310, 30);
    radLangEngl = new QRadioButton("English", grpLang);
    radLangEngl->move(3, 3);
    connect(radLangEngl, &QRadioButton::clicked, this, &winMain::fLAll);
    radLangOthe = new QRadioButton(fL("radLangOthe"), grpLang);
    radLangOthe->move(3, 19);
    connect(radLangOthe, &QRadioButton::clicked, this, &winMain::fLAll);
    // Looked at once: a language file that comes later counts from the next start.
    if (!QFile::exists("./PELun_Lang.txt")) {
        // The path is relative, so the file is looked for in the working folder. A disabled radio
        // takes no clicks, which leaves English as the only choice.
        radLangOthe->setEnabled(false);
        radLangOthe->setStyleSheet(sStylDisa);
    }
    radLangEngl->setChecked(true);

    labSepaGene = fSettSepa(page);

    chkSecoText = new QCheckBox(fL("chkSecoText"), page);
    chkSecoText->move(10, 120);
    chkSecoText->setMinimumWidth(200);
    connect(chkSecoText, &QCheckBox::stateChanged, this, &winMain::fRowsSeco);
    chkSecoItal = new QCheckBox(fL("chkSecoItal"), page);
    chkSecoItal->move(10, 140);
    chkSecoItal->setMinimumWidth(200);
    connect(chkSecoItal, &QCheckBox::stateChanged, this, &winMain::fRowsItal);

    // The caption stands to the right of its spin box, which has the 50 pixels from x = 10 to 60,
    // suffix included.
    labJumpBase = fSettCapt(page, fL("labJumpBase"), 60, 167, 140);
    // Starts from the current dJumpBase, not a fixed default. The step of 0.1 matches the single
    // decimal; a finer step would be lost in rounding.
    dspJumpBase = new butDspi(page, 10, 165, kConfJumpMini, kConfJumpMaxi, 0.1, dJumpBase, 1);
    dspJumpBase->setSuffix("s");
    dspJumpBase->adjustSize(); // wide enough for the suffix, as each time it is shown again
    connect(dspJumpBase, &QDoubleSpinBox::valueChanged, this, &winMain::fJumpBase);
}
