#include "app/PELun_winMain.h"
#include "files/PELun_textMeas.h"

#include <cmath>

bool winMain::fFileTextMaxi(int gridWidt, int dispWidt, int chars, int row, int place, int column) {
    if (gridWidt < 0) {
        for (int& w : iMaxiColsWidt)
            w = 0;
        for (int k = 0; k < 9; ++k) {
            iMaxiDisp[k] = 0;
            iMaxiChar[k] = 0;
            iMaxiRows[k] = 0;
            iMaxiCols[k] = 0;
            iMaxiTitl[k] = 0;
        }
        return false;
    }

    const int disp = static_cast<int>(dispWidt * 1.05);
    const bool wide = disp > iWindWidtMaxi;
    if (wide) {
        sFileErro += QStringLiteral("|%1 - Line is too wide").arg(place);
        bFileProb = true;
    }

    const int col = column - 3;
    if (col >= 0 && col < 4 && gridWidt > iMaxiColsWidt[col]) iMaxiColsWidt[col] = gridWidt;

    for (int k = 0; k < 9; ++k) {
        if (iMaxiDisp[k] == disp) return wide;
        if (iMaxiDisp[k] < disp) {
            for (int j = 8; j > k; --j) {
                iMaxiDisp[j] = iMaxiDisp[j - 1];
                iMaxiChar[j] = iMaxiChar[j - 1];
                iMaxiRows[j] = iMaxiRows[j - 1];
                iMaxiCols[j] = iMaxiCols[j - 1];
                iMaxiTitl[j] = iMaxiTitl[j - 1];
            }
            iMaxiDisp[k] = disp;
            iMaxiChar[k] = chars;
            iMaxiRows[k] = row;
            iMaxiCols[k] = column;
            iMaxiTitl[k] = place;
            return wide;
        }
    }
    return wide;
}

// ---- Widths ----

namespace {
// Characters whose width depends at most on their neighbours: printable Latin-1 and
// Latin Extended-A, without the soft hyphen, which shaping may hide.
bool fMeasKept(char16_t c) {
    return c >= 0x20 && c < 0x180 && !(c >= 0x7F && c <= 0xA0) && c != 0xAD;
}
} // namespace

textMeas::textMeas(const QFont& font)
    : oFont(font), oMetr(font), oMetrWhol(font), vAdva(kChar, kNone), vStep(kChar * kChar, kNone) {}

int32_t textMeas::fAdva(char16_t c) {
    int32_t& adva = vAdva[c];
    if (adva == kNone) adva = int32_t(std::lround(oMetr.horizontalAdvance(QString(QChar(c))) * 64));
    return adva;
}

int32_t textMeas::fStep(char16_t a, char16_t b) {
    int32_t& step = vStep[a * kChar + b];
    if (step == kNone) {
        const QChar pair[2] = {QChar(a), QChar(b)};
        step = int32_t(std::lround(oMetr.horizontalAdvance(QString(pair, 2)) * 64)) - fAdva(a);
    }
    return step;
}

int textMeas::fUppe(const QString& text) {
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    const int32_t* step = vStep.data();
    int64_t widt = 0;
    char16_t last = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (!fMeasKept(c)) return -1;
        if (i == 0) {
            widt = fAdva(c);
        } else {
            const int32_t s = step[last * kChar + c];
            widt += s != kNone ? s : fStep(last, c);
        }
        last = c;
    }
    // Advances are multiples of 1/64 pixel and add up exactly; the margin covers shaping
    // that reaches beyond a pair (a ligature of three letters) and the final rounding.
    return int(std::ceil(double(widt) / 64.0 + 2.0 + double(n) / 16.0));
}

int textMeas::fExac(const QString& text) {
    if (text.size() <= kPiec) return oMetrWhol.horizontalAdvance(text);
    // The metrics end a text at its first U+009C (their separator of length variants).
    const qsizetype stop = text.indexOf(QChar(0x9C));
    const QStringView whole = QStringView(text).left(stop < 0 ? text.size() : stop);
    // Shaping is local: the pieces' widths and the kerning across each cut add up to the
    // whole, as for the pairs of fUppe. A cut after a space keeps words whole.
    double widt = 0.0;
    qsizetype from = 0;
    while (from < whole.size()) {
        qsizetype to = qMin(whole.size(), from + kPiec);
        if (to < whole.size()) {
            const qsizetype space = whole.left(to).lastIndexOf(QLatin1Char(' '));
            if (space > from + kPiec / 2) to = space + 1;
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
    return qRound(widt);
}
