// The settings window: built when first needed, then only shown and hidden. Until then the
// model alone holds what its controls would show.
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
const char* const kSettWhit = "background-color:transparent;color:#ffffff;border:none;";
const char* const kSettGrey = "background-color:transparent;color:#555555;border:none;";

void fSettButtEnab(QPushButton* butt, bool enab) {
    if (!butt) return;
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

void winMain::fSettEnsu() {
    if (diaSett) return;
    // Made with the built-in texts, as at start-up: the controls a relabelling leaves alone
    // keep them, the others are relabelled below.
    QStringList keys, text;
    if (bLangRela) {
        QFile file(QStringLiteral(":/Help/PELun_Lang_En.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QString name;
            fLangFileParse(file, name, keys, text);
            lLangKeys.swap(keys);
            lLangText.swap(text);
        }
    }
    fSettCrea();
    if (!keys.isEmpty()) {
        lLangKeys.swap(keys);
        lLangText.swap(text);
    }
    // Its place among the frames is the one it had when it was built with them.
    if (diaGrid) diaSett->stackUnder(diaGrid);
    fRowsNumbCtrl();
    fRowsStat();
    fSettAdapt();
    if (bLangRela) fLangRela();
}

void winMain::fSettShow() {
    if (!bSettEnab) return;
    fSettEnsu();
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
    if (diaSett) diaSett->hide();
    if (!bFileLoad) fWindBack();
    if (bGridShow) fGridFocus();
}

void winMain::fSettEnab() {
    bSettEnab = true;
    if (butSett) butSett->setIcon(fIconKept(":/Imag/PELun_sett_enab.png"));
}

void winMain::fSettAdapt() {
    fSettButtEnab(butSettLoaG, bSettGeneExis);
    fSettButtEnab(butSettLoaF, bSettFileExis);
    fSettButtEnab(butSettSavF, sFilePath.size() >= 5);
    if (labJumpBase) labJumpBase->setVisible(bFileSrtx);
    if (dspJumpBase) dspJumpBase->setVisible(bFileSrtx);
}
