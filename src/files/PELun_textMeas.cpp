#include "files/PELun_textMeas.h"
#include "files/PELun_textCove.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {
// Characters whose width depends at most on their neighbours: printable Latin-1 and
// Latin Extended-A, without the soft hyphen, which shaping may hide.
bool fMeasKept(char16_t c) {
    return c >= 0x20 && c < 0x180 && !(c >= 0x7F && c <= 0xA0) && c != 0xAD;
}

// The East Asian scripts: bounded, and of wide characters.
bool fMeasEast(QChar::Script script) {
    switch (script) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// Characters from U+0180 on whose width a bound from their neighbours holds: scripts
// whose shaping substitutes a letter's form by its neighbours at most (Arabic joining),
// combining marks, and the rest of the Latin, Greek, Cyrillic, Armenian, Hebrew,
// Georgian and East Asian ones. Not surrogates, controls, line or paragraph separators,
// direction embeddings, nor variation selectors, which change the character before them.
bool fMeasBoun(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c >= 0xFE00 && c <= 0xFE0F) return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    // Embeddings, overrides and isolates reorder and reshape whole runs.
    switch (QChar::direction(c)) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return false;
    default:
        break;
    }
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Hebrew:
    case QChar::Script_Arabic:
    case QChar::Script_Georgian:
        return true;
    default:
        return fMeasEast(QChar::script(c));
    }
}

// East Asian wide characters: of one width each and not kerned against each other, so
// they need no pairs, which would be too many to learn. The signs of the kana blocks that
// have no script of their own, as the prolonged sound mark, are among them.
bool fMeasWide(char16_t c) {
    return fMeasEast(QChar::script(c)) || (c >= 0x2E80 && c <= 0x33FF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}
} // namespace

textMeas::stepTable::stepTable() {
    void* page = mmap(nullptr, sizeof(int32_t) * kChar * kChar, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) throw std::bad_alloc();
    data = static_cast<int32_t*>(page);
}

textMeas::stepTable::~stepTable() {
    munmap(data, sizeof(int32_t) * kChar * kChar);
}

textMeas::textMeas(const QFont& font)
    : oFont(font), oMetr(font), vAdva(kChar, kNone), vFormChar(kForm), vFormJoin(kForm),
      vFormText(kForm), vFormAlon(kForm), vFormStep(kForm),
      bFallSpac(
          font.letterSpacing() == 0 ||
          (font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 100)) {}

int32_t textMeas::fMeas(const QString& text) const {
    return int32_t(std::lround(oMetr.horizontalAdvance(text) * 64));
}

inline int32_t textMeas::fAdva(char16_t c) {
    const int32_t adva = vAdva[c];
    return adva != kNone ? adva : fAdvaMake(c);
}

int32_t textMeas::fAdvaMake(char16_t c) {
    return vAdva[c] = fMeas(QString(QChar(c)));
}

inline int32_t textMeas::fStep(char16_t a, char16_t b) {
    const int32_t code = vStep.data[a * kChar + b] ^ kNone;
    return code != kNone ? code : fStepMake(a, b);
}

int32_t textMeas::fStepMake(char16_t a, char16_t b) {
    int32_t code = kSkip; // one question of a step in the bounds' loop: measured, or not
    if (fMeasKept(b)) {
        const QChar pair[2] = {QChar(a), QChar(b)};
        const int32_t step = fMeas(QString(pair, 2)) - fAdva(a);
        code = 2 * step + (step != fAdva(b));
    }
    vStep.data[a * kChar + b] = code ^ kNone;
    return code;
}

namespace {
// A character alone in a joining form, the form made by zero-width joiners around it.
QString fFormText(QChar c, uint8_t form, QChar next = QChar()) {
    const QChar zwj(0x200D);
    QString text;
    if (form & 1) text += zwj;
    text += c;
    if (!next.isNull()) text += next;
    if (form & 2) text += zwj;
    return text;
}

int fFormZwjs(uint8_t form) {
    return (form & 1) + (form >> 1 & 1);
}
} // namespace

inline uint8_t textMeas::fQuic(char16_t c) const {
    const infoBlock* block = vInfo[c >> 8].get();
    return block ? block->quic[c & 0xFF] : 0;
}

inline const textMeas::charInfo& textMeas::fInfo(char16_t c) {
    const uint8_t quic = fQuic(c);
    if (quic >> 2) return vShar[(quic >> 2) - 1];
    const uint8_t kind = quic & 3;
    return kind == 1 || kind == 2 ? vInfo[c >> 8]->info[c & 0xFF] : fInfoMake(c);
}

bool textMeas::fInfoBoun(char16_t c) {
    fInfo(c);
    return (fQuic(c) & 3) == 1;
}

