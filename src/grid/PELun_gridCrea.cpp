#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"

#include <QByteArrayList>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLinearGradient>
#include <QPushButton>
#include <QSignalBlocker>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void winMain::fGridCrea() {
    iMemoNumb = 0;
    iGridRowsHeig = 18;
    const int widt = iWindWidt - 2;

    diaGrid = new diaGridSkin(widBack, fraMenu, fL("Grid"), widt, 7 * iGridRowsHeig + 34);
    diaGrid->fWorkLang(lLangKeys, lLangText);
    connect(diaGrid, &diaGridSkin::sMoved, this, &winMain::fRowsStat);
    fGridSheet(); // before the table exists

    butTestGrid = new QPushButton("x-y", diaGrid);
    butTestGrid->setGeometry(0, 0, 60, 30);
    butTestGrid->setStyleSheet(sStylTestButt);
    butTestGrid->setCursor(Qt::ArrowCursor);
    butTestGrid->hide();
    connect(butTestGrid, &QPushButton::clicked, this, &winMain::fTestTogg);

    griTitl = new diaGridC(diaGrid, widBack, fraMenu);
    griTitl->stackUnder(diaGrid->fraBordLeft); // the strip keeps the mouse for resizing
    fGridInitRows(); // the cells' font and colours, and the rows' height that sizes the table
    griTitl->setColumnCount(7);
    griTitl->setRowCount(0);
    griTitl->setGeometry(2, 31, widt - 81, 7 * iGridRowsHeig + 2);
    griTitl->setSelectionBehavior(QAbstractItemView::SelectRows);
    griTitl->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(griTitl, &QTableWidget::currentCellChanged, this, &winMain::fGridChan);
    connect(griTitl, &QTableWidget::cellClicked, this, &winMain::fGridClic);
    // A title found or gone to is chosen as a click chooses it: in timed mode the timer
    // goes on from there. Neither lands on the mark column.
    connect(griTitl, &diaGridC::sChosen, this, &winMain::fGridClic);
    griTitl->fWorkLang(lLangKeys, lLangText);

    fGridButtCrea();
}

namespace {
#if defined(__GLIBC__)
// The size up to which glibc keeps small freed blocks in its quick lists, as the process
// started with it. glibc has no getter: its default, or the last valid value of the tunable
// that the environment gave it.
int fGridFastSize() {
    int size = int(64 * sizeof(size_t) / 4);
    for (const QByteArray& item : qgetenv("GLIBC_TUNABLES").split(':')) {
        if (!item.startsWith("glibc.malloc.mxfast=")) continue;
        bool good = false;
        const qulonglong tune = item.mid(20).toULongLong(&good, 0);
        if (good && tune <= 80 * sizeof(size_t) / 4) size = int(tune);
    }
    return size;
}
#endif

// With `merged`, small blocks freed are merged at once; without, they wait in glibc's quick
// lists again, up to the size the process started with.
void fGridFreeMerged(bool merged) {
#if defined(__GLIBC__)
    static const int size = fGridFastSize();
    mallopt(M_MXFAST, merged ? 0 : size);
#else
    (void)merged;
#endif
}
} // namespace

void winMain::fGridZero() {
    // The old rows' many small blocks are merged as they are freed, beside each other,
    // instead of waiting in glibc's quick lists: the first large block the reading asks for
    // (a line shaped for its width) would have glibc merge them all then, scattered, a
    // pass that cost about a sixth of a 20,000-title reading.
    fGridFreeMerged(true);
    griTitl->setRowCount(2);
    fGridFreeMerged(false);
    griTitl->setColumnCount(7);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 7; ++col) {
            QString text;
            if (bFileSrtx && (col == 1 || col == 2))
                text = row == 0 ? "00:00:00,000" : "99:99:99,999";
            fGridItemSetx(text, row, col);
        }
    }
}

void winMain::fGridItemSetx(const QString& text, int row, int column) {
    auto* item = new gridCell(text, column);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    griTitl->setItem(row, column, item);
}

