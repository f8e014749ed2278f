/*
 * Turns mouse drags into clamped moves and passes keys on to the parent. A press stores the
 * pointer's screen position; a move event adds the distance covered since then to iLeft and iTopy,
 * clamps them, moves the frame and emits sMoved. Drags start from these stored values, not from
 * the widget's real position, so code that moves a frame must update them too.
 */
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_kitBack.h"
#include "kit/PELun_kitStyl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

void fKeySend(QWidget* target, const QKeyEvent* event) {
    if (!target) return;
    QKeyEvent copy(QEvent::KeyPress, event->key(), event->modifiers(), QString(), false, 1);
    QCoreApplication::sendEvent(target, &copy);
}

// In a parent 800 wide boun is 799, so a frame 200 wide stays between 1 and 599, its last pixel at
// 798.
int fDragClam(int valu, int boun, int size) {
    if (valu <= 0) valu = 1;
    if (valu > boun - size) valu = boun - size;
    return valu;
}

// ---- menuSkin ----

menuSkin::menuSkin(QWidget* pare, int widt, int heig, int left, int topy)
    : QFrame(pare), iLeft(left), iTopy(topy), iWidt(widt), iHeig(heig), widPare(pare) {
    const int pareWidt = pare ? pare->width() : pelunDesktop().width();
    const int pareHeig = pare ? pare->height() : pelunDesktop().height();
    // Drags clamp to these stored edges, not to the parent's current size, so a resized parent
    // needs them set again.
    iPareRigh = pareWidt - 1;
    iPareBott = pareHeig - 1;
    // -1 asks for a computed place: 200 wide in 800 starts at 300, and 30 high in 600 starts at
    // 569, the lowest place a drag allows.
    if (left == -1) iLeft = (pareWidt - widt) / 2;
    if (topy == -1) iTopy = pareHeig - heig - 1;
    setStyleSheet("background-color:#101010;color:#ffffff;border:none;");
    // Its colour is opaque: a change on the bar, the clock's second, repaints nothing
    // beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iLeft, iTopy, iWidt, iHeig);
    setFocusPolicy(Qt::NoFocus);
    show();
    raise();
}

void menuSkin::mousePressEvent(QMouseEvent* event) {
    const QPoint glob = event->globalPosition().toPoint();
    iMousX = glob.x();
    iMousY = glob.y();
    raise();
    // The NoFocus policy keeps a click from giving focus by itself, so it is taken here.
    setFocus(Qt::MouseFocusReason);
}

void menuSkin::mouseMoveEvent(QMouseEvent* event) {
    if (bLink) return;
    const QPoint glob = event->globalPosition().toPoint();
    iLeft = fDragClam(iLeft + glob.x() - iMousX, iPareRigh, iWidt);
    iTopy = fDragClam(iTopy + glob.y() - iMousY, iPareBott, iHeig);
    move(iLeft, iTopy);
    // Stored even when the clamp held the frame back, so it follows at once when the pointer turns
    // round instead of first making up the lost distance.
    iMousX = glob.x();
    iMousY = glob.y();
    emit sMoved();
}

void menuSkin::keyPressEvent(QKeyEvent* event) {
    fKeySend(widPare, event);
    // The original stays accepted, so Qt does not hand it to the parent as well and the key counts
    // once.
    event->accept();
}

void menuSkin::paintEvent(QPaintEvent* event) {
    fBackPain(this);
    QFrame::paintEvent(event);
}

// ---- rowSkin ----

rowSkin::rowSkin(QWidget* pare, int widt, int heig)
    : QFrame(pare), iWidt(widt), iHeig(heig), widPare(pare) {
    const QRect desk = pelunDesktop();
    iDeskRigh = desk.width() - 1;
    iDeskBott = desk.height() - 1;
    setStyleSheet("border:none;border-radius:0px;");
    setContentsMargins(0, 0, 0, 0);
    const QPixmap curs(":/Imag/PELun_curH.png");
    if (!curs.isNull()) setCursor(QCursor(curs, -1, -1)); // -1: hot spot at the centre
    // Matches the initial iLeft and iTopy of 1, from which the first drag counts.
    setGeometry(1, 1, widt, heig);
    show();
    raise();
}

void rowSkin::mousePressEvent(QMouseEvent* event) {
    const QPoint glob = event->globalPosition().toPoint();
    iMousX = glob.x();
    iMousY = glob.y();
}

void rowSkin::mouseMoveEvent(QMouseEvent* event) {
    const QPoint glob = event->globalPosition().toPoint();
    iLeft = fDragClam(iLeft + glob.x() - iMousX, iDeskRigh, iWidt);
    iTopy = fDragClam(iTopy + glob.y() - iMousY, iDeskBott, iHeig);
    move(iLeft, iTopy);
    iMousX = glob.x();
    iMousY = glob.y();
    emit sMoved();
}

void rowSkin::keyPressEvent(QKeyEvent* event) {
    fKeySend(widPare, event);
    event->accept();
}

// ---- grpSkin ----

grpSkin::grpSkin(QWidget* pare, int widt, int heig, int left, int topy) : QFrame(pare) {
    setStyleSheet("background-color:#222222;color:#ffffff;border:1px solid "
                  "#222222;border-radius:3px;");
    // Equal minimum and maximum keep the box at this size.
    setMinimumSize(widt, heig);
    setMaximumSize(widt, heig);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(left, topy, widt, heig);
    show();
}
