// The outline of a display line: the text's coverage grown by the outline's reach, as a
// pen of that width would stroke the glyphs' edges, painted under the text.
#ifndef PELUN_ROWSOUTL_H
#define PELUN_ROWSOUTL_H

#include <QColor>
#include <QImage>
#include <QPair>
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

  private:
    struct outlKern {
        int outl = -1;
        int reach = 0;     // largest offset with any weight
        int wideMaxi = 0;  // largest full-weight half-width of a row
        QVector<int> wide; // per dy (-reach..reach): full-weight half-width, -1 none
        QVector<QVector<QPair<int, int>>> part; // per dy: (dx, index into weig) at the rim
        QVector<int> weig;                      // the rim's distinct weights, 1..254 of 255
    };
    void fKernMake(int outl);

    outlKern oKern;
    QVector<uchar> aPlan, aRowx;
};

#endif
