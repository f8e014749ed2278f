#include "files/PELun_textFall.h"
#include "files/PELun_textCove.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace {
// Features of a glyph substitution or positioning table that shaping leaves off in
// horizontal text unless asked for: vertical forms and the East Asian width and variant
// forms.
bool fFallTablPlai(const QByteArray& tabl) {
    if (tabl.isEmpty()) return true;
    const auto* p = reinterpret_cast<const uchar*>(tabl.constData());
    const qsizetype n = tabl.size();
    const auto word = [p, n](qsizetype at) { return at + 2 <= n ? p[at] << 8 | p[at + 1] : -1; };
    const int list = word(6);
    const int count = list < 0 ? -1 : word(list);
    if (count < 0) return false;
    static const QList<QByteArray> kept = {
        "vert", "vrt2", "vrtr", "vkna", "vkrn", "vpal", "vhal", "valt", "vchw", "halt", "palt",
        "pwid", "fwid", "hwid", "twid", "qwid", "pkna", "hkna", "ruby", "smpl", "trad", "tnam",
        "jp78", "jp83", "jp90", "jp04", "nlck", "hojo", "expt", "aalt", "salt", "chws"};
    for (int k = 0; k < count; ++k) {
        const qsizetype at = list + 2 + 6 * qsizetype(k);
        if (at + 6 > n) return false;
        if (!kept.contains(QByteArray(reinterpret_cast<const char*>(p + at), 4))) return false;
    }
    return true;
}

// The advance widths of a font's glyphs in its units, from its horizontal metrics; empty
// where they cannot be read.
std::vector<uint16_t> fFallUnit(const QRawFont& raw) {
    const QByteArray head = raw.fontTable("hhea");
    const QByteArray tabl = raw.fontTable("hmtx");
    if (head.size() < 36) return {};
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const int count = h[34] << 8 | h[35];
    if (count == 0 || tabl.size() < 4 * qsizetype(count)) return {};
    const auto* m = reinterpret_cast<const uchar*>(tabl.constData());
    std::vector<uint16_t> unit(count);
    for (int g = 0; g < count; ++g)
        unit[g] = uint16_t(m[4 * g] << 8 | m[4 * g + 1]);
    return unit;
}
} // namespace

textFall& textFall::fOf(const QFont& font) {
    // Which font draws a character depends on the family, the style and the script alone:
    // size, hinting and spacing set apart. The learner shapes in the size and hinting of the
    // first font that asks, whose fonts are open already: no fonts of their own to open.
    QFont real = font;
    real.setLetterSpacing(QFont::PercentageSpacing, 100);
    real.setWordSpacing(0);
    real.setCapitalization(QFont::MixedCase);
    real.setUnderline(false);
    real.setOverline(false);
    real.setStrikeOut(false);
    real.setKerning(true);
    QFont twin = real;
    twin.setPixelSize(32);
    twin.setHintingPreference(QFont::PreferNoHinting);
    static std::vector<std::unique_ptr<textFall>> made;
    for (const std::unique_ptr<textFall>& fall : made)
        if (fall->oTwin == twin) return *fall;
    made.push_back(std::make_unique<textFall>(twin, real));
    return *made.back();
}

textFall::textFall(const QFont& twin, const QFont& real) : oTwin(twin), oReal(real) {
    // With one family asked for, the fallback fonts follow it, each tried where fontconfig
    // says it has the character.
    if (twin.families().size() <= 1) pCove = textCove::fOf();
    if (pCove) {
        oPrim = QRawFont::fromFont(real);
        sPrim = fKey(oPrim);
        vPrimCove = fCove(oPrim.fontTable("cmap"));
    }
}

QString textFall::fKey(const QRawFont& raw) {
    return raw.familyName() + QLatin1Char('\n') + raw.styleName();
}

bool textFall::fPlai(const QRawFont& raw) {
    bool plai = raw.isValid();
    for (const char* tabl : {"kern", "kerx", "morx", "mort", "trak"})
        plai = plai && raw.fontTable(tabl).isEmpty();
    return plai && fFallTablPlai(raw.fontTable("GSUB")) && fFallTablPlai(raw.fontTable("GPOS"));
}