textMeas::infoBlock& textMeas::fBlock(char16_t c) {
    std::unique_ptr<infoBlock>& block = vInfo[c >> 8];
    if (!block) block = std::make_unique<infoBlock>();
    return *block;
}

void textMeas::fKindSet(char16_t c, uint8_t kind, uint8_t shar) {
    fBlock(c).quic[c & 0xFF] = uint8_t(kind | shar << 2);
}

const textMeas::charInfo& textMeas::fInfoMake(char16_t c) {
    charInfo& info = fBlock(c).info[c & 0xFF];
    if ((fQuic(c) & 3) != kWait && fFallWait(c)) {
        fKindSet(c, kWait);
        vWait.push_back(c);
    }
    if ((fQuic(c) & 3) == kWait) {
        fLear(); // learns it: of kind 1 or 2 after
        const uint8_t quic = fQuic(c);
        return quic >> 2 ? vShar[(quic >> 2) - 1] : info;
    }
    fInfoMeas(c, info);
    return info;
}

// What a character adds, from measures of it alone and in its joining forms.
void textMeas::fInfoMeas(char16_t c, charInfo& info) {
    fKindSet(c, 2);
    if (!fMeasBoun(c)) return;

    switch (QChar::joiningType(c)) {
    case QChar::Joining_Dual:
    case QChar::Joining_Causing:
        info.join = kJoinPrev | kJoinNext;
        break;
    case QChar::Joining_Right:
        info.join = kJoinPrev;
        break;
    case QChar::Joining_Left:
        info.join = kJoinNext;
        break;
    case QChar::Joining_Transparent:
        info.join = kJoinSkip;
        if (QChar::category(c) == QChar::Other_Format) info.join |= kJoinStop;
        break;
    default:
        break;
    }
    const bool forms = info.join & (kJoinPrev | kJoinNext);
    // A joiner of no script of its own (the tatweel, the zero-width joiner) falls into
    // the run of the character before it, which may not join the one after it.
    const QChar::Script script = QChar::script(c);
    const bool common = script == QChar::Script_Common || script == QChar::Script_Inherited;
    if (forms && common) return;
    const bool wide = fMeasWide(c);
    // Steps need form indices; past the table's end a character is measured exactly.
    if (!wide && iFormNext + (forms ? 4 : 1) > kForm) return;

    const QChar one(c);
    const int32_t zwj = fMeas(QString(QChar(0x200D)));
    int32_t text[4] = {fMeas(QString(one)), 0, 0, 0}; // alone in each form
    int32_t alon[4] = {text[0], 0, 0, 0};
    int32_t most = alon[0];
    // A joining letter takes the form its neighbours ask for.
    if (forms)
        for (uint8_t form = 1; form < 4; ++form) {
            text[form] = fMeas(fFormText(one, form));
            alon[form] = text[form] - fFormZwjs(form) * zwj;
            most = std::max(most, alon[form]);
        }
    // In right-to-left text a bracket shows its mirror image.
    if (QChar::hasMirrored(c))
        most = std::max(most, fMeas(QString(QChar(char16_t(QChar::mirroredChar(c))))));
    const bool mirror = most != alon[0]; // its mirror image is wider
    if (!forms) alon[0] = most;
    info.most = most;
    // A space beside a character that a fallback font draws is drawn in that font too.
    const QString space(QChar(0x20));
    info.spac = std::max(fMeas(space + one + space) - text[0] - 2 * fAdva(0x20), 0);
    info.mark =
        QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_Enclosing;
    info.runs = (script != QChar::Script_Common && script != QChar::Script_Inherited &&
                 script != QChar::Script_Latin) ||
                QChar::direction(c) == QChar::DirR || QChar::direction(c) == QChar::DirAL;
    // Amid wide characters alone no text runs right to left: a bracket keeps its glyph.
    info.alon = wide && !forms && !mirror && fWideAlon(c, most);
    info.east = fMeasEast(script);
    info.strong = !common;
    // Which fallback font draws it depends on the characters before it (fUppeScri). A wide
    // one adds what it adds alone, which holds in no other run unless measured there.
    info.fall = common && !fPrim().supportsCharacter(one);
    if (info.fall && wide && !info.alon) return;
    if (!wide) {
        info.form = uint16_t(iFormNext);
        for (int form = 0; form < (forms ? 4 : 1); ++form) {
            vFormChar[iFormNext] = c;
            vFormJoin[iFormNext] = uint8_t(form);
            vFormText[iFormNext] = text[form];
            vFormAlon[iFormNext] = alon[form];
            ++iFormNext;
        }
    }
    fKindSet(c, 1);
}

inline int32_t textMeas::fFormAlon(uint16_t form) {
    return form < kChar ? fAdva(form) : vFormAlon[form];
}

