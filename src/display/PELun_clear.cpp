// Reset to the beginning: the operator's command (asks first) and the reset that runs
// before each new file is read (asks nothing, also sets the speed back and re-places
// the frames).
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QLabel>
#include <QTimer>

namespace {
// Hides an open window without its closed signal and clears its open flag.
void fClearWind(bool& open, QWidget* wind) {
    if (!open) {
        return;
    }
    if (wind) {
        wind->close();
    }
    open = false;
}
} // namespace

bool winMain::fClearGrid() {
    messSkin mess;
    if (!mess.fMess(this, fraMenu, fL("msgCleaGridMess"), fL("butYeYe"), fL("butNoNo"))) {
        return false;
    }
    fClearStep(false);
    if (bTestCard) {
        fTestTogg();
    }
    return true;
}

// Only the open-file flow runs this reset, and it never asks.
void winMain::fClearAll(bool) {
    fClearStep(true);
}

void winMain::fClearStep(bool all) {
    if (bAutoMode && bAutoRunn) {
        fAutoPaus();
    }
    fWindLogoHide();
    if (all) {
        fWindBack();
        fRowsFramPosi();
    }
    fRowsShow(1);
    fRowsClear();
    fSettClos();
    if (all && diaGrid) {
        diaGrid->fRePosi();
    }
    fGridEditEnab();
    fClearWind(bFileInfoDial, diaInfo);
    fClearWind(bHelpDial, diaHelp);
    fClearWind(bFontDial, diaFont);
    fClearWind(bBackDial, diaRowsBack);
    fClearWind(bColoDial, diaTextColo);
    fClearWind(bOutlDial, diaColoOutl);
    fClearWind(bWindBackDial, diaWindBack);
    // No timer may run once it counts as not started.
    if (pAutoTimr) {
        pAutoTimr->stop();
    }
    bAutoRunn = false;
    bAutoTimr = false;
    iAutoJump = 0;
    if (all) {
        iAutoPuls = 0;
        if (labPuls) {
            labPuls->clear();
        }
    }
    if (labTime) {
        labTime->setText(QStringLiteral("00:00:00"));
    }
    if (labJump) {
        labJump->clear();
    }
    // Stepping starts over as after a reading, so the first step never shows a title
    // that the start row does not lead to.
    bEmptLine = false;
    bStepForw = true;
    iAutoRows = 0;
    if (bGridShow) {
        griTitl->setCurrentCell(0, 1);
    }
}
