// textMeas: widths of title lines in one font, as QFontMetrics::horizontalAdvance gives
// them, with cheap bounds that spare the exact shaping of lines that cannot change the
// width statistics.
#ifndef PELUN_TEXTMEAS_H
#define PELUN_TEXTMEAS_H

#include "files/PELun_textFall.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Bounds of a width in pixels, -1 where there is none.
struct textBoun {
    int uppe = -1;
    int lowe = -1;
};

class textMeas {
  public:
    explicit textMeas(const QFont& font);

    const QFont& fFont() const { return oFont; }

    // The width in pixels, as QFontMetrics::horizontalAdvance gives it. A text of East
    // Asian wide characters that are drawn at their own advances is summed without shaping;
    // a very long text is shaped in pieces, cut after a space where one is near, so that
    // its shaping needs memory for one piece at a time. A text of more than kLong
    // characters, far wider than any desktop, counts as its first kLong characters scaled
    // by its length: shaped whole it would hold a reading for seconds.
    int fExac(const QString& text) { return fExacRoun(fExacReal(text)); }

    // fExac before rounding, so that the widths of a line's pieces add up as one.
    double fExacReal(const QString& text);

    // A width in pixels as fExac gives it: rounded as the metrics round, and at most
    // INT_MAX / 2, so that the statistics can scale it.
    static int fExacRoun(double widt);

    // A width that fExac(text) never exceeds (`uppe`) and one it never goes below (`lowe`),
    // from what each character adds after the one before it, learnt from the characters and
    // pairs met so far. The upper bound is -1 for a text whose shaping can reach further
    // than a character's neighbours: control characters, tabs, characters beyond the Basic
    // Multilingual Plane and the scripts that reorder their letters or build clusters of
    // them (Indic and South-East Asian ones among others), marks amid East Asian scripts,
    // and characters of no script of their own that the font lacks where the characters
    // before them may pick a fallback font other than the one they were measured in; the
    // lower bound is -1 for any text beyond Latin Extended-A as well. Both are -1 for a text
    // that fExac estimates.
    textBoun fBoun(const QString& text);
    int fUppe(const QString& text) { return fBoun(text).uppe; }

    // East Asian characters of a script of their own are learnt many at once: which font
    // draws each one (textFall) and what it adds there. fNote notes those of `text` not
    // learnt yet and tells whether it holds any; fLear learns every one noted. The bounds
    // and widths of a text learn its own at once where they were not learnt before.
    bool fNote(const QString& text);
    void fLear();

    static constexpr int kLong = 65536; // longest text measured exactly

  private:
    static constexpr int kChar = 0x180;    // Latin: steps in one flat table
    static constexpr int kForm = 0x400;    // form indices: Latin ones are their codes
    static constexpr int kPiec = 4096;     // longest text shaped in one piece
    static constexpr int kPiecKept = 4096; // most pieces of fExacWide kept
    static constexpr int kMissStre = 8;    // longest stretch between missing glyphs fMissSum takes
    static constexpr int32_t kNone = INT32_MIN;     // not measured yet
    static constexpr int32_t kSkip = INT32_MIN + 1; // a step to a character the bounds skip
    static constexpr uint8_t kWait = 3;             // kind of one noted to learn
    static constexpr size_t kSharMost = 63;         // most entries of vShar

    // How a character joins its neighbours in logical order, as Arabic letters do.
    enum : uint8_t {
        kJoinPrev = 1, // joins the one before
        kJoinNext = 2, // joins the one after
        kJoinSkip = 4, // joining looks past it
        kJoinStop = 8, // joining may also stop at it (a direction mark)
    };