inline int32_t textMeas::fFormStep(uint16_t a, uint16_t b) {
    const int32_t* row = vFormStep[a].get();
    return row && row[b] != kNone ? row[b] : fFormStepMake(a, b);
}

int32_t textMeas::fFormStepMake(uint16_t a, uint16_t b) {
    std::unique_ptr<int32_t[]>& row = vFormStep[a];
    if (!row) {
        row = std::make_unique<int32_t[]>(kForm);
        std::fill(row.get(), row.get() + kForm, kNone);
    }
    // The pair shaped together in their forms, less the first one alone in its form.
    // Where the pair changes the first one's glyph or font, or the two fall into runs of
    // different directions, what the second one adds alone still holds.
    const QChar ca(a < kChar ? char16_t(a) : vFormChar[a]);
    const QChar cb(b < kChar ? char16_t(b) : vFormChar[b]);
    const uint8_t fa = a < kChar ? 0 : vFormJoin[a];
    const uint8_t fb = b < kChar ? 0 : vFormJoin[b];
    const bool skip = b >= kChar && (fInfo(cb.unicode()).join & kJoinSkip);
    // The second one's own joining ends the pair; a mark leaves it to the first one.
    const uint8_t ends = (skip ? fa : fb) & kJoinNext;
    const int32_t both = fMeas(fFormText(ca, (fa & kJoinPrev) | ends, cb));
    const int32_t first = a < kChar ? fAdva(char16_t(a)) : vFormText[a];
    return row[b] = std::max(both - first, fFormAlon(b));
}

namespace {
int32_t fStepWidt(int32_t code) {
    return (code - (code & 1)) / 2;
}

// What the bounds allow, in pixels, for shaping that reaches beyond a pair and for the
// final rounding of a text of `n` characters.
double fStepMarg(qsizetype n) {
    return 2.0 + double(n) / 16.0;
}
} // namespace

// After a pair that made a ligature or was kerned, its second character may not stand as
// a glyph of its own and the kerning of its pair with the next one is not counted on: for
// the upper bound the next character adds the more of what it adds after it and alone,
// for the lower bound the less.
textMeas::stepSums textMeas::fStepSum(const char16_t* p, qsizetype n, qsizetype& stop, bool& join) {
    // Locals and table pointers, not the members and the out-parameters, carry the loop:
    // the tables keep their place once made.
    const int32_t* step = vStep.data;
    const int32_t* adva = vAdva.data();
    // Twice the widths, which the codes hold without their flag bit: no halving in the loop.
    int64_t twice = 0, more = 0, less = 0;
    bool joined = false;
    qsizetype i = 0;
    if (n > 0 && fMeasKept(p[0])) {
        char16_t last = p[0];
        twice = 2 * int64_t(fAdva(last));
        for (i = 1; i < n; ++i) {
            const char16_t c = p[i];
            if (c >= kChar) break;
            int32_t code = step[last * kChar + c] ^ kNone;
            if (code <= kSkip) {
                if (code == kNone) code = fStepMake(last, c); // measures the advance of `c` too
                if (code == kSkip) break;
            }
            const int32_t s = code - (code & 1); // twice the step
            twice += s;
            if (joined) {
                const int32_t alon = 2 * adva[c] - s; // alone beyond the step
                more += std::max(alon, 0);
                less += std::min(alon, 0);
            }
            joined = code & 1;
            last = c;
        }
    }
    stop = i;
    join = joined;
    return {(twice + more) / 2, (twice + less) / 2};
}

textBoun textMeas::fBoun(const QString& text) {
    if (text.size() > kLong) return {};
    int64_t miss;
    if (fMissSum(text, miss)) {
        const int widt = fExacRoun(double(miss) / 64.0);
        return {widt, widt};
    }
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    qsizetype stop;
    bool join;
    const stepSums sums = fStepSum(p, n, stop, join);
    if (stop < n) return {p[stop] < kChar ? -1 : fUppeScri(p, n, stop, sums.most, join), -1};
    // Advances are multiples of 1/64 pixel and add up exactly.
    return {int(std::ceil(double(sums.most) / 64.0 + fStepMarg(n))),
            std::max(int(std::floor(double(sums.least) / 64.0 - fStepMarg(n))), 0)};
}

