#include "app/PELun_winMain.h"
#include "files/PELun_textDraw.h"
#include "files/PELun_textMeas.h"
#include "grid/PELun_diaGrid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <vector>

namespace {
// The width measurer of the grid font, kept from one reading to the next (fMeasKept). The
// title font's measures as the display draws it (fTextDrawKept).
std::unique_ptr<textMeas> gridMeas;

// A line whose bounds leave its widths open waits with others: taken widest bound first,
// most of them are settled by the exact widths of the few before them. Shaping a line
// also asks the allocator for a large block, which makes it merge every small block freed
// so far; fewer of them leave the grid's cells their quick reuse.
struct measOpen {
    QString stored;
    int gridUppe, dispUppe; // the bounds; -1 where that width cannot change anything
    int chars, row, place, column;
    int gridWidt = -1, rowsWidt = -1; // exact widths, once measured
};
std::vector<measOpen> vMeasOpen;
constexpr size_t kMeasOpen = 256;

// A line that holds characters the measurers learn many at once (textMeas::fNote) waits,
// with every line after it, until many have gathered: one shaping learns them all.
struct measWait {
    QString stored, raw;
    int row, place, column;
    qsizetype told; // the length of the problem list when it was read
};
std::vector<measWait> vMeasWait;
constexpr size_t kMeasWait = 1024;

void fMeasWait(winMain& win, textMeas& grid, textDraw& rows) {
    if (vMeasWait.empty()) return;
    grid.fLear();
    rows.fLear();
    std::vector<measWait> wait;
    wait.swap(vMeasWait);
    // A line's problem goes where it would have gone had the line not waited: before the
    // problems of the lines read after it.
    qsizetype moved = 0;
    for (const measWait& line : wait) {
        const qsizetype told = win.sFileErro.size();
        win.fFileTextMeasLine(line.stored, line.raw, line.row, line.place, line.column);
        const qsizetype at = line.told + moved;
        if (win.sFileErro.size() == told || at >= told) continue;
        const QString problem = win.sFileErro.mid(told);
        win.sFileErro.truncate(told);
        win.sFileErro.insert(at, problem);
        moved += problem.size();
    }
}
} // namespace

bool winMain::fFileTextMaxi(int gridWidt, int dispWidt, int chars, int row, int place, int column) {
    if (gridWidt < 0) {
        vMeasOpen.clear();
        vMeasWait.clear();
        for (int& w : iMaxiColsWidt)
            w = 0;
        for (int k = 0; k < 9; ++k) {
            iMaxiDisp[k] = 0;
            iMaxiChar[k] = 0;
            iMaxiRows[k] = 0;
            iMaxiCols[k] = 0;
            iMaxiTitl[k] = 0;
        }
        return false;
    }

    const int disp = static_cast<int>(dispWidt * 1.05);
    const bool wide = disp > iWindWidtMaxi;
    if (wide) fFileTextWide(place);
    fFileTextTake(gridWidt, disp, chars, row, place, column);
    return wide;
}

void winMain::fFileTextWide(int place) {
    // "|%1 - Line is too wide", put together in place: a file may give it for every line.
    char numb[16];
    const char* end = std::to_chars(numb, numb + sizeof numb, place).ptr;
    sFileErro += QLatin1Char('|');
    sFileErro += QLatin1String(numb, end);
    sFileErro += QLatin1String(" - Line is too wide");
    bFileProb = true;
}

