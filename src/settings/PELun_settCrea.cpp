// The settings window: built once at start-up, then only shown and hidden.
#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
const char* const kSettWhit = "background-color:transparent;color:#ffffff;border:none;";
const char* const kSettGrey = "background-color:transparent;color:#555555;border:none;";

void fSettButtEnab(QPushButton* butt, bool enab) {
    butt->setEnabled(enab);
    butt->setStyleSheet(enab ? kSettWhit : kSettGrey);
}

QWidget* fSettPage() {
    auto* page = new QWidget();
    page->setStyleSheet("border:none;background-color:#151515;");
    return page;
}
} // namespace

void winMain::fSettCrea() {
    bSettShow = false;
    iSettWidt = 690;
    iSettHeig = 310;

    diaSett = new diaSkin(widBack, fraMenu, fL("diaSett"), iSettWidt, iSettHeig, -1, -1);
    diaSett->hide();
    connect(diaSett, &diaSkin::sClosed, this, &winMain::fSettClos);

    tabSett = new QTabWidget(diaSett);
    tabSett->setTabPosition(QTabWidget::North);
    tabSett->setGeometry(3, 32, iSettWidt - 4, iSettHeig - 34);
    tabSett->setCursor(Qt::ArrowCursor);
    tabSett->setStyleSheet("border:none;");

    // The pages go into the tab widget before their controls are made: a page taken in
    // with its controls would have every control styled again for its new place.
    tabSett0 = fSettPage();
    tabSett1 = fSettPage();
    tabSett2 = fSettPage();
    tabSett3 = fSettPage();
    tabSett->addTab(tabSett0, fL("tabSett0"));
    tabSett->addTab(tabSett1, fL("tabSett1"));
    tabSett->addTab(tabSett2, fL("tabSett2"));
    tabSett->addTab(tabSett3, fL("tabSett3"));
    tabSett->setCurrentIndex(0);
    fSettCreaDisp();
    fSettCreaShed();
    fSettCreaGene();
    fSettCreaSave();
}

void winMain::fSettShow() {
    if (!bSettEnab) return;
    fWindLogoHide();
    if (bFileInfoDial) {
        if (diaInfo) diaInfo->close();
        bFileInfoDial = false;
    }
    if (bExitDial) fWindExitCanc();

    // The window's own state decides: bSettShow can be cleared by a reset while it shows.
    if (!diaSett->isHidden()) {
        fSettClos();
    } else {
        diaSett->fRePosi();
        bSettShow = true;
        diaSett->show();
        diaSett->raise();
        diaSett->setFocus();
        if (!bFileLoad) fWindBack();
    }
    fRowsInit();
}

void winMain::fSettClos() {
    bSettShow = false;
    fRowsInit();
    diaSett->hide();
    if (!bFileLoad) fWindBack();
    if (bGridShow) fGridFocus();
}

void winMain::fSettEnab() {
    bSettEnab = true;
    butSett->setIcon(fIconKept(":/Imag/PELun_sett_enab.png"));
}

void winMain::fSettAdapt() {
    fSettButtEnab(butSettLoaG, bSettGeneExis);
    fSettButtEnab(butSettLoaF, bSettFileExis);
    fSettButtEnab(butSettSavF, sFilePath.size() >= 5);
    labJumpBase->setVisible(bFileSrtx);
    dspJumpBase->setVisible(bFileSrtx);
}
