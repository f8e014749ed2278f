#include "files/PELun_textDraw.h"
#include "display/PELun_rowsFont.h"
#include "display/PELun_rowsMark.h"
#include "files/PELun_textNorm.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <utility>

namespace {
// A line's pieces as the display draws them. Where each "<" opens or closes a bold, italic or
// underline tag, the line is drawn as it stands: its tags need no reading as the display's.
QList<textPart> fDrawPart(const QString& line) {
    static const QLatin1String plain[] = {QLatin1String("<b>"), QLatin1String("</b>"),
                                          QLatin1String("<i>"), QLatin1String("</i>"),
                                          QLatin1String("<u>"), QLatin1String("</u>")};
    for (qsizetype at = line.indexOf(QLatin1Char('<')); at >= 0;
         at = line.indexOf(QLatin1Char('<'), at + 1)) {
        const QStringView rest = QStringView(line).mid(at);
        if (std::none_of(std::begin(plain), std::end(plain),
                         [rest](QLatin1String tag) { return rest.startsWith(tag); }))
            return fTextPart(fRowsTextSeen(line));
    }
    return fTextPart(line);
}
} // namespace

textWidt::textWidt(const QFont& font) : oFont(font), oMetr(font) {}

double textWidt::fReal(const QString& text) {
    if (text.size() > kPiec) {
        // The metrics end a text at its first U+009C (their separator of length variants).
        const qsizetype stop = text.indexOf(QChar(0x9C));
        const QStringView whole = QStringView(text).left(stop < 0 ? text.size() : stop);
        return whole.size() <= kLong ? fPiec(whole)
                                     : fPiec(whole.left(kLong)) * double(whole.size()) / kLong;
    }
    const auto kept = aKept.constFind(text);
    if (kept != aKept.cend()) return *kept;
    const double widt = oMetr.horizontalAdvance(text);
    if (aKept.size() >= kKept || iKeptChar + text.size() > kKeptChar) {
        aKept.clear();
        iKeptChar = 0;
    }
    aKept.insert(text, widt);
    iKeptChar += text.size();
    return widt;
}

int textWidt::fRoun(double widt) {
    // As the metrics round: half a pixel up.
    return int(std::min(std::floor(widt + 0.5), double(INT_MAX / 2)));
}

// Shaping is local: the pieces' widths and the kerning across each cut add up to the whole.
// A cut after a space keeps words whole.
double textWidt::fPiec(QStringView whole) const {
    double widt = 0.0;
    qsizetype from = 0;
    while (from < whole.size()) {
        qsizetype to = qMin(whole.size(), from + kPiec);
        if (to < whole.size()) {
            // Only the piece's second half is searched: a text without spaces is read once.
            const qsizetype half = from + kPiec / 2 + 1;
            const qsizetype space = whole.sliced(half, to - half).lastIndexOf(QLatin1Char(' '));
            if (space >= 0) to = half + space + 1;
            if (whole.at(to - 1).isHighSurrogate()) --to;
        }
        widt += oMetr.horizontalAdvance(whole.mid(from, to - from).toString());
        if (to < whole.size()) {
            const QString pair = whole.mid(to - 1, 2).toString();
            widt += oMetr.horizontalAdvance(pair) - oMetr.horizontalAdvance(pair.left(1)) -
                    oMetr.horizontalAdvance(pair.mid(1));
        }
        from = to;
    }
    return widt;
}

textDraw::textDraw(const QFont& font) : oFont(font) {}

textWidt& textDraw::fFace(bool bold, bool ital) {
    std::unique_ptr<textWidt>& face = vFace[(bold ? 1 : 0) + (ital ? 2 : 0)];
    if (!face) face = std::make_unique<textWidt>(fRowsTextFont(oFont, bold, ital));
    return *face;
}

int textDraw::fExac(const QString& line) {
    // Drawn as its plain words, without the blanks at its ends, which take no room.
    if (line.size() > iRowsTextMost)
        return fFace(false, false).fWidt(fTextTrim(fRowsTextWord(line)));
    // Most lines hold no tag: the whole line in the line's own face.
    if (!line.contains(QLatin1Char('<'))) return fFace(false, false).fWidt(fTextTrim(line));
    double widt = 0.0;
    for (const textPart& part : fDrawPart(line))
        widt += fFace(part.bold, part.ital).fReal(part.text);
    return textWidt::fRoun(widt);
}

textDraw& fTextDrawKept(const QFont& font) {
    static std::unique_ptr<textDraw> kept[2];
    if (kept[1] && kept[1]->fFont() == font) std::swap(kept[0], kept[1]);
    if (!kept[0] || kept[0]->fFont() != font) {
        kept[1] = std::move(kept[0]);
        kept[0] = std::make_unique<textDraw>(font);
    }
    return *kept[0];
}

textWidt& fTextWidtKept(const QFont& font) {
    static std::unique_ptr<textWidt> kept;
    if (!kept || kept->fFont() != font) kept = std::make_unique<textWidt>(font);
    return *kept;
}
