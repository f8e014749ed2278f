#include "grid/PELun_gridMatc.h"

#include <QChar>
#include <QString>

#include <vector>

namespace {
// The lower case of every unit of the basic plane, which lowers to a unit of the same
// plane; a unit that does not lower to one unit of its own (half of a surrogate pair, and
// U+0130, which lowers to two characters) reads as a surrogate.
const char16_t* fMatcTabl() {
    static const std::vector<char16_t> tabl = []() {
        std::vector<char16_t> made(0x10000);
        for (char32_t unit = 0; unit < 0x10000; ++unit)
            made[unit] = char16_t(QChar::toLower(unit));
        made[0x130] = 0xd800;
        return made;
    }();
    return tabl.data();
}

bool fMatcOdd(char16_t lower) {
    return lower >= 0xd800 && lower <= 0xdfff;
}
} // namespace

bool fGridMatc(QStringView text, QStringView needle) {
    const qsizetype size = needle.size();
    if (size == 0) return true;
    const char16_t* lowe = fMatcTabl();
    const char16_t* unit = text.utf16();
    const char16_t* want = needle.utf16();
    const qsizetype last = text.size() - size; // the last place a hit can start at
    // Unit by unit while each lowers to one; an odd one sends the text through the
    // lower-casing itself, also where it stands after the last place a hit could start.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t first = lowe[unit[at]];
        if (fMatcOdd(first)) return text.toString().toLower().contains(needle);
        if (first != want[0] || at > last) continue;
        qsizetype k = 1;
        for (; k < size; ++k) {
            const char16_t next = lowe[unit[at + k]];
            if (fMatcOdd(next)) return text.toString().toLower().contains(needle);
            if (next != want[k]) break;
        }
        if (k == size) return true;
    }
    return false;
}
