// Rendering of one display line: its rich text, colours, outline, rotation and
// alignment, into a picture the size of its label.
#ifndef PELUN_ROWSDRAW_H
#define PELUN_ROWSDRAW_H

#include "app/PELun_winMain.h"
// The markup and bounds a line is drawn with come with its drawing.
#include "display/PELun_rowsMark.h"
#include "display/PELun_rowsOutl.h"
#include "kit/PELun_kitDocu.h"

#include <QImage>
#include <QObject>
#include <QPixmap>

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
    // The picture of a line without text: its background alone.
    QPixmap fEmpt(int widt, int heig, const QColor& back);

    ownTextDocu oDocu;
    QImage oLayer; // the text alone, for its outline
    rowsOutl oOutl;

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
