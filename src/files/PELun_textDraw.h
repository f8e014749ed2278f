// textDraw: widths of title lines as the display draws them, the text inside their <b>
// and <i> tags in the weight and slant those tags give it.
#ifndef PELUN_TEXTDRAW_H
#define PELUN_TEXTDRAW_H

#include "files/PELun_textMeas.h"

#include <QFont>
#include <QString>
#include <memory>

class textDraw {
  public:
    // `font`: a display line's font as the settings give it.
    explicit textDraw(const QFont& font);

    const QFont& fFont() const { return oFont; }

    // The width in pixels of a line as stored, without its style tags: the sum of its
    // pieces of one format, each measured in the face its weight and slant give it, as the
    // display lays them out one after another.
    int fExac(const QString& line);

    // Bounds of fExac(line), from the bounds of its pieces; -1 where a piece has none.
    textBoun fBoun(const QString& line);

    // textMeas::fNote and fLear for the faces of a line's pieces.
    bool fNote(const QString& line);
    void fLear();

  private:
    textMeas& fFace(bool bold, bool ital);

    QFont oFont;
    // Regular, bold, italic and bold italic, each made when a line first needs it.
    std::unique_ptr<textMeas> vFace[4];
};

// The measurer of `font`, kept from one call to the next, so that its tables hold as long
// as the font stays the same (see fMeasKept). The measurer of the two last fonts asked for
// is kept: the readings' measurer and the display frame's, which is most often the same.
textDraw& fTextDrawKept(const QFont& font);

#endif
