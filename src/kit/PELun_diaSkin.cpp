#include "kit/PELun_diaSkin.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_kitText.h"
#include "kit/PELun_menuSkin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <type_traits>

namespace {

// What every dialog frame shares: desktop bounds, place, fixed size, title label
// and, when asked for, the close box (returned for the caller to wire).
template <typename Frame>
QToolButton* fSkinBuild(Frame* fram, const QString& titl, const QString& titlStyl, int widt,
                        int heig, int left, int topy, bool closBox) {
    const QRect desk = pelunDesktop();
    fram->iDeskRigh = desk.width() - 1;
    fram->iDeskBott = desk.height() - 1;
    if (left == -1) left = fCalcPosX(widt);
    if (topy == -1) topy = fCalcPosY(heig, fram->fraRefe);

    if constexpr (std::is_base_of_v<QDialog, Frame>) {
        // A window of its own, still owned by the parent, without decoration.
        fram->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        fram->setModal(true);
    }
    fram->setMinimumSize(widt, heig);
    fram->setMaximumSize(widt, heig);
    fram->setContentsMargins(0, 0, 0, 0);
    fram->setCursor(Qt::ArrowCursor);
    fram->setGeometry(left, topy, widt, heig);

    fram->labTitl = fLabePlai(titl, fram);
    fram->labTitl->setStyleSheet(titlStyl);
    fram->labTitl->setMinimumSize(widt, 30);
    fram->labTitl->move(0, 0);

    if (!closBox) return nullptr;
    auto* clos = new QToolButton(fram);
    clos->setStyleSheet(fStylClos());
    clos->setContentsMargins(0, 0, 0, 0);
    clos->setGeometry(widt - 22, 7, 16, 16);
    clos->setAutoRepeat(false);
    return clos;
}

// A modal dialog made for English texts takes the room a longer language needs.
template <typename Frame> void fSkinFit(Frame* fram) {
    const int midd = fram->width() / 2;
    const QList<QPushButton*> butts =
        fram->template findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* widg : fram->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widg == fram->labTitl) continue; // as wide as the frame
        const QRect geom = widg->geometry();
        Qt::Alignment keep = Qt::AlignLeft;
        if (qobject_cast<QPushButton*>(widg))
            keep = geom.right() < midd  ? Qt::AlignRight
                   : geom.left() > midd ? Qt::AlignLeft
                                        : Qt::AlignHCenter;
        fTextFit(widg, keep);
    }
    const int grow = fTextGrow(fram, fTextRoom(fram, 10), Qt::AlignHCenter);
    if (grow == 0) return;
    for (QPushButton* butt : butts)
        butt->move(butt->x() + grow / 2, butt->y());
    fram->labTitl->setMinimumWidth(fram->width());
    fram->labTitl->resize(fram->width(), fram->labTitl->height());
    if (auto* clos = fram->template findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        clos->move(fram->width() - 22, clos->y());
}

template <typename Frame> void fSkinPress(Frame* fram, QMouseEvent* event) {
    const QPoint glob = event->globalPosition().toPoint();
    fram->iMousX = glob.x();
    fram->iMousY = glob.y();
    fram->raise();
    fram->setFocus();
}

// The arrow keys run the show, but a focused button would take them for itself: a radio
// button checks its neighbour with them (two presses of Down in the quit dialog would
// choose to overwrite the general settings), the other buttons move the focus. The frame
// watches its buttons and re-sends their arrow keys like its other keys. A choice is made
// by the mouse, or by Tab and Space: Tab reaches every radio button, not only the checked
// one as Qt has it for a group that the arrows walk. The kit's tool buttons keep their own
// keys. Run as the frame shows, when its user has put its controls in; a filter put on
// again replaces itself.
template <typename Frame> void fSkinButtWatch(Frame* fram) {
    for (QAbstractButton* butt : fram->template findChildren<QAbstractButton*>())
        if (!qobject_cast<butToolC*>(butt) && !qobject_cast<butToolX*>(butt))
            butt->installEventFilter(fram);
}

// True when `event` is an arrow key of a watched button, now re-sent to the frame's parent.
template <typename Frame> bool fSkinButtKeys(Frame* fram, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* keys = static_cast<QKeyEvent*>(event);
    switch (keys->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        fKeySend(fram->widPare, keys);
        keys->accept();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // A radio button that takes the focus drops the others of its group from the chain.
        for (QRadioButton* radi : fram->template findChildren<QRadioButton*>())
            if (radi->focusPolicy() != Qt::NoFocus)
                radi->setFocusPolicy(Qt::FocusPolicy(radi->focusPolicy() | Qt::TabFocus));
        return false;
    default:
        return false;
    }
}