    // What the bound knows of a character from U+0180 on. Widths in 1/64 pixel.
    struct charInfo {
        int32_t most = 0;    // the most it adds alone: in any joining form, or mirrored
        int32_t spac = 0;    // how much wider a space next to it can be than a space alone
        uint16_t form = 0;   // its first form index, 0 when it has none; a joining character
                             // has four, one for each form
        uint8_t join = 0;    // kJoin bits
        bool runs = false;   // it can begin a run of another script or direction
        bool mark = false;   // a combining mark: the next character steps from its base
        bool alon = false;   // drawn at its advance `most` amid any wide characters
        bool east = false;   // of an East Asian script
        bool strong = false; // of a script of its own
        bool fall = false;   // of no script of its own and not in the font: drawn from the
                             // fallback font of the script of the run it falls in, that of
                             // the nearest character before it that has one
        uint8_t miss = 0xFF; // no font has it: its entry of vMiss, for its script and the
                             // font (textFall) whose missing glyph draws it; 0xFF for a
                             // character some font has, or where vMiss is full
        uint8_t font = 0xFF; // the font (textFall) that draws it, where learnt many at once
    };

    // The look-ups inline; the ...Make ones measure what was not met yet.
    int32_t fMeas(const QString& text) const;
    int32_t fAdva(char16_t c);
    int32_t fAdvaMake(char16_t c);
    int32_t fStep(char16_t a, char16_t b);
    int32_t fStepMake(char16_t a, char16_t b);
    const charInfo& fInfo(char16_t c);
    const charInfo& fInfoMake(char16_t c);
    uint8_t fQuic(char16_t c) const;
    bool fInfoBoun(char16_t c); // learnt where it was not yet, and bounded
    // Sets the kind of `c` (0 not met yet, 1 bounded, 2 shaped exactly only, kWait) and,
    // for one of kind 1, its entry of vShar plus one, 0 where its own charInfo holds it.
    void fKindSet(char16_t c, uint8_t kind, uint8_t shar = 0);
    void fInfoMeas(char16_t c, charInfo& info);
    // Those learnt many at once: which ones, what one adds as its font draws it here, and
    // how much wider a space beside one of its script is.
    bool fFallWait(char16_t c) const;
    bool fInfoFall(char16_t c, charInfo& info);
    int32_t fFallAdva(const textFall::cell& cell, char16_t c);
    int32_t fFallSpac(char16_t c, uint8_t font);
    int32_t fFormAlon(uint16_t form);
    int32_t fFormStep(uint16_t a, uint16_t b);
    int32_t fFormStepMake(uint16_t a, uint16_t b);
    // What the characters of `p` add in 1/64 pixel, at most and at least, up to the first
    // one outside the Latin table, whose place goes into `stop`; `join` as it stands there.
    struct stepSums {
        int64_t most = 0, least = 0;
    };
    stepSums fStepSum(const char16_t* p, qsizetype n, qsizetype& stop, bool& join);
    // fUppe from the first character outside the Latin table, at `i`, on.
    int fUppeScri(const char16_t* p, qsizetype n, qsizetype i, int64_t widt, bool join);
    double fExacWide(const QString& text);
    // A text of characters of one script that no font has, drawn as one font's missing
    // glyph, with spaces and Latin characters between them: its width in 1/64 pixel, where
    // that glyph, a space beside it and each stretch of other characters between two of them
    // were shown to add up; false for any other text.
    bool fMissSum(const QString& text, int64_t& widt);
    // The entry of vMiss for the missing glyph of `font` in a run of `script`, 0xFF where
    // there are too many.
    uint8_t fMissAdds(QChar::Script script, uint8_t font);
    double fExacPiec(QStringView whole);
    bool fWideAlon(char16_t c, int32_t adva);
    bool fWideOnly(char16_t c);
    bool fFontPlai(const QString& text);
    const QRawFont& fPrim();