void winMain::fGridInit() {
    if (iMemoNumb == 0) {
        for (int k = 0; k < 99; ++k) {
            iMemoRows[k] = 0;
            iMemoCols[k] = 0;
            iMemoLogx[k] = 0;
            sMemoOldx[k].clear();
            sMemoNewx[k].clear();
        }
    }
    griTitl->horizontalHeader()->setFixedHeight(2);
    griTitl->verticalHeader()->setFixedWidth(34);
    fGridInitCols();
    fGridInitRows();
}

void winMain::fGridFocus() {
    if (!bGridShow) return;
    diaGrid->activateWindow();
    griTitl->setFocus();
}

void winMain::fGridNext() {
    // One band at a time: a band left from a step back goes when this one is painted.
    for (int col = 0; col < 7; ++col)
        if (QTableWidgetItem* item = griTitl->item(iGridNext, col)) item->setBackground(QBrush());
    const int curr = griTitl->currentRow();
    if (curr >= iGridLast) return;
    iGridNext = curr + 1;
    // Cells are painted with the brush origin at their top left corner, so this is a band
    // of the selection colour along the row's top edge that fades out by half a row.
    QLinearGradient band(0, 0, 0, iGridRowsHeig);
    band.setColorAt(0.0, QColor(sGridSele));
    band.setColorAt(0.5, QColor(sGridBack));
    band.setColorAt(1.0, QColor(sGridBack));
    for (int col = 0; col < 7; ++col)
        if (QTableWidgetItem* item = griTitl->item(iGridNext, col)) item->setBackground(band);
}

void winMain::fGridShow(bool show) {
    if (show) {
        bGridShow = true;
        if (iConfSour <= 1) diaGrid->fRePosi(); // keeps the menu bar where it is
    } else {
        bGridShow = false;
    }
    // Showing delivers the moves made while hidden; the menu bar must not follow them.
    const bool link = diaGrid->bLink;
    diaGrid->bLink = false;
    diaGrid->setVisible(show);
    diaGrid->bLink = link;
}

void winMain::fGridLink() {
    diaGrid->fGridLink();
    butLink->setIcon(
        QIcon(diaGrid->bLink ? ":/Imag/PELun_link_none.png" : ":/Imag/PELun_link_done.png"));
}

void winMain::fGridInitCols() {
    // At least one line column; a file without any text still gets one.
    const int numb = qMax(1, iRowsNumbCurr);
    int base = 145;
    int share = (iWindWidt - 2 - base) / numb;

    QHeaderView* head = griTitl->horizontalHeader();
    // Each column resized would have the table lay itself out and repaint the whole of it
    // once more, after it has been painted: the columns are sized unheard, and the table
    // laid out once.
    QSignalBlocker hold(head);
    head->setMinimumSectionSize(0); // the mark column is narrower than the style's minimum
    for (int col = 0; col < 7; ++col)
        griTitl->setColumnWidth(col, 0);
    griTitl->setColumnWidth(0, 20);
    head->setSectionResizeMode(0, QHeaderView::Fixed);
    if (bFileSrtx) {
        const int timeWidt = QFontMetrics(oGridFont).horizontalAdvance("99:99:99,999") + 9;
        griTitl->setColumnWidth(1, timeWidt);
        griTitl->setColumnWidth(2, timeWidt);
        base += 2 * timeWidt;
        share = (iWindWidt - 2 - base) / numb;
    }
    head->setSectionResizeMode(1, QHeaderView::Fixed);
    head->setSectionResizeMode(2, QHeaderView::Fixed);

    for (int k = 0; k < 4; ++k) {
        int widt = iMaxiColsWidt[k];
        if (widt > 0) widt += 9;
        if (widt > share) widt = share;
        base += widt;
        diaGrid->iColsWidt[k] = widt;
    }
    diaGrid->iColsNumb = numb;
    diaGrid->fGridSizeInit(base, griTitl->rowCount(), iConfSour);
    hold.unblock();
    griTitl->doItemsLayout();
    fRowsStat();
}
