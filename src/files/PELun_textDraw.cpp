#include "files/PELun_textDraw.h"
#include "display/PELun_rowsFont.h"
#include "display/PELun_rowsMark.h"
#include "files/PELun_textNorm.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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

textDraw::textDraw(const QFont& font) : oFont(font) {}

textMeas& textDraw::fFace(bool bold, bool ital) {
    std::unique_ptr<textMeas>& face = vFace[(bold ? 1 : 0) + (ital ? 2 : 0)];
    if (!face) face = std::make_unique<textMeas>(fRowsTextFont(oFont, bold, ital));
    return *face;
}

int textDraw::fExac(const QString& line) {
    // Most lines hold no tag: the whole line in the line's own face.
    if (!line.contains(QLatin1Char('<'))) return fFace(false, false).fExac(fTextTrim(line));
    double widt = 0.0;
    for (const textPart& part : fDrawPart(line))
        widt += fFace(part.bold, part.ital).fExacReal(part.text);
    return textMeas::fExacRoun(widt);
}

textBoun textDraw::fBoun(const QString& line) {
    if (!line.contains(QLatin1Char('<'))) return fFace(false, false).fBoun(fTextTrim(line));
    int64_t uppe = 0, lowe = 0;
    for (const textPart& part : fDrawPart(line)) {
        const textBoun each = fFace(part.bold, part.ital).fBoun(part.text);
        uppe = each.uppe < 0 || uppe < 0 ? -1 : uppe + each.uppe;
        lowe = each.lowe < 0 || lowe < 0 ? -1 : lowe + each.lowe;
    }
    // A sum past what fExac gives is no bound.
    return {uppe > INT_MAX / 2 ? -1 : int(uppe), int(std::min<int64_t>(lowe, INT_MAX / 2))};
}

bool textDraw::fNote(const QString& line) {
    if (!line.contains(QLatin1Char('<'))) return fFace(false, false).fNote(line);
    // Markup that the display hides is noted as text: at most a few characters more are
    // learnt, and reading the line as the display does is left to the measures.
    bool note = false;
    for (const textPart& part : fTextPart(line))
        note = fFace(part.bold, part.ital).fNote(part.text) || note;
    return note;
}

void textDraw::fLear() {
    for (const std::unique_ptr<textMeas>& face : vFace)
        if (face) face->fLear();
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