    QFont oFont;
    QFontMetricsF oMetr;
    QRawFont oPrim; // the font itself, without its fallback fonts; made when first needed
    // In 1/64 pixel, the unit of the font's advances, so that sums are exact.
    std::vector<int32_t> vAdva; // advance of a Latin character
    // Advance that a Latin character adds after another one (the pair's advance less the
    // first one's), twice, plus 1 where the pair is not the sum of its characters alone;
    // kSkip where the second one is a control character, the no-break space or the soft
    // hyphen, which the Latin bounds leave to shaping. Kept XOR kNone, so that a page of
    // zeros is a page not measured yet: the memory the system gives zeroed is touched only
    // where a text's pairs fall.
    struct stepTable {
        stepTable();
        ~stepTable();
        stepTable(const stepTable&) = delete;
        stepTable& operator=(const stepTable&) = delete;
        int32_t* data = nullptr;
    };
    stepTable vStep;
    // Other characters, by block of 256, made when a block is first met: each one's kind
    // and where its charInfo is (a byte, see fKindSet) and its own charInfo. The bytes apart
    // stay in the cache over the thousands of characters of an East Asian film, and those
    // characters, learnt many at once, share a few entries of vShar.
    struct infoBlock {
        uint8_t quic[256] = {};
        charInfo info[256];
    };
    std::unique_ptr<infoBlock> vInfo[256];
    infoBlock& fBlock(char16_t c); // made where it was not yet
    charInfo vShar[kSharMost];     // never moved: callers hold references into it
    size_t iShar = 0;
    // A form index from kChar on stands for a character in one joining form: the
    // character, its form (kJoinPrev: joined to the one before, kJoinNext: to the one
    // after), its text in that form measured, and the most it adds alone so.
    std::vector<char16_t> vFormChar;
    std::vector<uint8_t> vFormJoin;
    std::vector<int32_t> vFormText;
    std::vector<int32_t> vFormAlon;
    // What a form adds after another one, at least what it adds alone; a row for each
    // first form, made when first met.
    std::vector<std::unique_ptr<int32_t[]>> vFormStep;
    int iFormNext = kChar; // next free form index
    // Whether a font, by family and style, leaves glyphs and advances as they are in
    // horizontal text.
    std::vector<std::pair<QString, bool>> vFontPlai;
    // The characters learnt many at once: those noted, and for each of the fonts that
    // textFall found, that font as this font draws it, whether its advances are shown to be
    // its advance widths scaled (1) or not (-1), and the advance of each width met.
    textFall* pFall = nullptr;
    std::vector<char16_t> vWait;
    bool bFallSpac; // the font adds no letter spacing, which would add to each of them
    struct fallFont {
        QRawFont real;
        int8_t stat = 0;
        std::vector<std::pair<uint16_t, int32_t>> adva;
    };
    std::vector<fallFont> vFallFont;
    struct fallSpac {
        QChar::Script script;
        uint8_t font;
        int32_t spac;
    };
    std::vector<fallSpac> vFallSpac;
    // For each script and font of textFall: whether that font's missing glyph and a space
    // beside it add up (1) or not (-1), what each adds, and what a stretch of other
    // characters adds between them, by whether a missing glyph stands before and after it,
    // kNone where it was not shown to add up.
    struct missAdds {
        QChar::Script script;
        uint8_t font;
        int8_t stat = 0;
        int32_t glyph = 0, space = 0;
        QHash<QString, int32_t> gaps[4]; // by a glyph before (2) and after (1)
    };
    std::vector<missAdds> vMiss;
    // What a piece of fExacWide adds, by the piece and its context; where the context is one
    // character of a plain font learnt many at once, by that character's script and font
    // instead, as every one of them leaves the piece alike.
    QHash<QString, double> vPiec;
};

// The measurer kept in `made`, made anew when it measures another font. Measurers outlive
// a reading, their tables holding as long as the font stays the same: made anew at each
// reading, their large tables would be asked for just after the previous file's cells were
// freed, and the allocator would merge all those small blocks at once instead of reusing
// them for the new cells.
template <typename Meas> Meas& fMeasKept(std::unique_ptr<Meas>& made, const QFont& font) {
    if (!made || made->fFont() != font) made = std::make_unique<Meas>(font);
    return *made;
}

#endif