// `widt` is the width of the characters before `i`.
int textMeas::fUppeScri(const char16_t* p, qsizetype n, qsizetype i, int64_t widt, bool join) {
    // A character of no script of its own (a digit, a stop, an ellipsis) in a run of an East
    // Asian script is drawn in the font that script picks, not as it is alone, and such a
    // run takes them in on either side: a text that holds both is measured exactly. Spaces
    // are allowed for below; wide characters shown to keep their advance stand alone.
    bool eastText = false, commonText = false;
    for (qsizetype k = 0; k < n && !(eastText && commonText); ++k) {
        const char16_t c = p[k];
        if (c == 0x20) continue;
        if (c < kChar) {
            commonText = commonText || QChar::script(c) != QChar::Script_Latin;
        } else {
            const charInfo& info = fInfo(c);
            eastText = eastText || info.east;
            commonText = commonText || (!info.strong && !info.alon);
        }
    }
    if (eastText && commonText) return -1;
    qsizetype spaces = 0;
    for (qsizetype k = 0; k < i; ++k)
        spaces += p[k] == 0x20;
    // Where the script or the direction turns, Latin neighbours may fall into runs of
    // their own and lose the kerning of their pair: `kern` holds the kerning counted on,
    // given back if the text turns.
    bool runs = false;
    // A script other than the East Asian ones that the wide characters drawn from fallback
    // fonts were measured after (fWideAlon), and whether there is such a character.
    bool foreign = false, wideFall = false;
    bool east = false, marks = false; // an East Asian script, a combining mark
    int64_t kern = 0;
    int32_t spac = 0; // the most that a space of this text may be wider than alone
    char16_t last = i > 0 ? p[i - 1] : 0;
    int lastForm = last; // form index of `last`; a Latin character's is its code
    // The kerning counted on in the step to `last`: a mark after it may make it another
    // glyph (a precomposed one) that is not kerned so.
    int64_t lastKern = 0;
    if (i >= 2 && p[i - 2] < kChar && last < kChar && fMeasKept(p[i - 2]) && fMeasKept(last))
        lastKern = std::max(fAdva(last) - fStepWidt(fStep(p[i - 2], last)), 0);
    uint8_t lastJoin = 0; // joining of the last character that joining does not skip
    bool marked = false;  // marks stand between `last` and the character
    // The character that joining looks ahead to, found for the one before: met again.
    qsizetype aheadAt = -1;
    const charInfo* ahead = nullptr;
    for (; i < n; ++i) {
        const char16_t c = p[i];
        int32_t most;
        int index; // its form index
        bool mark = false;
        uint8_t joins = 0;
        if (c < kChar) {
            if (!fMeasKept(c)) return -1;
            most = fAdva(c);
            index = c;
            spaces += c == 0x20;
        } else {
            const charInfo& info = i == aheadAt ? *ahead : fInfo(c);
            if ((fQuic(c) & 3) != 1) return -1;
            runs = runs || info.runs;
            foreign = foreign || (info.runs && !info.east);
            if (info.fall) {
                if (info.alon) {
                    wideFall = true;
                } else {
                    // Its steps were measured after the character before it, in the run of
                    // that character's script: they hold where that one has a script of its
                    // own, and so picks the run.
                    const bool strong =
                        last != 0 && (last < kChar ? QChar::script(last) == QChar::Script_Latin
                                                   : fInfo(last).strong);
                    if (!strong) return -1;
                }
            }
            east = east || info.east;
            marks = marks || info.mark;
            most = info.most;
            index = info.form;
            mark = info.mark;
            joins = info.join;
            spac = std::max(spac, info.spac);
            if (index != 0 && (joins & (kJoinPrev | kJoinNext))) {
                // Its form: joined to the neighbours on either side that join it.
                uint8_t next = 0;
                for (qsizetype k = i + 1; k < n && p[k] >= kChar; ++k) {
                    const charInfo& seen = fInfo(p[k]);
                    if (!(seen.join & kJoinSkip)) {
                        next = seen.join;
                        aheadAt = k;
                        ahead = &seen;
                        break;
                    }
                }
                uint8_t form = 0;
                if ((lastJoin & kJoinNext) && (joins & kJoinPrev)) {
                    if (lastJoin & kJoinStop) return -1;
                    form |= kJoinPrev;
                }
                if ((joins & kJoinNext) && (next & kJoinPrev)) form |= kJoinNext;
                index += form;
                most = vFormAlon[index];
            }
        }
        // Kerning and joining reach over marks: the next character steps from the base.
        if (mark && last != 0) {
            if (!marked) widt += lastKern;
            lastKern = 0;
            marked = true;
        }
        int32_t kerned = 0;
        if (last == 0 || lastForm == 0 || index == 0) {
            widt += most;
            join = true;
        } else if (last < kChar && c < kChar) {
            const int32_t code = fStep(last, c);
            const int32_t s = fStepWidt(code);
            if (marked || join) {
                widt += std::max(s, most);
            } else {
                widt += s;
                kerned = std::max(most - s, 0);
                kern += kerned;
            }
            join = code & 1;
        } else {
            widt += fFormStep(uint16_t(lastForm), uint16_t(index));
            join = true;
        }
        if (!(joins & kJoinSkip))
            lastJoin = joins;
        else
            lastJoin |= joins & kJoinStop;
        if (mark && last != 0) continue;
        lastKern = kerned;
        last = c;
        lastForm = index;
        marked = false;
    }
    if (wideFall && foreign) return -1;
    // The East Asian scripts shape a mark of their run, even one before a space or at the
    // start, in ways of their own.
    if (east && marks) return -1;
    widt += int64_t(spaces) * spac;
    if (runs) widt += kern;
    return int(std::ceil(double(widt) / 64.0 + fStepMarg(n)));
}