std::vector<uint64_t> textFall::fCove(const QByteArray& cmap) {
    const auto* p = reinterpret_cast<const uchar*>(cmap.constData());
    const qint64 n = cmap.size();
    // Big-endian words, -1 past the end.
    const auto u16 = [p, n](qint64 at) -> qint64 {
        return at >= 0 && at + 2 <= n ? qint64(p[at]) << 8 | p[at + 1] : -1;
    };
    const auto u32 = [p, n](qint64 at) -> qint64 {
        return at >= 0 && at + 4 <= n ? qint64(p[at]) << 24 | qint64(p[at + 1]) << 16 |
                                            qint64(p[at + 2]) << 8 | p[at + 3]
                                      : -1;
    };
    std::vector<uint64_t> cove(0x10000 / 64);
    // A range, a word of 64 at a time where it covers one.
    const auto mark = [&cove](qint64 from, qint64 to) {
        to = std::min<qint64>(to, 0xFFFF);
        for (qint64 c = std::max<qint64>(from, 0); c <= to;) {
            if ((c & 63) == 0 && c + 63 <= to) {
                cove[size_t(c >> 6)] = ~uint64_t(0);
                c += 64;
            } else {
                cove[size_t(c >> 6)] |= uint64_t(1) << (c & 63);
                ++c;
            }
        }
    };
    const qint64 tables = u16(2);
    if (u16(0) != 0 || tables <= 0) return {};
    for (qint64 k = 0; k < tables; ++k) {
        const qint64 record = 4 + 8 * k;
        const qint64 platform = u16(record), encoding = u16(record + 2), at = u32(record + 4);
        if (platform < 0 || encoding < 0 || at < 0) return {};
        if (platform == 3 && encoding == 0) return {}; // a symbol font's
        switch (u16(at)) {
        case 0: // a byte each
            mark(0, 255);
            break;
        case 4: { // segments
            const qint64 segs = u16(at + 6) / 2;
            if (segs <= 0) return {};
            for (qint64 s = 0; s < segs; ++s) {
                const qint64 end = u16(at + 14 + 2 * s), start = u16(at + 16 + 2 * (segs + s));
                if (end < 0 || start < 0) return {};
                mark(start, end);
            }
            break;
        }
        case 6: { // a range
            const qint64 first = u16(at + 6), count = u16(at + 8);
            if (first < 0 || count < 0) return {};
            mark(first, first + count - 1);
            break;
        }
        case 12:
        case 13: { // groups of characters
            const qint64 groups = u32(at + 12);
            if (groups < 0) return {};
            for (qint64 g = 0; g < groups; ++g) {
                const qint64 start = u32(at + 16 + 12 * g), end = u32(at + 20 + 12 * g);
                if (start < 0 || end < 0) return {};
                mark(start, end);
            }
            break;
        }
        case 14: // variation sequences, looked up with their base characters alone
            break;
        default:
            return {};
        }
    }
    mark(0x09, 0x09);
    mark(0xA0, 0xA0);
    return cove;
}

uint8_t textFall::fFontIndex(const QRawFont& raw) {
    const QString key = fKey(raw);
    for (size_t k = 0; k < vFont.size(); ++k)
        if (vFont[k].key == key) return uint8_t(k);
    if (vFont.size() >= kOpen) return kOpen;
    font made;
    made.raw = raw;
    made.key = key;
    made.plai = fPlai(raw);
    made.vUnit = fFallUnit(raw);
    made.unit = !made.vUnit.empty() && raw.fontTable("fvar").isEmpty();
    made.cove = fCove(raw.fontTable("cmap"));
    vFont.push_back(std::move(made));
    return uint8_t(vFont.size() - 1);
}

const textFall::cell& textFall::fCell(char16_t c) const {
    static const cell none;
    const cell* block = vCell[c >> 8].get();
    return block ? block[c & 0xFF] : none;
}

namespace {
quint32 fFallGlyp(const QRawFont& raw, const std::vector<uint64_t>& cove, char16_t c) {
    if (!cove.empty() && !(cove[c >> 6] >> (c & 63) & 1)) return 0;
    const QChar q(c);
    quint32 glyph = 0;
    int one = 1;
    return raw.isValid() && raw.glyphIndexesForChars(&q, 1, &glyph, &one) ? glyph : 0;
}
} // namespace

