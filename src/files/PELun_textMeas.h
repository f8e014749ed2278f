// textMeas: widths of title lines in one font, as QFontMetrics::horizontalAdvance gives
// them, with a cheap upper bound that spares the exact shaping of lines that cannot change
// the width statistics.
#ifndef PELUN_TEXTMEAS_H
#define PELUN_TEXTMEAS_H

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <cstdint>
#include <vector>

// The font that the display draws a line of text in, given the line's font: its rich
// text sets the family, the point number as a pixel size, bold, italic and underline,
// and takes the rest from the document's default font. Widths measured in it are the
// widths on screen.
QFont fRowsTextFont(const QFont& font);

class textMeas {
  public:
    explicit textMeas(const QFont& font);

    const QFont& fFont() const { return oFont; }

    // The width in pixels. A very long text is shaped in pieces, cut after a space where
    // one is near, so that its shaping needs memory for one piece at a time.
    int fExac(const QString& text);

    // A width that fExac(text) never exceeds, from the advances of the characters and the
    // kerning of the pairs met so far; -1 for a text with a character outside the Latin
    // ranges kept here, whose shaping can depend on more than its neighbour.
    int fUppe(const QString& text);

  private:
    static constexpr int kChar = 0x180;         // characters below this one are kept
    static constexpr int kPiec = 4096;          // longest text shaped in one piece
    static constexpr int32_t kNone = INT32_MIN; // not measured yet
    int32_t fAdva(char16_t c);
    int32_t fStep(char16_t a, char16_t b);

    QFont oFont;
    QFontMetricsF oMetr;
    QFontMetrics oMetrWhol;
    // In 1/64 pixel, the unit of the font's advances, so that sums are exact.
    std::vector<int32_t> vAdva; // advance of a character
    std::vector<int32_t> vStep; // advance that a character adds after the one before it:
                                // the pair's advance less the first one's
};

#endif
