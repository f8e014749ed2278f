// Flags: the operator's marker on a title in the mark column, toggled by "!" in the
// table, keypad "/" anywhere and a click on a title's mark cell.
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"

#include <QIcon>

namespace {
// `last` is the end row; neither it nor the start row carries a mark.
void fGridFlagTogg(QTableWidget* tabl, int row, int last) {
    if (row <= 0 || row >= last || row >= tabl->rowCount()) return;
    QTableWidgetItem* mark = tabl->item(row, 0);
    if (mark && mark->text() == "E") return; // an edited title cannot be flagged
    if (mark && mark->icon().isNull()) {
        mark->setIcon(QIcon(":/Imag/PELun_flag.png"));
        mark->setText("I");
        return;
    }
    auto* none = new QTableWidgetItem(QString());
    none->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    tabl->setItem(row, 0, none);
    if (!mark) fGridFlagTogg(tabl, row, last); // a cell without item was not flagged
}
} // namespace

void winMain::fGridMarkRows(int row) {
    fGridFlagTogg(griTitl, row, iGridLast);
}

void winMain::fGridMarkRows() {
    if (!bGridShow) return;
    fGridMarkRows(griTitl->currentRow());
}

void diaGridC::fGridMarkRows() {
    fGridFlagTogg(this, currentRow(), rowCount() - 1);
}
