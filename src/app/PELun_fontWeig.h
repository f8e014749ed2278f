// Font weights are kept on the 0-99 scale in settings files and pickers
// (50 normal, 75 bold); Qt 6 fonts use 1-1000 (400 normal, 700 bold).
#ifndef PELUN_FONTWEIG_H
#define PELUN_FONTWEIG_H

#include <QFont>

int fFontWeigToQt(int legacy);
int fFontWeigFromQt(int qtWeight);
// Sets the weight of `font` from a 0-99 value.
void fFontWeigSet(QFont& font, int legacy);
// The weight of `font` on the 0-99 scale.
int fFontWeigGet(const QFont& font);

#endif
