/*
 * Converts font weights between the 0-99 scale and Qt's by straight lines between paired table
 * entries, with setter and getter wrapping the two directions.
 */
#include "app/PELun_fontWeig.h"

#include <QtGlobal>

namespace {
// Matching named weights of the two scales; values between them are interpolated.
const int kLegacy[] = {0, 12, 25, 50, 57, 63, 75, 81, 87, 99};
const int kQt[] = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
const int kPoints = 10;

// Both tables must rise strictly, and values outside them take the end entry. Half the span rounds
// to nearest: 60 gives 500 + (3 * 100 + 3) / 6 = 550, and 550 gives 60 again.
int interpolate(int value, const int* from, const int* to) {
    if (value <= from[0]) return to[0];
    for (int i = 1; i < kPoints; ++i) {
        if (value <= from[i]) {
            const int span = from[i] - from[i - 1];
            return to[i - 1] + ((value - from[i - 1]) * (to[i] - to[i - 1]) + span / 2) / span;
        }
    }
    return to[kPoints - 1];
}
} // namespace

int fFontWeigToQt(int legacy) {
    return interpolate(legacy, kLegacy, kQt);
}

int fFontWeigFromQt(int qtWeight) {
    return interpolate(qtWeight, kQt, kLegacy);
}

void fFontWeigSet(QFont& font, int legacy) {
    font.setWeight(static_cast<QFont::Weight>(qBound(1, fFontWeigToQt(legacy), 1000)));
}

int fFontWeigGet(const QFont& font) {
    return fFontWeigFromQt(font.weight());
}