// Applies the cursor's travel since the last applied step; only every second move
// event acts, counted by the frame's own counter.
template <typename Frame> void fSkinDrag(Frame* fram, QMouseEvent* event, int& iM) {
    iM += 1;
    if (iM % 2 != 0) return;
    const QPoint glob = event->globalPosition().toPoint();
    const QRect geom = fram->frameGeometry();
    const int left = fDragClam(geom.x() + glob.x() - fram->iMousX, fram->iDeskRigh, geom.width());
    const int topy = fDragClam(geom.y() + glob.y() - fram->iMousY, fram->iDeskBott, geom.height());
    fram->move(left, topy);
    fram->iMousX = glob.x();
    fram->iMousY = glob.y();
    iM = 0;
}

} // namespace

QString fStylDial(bool dark) {
    const QString fami = QApplication::font().family();
    const QString face = dark ? "#000000" : "#151515";
    const QString labe = dark ? "#0055aa" : "#ffffff";
    return "QDialog {font:normal 11px " + fami + ";color:#ffffff;background-color:" + face +
           ";border:1px solid #0055aa;border-radius:3px;}" + "QLabel {font:bold 11px " + fami +
           ";background-color:transparent;color:" + labe +
           ";border:1px solid #0055aa;border-radius:3px;text-align:left;padding-left:5px;}" +
           "QPushButton {min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
           "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
           "text-align:left;padding-left:2px;}" +
           "QPushButton:hover {border-color:#0055aa;}";
}

// ---- diaSkin ----

diaSkin::diaSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
                 int topy)
    : QFrame(pare), widPare(pare), fraRefe(refe) {
    setStyleSheet(fStylFram());
    QToolButton* clos = fSkinBuild(this, titl, fStylTitl(), widt, heig, left, topy, true);
    connect(clos, &QToolButton::clicked, this, &diaSkin::fGridClos);
    hide();
}

void diaSkin::fRePosi() {
    const QRect geom = frameGeometry();
    move(fCalcPosX(geom.width()), fCalcPosY(geom.height(), fraRefe));
}

void diaSkin::fGridClos() {
    emit sClosed();
    close();
}

void diaSkin::mousePressEvent(QMouseEvent* event) {
    fSkinPress(this, event);
}

void diaSkin::mouseMoveEvent(QMouseEvent* event) {
    fSkinDrag(this, event, iM);
}

void diaSkin::showEvent(QShowEvent* event) {
    fSkinButtWatch(this);
    QFrame::showEvent(event);
}

bool diaSkin::eventFilter(QObject* watched, QEvent* event) {
    return fSkinButtKeys(this, event) || QFrame::eventFilter(watched, event);
}

void diaSkin::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        fGridClos();
    } else {
        fKeySend(widPare, event);
    }
    event->accept();
}

// ---- diaExitSkin ----

diaExitSkin::diaExitSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig,
                         int left, int topy)
    : QDialog(pare), widPare(pare), fraRefe(refe) {
    QToolButton* clos = fSkinBuild(this, titl, fStylTitl(), widt, heig, left, topy, true);
    connect(clos, &QToolButton::clicked, this, &diaExitSkin::fGridClos);
    setStyleSheet(fStylDial(true));
    hide();
}

void diaExitSkin::fGridClos() {
    emit sClosed();
    close(); // a closed dialog counts as rejected: a running modal loop ends
}

void diaExitSkin::mousePressEvent(QMouseEvent* event) {
    fSkinPress(this, event);
}

void diaExitSkin::mouseMoveEvent(QMouseEvent* event) {
    fSkinDrag(this, event, iM);
}

void diaExitSkin::showEvent(QShowEvent* event) {
    fSkinFit(this);
    fSkinButtWatch(this);
    QDialog::showEvent(event);
}

bool diaExitSkin::eventFilter(QObject* watched, QEvent* event) {
    return fSkinButtKeys(this, event) || QDialog::eventFilter(watched, event);
}

void diaExitSkin::keyPressEvent(QKeyEvent* event) {
    // Takes the place of the dialog's own keys: Return and Enter press no default button.
    if (event->key() == Qt::Key_Escape) {
        fGridClos();
    } else {
        fKeySend(widPare, event);
    }
    event->accept();
}

// ---- diaConfSkin ----

diaConfSkin::diaConfSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig,
                         int left, int topy)
    : QDialog(pare), widPare(pare), fraRefe(refe) {
    fSkinBuild(this, titl, "font:bold;color:#ffffff;padding-left:10px;", widt, heig, left, topy,
               false);
    setStyleSheet(fStylDial(false));
}

void diaConfSkin::mousePressEvent(QMouseEvent* event) {
    fSkinPress(this, event);
}

void diaConfSkin::mouseMoveEvent(QMouseEvent* event) {
    fSkinDrag(this, event, iM);
}

void diaConfSkin::showEvent(QShowEvent* event) {
    fSkinFit(this);
    fSkinButtWatch(this);
    QDialog::showEvent(event);
}

bool diaConfSkin::eventFilter(QObject* watched, QEvent* event) {
    return fSkinButtKeys(this, event) || QDialog::eventFilter(watched, event);
}

void diaConfSkin::keyPressEvent(QKeyEvent* event) {
    // The question must be answered with its own button: Escape does nothing.
    if (event->key() != Qt::Key_Escape) fKeySend(widPare, event);
    event->accept();
}
