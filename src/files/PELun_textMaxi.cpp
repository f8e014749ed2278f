#include "app/PELun_winMain.h"

bool winMain::fFileTextMaxi(int gridWidt, int dispWidt, int chars, int row, int place, int column) {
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
        return false;
    }

    const int disp = static_cast<int>(dispWidt * 1.05);
    const bool wide = disp > iWindWidtMaxi;
    if (wide) {
        sFileErro += QStringLiteral("|%1 - Line is too wide").arg(place);
        bFileProb = true;
    }

    const int col = column - 3;
    if (col >= 0 && col < 4 && gridWidt > iMaxiColsWidt[col]) iMaxiColsWidt[col] = gridWidt;

    for (int k = 0; k < 9; ++k) {
        if (iMaxiDisp[k] == disp) return wide;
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
            return wide;
        }
    }
    return wide;
}
