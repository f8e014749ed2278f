// Rendering of one display line: its rich text, colours, outline, rotation and
// alignment, into a picture the size of its label.
#ifndef PELUN_ROWSDRAW_H
#define PELUN_ROWSDRAW_H

#include "app/PELun_winMain.h"
#include "kit/PELun_kitDocu.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QTextDocument>
#include <QVector>

// The HTML a line is rendered from: style prefix, the line's text as stored, "</p>".
// A text past the bounds below is put in as its plain words instead.
QString fRowsTextHtml(const winMain::objRows& row);

// Bounds on the markup that a line is rendered with as it stands. A title is outside
// input: Qt's rich-text layout doubles its work with every table inside a table and grows
// with the cells of the tables, the images and the lengths the formats hold, and its
// reader makes a cell for every column a span names. Past a bound the line shows its
// plain words.
constexpr int iRowsTextMost = 1000; // characters of a line
constexpr int iRowsNestMost = 5;    // tables inside one another
constexpr int iRowsCellMost = 100;  // table cells
constexpr int iRowsImagMost = 32;   // images
constexpr int iRowsNumbMost = 9999; // sum of the lengths in its formats, font sizes aside

// True when a line's text is short enough, and the tables Qt's reader could make of it
// hold no more cells than the bound: every tag it could take for a row or a cell counts,
// blanks after "<" and character references included, and every span it could read.
bool fRowsTextTame(const QString& text);

// True when a document Qt read from a line, not yet laid out, keeps within the bounds.
bool fRowsDocuTame(const QTextDocument& docu);

// The text without anything from "<" to ">" (or the end), cut to iRowsTextMost
// characters and escaped for HTML.
QString fRowsTextPlai(const QString& text);

// Draws one display line. Keeps its document, buffers and outline kernel between
// redraws, and the last picture for a redraw with unchanged input. The picture of a line
// without text comes from `shar` when given, so that the lines share it.
class rowsDraw : public QObject {
  public:
    explicit rowsDraw(QObject* parent = nullptr, rowsDraw* shar = nullptr);

    QPixmap fDraw(const winMain::objRows& row, int widt, int heig);

    // The height of the laid-out document of the last drawing (for tests).
    qreal dDocuHeig = 0;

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
    QRect fOutlDraw(QImage& imag, const QImage& layer, const QColor& colo);
    // The picture of a line without text: its background alone.
    QPixmap fEmpt(int widt, int heig, const QColor& back);

    ownTextDocu oDocu;
    QImage oLayer;
    outlKern oKern;
    QVector<uchar> aPlan, aRowx;

    // Input and result of the last drawing.
    QString sLastHead, sLastText;
    int iLastWidt = -1, iLastHeig = -1, iLastVert = 0, iLastOutl = 0;
    double dLastRota = 0.0;
    QColor cLastBack, cLastOutl;
    QPixmap oLast;

    rowsDraw* pShar = nullptr;
    QPixmap oEmpt;
    QColor cEmpt;
};

#endif
