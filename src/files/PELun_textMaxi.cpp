/*
 * Keeps the nine widest distinct display widths of the title texts in columns 3 to 6, widest
 * first, and the largest grid width of each column. A text is measured by fFileTextMeas, gets an
 * allowance and a limit check in fFileTextMaxi, and is ranked by fFileTextTake. After a cell is
 * edited, fFileTextEdit rebuilds the ranking from its own entries. The parallel iMaxi arrays share
 * one index, so they must be cleared and shifted together.
 */
#include "app/PELun_winMain.h"
#include "files/PELun_textDraw.h"
#include "grid/PELun_diaGrid.h"

#include <algorithm>
#include <vector>

void winMain::fFileTextMaxi(int gridWidt, int dispWidt, int chars, int row, int place, int column) {
    // A negative grid width is the signal to reset; the other arguments are then ignored.
    if (gridWidt < 0) {
        for (int& w : iMaxiColsWidt)
            w = 0;
        for (int k = 0; k < 9; ++k) {
            iMaxiDisp[k] = 0;
            iMaxiChar[k] = 0;
            iMaxiRows[k] = 0;
            iMaxiCols[k] = 0;
            iMaxiTitl[k] = 0;
        }
        return;
    }

    // Five percent is added and the fraction cut off: 101 becomes 106.
    const int disp = static_cast<int>(dispWidt * 1.05);
    // A line that is too wide is reported but still ranked below.
    if (disp > iWindWidtMaxi) {
        sFileErro += QStringLiteral("|%1 - Line is too wide").arg(place);
        bFileProb = true;
    }
    fFileTextTake(gridWidt, disp, chars, row, place, column);
}

void winMain::fFileTextTake(int gridWidt, int disp, int chars, int row, int place, int column) {
    const int col = column - 3;
    if (col >= 0 && col < 4 && gridWidt > iMaxiColsWidt[col]) iMaxiColsWidt[col] = gridWidt;

    for (int k = 0; k < 9; ++k) {
        // An equal width is dropped, so the first line found keeps its entry. With 500, 400 and
        // 300 held, 400 changes nothing, while 450 takes index 1 and moves 400 and 300 down.
        if (iMaxiDisp[k] == disp) return;
        if (iMaxiDisp[k] < disp) {
            // Runs from the end so that each entry is copied before it is overwritten; the ninth
            // drops out.
            for (int j = 8; j > k; --j) {
                iMaxiDisp[j] = iMaxiDisp[j - 1];
                iMaxiChar[j] = iMaxiChar[j - 1];
                iMaxiRows[j] = iMaxiRows[j - 1];
                iMaxiCols[j] = iMaxiCols[j - 1];
                iMaxiTitl[j] = iMaxiTitl[j - 1];
            }
            iMaxiDisp[k] = disp;
            iMaxiChar[k] = chars;
            iMaxiRows[k] = row;
            iMaxiCols[k] = column;
            iMaxiTitl[k] = place;
            return;
        }
    }
}

int winMain::fFileTextEdit(int row, int column) {
    if (column < 3 || column > 6) return 0;
    const QString text = gridCell::fText(griTitl->item(row, column));
    // The table's lines and the edited one, in reading order, the edited one with the place
    // its title has in the table (a line of the same title), else its row.
    struct line {
        int row, column, place, chars;
    };
    std::vector<line> take;
    int place = row;
    // Width 0 marks a free entry, and the used ones come first, so the first 0 ends the table.
    for (int k = 0; k < 9 && iMaxiDisp[k] > 0; ++k) {
        if (iMaxiRows[k] == row) place = iMaxiTitl[k];
        if (iMaxiRows[k] != row || iMaxiCols[k] != column)
            take.push_back({iMaxiRows[k], iMaxiCols[k], iMaxiTitl[k], iMaxiChar[k]});
    }
    take.push_back({row, column, place, int(fGridTextClean(text).size())});
    std::sort(take.begin(), take.end(), [](const line& a, const line& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });

    // Entered anew, all measured by the frame's measurer, as the frame's layout measured the
    // table: a width compares only with widths of its own font. Of equal widths the earlier
    // line stays.
    textDraw& draw = fRowsWidtDraw();
    int disp = 0;
    for (int k = 0; k < 9; ++k)
        iMaxiDisp[k] = iMaxiChar[k] = iMaxiRows[k] = iMaxiCols[k] = iMaxiTitl[k] = 0;
    for (const line& each : take) {
        const int widt = static_cast<int>(fRowsWidtMeas(draw, each.row, each.column) * 1.05);
        // Stays 0 for the other lines, which leaves their column's maximum as it is.
        int grid = 0;
        if (each.row == row && each.column == column) {
            disp = widt;
            grid = fTextWidtKept(oGridFont).fWidt(text);
        }
        if (widt > 0) fFileTextTake(grid, widt, each.chars, each.row, each.place, each.column);
    }
    return disp;
}

void winMain::fFileTextMeas(const QString& stored, const QString& raw, int row, int place,
                            int column) {
    if (stored.isEmpty() && raw.isEmpty()) return; // width 0 changes nothing
    fFileTextMaxi(fTextWidtKept(oGridFont).fWidt(stored), fTextDrawKept(oRowsFont).fExac(stored),
                  int(fGridTextClean(raw).size()), row, place, column);
}
