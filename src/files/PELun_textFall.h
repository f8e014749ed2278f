// textFall: which font draws each East Asian character of a script of its own, and the
// advance width of its glyph in that font's units, learnt for many characters at once by one
// shaping of them; shared by the measurers of every size of one family and style, as the
// fallback fonts depend on those alone. A character that one installed family alone has
// (textCove) is learnt without shaping once that family was seen drawing its script.
#ifndef PELUN_TEXTFALL_H
#define PELUN_TEXTFALL_H

#include <QFont>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class textCove;

class textFall {
  public:
    // The learner of `font`'s family and style, made when first asked for.
    static textFall& fOf(const QFont& font);

    // `twin`: the family and style at a fixed size, without hinting, which tells learners
    // apart; `real`: the same in the size and hinting the learner shapes in.
    textFall(const QFont& twin, const QFont& real);

    static constexpr uint8_t kNone = 0xFF; // not learnt yet
    static constexpr uint8_t kOpen = 0xFE; // learnt, and which font draws it left open

    // What is known of a character.
    struct cell {
        uint8_t font = kNone; // index of the font that draws it
        uint16_t glyph = 0;   // its glyph in that font
        uint16_t unit = 0;    // the advance width of that glyph, in the font's units
    };

    // A font that draws some of them.
    struct font {
        QRawFont raw;      // as the learner shapes
        QString key;       // family and style
        bool plai = false; // changes no glyph and moves none in horizontal text
        bool unit = false; // its advances are its glyphs' advance widths scaled: not variable
        std::vector<uint16_t> vUnit;    // advance width by glyph, the last one for those after
        std::array<int8_t, 256> jamo{}; // whether it has each jamo (1) or not (-1), once asked
        std::vector<uint64_t> cove;     // fCove of its character map
    };

    // Learns which font draws each character of `chars` not learnt yet. The characters must
    // be of an East Asian script of their own and no marks: their script picks their font.
    void fLear(const std::vector<char16_t>& chars);

    const cell& fCell(char16_t c) const;
    const font& fFont(uint8_t index) const { return vFont[index]; }

    // Family and style of a font, as the fonts of glyph runs are told apart.
    static QString fKey(const QRawFont& raw);
    // Whether a font changes no glyph and moves none in horizontal text: no kerning table,
    // substitutions and positionings only behind features that horizontal text leaves off.
    static bool fPlai(const QRawFont& raw);
    // The characters of the Basic Multilingual Plane that a character map (a font's 'cmap'
    // table) may give a glyph, a bit each: every one that any of its subtables names, and the
    // tab and the no-break space, which Qt may draw as a space. Empty where the map cannot be
    // read or holds a symbol or a multi-byte subtable, which Qt may read another way. A
    // character without its bit has no glyph in the font: most characters a font is asked
    // for and lacks are told so without a look-up.
    static std::vector<uint64_t> fCove(const QByteArray& cmap);

  private:
    uint8_t fFontIndex(const QRawFont& raw);
    // The glyph of `c` in font `index`, and in the font itself; 0 where it has none.
    quint32 fGlyp(uint8_t index, char16_t c) const;
    quint32 fGlypPrim(char16_t c) const;
    bool fPart(uint8_t index, char16_t c);
    // Learns the characters of `text`, all of one script, by shaping them.
    void fShap(QChar::Script script, const QString& text);
    // The font that is sure to draw `c` of `script` and its glyph there, without shaping;
    // kOpen where that is not sure.
    std::pair<uint8_t, quint32> fGues(QChar::Script script, char16_t c);
    void fCellSet(char16_t c, uint8_t font, quint32 glyph);

    QFont oTwin; // the family and style at a fixed size, without hinting
    QFont oReal; // the same as shaped
    std::vector<font> vFont;
    std::unique_ptr<cell[]> vCell[256]; // by block of 256, made when a block is first learnt
    textCove* pCove = nullptr;          // nullptr where every character is learnt by shaping
    QRawFont oPrim;                     // the font itself, which comes before every fallback font
    QString sPrim;                      // its family and style
    std::vector<uint64_t> vPrimCove;    // fCove of its character map
    // The families seen drawing each script, with their fonts.
    struct seen {
        QChar::Script script;
        int name;
        uint8_t font;
    };
    std::vector<seen> vSeen;
    // The family `name` as seen drawing `script`, or null.
    const seen* fSeen(QChar::Script script, int name) const;
};

#endif
