// The file-information window's value texts that need no window.
#ifndef PELUN_FILEINFO_H
#define PELUN_FILEINFO_H

#include <QString>

// A widest-lines entry: grid row, text line (grid column - 2), display width in pixels,
// length in characters.
QString fFileInfoEntr(int row, int column, int disp, int chars);

// The grid cell a clicked entry names: its first word is the row, its third word the
// column (0 when it is not a number). False when the first word is not a number.
bool fFileInfoCell(const QString& text, int& row, int& column);

#endif
