#include "display/PELun_rowsDraw.h"

#include "grid/PELun_diaGrid.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>

namespace {

// A picture of the background alone. An opaque background needs no alpha channel, which
// spares the pixmap an alpha scan.
QImage fRowsBack(int widt, int heig, const QColor& back) {
    QImage imag(widt, heig,
                back.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    imag.fill(back);
    return imag;
}

} // namespace

rowsDraw::rowsDraw(QObject* parent, rowsDraw* shar) : QObject(parent), oDocu(this), pShar(shar) {}

QPixmap rowsDraw::fEmpt(int widt, int heig, const QColor& back) {
    if (pShar) return pShar->fEmpt(widt, heig, back);
    if (oEmpt.size() != QSize(widt, heig) || cEmpt != back) {
        oEmpt = QPixmap::fromImage(fRowsBack(widt, heig, back));
        cEmpt = back;
    }
    return oEmpt;
}

QPixmap rowsDraw::fDraw(const winMain::objRows& row, int widt, int heig) {
    if (widt <= 0 || heig <= 0) {
        iLastWidt = -1;
        oLast = QPixmap();
        return oLast;
    }
    // The input as stored decides whether the last picture still holds.
    const QString head = fRowsTextHead(row);
    const int outl = std::max(row.outl, 0);
    if (!oLast.isNull() && head == sLastHead && row.text == sLastText && widt == iLastWidt &&
        heig == iLastHeig && row.vert == iLastVert && outl == iLastOutl && row.rota == dLastRota &&
        row.backColo == cLastBack && (outl == 0 || row.outlColo == cLastOutl))
        return oLast;

    if (row.text.isEmpty()) {
        // A line without text is its background alone, the same picture for every line.
        dDocuHeig = 0;
        oLast = fEmpt(widt, heig, row.backColo);
    } else {
        QImage imag = fRowsBack(widt, heig, row.backColo);
        // The text is shaped once, at the layout, and its glyphs kept for the drawing: a
        // layout drops them by default, and shaping grows with the square of a cluster's
        // length (a letter with hundreds of combining marks). A page size of nothing holds
        // the layout back until the line's text is in, so that neither the last title nor
        // markup past the bounds is laid out.
        oDocu.setPageSize(QSizeF(0, 0));
        fRowsHtmlSet(oDocu, row);
        for (QTextBlock block = oDocu.begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        oDocu.setTextWidth(widt);
        dDocuHeig = oDocu.size().height();

        QTransform tran;
        qreal topy = 0;
        if (row.vert == 0)
            topy = heig / 2 - dDocuHeig / 2;
        else if (row.vert < 0)
            topy = heig - dDocuHeig;
        tran.translate(0, topy);
        if (row.rota != 0.0) {
            // The text turns about its own middle, so that it stays where its alignment
            // put it: turned about the label's middle, a left- or right-aligned line on a
            // wide label would leave the label.
            const qreal wide = std::min<qreal>(oDocu.idealWidth(), widt);
            const qreal left = row.hori < 0 ? 0 : row.hori == 0 ? (widt - wide) / 2 : widt - wide;
            const QPointF midd(left + wide / 2, dDocuHeig / 2);
            tran.translate(midd.x(), midd.y());
            tran.rotate(row.rota);
            tran.translate(-midd.x(), -midd.y());
        }
        // The picture cuts the text at the label's own edges. The label taken into the
        // document's coordinates spares the layout the rows of text that lie wholly off it;
        // as a painter's clip it would only add, on a turned painter, a slow clip path.
        QAbstractTextDocumentLayout::PaintContext cont;
        cont.clip = tran.inverted().mapRect(QRectF(0, 0, widt, heig));
        auto draw = [&](QPainter& painter) {
            painter.setTransform(tran);
            oDocu.documentLayout()->draw(&painter, cont);
        };

        if (outl == 0) {
            QPainter painter(&imag);
            draw(painter);
        } else {
            if (oLayer.size() != imag.size())
                oLayer = QImage(widt, heig, QImage::Format_ARGB32_Premultiplied);
            oLayer.fill(Qt::transparent);
            {
                QPainter painter(&oLayer);
                draw(painter);
            }
            const QRect text = oOutl.fDraw(imag, oLayer, outl, row.outlColo);
            if (!text.isNull()) {
                QPainter painter(&imag);
                painter.drawImage(text.topLeft(), oLayer, text);
            }
        }
        oLast = QPixmap::fromImage(std::move(imag));
    }

    sLastHead = head;
    sLastText = row.text;
    iLastWidt = widt;
    iLastHeig = heig;
    iLastVert = row.vert;
    iLastOutl = outl;
    dLastRota = row.rota;
    cLastBack = row.backColo;
    cLastOutl = row.outlColo;
    return oLast;
}

// ---- winMain ----

winMain::objRows& winMain::fRowsObje(int line) {
    switch (line) {
    case 0:
        return objRow0;
    case 2:
        return objRow2;
    case 3:
        return objRow3;
    case 4:
        return objRow4;
    default:
        return objRow1;
    }
}

QLabel* winMain::fRowsLabe(int line) const {
    switch (line) {
    case 2:
        return texRow2;
    case 3:
        return texRow3;
    case 4:
        return texRow4;
    default:
        return texRow1;
    }
}

void winMain::fRowsTextDraw(int line) {
    if (line < 2 || line > 4) line = 1;
    QLabel* label = fRowsLabe(line);
    if (!label) return;
    // The four lines' drawers share the picture of a line without text.
    if (!pRowsDraw[0])
        for (int k = 0; k < 4; ++k)
            pRowsDraw[k] = new rowsDraw(this, k ? pRowsDraw[0] : nullptr);
    label->setPixmap(pRowsDraw[line - 1]->fDraw(fRowsObje(line), label->width(), label->height()));
}

void winMain::fRowsTextForm() {
    for (int line = 1; line <= 4; ++line)
        fRowsTextDraw(line);
}

void winMain::fRowsClear() {
    objRow1.text.clear();
    objRow2.text.clear();
    objRow3.text.clear();
    objRow4.text.clear();
    iRowsShow = -1;
    fRowsTextForm();
}

void winMain::fRowsInit() {
    if (butRowsCent) butRowsCent->hide();
    if (bGridShow) return;
    if (!bSettShow) {
        fRowsClear();
    } else {
        const QString line = fL("fRowsInit");
        objRow1.text = line + " 1 - " + line + " 1";
        objRow2.text = bTextSecoText ? line + " 2 / " + line + " 1" : line + " 2 - " + line + " 2";
        if (bTextSecoItal) objRow2.text = "<i>" + objRow2.text + "</i>";
        objRow3.text = line + " 3 - " + line + " 3";
        objRow4.text = line + " 4 - " + line + " 4";
    }
    fRowsFram();
    fRowsTextForm();
    fRowsShow(1);
}

void winMain::fRowsItal(int state) {
    bTextSecoItal = state != 0;
    if (bFileLoad)
        fGridRows(griTitl->currentRow());
    else
        fRowsInit();
}

void winMain::fRowsSeco(int state) {
    bTextSecoText = state != 0;
    if (bFileLoad)
        fGridRows(griTitl->currentRow());
    else
        fRowsInit();
}