void winMain::fFileTextTake(int gridWidt, int disp, int chars, int row, int place, int column) {
    const int col = column - 3;
    if (col >= 0 && col < 4 && gridWidt > iMaxiColsWidt[col]) iMaxiColsWidt[col] = gridWidt;

    for (int k = 0; k < 9; ++k) {
        if (iMaxiDisp[k] == disp) return;
        if (iMaxiDisp[k] < disp) {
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
        int grid = 0;
        if (each.row == row && each.column == column) {
            disp = widt;
            grid = fMeasKept(gridMeas, oGridFont).fExac(text);
        }
        if (widt > 0) fFileTextTake(grid, widt, each.chars, each.row, each.place, each.column);
    }
    return disp;
}

void winMain::fFileTextMeasEnd() {
    if (!vMeasWait.empty())
        fMeasWait(*this, fMeasKept(gridMeas, oGridFont), fTextDrawKept(oRowsFont));
    fFileTextMeasOpen();
}

void winMain::fFileTextMeasOpen() {
    if (vMeasOpen.empty()) return;
    // On the stack, and sorted without a buffer: no block large enough to have the
    // allocator merge what was freed (see above). Of equal bounds the earlier line first.
    std::array<measOpen*, kMeasOpen> take;
    size_t size = 0;
    const auto sort = [&take, &size](auto bound) {
        std::sort(take.begin(), take.begin() + size, [bound](const measOpen* a, const measOpen* b) {
            return bound(a) != bound(b) ? bound(a) > bound(b) : a < b;
        });
    };

    // The display: the nine different widths, until a bound falls below the ninth. A bound
    // equal to it is measured: the same width earlier in the file takes the place.
    textDraw& rows = fTextDrawKept(oRowsFont);
    int top[9];
    std::copy(iMaxiDisp, iMaxiDisp + 9, top);
    for (measOpen& open : vMeasOpen)
        if (open.dispUppe >= 0) take[size++] = &open;
    sort([](const measOpen* open) { return open->dispUppe; });
    for (size_t k = 0; k < size; ++k) {
        measOpen* open = take[k];
        if (open->dispUppe < top[8]) break;
        open->rowsWidt = rows.fExac(open->stored);
        const int disp = static_cast<int>(open->rowsWidt * 1.05);
        if (std::find(top, top + 9, disp) != top + 9 || disp < top[8]) continue;
        top[8] = disp;
        std::sort(top, top + 9, std::greater<int>());
    }

    // Each line column: until a bound is no wider than the widest.
    textMeas& grid = fMeasKept(gridMeas, oGridFont);
    for (int col = 0; col < 4; ++col) {
        size = 0;
        for (measOpen& open : vMeasOpen)
            if (open.gridUppe >= 0 && open.column - 3 == col) take[size++] = &open;
        sort([](const measOpen* open) { return open->gridUppe; });
        int widest = iMaxiColsWidt[col];
        for (size_t k = 0; k < size; ++k) {
            measOpen* open = take[k];
            if (open->gridUppe <= widest) break;
            open->gridWidt = grid.fExac(open->stored);
            widest = std::max(widest, open->gridWidt);
        }
    }

    // In file order: of equal widths, the first line is the one recorded. A width not
    // measured is given as 0, which changes nothing. Each line's problem was told when it
    // was read.
    for (const measOpen& open : vMeasOpen)
        if (open.gridWidt >= 0 || open.rowsWidt >= 0)
            fFileTextTake(std::max(open.gridWidt, 0),
                          static_cast<int>(std::max(open.rowsWidt, 0) * 1.05), open.chars, open.row,
                          open.place, open.column);
    vMeasOpen.clear();
}

void winMain::fFileTextMeas(const QString& stored, const QString& raw, int row, int place,
                            int column) {
    if (stored.isEmpty() && raw.isEmpty()) return; // width 0 changes nothing
    textMeas& grid = fMeasKept(gridMeas, oGridFont);
    textDraw& rows = fTextDrawKept(oRowsFont);
    const bool note = grid.fNote(stored) | rows.fNote(stored); // both take note
    if (note || !vMeasWait.empty()) {
        if (vMeasWait.capacity() < kMeasWait) vMeasWait.reserve(kMeasWait); // kept from then on
        vMeasWait.push_back({stored, raw, row, place, column, sFileErro.size()});
        if (vMeasWait.size() >= kMeasWait) fMeasWait(*this, grid, rows);
        return;
    }
    fFileTextMeasLine(stored, raw, row, place, column);
}

void winMain::fFileTextMeasLine(const QString& stored, const QString& raw, int row, int place,
                                int column) {
    textMeas& grid = fMeasKept(gridMeas, oGridFont);
    textDraw& rows = fTextDrawKept(oRowsFont);
    // Its length counts only where the line is recorded, as it may be.
    const auto chars = [this, &raw]() { return int(fGridTextClean(raw).size()); };
    // A line whose widths cannot pass the column's widest, the display's width or the
    // narrowest of nine different widths in the table would change nothing: its bounds
    // spare the exact shaping of nearly every line. Each font is shaped only where its own
    // bound leaves the answer open; a bound that settles it stands in for the width.
    const int col = qBound(0, column - 3, 3);
    const int gridUppe = grid.fUppe(stored);
    const textBoun rowsBoun = rows.fBoun(stored);
    const int rowsUppe = rowsBoun.uppe;
    const int disp = static_cast<int>(rowsUppe * 1.05);
    // Too wide for the display by the lower bound too, which spares shaping every line of
    // a file of lines that are all too wide.
    const bool wide = static_cast<int>(rowsBoun.lowe * 1.05) > iWindWidtMaxi;
    // Without a bound, or perhaps too wide, a line is measured at once, after the lines
    // before it: of equal widths the first line is recorded.
    const bool now = gridUppe < 0 || rowsUppe < 0 || (disp > iWindWidtMaxi && !wide);
    if (now) fFileTextMeasOpen();
    const bool gridOpen = gridUppe < 0 || gridUppe > iMaxiColsWidt[col];
    const bool rowsOpen = rowsUppe < 0 || disp > iWindWidtMaxi || disp > iMaxiDisp[8];
    if (now) {
        if (gridOpen || rowsOpen)
            fFileTextMaxi(gridOpen ? grid.fExac(stored) : gridUppe,
                          rowsOpen ? rows.fExac(stored) : rowsUppe, chars(), row, place, column);
        return;
    }
    if (wide) fFileTextWide(place);
    if (!gridOpen && disp <= iMaxiDisp[8]) return;
    const bool gridCols = gridOpen && column >= 3 && column <= 6; // other columns keep no widest
    if (vMeasOpen.capacity() < kMeasOpen) vMeasOpen.reserve(kMeasOpen); // kept from then on
    vMeasOpen.push_back({stored, gridCols ? gridUppe : -1, disp > iMaxiDisp[8] ? disp : -1, chars(),
                         row, place, column});
    if (vMeasOpen.size() >= kMeasOpen) fFileTextMeasOpen();
}
