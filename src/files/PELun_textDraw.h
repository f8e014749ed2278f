// Widths of title lines as QFontMetricsF::horizontalAdvance gives them: in one font as the
// grid shows a text (textWidt), and as the display draws a line (textDraw), the text inside
// its <b> and <i> tags in the weight and slant those tags give it.
#ifndef PELUN_TEXTDRAW_H
#define PELUN_TEXTDRAW_H

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <memory>

class textWidt {
  public:
    explicit textWidt(const QFont& font);

    const QFont& fFont() const { return oFont; }

    // The width in pixels, rounded as the metrics round, at most INT_MAX / 2 so that the
    // statistics can scale it.
    int fWidt(const QString& text) { return fRoun(fReal(text)); }

    // The width before rounding, so that the widths of a line's pieces add up as one. Each
    // distinct text is measured once while its width is kept: up to kKept texts of kKeptChar
    // characters in all, none longer than kPiec, so that the texts of a file read before
    // hold little memory. A long text is measured in pieces, so that no shaping needs memory
    // for more than one; a text of more than kLong characters, far wider than any desktop,
    // counts as its first kLong characters scaled by its length: measured whole it would
    // hold a reading for seconds.
    double fReal(const QString& text);

    static int fRoun(double widt);

    static constexpr int kLong = 65536;             // longest text measured in full
    static constexpr int kPiec = 4096;              // longest piece measured at once
    static constexpr int kKept = 65536;             // most widths kept
    static constexpr qsizetype kKeptChar = 1 << 22; // most characters of the texts kept

  private:
    double fPiec(QStringView whole) const;

    QFont oFont;
    QFontMetricsF oMetr;
    QHash<QString, double> aKept;
    qsizetype iKeptChar = 0;
};

class textDraw {
  public:
    // `font`: a display line's font as the settings give it.
    explicit textDraw(const QFont& font);

    const QFont& fFont() const { return oFont; }

    // The width in pixels of a line as stored, drawn on the display: the sum of its pieces
    // of one format, each measured in the face its weight and slant give it, as the display
    // lays them out one after another. Markup the display leaves out takes no room. A line
    // past the display's bound on characters counts as the plain words the display draws
    // of it.
    int fExac(const QString& line);

  private:
    textWidt& fFace(bool bold, bool ital);

    QFont oFont;
    // Regular, bold, italic and bold italic, each made when a line first needs it.
    std::unique_ptr<textWidt> vFace[4];
};

// The measurer of `font`, kept from one call to the next, with the widths it holds. The
// measurers of the two last fonts asked for are kept: the readings' and the display frame's,
// which is most often the same.
textDraw& fTextDrawKept(const QFont& font);

// The grid font's measurer, kept the same way; made anew when the font changes.
textWidt& fTextWidtKept(const QFont& font);

#endif