quint32 textFall::fGlyp(uint8_t index, char16_t c) const {
    return fFallGlyp(vFont[index].raw, vFont[index].cove, c);
}

quint32 textFall::fGlypPrim(char16_t c) const {
    return fFallGlyp(oPrim, vPrimCove, c);
}

// Whether shaping may draw `c`, which font `index` lacks, from the characters it stands for.
bool textFall::fPart(uint8_t index, char16_t c) {
    font& made = vFont[index];
    if (c >= 0xAC00 && c <= 0xD7A3) {
        // A syllable stands for two or three of a few dozen jamo, which have no parts.
        const int s = c - 0xAC00;
        const char16_t parts[3] = {char16_t(0x1100 + s / 588), char16_t(0x1161 + s % 588 / 28),
                                   char16_t(0x11A7 + s % 28)};
        for (int k = 0; k < (s % 28 ? 3 : 2); ++k) {
            int8_t& has = made.jamo[parts[k] - 0x1100];
            if (has == 0) has = fGlyp(index, parts[k]) != 0 ? 1 : -1;
            if (has > 0) return true;
        }
        return false;
    }
    if (QChar::decompositionTag(c) != QChar::Canonical) return false;
    for (const QChar part : QChar::decomposition(c))
        if (fGlyp(index, part.unicode()) != 0 ||
            QChar::decompositionTag(part.unicode()) != QChar::NoDecomposition)
            return true;
    return false;
}

void textFall::fLear(const std::vector<char16_t>& chars) {
    // The characters of each script, each character once.
    std::vector<std::pair<QChar::Script, QString>> scripts;
    for (const char16_t c : chars) {
        if (fCell(c).font != kNone) continue;
        const QChar::Script script = QChar::script(c);
        auto at = std::find_if(scripts.begin(), scripts.end(),
                               [script](const auto& each) { return each.first == script; });
        if (at == scripts.end()) at = scripts.insert(scripts.end(), {script, QString()});
        at->second += QChar(c);
    }
    for (const auto& [script, text] : scripts) {
        // First one character of each family that alone has some of them and was not seen
        // drawing the script yet, and one that no family has: then the others need no
        // shaping.
        QString firs;
        std::vector<int> names;
        for (const QChar q : text) {
            const int name = pCove ? pCove->fOnly(q.unicode()) : textCove::kMany;
            if (name == textCove::kMany ||
                std::find(names.begin(), names.end(), name) != names.end())
                continue;
            names.push_back(name);
            if (!fSeen(script, name)) firs += q;
        }
        if (!firs.isEmpty()) fShap(script, firs);
        QString rest;
        for (const QChar q : text) {
            const char16_t c = q.unicode();
            if (fCell(c).font != kNone) continue;
            const auto [font, glyph] = fGues(script, c);
            if (font < kOpen)
                fCellSet(c, font, glyph);
            else
                rest += q;
        }
        if (!rest.isEmpty()) fShap(script, rest);
    }
}

const textFall::seen* textFall::fSeen(QChar::Script script, int name) const {
    for (const seen& each : vSeen)
        if (each.script == script && each.name == name) return &each;
    return nullptr;
}

// Qt's fallback draws a character with the first of its fonts that has it: the font itself,
// then each fallback font, tried where it is open already or fontconfig says its face has
// the character. Where one family alone has it, and that family was seen drawing the script
// with a font that has it, no other font can come first. Where none has it, and no font
// open has it, it is drawn as the missing glyph seen for another such character.
std::pair<uint8_t, quint32> textFall::fGues(QChar::Script script, char16_t c) {
    const std::pair<uint8_t, quint32> open{kOpen, 0};
    const int name = pCove ? pCove->fOnly(c) : textCove::kMany;
    if (name == textCove::kMany) return open;
    const seen* drew = fSeen(script, name);
    if (!drew) return open;
    const uint8_t font = drew->font;
    const quint32 glyph = fGlyp(font, c);
    if (name == textCove::kNone ? glyph != 0 || fPart(font, c) : glyph == 0) return open;
    // Any other font open, the font itself among them, that has it may come first.
    const bool prim = vFont[font].key == sPrim;
    if (!prim && fGlypPrim(c) != 0) return open;
    for (size_t k = 0; k < vFont.size(); ++k)
        if (k != font && fGlyp(uint8_t(k), c) != 0) return open;
    // A fallback font dropped from Qt's cache is asked anew.
    if (!prim && name != textCove::kNone && !pCove->fFirs(name, c)) return open;
    return {font, glyph};
}

