#include "files/PELun_textFall.h"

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
    // size, hinting and spacing set apart.
    QFont twin = font;
    twin.setPixelSize(32);
    twin.setHintingPreference(QFont::PreferNoHinting);
    twin.setLetterSpacing(QFont::PercentageSpacing, 100);
    twin.setWordSpacing(0);
    twin.setCapitalization(QFont::MixedCase);
    twin.setUnderline(false);
    twin.setOverline(false);
    twin.setStrikeOut(false);
    twin.setKerning(true);
    static std::vector<std::unique_ptr<textFall>> made;
    for (const std::unique_ptr<textFall>& fall : made)
        if (fall->oTwin == twin) return *fall;
    made.push_back(std::make_unique<textFall>(twin));
    return *made.back();
}

textFall::textFall(const QFont& twin) : oTwin(twin) {}

QString textFall::fKey(const QRawFont& raw) {
    return raw.familyName() + QLatin1Char('\n') + raw.styleName();
}

bool textFall::fPlai(const QRawFont& raw) {
    bool plai = raw.isValid();
    for (const char* tabl : {"kern", "kerx", "morx", "mort", "trak"})
        plai = plai && raw.fontTable(tabl).isEmpty();
    return plai && fFallTablPlai(raw.fontTable("GSUB")) && fFallTablPlai(raw.fontTable("GPOS"));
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
    vFont.push_back(std::move(made));
    return uint8_t(vFont.size() - 1);
}

const textFall::cell& textFall::fCell(char16_t c) const {
    static const cell none;
    const cell* block = vCell[c >> 8].get();
    return block ? block[c & 0xFF] : none;
}

void textFall::fLear(const std::vector<char16_t>& chars) {
    // One shaping for the characters of each script, each character once.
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
        QTextLayout layout(text, oTwin);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // The glyphs each font drew, sorted, and the fonts that drew a missing glyph.
        struct runs {
            uint8_t font;
            QList<quint32> glyphs;
        };
        std::vector<runs> seen;
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const uint8_t font = fFontIndex(run.rawFont());
            auto at = std::find_if(seen.begin(), seen.end(),
                                   [font](const runs& each) { return each.font == font; });
            if (at == seen.end()) at = seen.insert(seen.end(), {font, {}});
            at->glyphs += run.glyphIndexes();
            glyphs += run.glyphIndexes().size();
        }
        int missing = 0;
        uint8_t missingFont = kOpen;
        for (runs& each : seen) {
            std::sort(each.glyphs.begin(), each.glyphs.end());
            if (!each.glyphs.isEmpty() && each.glyphs.first() == 0) {
                ++missing;
                missingFont = each.font;
            }
        }
        for (const QChar q : text) {
            const char16_t c = q.unicode();
            std::unique_ptr<cell[]>& block = vCell[c >> 8];
            if (!block) block = std::make_unique<cell[]>(256);
            cell& know = block[c & 0xFF];
            know.font = kOpen;
            // The font that has it and drew its glyph. The script's fonts are tried in a
            // fixed order, and the first that has it draws it: where two drawn ones have
            // it, which came first is not known.
            int found = 0;
            quint32 glyph = 0;
            for (const runs& run : seen) {
                if (run.font >= kOpen) continue;
                quint32 each = 0;
                int one = 1;
                if (!vFont[run.font].raw.glyphIndexesForChars(&q, 1, &each, &one) || each == 0)
                    continue;
                if (!std::binary_search(run.glyphs.begin(), run.glyphs.end(), each)) continue;
                ++found;
                know.font = run.font;
                glyph = each;
            }
            // In none of them: the missing glyph of the one run that holds it, when each
            // character came out as one glyph.
            if (found == 0 && missing == 1 && glyphs == text.size() && missingFont < kOpen) {
                found = 1;
                know.font = missingFont;
                glyph = 0;
            }
            if (found != 1 || glyph > 0xFFFF || !vFont[know.font].unit) {
                know.font = kOpen;
                continue;
            }
            const std::vector<uint16_t>& unit = vFont[know.font].vUnit;
            know.glyph = uint16_t(glyph);
            know.unit = unit[std::min<size_t>(glyph, unit.size() - 1)];
        }
    }
}
