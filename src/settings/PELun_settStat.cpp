// Keeps the settings window's spins in step with the display model, and writes the
// layout statistics of the Advanced page while the operator has them on.
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

namespace {
// A refresh only shows the model: no setter may run from it.
template <typename Spin, typename Value> void fSpinQuie(Spin* spin, Value value) {
    const bool block = spin->blockSignals(true);
    spin->setValue(value);
    spin->blockSignals(block);
}

QString fStatPair(const char* form, int one, int two) {
    return QString::fromLatin1(form).arg(one).arg(two);
}
} // namespace

void winMain::fRowsStat() {
    // Frames drawn while the display lines are still being made have nothing to refresh.
    if (!fraRows || !butRowsCent) return;

    fRowsFramCent();
    fTestShow();

    fSpinQuie(spiRowsDimH, fraRows->iWidt);
    fSpinQuie(spiRowsDimV, objRow0.heig);
    fSpinQuie(spiRowsSpac, objRow0.spac);
    fSpinQuie(dspRowsRota, objRow0.rota);
    fSpinQuie(spiRowsOutl, objRow0.outl);

    const objRows* rows[5] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
    QSpinBox* heig[5] = {spiShedHei0, spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    QSpinBox* spac[4] = {spiShedSpa0, spiShedSpa1, spiShedSpa2, spiShedSpa3};
    QDoubleSpinBox* rota[5] = {dspShedRot0, dspShedRot1, dspShedRot2, dspShedRot3, dspShedRot4};
    QSpinBox* outl[5] = {spiShedOut0, spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4};
    for (int i = 0; i < 5; ++i)
        fSpinQuie(heig[i], rows[i]->heig);
    for (int i = 0; i < 4; ++i)
        fSpinQuie(spac[i], rows[i]->spac);
    for (int i = 0; i < 5; ++i)
        fSpinQuie(rota[i], rows[i]->rota);
    for (int i = 0; i < 5; ++i)
        fSpinQuie(outl[i], rows[i]->outl);

    if (!bShedStat) return;

    labRowsCent->setText(fStatPair("Lines center = %1,%2", iRowsCentH, iRowsCentV));
    labRowsLoca->setText(fStatPair("Lines location = %1,%2", fraRows->iLeft, fraRows->iTopy));
    labRowsSize->setText(fStatPair("Lines size = %1,%2", fraRows->iWidt, fraRows->iHeig));
    const QRect menu = fraMenu->frameGeometry();
    labMenuLoca->setText(fStatPair("Menu location = %1,%2", menu.x(), menu.y()));
    labMenuSize->setText(fStatPair("Menu size = %1,%2", menu.width(), menu.height()));
    labScreSize->setText(fStatPair("Screen size = %1,%2", iWindWidt, iWindHeig));
    const QRect grid = diaGrid->frameGeometry();
    labGridLoca->setText(fStatPair("Grid location = %1,%2", grid.x(), grid.y()));
    labGridSize->setText(fStatPair("Grid size = %1,%2", grid.width(), grid.height()));
    QLabel* wids[4] = {labGridWid1, labGridWid2, labGridWid3, labGridWid4};
    for (int i = 0; i < 4; ++i)
        wids[i]->setText(
            QString("Grid c-%1 width = %2").arg(i + 1).arg(griTitl->columnWidth(i + 3)));
}

void winMain::fShedStatShow() {
    bShedStat = !bShedStat;
    QLabel* labs[12] = {labRowsCent, labRowsLoca, labRowsSize, labMenuLoca,
                        labMenuSize, labScreSize, labGridLoca, labGridSize,
                        labGridWid1, labGridWid2, labGridWid3, labGridWid4};
    for (QLabel* lab : labs)
        lab->clear();
    fRowsStat();
}

// A drag of the display frame hides the centre mark and refreshes the controls.
void winMain::fRowsStatMove() {
    butRowsCent->hide();
    fRowsStat();
}