// Whether every font that draws the text changes no glyph and moves none: no kerning
// table, and substitutions and positionings only behind features that horizontal text
// leaves off.
bool textMeas::fFontPlai(const QString& text) {
    QTextLayout layout(text, oFont);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QString key = textFall::fKey(font);
        auto known = std::find_if(vFontPlai.cbegin(), vFontPlai.cend(),
                                  [&key](const auto& k) { return k.first == key; });
        if (known == vFontPlai.cend()) {
            vFontPlai.emplace_back(key, textFall::fPlai(font));
            known = vFontPlai.cend() - 1;
        }
        if (!known->second) return false;
    }
    return true;
}

bool textMeas::fNote(const QString& text) {
    bool wait = false;
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Four characters at once while none reaches U+2000: most titles hold none.
        if ((i & 3) == 0)
            while (i + 4 <= n) {
                uint64_t four;
                std::memcpy(&four, p + i, sizeof four);
                if (four & 0xE000E000E000E000ull) break;
                i += 4;
            }
        if (i >= n) break;
        const char16_t c = p[i];
        if (c < 0x2E80) continue; // below the East Asian scripts
        const uint8_t kind = fQuic(c) & 3;
        if (kind == 1 || kind == 2) continue;
        if (kind == 0) {
            if (!fFallWait(c)) continue;
            fKindSet(c, kWait);
            vWait.push_back(c);
        }
        wait = true;
    }
    return wait;
}

void textMeas::fLear() {
    if (vWait.empty()) return;
    std::vector<char16_t> wait;
    wait.swap(vWait);
    if (!pFall) pFall = &textFall::fOf(oFont);
    pFall->fLear(wait);
    for (const char16_t c : wait) {
        charInfo& info = vInfo[c >> 8]->info[c & 0xFF];
        if (!fInfoFall(c, info)) fInfoMeas(c, info);
    }
}

// East Asian characters of a script of their own, drawn one glyph each whatever their
// neighbours, and so of one advance: no marks, no mirrored brackets, no jamo that build
// syllables. Letter spacing of the font would add to each.
bool textMeas::fFallWait(char16_t c) const {
    if (!bFallSpac) return false;
    // The unified ideographs and the syllables, nearly all of such titles, are all so.
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3)) return true;
    const QChar::Script script = QChar::script(c);
    if (!fMeasEast(script) || QChar::isMark(c) || QChar::hasMirrored(c)) return false;
    return script != QChar::Script_Hangul || (c >= 0x3131 && c <= 0x318E);
}

// What the font that draws `c` adds, where that font's advances are its advance widths
// scaled: the same for each glyph of one width, so measured once for each width.
bool textMeas::fInfoFall(char16_t c, charInfo& info) {
    const textFall::cell& cell = pFall->fCell(c);
    if (cell.font >= textFall::kOpen) return false;
    const int32_t adva = fFallAdva(cell, c);
    if (adva == kNone) return false;
    charInfo fall;
    fall.most = adva;
    if (cell.glyph == 0) fall.miss = fMissAdds(QChar::script(c), cell.font);
    fall.spac = fFallSpac(c, cell.font);
    fall.font = cell.font;
    fall.runs = true;
    // Of a plain font, it is drawn at its advance amid any wide characters.
    fall.alon = pFall->fFont(cell.font).plai;
    fall.east = true;
    fall.strong = true;
    // Most are alike: those of one font and width share one entry, so that learning
    // thousands of them writes a byte each.
    size_t k = 0;
    while (k < iShar && !(vShar[k].most == fall.most && vShar[k].spac == fall.spac &&
                          vShar[k].miss == fall.miss && vShar[k].font == fall.font &&
                          vShar[k].alon == fall.alon))
        ++k;
    if (k == iShar && k < kSharMost) vShar[iShar++] = fall;
    if (k < iShar) {
        fKindSet(c, 1, uint8_t(k + 1));
    } else {
        info = fall;
        fKindSet(c, 1);
    }
    return true;
}

