// Flags: the operator's marker on a title in the mark column, toggled by "!" in the
// table, keypad "/" anywhere and a click on a title's mark cell.
#include "grid/PELun_gridFlag.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"

#include <QIcon>

namespace {
QString fGridMarkText(const QTableWidget* tabl, int row) {
    return gridCell::fText(tabl->item(row, 0));
}

// `last` is the end row; neither it nor the start row carries a mark.
void fGridFlagTogg(QTableWidget* tabl, int row, int last) {
    if (row <= 0 || row >= last || row >= tabl->rowCount()) return;
    fGridMarkSetx(tabl, row, !fGridMarkFlag(tabl, row), fGridMarkEdit(tabl, row));
}
} // namespace

bool fGridMarkFlag(const QTableWidget* tabl, int row) {
    return fGridMarkText(tabl, row).contains(QLatin1Char('I'));
}

bool fGridMarkEdit(const QTableWidget* tabl, int row) {
    return fGridMarkText(tabl, row).contains(QLatin1Char('E'));
}

void fGridMarkSetx(QTableWidget* tabl, int row, bool flag, bool edit) {
    QTableWidgetItem* mark = tabl->item(row, 0);
    if (!mark || (!flag && !edit)) {
        mark = new QTableWidgetItem(QString());
        mark->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        tabl->setItem(row, 0, mark);
        if (!flag && !edit) return;
    }
    const char* icon = !flag  ? ":/Imag/PELun_edit.png"
                       : edit ? ":/Imag/PELun_flag_edit.png"
                              : ":/Imag/PELun_flag.png";
    mark->setIcon(QIcon(QString::fromLatin1(icon)));
    mark->setText(QString(flag ? "I" : "") + (edit ? "E" : ""));
}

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
