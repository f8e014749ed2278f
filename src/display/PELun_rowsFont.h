// The font the display draws a line's text in.
#ifndef PELUN_ROWSFONT_H
#define PELUN_ROWSFONT_H

#include <QFont>

// The font that the display draws a line of text in, given the line's font: its rich
// text sets the family, the point number as a pixel size, bold, italic and underline,
// and takes the rest from the document's default font; `bold` and `ital` for text
// inside the line's <b> and <i> tags. Widths measured in it are the widths on screen.
QFont fRowsTextFont(const QFont& font, bool bold = false, bool ital = false);

#endif