int32_t textMeas::fFallAdva(const textFall::cell& cell, char16_t c) {
    if (vFallFont.size() <= cell.font) vFallFont.resize(cell.font + 1);
    fallFont& font = vFallFont[cell.font];
    if (font.stat == 0) {
        font.stat = -1;
        // The font as this font draws it: the run of `c` drawn alone.
        QTextLayout layout(QString(QChar(c)), oFont);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const textFall::font& fall = pFall->fFont(cell.font);
        for (const QGlyphRun& run : layout.glyphRuns())
            if (run.glyphIndexes() == QList<quint32>{cell.glyph} &&
                textFall::fKey(run.rawFont()) == fall.key)
                font.real = run.rawFont();
        // Advances hinted to whole pixels may differ between glyphs of one advance width;
        // one that falls between whole pixels shows them unhinted: the width scaled. Such a
        // glyph is one whose width scaled falls far from a whole pixel, at the size or at
        // the size rounded.
        if (font.real.isValid()) {
            const double size = font.real.pixelSize(), em = font.real.unitsPerEm();
            for (size_t g = 0; g < fall.vUnit.size() && em > 0; ++g) {
                const auto apart = [](double x) { return std::abs(x - std::round(x)) > 0.2; };
                if (!apart(fall.vUnit[g] * size / em) ||
                    !apart(fall.vUnit[g] * std::round(size) / em))
                    continue;
                const double adva =
                    font.real.advancesForGlyphIndexes(QList<quint32>{quint32(g)}).value(0).x();
                if (adva != std::floor(adva)) font.stat = 1;
                break;
            }
        }
    }
    if (font.stat < 0) return kNone;
    for (const auto& [unit, adva] : font.adva)
        if (unit == cell.unit) return adva;
    const double adva = font.real.advancesForGlyphIndexes(QList<quint32>{cell.glyph}).value(0).x();
    font.adva.emplace_back(cell.unit, int32_t(std::lround(adva * 64)));
    return font.adva.back().second;
}

// A space in a run of an East Asian script is drawn in the font the script picks, beside
// each character of one font alike.
int32_t textMeas::fFallSpac(char16_t c, uint8_t font) {
    const QChar::Script script = QChar::script(c);
    for (const fallSpac& each : vFallSpac)
        if (each.script == script && each.font == font) return each.spac;
    const QString one = QChar(c), space = QChar(0x20);
    const int32_t spac = std::max(fMeas(space + one + space) - fMeas(one) - 2 * fAdva(0x20), 0);
    vFallSpac.push_back({script, font, spac});
    return spac;
}

const QRawFont& textMeas::fPrim() {
    if (!oPrim.isValid()) oPrim = QRawFont::fromFont(oFont);
    return oPrim;
}

// Whether a wide character is drawn at its advance alone, `adva`, amid any wide
// characters: a character of its own, in a plain font. Punctuation and symbols belong to
// the script of their neighbours, whose fonts may be others: after one character of each
// such script it must still add `adva`.
bool textMeas::fWideAlon(char16_t c, int32_t adva) {
    if (QChar::isMark(c)) return false;
    const QChar::Script script = QChar::script(c);
    // Jamo build syllables with their neighbours; syllables take a trailing jamo in.
    if (script == QChar::Script_Hangul && !(c >= 0xAC00 && c <= 0xD7A3) &&
        !(c >= 0x3131 && c <= 0x318E))
        return false;
    const QString one = QChar(c);
    if (!fFontPlai(one)) return false;
    if (script != QChar::Script_Common && script != QChar::Script_Inherited) return true;
    // Where one fallback font draws it after any of them, the first shows it so.
    const bool only = fWideOnly(c);
    for (const char16_t base : {u'\u4E00', u'\u3042', u'\u30A2', u'\uAC00', u'\u3105', u'\uFF21'}) {
        const QString pair = QString(QChar(base)) + one;
        if (!fFontPlai(pair) || fMeas(pair) - fMeas(QString(QChar(base))) != adva) return false;
        if (only) break;
    }
    return true;
}

// Whether one fallback font draws `c` whatever the script of the run it falls in: the font
// itself lacks it and one installed family alone has it. The fallback fonts of every script
// are every family, in orders of their own, each asked where it is open or fontconfig says
// its face has the character: they all reach that family, in the face that draws `c` alone.
bool textMeas::fWideOnly(char16_t c) {
    textCove* cove = textCove::fOf();
    const qreal spacing = oFont.letterSpacing();
    if (!cove || !cove->fFew() || oFont.families().size() > 1 ||
        (spacing != 0 && (oFont.letterSpacingType() != QFont::PercentageSpacing || spacing != 100)))
        return false;
    const QChar one(c);
    const int name = cove->fOnly(c);
    if (name < 0 || !cove->fFirs(name, c) || fPrim().supportsCharacter(one)) return false;
    QTextLayout layout{QString(one), oFont};
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 && runs.first().glyphIndexes().size() == 1 &&
           runs.first().glyphIndexes().first() != 0 &&
           cove->fName(runs.first().rawFont().familyName()) == name;
}

