// The mark of a title row in the grid's mark column: the operator's flag and the edited
// state, each kept whatever becomes of the other.
#ifndef PELUN_GRIDFLAG_H
#define PELUN_GRIDFLAG_H

class QTableWidget;

// Whether the row's mark holds the flag ("I") or the edited state ("E"); a row without a
// mark cell holds neither.
bool fGridMarkFlag(const QTableWidget* tabl, int row);
bool fGridMarkEdit(const QTableWidget* tabl, int row);

// Gives the row the mark "I", "E" or "IE" with its icon, on the cell's own item; a row
// with neither gets a plain item, which the table's style governs.
void fGridMarkSetx(QTableWidget* tabl, int row, bool flag, bool edit);

#endif
