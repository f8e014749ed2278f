#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"

#include <QTimer>

namespace {
QString cellText(const QTableWidget* tabl, int row, int col) {
    const QTableWidgetItem* item = tabl->item(row, col);
    return item ? item->text() : QString();
}
} // namespace

void winMain::fGridChan(int row, int column, int, int) {
    if (row < 0) return; // the table lost its rows; nothing to show
    griTitl->setCurrentCell(row, column);
    fGridRows(row);
}

void winMain::fGridRows(int row) {
    QString line1 = cellText(griTitl, row, 3);
    QString line2;

    // Showing any row removes the marker band of the next title: the cells take the
    // table's background again.
    for (int col = 0; col < 7; ++col)
        if (QTableWidgetItem* item = griTitl->item(iGridNext, col)) item->setBackground(QBrush());

    if (iFileCols > 1) {
        line2 = cellText(griTitl, row, 4);
        if (bTextSecoText && line2.isEmpty()) {
            line2 = line1;
            line1.clear();
        }
        if (bTextSecoItal) {
            if (!line2.contains("<i>")) {
                line2 = "<i>" + line2 + "</i>";
            } else {
                line2.remove("<i>");
                line2.remove("</i>");
            }
        }
    }
    objRow1.text = line1;
    if (iFileCols > 1) objRow2.text = line2;
    if (iFileCols > 2) objRow3.text = cellText(griTitl, row, 5);
    if (iFileCols > 3) objRow4.text = cellText(griTitl, row, 6);
    iRowsShow = row;
    fRowsTextForm();
}

void winMain::fGridClic(int row, int column) {
    // The press has already made the clicked cell current and shown its row.
    if (column == 0) {
        fGridMarkRows(); // acts on the current row, the clicked one
        return;
    }
    if (!bAutoMode) return;
    if (!bAutoTimr) {
        griTitl->setCurrentCell(row, column);
        fAutoStarInit();
        return;
    }
    const bool runn = bAutoRunn && pAutoTimr;
    if (runn) pAutoTimr->stop();
    griTitl->setCurrentCell(row, column);
    fAutoStarInit();
    if (runn) pAutoTimr->start();
}
