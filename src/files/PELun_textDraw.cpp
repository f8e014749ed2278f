#include "files/PELun_textDraw.h"
#include "display/PELun_rowsFont.h"
#include "display/PELun_rowsMark.h"
#include "files/PELun_textNorm.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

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
    for (const textPart& part : fTextPart(fRowsTextSeen(line)))
        widt += fFace(part.bold, part.ital).fExacReal(part.text);
    return textMeas::fExacRoun(widt);
}

textBoun textDraw::fBoun(const QString& line) {
    if (!line.contains(QLatin1Char('<'))) return fFace(false, false).fBoun(fTextTrim(line));
    int64_t uppe = 0, lowe = 0;
    for (const textPart& part : fTextPart(fRowsTextSeen(line))) {
        const textBoun each = fFace(part.bold, part.ital).fBoun(part.text);
        uppe = each.uppe < 0 || uppe < 0 ? -1 : uppe + each.uppe;
        lowe = each.lowe < 0 || lowe < 0 ? -1 : lowe + each.lowe;
    }
    // A sum past what fExac gives is no bound.
    return {uppe > INT_MAX / 2 ? -1 : int(uppe), int(std::min<int64_t>(lowe, INT_MAX / 2))};
}

bool textDraw::fNote(const QString& line) {
    if (!line.contains(QLatin1Char('<'))) return fFace(false, false).fNote(line);
    bool note = false;
    for (const textPart& part : fTextPart(fRowsTextSeen(line)))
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