// The width of a text of wide characters each drawn at its advance alone, and of other
// characters between them, -1 for another text. The wide ones add their advances, which are
// whole 1/64 pixels and add up exactly; the others, in a font of their own or a plain one,
// never shape with them: each piece of them is shaped after the characters before it from
// the nearest one of a script of its own, which picks the run it falls in, or else before
// those after it up to one, less what those characters add.
double textMeas::fExacWide(const QString& text) {
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    if (n > kPiec) return -1;
    const auto alon = [this, p](qsizetype k) { return p[k] >= 0x2E80 && fInfo(p[k]).alon; };
    const auto strong = [this, p](qsizetype k) {
        return p[k] < kChar ? QChar::script(p[k]) == QChar::Script_Latin : fInfo(p[k]).strong;
    };
    // What a character of the context adds there: a wide one its advance, a Latin letter
    // before a wide one its advance alone.
    const auto adds = [this, p](qsizetype k) {
        return p[k] < kChar ? fAdva(p[k]) : fInfo(p[k]).most;
    };
    qsizetype first = 0;
    while (first < n && !alon(first))
        ++first;
    if (first == n) return -1;
    int64_t widt = 0;
    double rest = 0.0;
    for (qsizetype i = 0; i < n;) {
        if (alon(i)) {
            widt += fInfo(p[i]).most;
            ++i;
            continue;
        }
        qsizetype end = i;
        bool inside = false; // a character of a script of its own in the piece
        for (; end < n && !alon(end); ++end) {
            const char16_t c = p[end];
            // Characters that shape with their neighbours across the piece's ends, or that
            // turn the direction, are left to shaping the whole text.
            if (c < kChar ? !fMeasKept(c)
                          : !fInfoBoun(c) || fInfo(c).mark || fInfo(c).join != 0 ||
                                QChar::script(c) == QChar::Script_Inherited)
                return -1;
            if (QChar::direction(c) == QChar::DirR || QChar::direction(c) == QChar::DirAL)
                return -1;
            inside = inside || strong(end);
        }
        // The context: back over wide characters of no script of their own to one of a
        // script of its own; where there is none, forward to one, where the piece has none.
        qsizetype from = i, to = end;
        while (from > 0 && alon(from - 1) && !strong(from - 1))
            --from;
        if (from > 0) {
            if (!strong(from - 1))
                return -1; // one of another piece: the run is picked further back
            --from;
        } else if (!inside) {
            while (to < n && alon(to) && !strong(to))
                ++to;
            if (to < n) {
                if (!strong(to)) return -1;
                ++to;
            }
        }
        // A character of a plain font adds nothing to its neighbours' shaping, and the run of
        // the piece and the fonts of its characters follow from its script and its font: any
        // other such character in its place leaves the piece alike.
        const QStringView shaped = QStringView(text).mid(from, to - from);
        QString key;
        const charInfo* head = from < i && p[from] >= 0x2E80 ? &fInfo(p[from]) : nullptr;
        if (head && head->alon && head->font != 0xFF) {
            key += QChar(u'S');
            key += QChar(char16_t(QChar::script(p[from])));
            key += QChar(char16_t(head->font));
            key += shaped.mid(1);
        } else {
            key += QChar(u'L');
            key += shaped;
        }
        auto known = vPiec.constFind(key);
        if (known == vPiec.cend()) {
            int64_t context = 0;
            for (qsizetype k = from; k < i; ++k)
                context += adds(k);
            for (qsizetype k = end; k < to; ++k)
                context += adds(k);
            if (vPiec.size() >= kPiecKept) vPiec.clear();
            known = vPiec.insert(key, oMetr.horizontalAdvance(shaped.toString()) -
                                          double(context) / 64.0);
        }
        rest += *known;
        i = end;
    }
    return double(widt) / 64.0 + rest;
}

uint8_t textMeas::fMissAdds(QChar::Script script, uint8_t font) {
    for (size_t k = 0; k < vMiss.size(); ++k)
        if (vMiss[k].script == script && vMiss[k].font == font) return uint8_t(k);
    if (vMiss.size() >= 0xFF) return 0xFF;
    vMiss.push_back({script, font, 0, 0, 0, {}});
    return uint8_t(vMiss.size() - 1);
}

