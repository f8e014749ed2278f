// The outline of a display line: the text's coverage grown by the outline's reach, as a
// pen of that width would stroke the glyphs' edges, painted under the text.
#ifndef PELUN_ROWSOUTL_H
#define PELUN_ROWSOUTL_H

#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>

// Keeps its kernel and buffers between drawings.
class rowsOutl {
  public:
    // Paints an outline `outl` pixels wide around the text of `layer` (premultiplied ARGB,
    // transparent where there is no text) onto `imag` (of the same size) in `colo`.
    // Returns the text's bounding box in `layer`; null, with nothing painted, when the
    // layer holds no text.
    QRect fDraw(QImage& imag, const QImage& layer, int outl, const QColor& colo);

    // Two offsets of a kernel row, dx and -dx, and their partial weight (1..255 of 255).
    struct outlRimx {
        int dx = 0;
        int weig = 0;
    };

  private:
    // A disc of full weight with an anti-aliased rim, by its rows d = 0..reach, each of
    // which stands for the rows -d and d alike.
    struct outlKern {
        int outl = -1;
        int reach = 0;                  // largest offset with any weight
        int wideMaxi = 0;               // largest full-weight half-width of a row
        QVector<int> wide;              // per d: full-weight half-width, -1 none
        QVector<QVector<outlRimx>> rim; // per d
    };
    void fKernMake(int outl);

    outlKern oKern;
    QVector<uchar> aWide; // one source row's cover and its maxima of half-width 1..wideMaxi
    QVector<uchar> aRing; // the grown cover of the rows that the next source rows reach
};

#endif
