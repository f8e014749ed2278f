/*
 * Builds a table of which font families have which characters from fontconfig's lists, and answers
 * questions from it. fOf makes the one shared object on first use through fRead, which gives each
 * family an index; fName finds that index, fOnly returns it, and fFirs takes it to ask fontconfig
 * for the family's matching face. Built without PELUN_FONTCONFIG, fOf returns nullptr and the
 * other methods give fixed answers.
 */
#include "files/PELun_textCove.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

#ifdef PELUN_FONTCONFIG
#include <fontconfig/fontconfig.h>

struct textCove::firs {
    FcPattern* match = nullptr;
    FcCharSet* chars = nullptr; // owned by `match`
    ~firs() {
        if (match) FcPatternDestroy(match);
    }
};

// Defined here because the unique_ptr members need the complete firs to destroy it.
textCove::~textCove() = default;

textCove* textCove::fOf() {
    static std::unique_ptr<textCove> made;
    // Tells a failed reading from one not yet tried: after a failure nullptr is returned from then
    // on, without listing the fonts again.
    static bool read = false;
    if (!read) {
        read = true;
        made.reset(new textCove);
        // fRead can fail with its tables partly filled, so the object is dropped.
        if (!made->fRead()) made.reset();
    }
    return made.get();
}

bool textCove::fRead() {
    FcPattern* every = FcPatternCreate();
    FcObjectSet* want = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, static_cast<char*>(nullptr));
    FcFontSet* fonts = every && want ? FcFontList(nullptr, every, want) : nullptr;
    if (want) FcObjectSetDestroy(want);
    if (every) FcPatternDestroy(every);
    if (!fonts) return false;

    // Every family name, at any place of a face's names, for the check against Qt's own;
    // a face's first name is its family among Qt's fallback fonts.
    std::vector<QString> known;
    for (int f = 0; f < fonts->nfont; ++f) {
        FcPattern* face = fonts->fonts[f];
        FcChar8* text = nullptr;
        for (int k = 0; FcPatternGetString(face, FC_FAMILY, k, &text) == FcResultMatch; ++k)
            known.push_back(QString::fromUtf8(reinterpret_cast<const char*>(text)).toCaseFolded());
        FcCharSet* chars = nullptr;
        // A face without a first name or a character set still has its names in the list for the
        // check below, but adds no coverage.
        if (FcPatternGetString(face, FC_FAMILY, 0, &text) != FcResultMatch ||
            FcPatternGetCharSet(face, FC_CHARSET, 0, &chars) != FcResultMatch)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(text));
        int index = fName(name);
        if (index < 0) {
            index = int(vName.size());
            vName.push_back(name);
            const QString fold = name.toCaseFolded();
            const auto at = std::lower_bound(vFold.begin(), vFold.end(), fold);
            // Goes before the insertion into vFold, which makes the iterator invalid. Both lists
            // stay in step: with alpha and gamma at 0 and 1, a new beta gets index 2, and
            // vFoldName becomes 0, 2, 1.
            vFoldName.insert(vFoldName.begin() + (at - vFold.begin()), index);
            vFold.insert(at, fold);
        }
        FcChar32 bits[FC_CHARSET_MAP_SIZE];
        FcChar32 next = 0;
        for (FcChar32 base = FcCharSetFirstPage(chars, bits, &next);
             base != FC_CHARSET_DONE && base < 0x10000;
             base = FcCharSetNextPage(chars, bits, &next)) {
            // The base is the page's first character: 0x4E00 is page 0x4E and goes to list 0x20,
            // as the lists start at page 0x2E.
            if (base >> 8 < kPageFirs) continue;
            std::vector<page>& list = vPage[(base >> 8) - kPageFirs];
            // The faces of one family are one: their characters together.
            auto same = std::find_if(list.begin(), list.end(),
                                     [index](const page& each) { return each.name == index; });
            // The empty braces zero the bits, which the loop below only adds to.
            if (same == list.end()) same = list.insert(list.end(), page{index, {}});
            for (int k = 0; k < FC_CHARSET_MAP_SIZE; ++k)
                same->bits[k] |= bits[k];
        }
    }
    FcFontSetDestroy(fonts);
    // One empty slot per family, so that fFirs can index it by the family's number.
    vFirs.resize(vName.size());

    // Qt's families come from the same list, with the three generic names it adds, which
    // fontconfig resolves: one that it does not hold is of another source, whose fallback
    // this cannot foretell. Qt tells apart families of one name by their foundry in
    // brackets.
    for (const char* generic : {"serif", "sans serif", "monospace"})
        known.push_back(QString::fromLatin1(generic));
    std::sort(known.begin(), known.end());
    for (QString family : QFontDatabase::families()) {
        // A family listed as Name [Foundry] is looked up as Name.
        const qsizetype bracket = family.indexOf(QLatin1String(" ["));
        if (bracket > 0 && family.endsWith(QLatin1Char(']'))) family.truncate(bracket);
        // One unknown family gives up the whole table, since a fallback font from elsewhere could
        // draw any character.
        if (!std::binary_search(known.begin(), known.end(), family.toCaseFolded())) return false;
    }
    return !vName.empty();
}

