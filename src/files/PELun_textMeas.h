// textMeas: widths of title lines in one font, as QFontMetrics::horizontalAdvance gives
// them, with a cheap upper bound that spares the exact shaping of lines that cannot change
// the width statistics.
#ifndef PELUN_TEXTMEAS_H
#define PELUN_TEXTMEAS_H

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <vector>

class textMeas {
  public:
    explicit textMeas(const QFont& font);

    // The width in pixels. A very long text is shaped in pieces, cut after a space where
    // one is near, so that its shaping needs memory for one piece at a time.
    int fExac(const QString& text);

    // A width that fExac(text) never exceeds, from the advances of the characters and the
    // kerning of the pairs met so far; -1 for a text with a character outside the Latin
    // ranges kept here, whose shaping can depend on more than its neighbour.
    int fUppe(const QString& text);

  private:
    static constexpr int kChar = 0x180; // characters below this one are kept
    static constexpr int kPiec = 4096;  // longest text shaped in one piece
    double fAdva(char16_t c);
    double fKern(char16_t a, char16_t b);

    QFontMetricsF oMetr;
    QFontMetrics oMetrWhol;
    std::vector<float> vAdva; // advance of a character; NaN until measured
    std::vector<float> vKern; // advance of a pair less its two advances; NaN until measured
};

#endif