void textFall::fCellSet(char16_t c, uint8_t font, quint32 glyph) {
    std::unique_ptr<cell[]>& block = vCell[c >> 8];
    if (!block) block = std::make_unique<cell[]>(256);
    cell& know = block[c & 0xFF];
    if (font >= kOpen || glyph > 0xFFFF || !vFont[font].unit) {
        know.font = kOpen;
        return;
    }
    const std::vector<uint16_t>& unit = vFont[font].vUnit;
    know.font = font;
    know.glyph = uint16_t(glyph);
    know.unit = unit[std::min<size_t>(glyph, unit.size() - 1)];
}

void textFall::fShap(QChar::Script script, const QString& text) {
    QTextLayout layout(text, oReal);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // The glyphs each font drew, sorted, and the fonts that drew a missing glyph.
    struct runs {
        uint8_t font;
        QList<quint32> glyphs;
    };
    std::vector<runs> drew;
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const uint8_t font = fFontIndex(run.rawFont());
        auto at = std::find_if(drew.begin(), drew.end(),
                               [font](const runs& each) { return each.font == font; });
        if (at == drew.end()) at = drew.insert(drew.end(), {font, {}});
        at->glyphs += run.glyphIndexes();
        glyphs += run.glyphIndexes().size();
    }
    int missing = 0;
    uint8_t missingFont = kOpen;
    for (runs& each : drew) {
        std::sort(each.glyphs.begin(), each.glyphs.end());
        if (!each.glyphs.isEmpty() && each.glyphs.first() == 0) {
            ++missing;
            missingFont = each.font;
        }
    }
    // The families seen drawing the script, and the font whose missing glyph stands for a
    // character that no family has (textCove::kNone). A font that fontconfig does not list,
    // or a family seen in two fonts, leaves every character to shaping from now on.
    for (const runs& run : drew) {
        if (!pCove) break;
        const int name = run.font < kOpen ? pCove->fName(vFont[run.font].raw.familyName()) : -1;
        const seen* known = fSeen(script, name);
        if (name < 0 || (known && known->font != run.font))
            pCove = nullptr;
        else if (!known)
            vSeen.push_back({script, name, run.font});
    }
    for (const QChar q : text) {
        const char16_t c = q.unicode();
        // The font that has it and drew its glyph. The script's fonts are tried in a
        // fixed order, and the first that has it draws it: where two drawn ones have
        // it, which came first is not known.
        int found = 0;
        quint32 glyph = 0;
        uint8_t font = kOpen;
        for (const runs& run : drew) {
            if (run.font >= kOpen) continue;
            const quint32 each = fGlyp(run.font, c);
            if (each == 0 || !std::binary_search(run.glyphs.begin(), run.glyphs.end(), each))
                continue;
            ++found;
            font = run.font;
            glyph = each;
        }
        // In none of them: the missing glyph of the one run that holds it, when each
        // character came out as one glyph.
        if (found == 0 && missing == 1 && glyphs == text.size() && missingFont < kOpen &&
            !fPart(missingFont, c)) {
            found = 1;
            font = missingFont;
            glyph = 0;
        }
        if (found != 1) font = kOpen;
        if (pCove && found == 1 && glyph == 0 && pCove->fOnly(c) == textCove::kNone &&
            !fSeen(script, textCove::kNone))
            vSeen.push_back({script, textCove::kNone, font});
        // What is told without shaping must be what shaping shows.
        if (pCove && font < kOpen) {
            const auto gues = fGues(script, c);
            if (gues.first < kOpen && gues != std::pair<uint8_t, quint32>{font, glyph})
                pCove = nullptr;
        }
        fCellSet(c, font, glyph);
    }
}
