/*
 * Builds a child panel whose mouse handlers serve both moving and resizing. A press records the
 * cursor and which edge band was hit; each move event then turns the travel since the last one
 * into a resize step or a new position. iLeft, iTopy and iHeig carry the geometry between events,
 * so code that moves or resizes the panel must keep them current. Subclasses supply the height
 * limits and the view to stretch.
 */
#include "kit/PELun_diaPane.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_menuSkin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {
// The grip only shows the cursor: a plain QFrame ignores mouse events, so Qt hands them on to the
// panel, in the panel's coordinates.
QFrame* fGripCrea(QFrame* pane, const QString& styl, int topy, int widt) {
    auto* grip = new QFrame(pane);
    grip->setGeometry(0, topy, widt, 5);
    grip->raise();
    const QPixmap arro(":/Imag/PELun_size_vert.png");
    grip->setCursor(arro.isNull() ? QCursor(Qt::SizeVerCursor) : QCursor(arro, -1, -1));
    grip->setFrameShape(QFrame::NoFrame);
    grip->setStyleSheet(styl);
    return grip;
}
} // namespace

// A maximum below the minimum is raised to it: a help panel first given height 200 gets 236 for
// both and cannot be resized.
diaPane::diaPane(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
                 int topy, int heigMini, int heigMaxi)
    : QFrame(pare), widPare(pare), fraRefe(refe), iHeigMini(heigMini),
      iHeigMaxi(qMax(heigMini, heigMaxi)) {
    const QRect desk = pelunDesktop();
    iDeskRigh = desk.width() - 1;
    iDeskBott = desk.height() - 1;

    iWidt = widt;
    iLeft = left == -1 ? fCalcPosX(widt) : left;
    iTopy = topy == -1 ? fCalcPosY(heig, refe) : topy;
    sGripStyl = "border:none;background-color:transparent;";

    setStyleSheet(fStylFram());
    setMinimumSize(widt, iHeigMini);
    setMaximumSize(widt, iHeigMaxi);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);

    iHeig = qBound(iHeigMini, heig, iHeigMaxi);
    setGeometry(iLeft, iTopy, iWidt, iHeig);

    labTitl = fLabePlai(titl, this);
    labTitl->setStyleSheet(fStylTitl());
    labTitl->setMinimumSize(widt, 30);
    labTitl->move(0, 0);

    auto* clos = new QToolButton(this);
    clos->setStyleSheet(fStylClos());
    clos->setContentsMargins(0, 0, 0, 0);
    clos->setGeometry(widt - 22, 7, 16, 16);
    clos->setAutoRepeat(false);
    connect(clos, &QToolButton::clicked, this, &diaPane::fGridClos);

    fraBordTopy = fGripCrea(this, sGripStyl, 0, iWidt);
    fraBordBott = fGripCrea(this, sGripStyl, iHeig - 5, iWidt);

    hide();
}

void diaPane::fGridClos() {
    emit sClosed();
    close();
}

// A top step shifts the top by what the height gains, so the bottom edge stays put: 10 up turns
// top 300, height 200 into 290 and 210.
void diaPane::fGridSizeVert(bool bottom, int delta) {
    const int heig = bottom ? iHeig - delta : iHeig + delta;
    if (heig < iHeigMini || heig > iHeigMaxi) return;

    iHeig = heig;
    resize(iWidt, iHeig);
    if (!bottom) iTopy -= delta;
    if (iTopy > iDeskBott - iHeig) iTopy = iDeskBott - iHeig;
    // Tested last, so the top edge wins when the panel is taller than the desktop.
    if (iTopy <= 0) iTopy = 1;
    move(iLeft, iTopy);

    if (QWidget* view = fPaneView()) view->resize(view->width(), iHeig - 33);
    fGridSizeBord();
}

void diaPane::fGridSizeBord() {
    fraBordBott->setGeometry(0, iHeig - 5, iWidt, 5);
    if (fPaneRaiseGrip()) fraBordBott->raise();
}

void diaPane::mousePressEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    bGripTopy = y >= 0 && y <= 5;
    bGripBott = y >= iHeig - 5 && y <= iHeig;
    const QPoint glob = event->globalPosition().toPoint();
    iMousX = glob.x();
    iMousY = glob.y();
}

void diaPane::mouseMoveEvent(QMouseEvent* event) {
    const QPoint glob = event->globalPosition().toPoint();
    if (bGripTopy) {
        fGridSizeVert(false, iMousY - glob.y());
    } else if (bGripBott) {
        fGridSizeVert(true, iMousY - glob.y());
    } else {
        const QRect geom = frameGeometry();
        // Both are stored because the next resize step moves the panel to them; otherwise it would
        // jump back.
        iLeft = fDragClam(geom.x() + glob.x() - iMousX, iDeskRigh, geom.width());
        iTopy = fDragClam(geom.y() + glob.y() - iMousY, iDeskBott, geom.height());
        move(iLeft, iTopy);
    }
    iMousX = glob.x();
    iMousY = glob.y();
}

void diaPane::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        fGridClos();
    } else {
        fKeySend(widPare, event);
    }
    // Accepted even when re-sent, so that Qt does not also propagate the key to the parent.
    event->accept();
}

// ---- the two panels ----

diaHelpSkin::diaHelpSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig,
                         int left, int topy)
    : diaPane(pare, refe, titl, widt, heig, left, topy, 236, heig) {}

// Null until a text edit exists in the panel; fGridSizeVert() then resizes the frame alone.
QWidget* diaHelpSkin::fPaneView() const {
    return findChild<QTextEdit*>();
}

diaInfoSkin::diaInfoSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig,
                         int left, int topy)
    : diaPane(pare, refe, titl, widt, heig, left, topy, 164, 308) {}

QWidget* diaInfoSkin::fPaneView() const {
    return findChild<QTableWidget*>();
}
