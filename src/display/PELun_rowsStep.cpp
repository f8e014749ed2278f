#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"

#include <QLinearGradient>

namespace {
// Runs `show`, which puts a title on the display lines and changes the grid, and puts the
// title on the screen at once. The grid's repaint, the larger part of a step's work,
// would otherwise reach the screen in the same frame and hold the title back: the grid's
// view drops its repaints meanwhile and repaints whole with the next frame.
template <typename Show> void fStepShow(winMain& win, Show show) {
    QWidget* view = win.griTitl->viewport();
    view->setUpdatesEnabled(false);
    show();
    win.fraRows->repaint();
    view->setUpdatesEnabled(true);
}

// Makes column 1 of a row current (which shows it) and centres it in the view.
void stepTo(winMain& win, int row) {
    diaGridC* tabl = win.griTitl;
    fStepShow(win, [tabl, row]() { tabl->setCurrentCell(row, 1); });
    tabl->scrollTo(tabl->currentIndex(), QAbstractItemView::PositionAtCenter);
}
} // namespace

void winMain::fButtNext() {
    if (!bGridShow) return;
    if (bManuMode && griTitl->currentRow() == 0) {
        // Manual start: title 1 at once, with no empty line before it.
        bEmptLine = true;
        iAutoRows = 1;
        griTitl->setCurrentCell(1, 1);
        bStepForw = false;
    }
    if (bEmptLine) {
        const int curr = griTitl->currentRow();
        if (curr < iGridLast) {
            if (bStepForw) {
                iAutoRows = curr + 1;
                stepTo(*this, curr + 1);
            } else {
                // The empty line was reached backward: the current row shows again, the
                // title just cleared or one that a click, find or go to chose since.
                iAutoRows = curr;
                fStepShow(*this, [this, curr]() { fGridRows(curr); });
            }
            fGridFocus();
            if (bAutoMode) fAutoTimeInit();
        }
    } else {
        fRowsClear();
        fGridNext();
    }
    bEmptLine = !bEmptLine;
    bStepForw = true;
}

void winMain::fButtPrev() {
    const int curr = griTitl->currentRow();
    if (!bGridShow || curr <= 0) return;
    if (bEmptLine) {
        if (!bStepForw) {
            iAutoRows = curr - 1;
            stepTo(*this, curr - 1);
        } else {
            // The title just cleared is still the current row; the playback timer may
            // already be heading for the next one.
            iAutoRows = curr;
            fStepShow(*this, [this, curr]() { fGridRows(curr); });
        }
        fGridFocus();
        if (bAutoMode) fAutoTimeInit();
    } else {
        fRowsClear();
        iGridNext = curr - 1;
        // A band along the bottom edge of the row above: the gap back to the last title.
        QLinearGradient band(0, 0, 0, iGridRowsHeig);
        band.setColorAt(0.0, QColor(sGridBack));
        band.setColorAt(0.5, QColor(sGridBack));
        band.setColorAt(1.0, QColor(sGridSele));
        for (int col = 0; col < 7; ++col)
            if (QTableWidgetItem* item = griTitl->item(iGridNext, col)) item->setBackground(band);
    }
    bEmptLine = !bEmptLine;
    bStepForw = false;
}

void winMain::fManuInit() {
    bManuMode = true;
    bEmptLine = false;
    bStepForw = true;
    iAutoRows = griTitl->currentRow();
    fMenuAdapt(1);
    griTitl->setFocus();
    griTitl->setCurrentCell(0, 1);
}
