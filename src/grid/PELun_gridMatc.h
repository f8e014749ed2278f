// The test of the grid's find: whether a cell's text holds the search text, letters
// compared in lower case.
//   fGridMatc(text, needle)  true when text.toLower() contains `needle`, a text already
//                            lower-cased, as a plain substring; the same answer without
//                            making the lower-cased copy of every cell. Lower-casing is
//                            not case folding: "ς" and "σ" stay apart, and "İ" lowers to
//                            "i" with a combining dot
#ifndef PELUN_GRIDMATC_H
#define PELUN_GRIDMATC_H

#include <QStringView>

bool fGridMatc(QStringView text, QStringView needle);

#endif