int textCove::fName(const QString& family) const {
    const QString fold = family.toCaseFolded();
    const auto at = std::lower_bound(vFold.begin(), vFold.end(), fold);
    return at != vFold.end() && *at == fold ? vFoldName[at - vFold.begin()] : -1;
}

// For U+4E2D the page is 0x4E and the low byte 0x2D, or 45: word 1, bit 13. The search ends at the
// second family that has the character.
int textCove::fOnly(char16_t c) const {
    if (c >> 8 < kPageFirs) return kMany;
    int only = kNone;
    for (const page& each : vPage[(c >> 8) - kPageFirs]) {
        if (!(each.bits[(c & 0xFF) >> 5] >> (c & 31) & 1)) continue;
        if (only >= 0) return kMany;
        only = each.name;
    }
    return only;
}

bool textCove::fFirs(int name, char16_t c) {
    if (name < 0 || size_t(name) >= vName.size()) return false;
    std::unique_ptr<firs>& made = vFirs[name];
    // Made once per family. A match that failed is kept too, with chars null, and answers false
    // without another request.
    if (!made) {
        // As Qt asks it: the family alone, completed as fontconfig completes a request.
        made = std::make_unique<firs>();
        FcPattern* want = FcPatternCreate();
        if (want) {
            const QByteArray family = vName[name].toUtf8();
            FcPatternAddString(want, FC_FAMILY,
                               reinterpret_cast<const FcChar8*>(family.constData()));
            // fontconfig expects both substitutions on a pattern before it is matched.
            FcConfigSubstitute(nullptr, want, FcMatchPattern);
            FcDefaultSubstitute(want);
            FcResult result = FcResultMatch;
            made->match = FcFontMatch(nullptr, want, &result);
            FcPatternDestroy(want);
            if (made->match &&
                FcPatternGetCharSet(made->match, FC_CHARSET, 0, &made->chars) != FcResultMatch)
                made->chars = nullptr;
        }
    }
    // The match is the closest face fontconfig has, which need not be of the family asked for; the
    // answer is about that face.
    return made->chars && FcCharSetHasChar(made->chars, c);
}

#else

// Empty, but it has to be complete for the destructor below.
struct textCove::firs {};

textCove::~textCove() = default;

textCove* textCove::fOf() {
    return nullptr;
}

bool textCove::fRead() {
    return false;
}

int textCove::fName(const QString&) const {
    return -1;
}

// With this answer no character is put down to a single family.
int textCove::fOnly(char16_t) const {
    return kMany;
}

bool textCove::fFirs(int, char16_t) {
    return false;
}

#endif