bool textMeas::fMissSum(const QString& text, int64_t& widt) {
    int miss = -1;
    char16_t sample = 0;
    qsizetype glyphs = 0, spaces = 0;
    bool others = false; // characters other than spaces between the missing glyphs
    int stretch = 0;     // such characters since the last missing glyph
    uint8_t same = 0xFF; // the byte of fQuic of the first missing glyph of an entry of vShar
                         // (0xFF, which no character has, before)
    for (const QChar q : text) {
        const char16_t c = q.unicode();
        if (c == 0x20) {
            ++spaces;
            continue;
        }
        if (c < 0x2E80) {
            // Only short stretches come back often enough to be worth learning; a Latin
            // text is left at once.
            if (c >= kChar || !fMeasKept(c) || ++stretch > kMissStre) return false;
            others = true;
            continue;
        }
        stretch = 0;
        // Characters of one entry of vShar are alike: one compare for each after the first.
        const uint8_t quic = fQuic(c);
        if (quic == same) {
            ++glyphs;
            continue;
        }
        const charInfo& info = fInfo(c);
        if ((fQuic(c) & 3) != 1 || info.miss == 0xFF) return false;
        if (miss < 0) {
            miss = info.miss;
            sample = c;
        } else if (info.miss != miss) {
            return false;
        }
        if (same == 0xFF && fQuic(c) >> 2) same = fQuic(c);
        ++glyphs;
    }
    if (miss < 0) return false;
    missAdds& adds = vMiss[miss];
    const auto one = [sample]() { return QString(QChar(sample)); };
    if (adds.stat == 0) {
        // One glyph for every such character: what it adds alone, and a space beside it,
        // shown to add up in pairs, between them and at either end.
        const QString x = one(), s{QChar(0x20)};
        const int32_t glyph = fMeas(x), space = fMeas(x + s) - glyph;
        const bool sums = fMeas(x + x) == 2 * glyph && fMeas(s + x) == glyph + space &&
                          fMeas(x + s + x) == 2 * glyph + space &&
                          fMeas(x + s + s + x) == 2 * glyph + 2 * space &&
                          fMeas(x + x + x + s + x + x) == 5 * glyph + space;
        adds.stat = int8_t(sums ? 1 : -1);
        adds.glyph = glyph;
        adds.space = space;
    }
    if (adds.stat < 0) return false;
    if (!others) {
        widt = int64_t(glyphs) * adds.glyph + int64_t(spaces) * adds.space;
        return true;
    }
    // A stretch holding other characters is shaped with the missing glyphs beside it, which
    // pick its run and take part in its kerning, and shown to reach no further than them.
    const QStringView view(text);
    int64_t sum = int64_t(glyphs) * adds.glyph;
    qsizetype from = 0;
    while (from < view.size()) {
        qsizetype to = from;
        bool plain = true; // spaces alone
        while (to < view.size() && view[to].unicode() < 0x2E80) {
            plain = plain && view[to].unicode() == 0x20;
            ++to;
        }
        if (to == from) {
            ++from;
            continue;
        }
        if (plain) {
            sum += int64_t(to - from) * adds.space;
            from = to;
            continue;
        }
        const bool before = from > 0, after = to < view.size();
        // Looked up in place, without a copy of the stretch.
        QHash<QString, int32_t>& gaps = adds.gaps[before * 2 + after];
        auto known = gaps.constFind(QString::fromRawData(view.data() + from, to - from));
        if (known == gaps.cend()) {
            const QString x = one(), gap = view.mid(from, to - from).toString();
            const QString left = before ? x : QString(), right = after ? x : QString();
            const int32_t gapWidt = fMeas(left + gap + right) - (before + after) * adds.glyph;
            const QString twice = before && after ? x + gap + x + gap + x
                                  : before        ? x + x + gap
                                                  : gap + x + x;
            const int32_t sides = before && after ? 3 : 2;
            const int32_t times = before && after ? 2 : 1;
            const bool sums = fMeas(twice) == sides * adds.glyph + times * gapWidt;
            if (gaps.size() >= kPiecKept) gaps.clear();
            known = gaps.insert(gap, sums ? gapWidt : kNone);
        }
        if (*known == kNone) return false;
        sum += *known;
        from = to;
    }
    widt = sum;
    return true;
}

double textMeas::fExacReal(const QString& text) {
    if (text.size() <= kLong && fNote(text)) fLear();
    int64_t miss;
    if (text.size() <= kLong && fMissSum(text, miss)) return double(miss) / 64.0;
    const double wide = fExacWide(text);
    if (wide >= 0) return wide;
    if (text.size() <= kPiec) return oMetr.horizontalAdvance(text);
    // The metrics end a text at its first U+009C (their separator of length variants).
    const qsizetype stop = text.indexOf(QChar(0x9C));
    const QStringView whole = QStringView(text).left(stop < 0 ? text.size() : stop);
    if (whole.size() <= kLong) return fExacPiec(whole);
    return fExacPiec(whole.left(kLong)) * double(whole.size()) / kLong;
}

int textMeas::fExacRoun(double widt) {
    // As the metrics round: half a pixel up.
    return int(std::min(std::floor(widt + 0.5), double(INT_MAX / 2)));
}

// Shaping is local: the pieces' widths and the kerning across each cut add up to the
// whole, as for the steps of fUppe. A cut after a space keeps words whole.
double textMeas::fExacPiec(QStringView whole) {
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
