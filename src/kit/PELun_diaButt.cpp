#include "kit/PELun_diaButt.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_menuSkin.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

// Shared tool-tip handling: the current text is the tip, shown at the mouse.
bool fToolTipShow(QToolButton* butt, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), fTipsPlai(butt->text()));
    return true;
}

// Shared key handling. Returns true when the key was dealt with here.
bool fToolKeys(QToolButton* butt, QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (key == Qt::Key_Space) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        int move = 0;
        if (mods == Qt::NoModifier)
            move = Qt::Key_Down;
        else if (mods == Qt::ShiftModifier)
            move = Qt::Key_Up;
        if (move) {
            // Space steps through the buttons instead of clicking them.
            QKeyEvent step(QEvent::KeyPress, move, Qt::NoModifier, QString(), false, 1);
            QCoreApplication::sendEvent(butt, &step);
            event->accept();
            return true;
        }
    }
    return false;
}

} // namespace

// ---- butToolC ----

QSize butToolC::fToolSize(const QString& code) {
    if (code == "L") return {35, 35};
    if (code == "S") return {17, 17};
    if (code == "R") return {65, 35};
    return {28, 28};
}

butToolC::butToolC(QWidget* pare, const QIcon& icon, const QString& desc, bool repe)
    : QToolButton(pare) {
    const QSize size = fToolSize(desc.left(1));
    setIcon(icon);
    setText(desc.mid(1));
    setStyleSheet("border:none;");
    setContentsMargins(0, 0, 0, 0);
    resize(size);
    setIconSize(size - QSize(3, 3));
    setAutoRepeat(repe);
    if (repe) {
        setAutoRepeatInterval(50);
        setAutoRepeatDelay(200);
    }
    show();
}

bool butToolC::event(QEvent* event) {
    if (fToolTipShow(this, event)) return true;
    return QToolButton::event(event);
}

void butToolC::keyPressEvent(QKeyEvent* event) {
    if (!fToolKeys(this, event)) QToolButton::keyPressEvent(event);
}

// ---- butToolX ----

butToolX::butToolX(QWidget* pare) : QToolButton(pare) {
    resize(17, 17);
    setStyleSheet("border:none;");
    setContentsMargins(0, 0, 0, 0);
    setIconSize(QSize(16, 16));
    setAutoRepeat(true);
    setAutoRepeatInterval(50);
    setAutoRepeatDelay(200);
    show();
}

bool butToolX::event(QEvent* event) {
    if (fToolTipShow(this, event)) return true;
    return QToolButton::event(event);
}

void butToolX::keyPressEvent(QKeyEvent* event) {
    if (!fToolKeys(this, event)) QToolButton::keyPressEvent(event);
}

// ---- spin boxes ----

bool fSpinKeep(int key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Minus ||
           key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Left ||
           key == Qt::Key_Right;
}

static const char* const kSpinStyl =
    "background-color:#ffffff;color:#000000;border:1px solid #777777;";

namespace {

// Whether a spin box keeps a key. The keypad runs the show: its keys that a spin box would
// edit with (the digits but 5, minus, and with Num Lock off Delete, Left and Right) go on
// to the key map unless the operator is typing in the field on purpose. Typing begins
// with a click into the text or a key the field keeps, and ends with Return or Enter or
// when the focus leaves for another widget.
bool fSpinTake(QKeyEvent* event, bool& typi) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) typi = false;
    if (!fSpinKeep(key)) return false;
    if (!typi && event->modifiers() == Qt::KeypadModifier && key != Qt::Key_5) return false;
    typi = true;
    return true;
}

void fSpinLeft(QFocusEvent* event, bool& typi) {
    // A window or a menu that takes the keys for a while leaves the field the operator's.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        typi = false;
}

void fSpinClic(const QLineEdit* edit, QObject* watched, QEvent* event, bool& typi) {
    if (event->type() == QEvent::MouseButtonPress && watched == edit) typi = true;
}

} // namespace

butSpin::butSpin(QWidget* pare, int left, int topy, int mini, int maxi, int step, int valu)
    : QSpinBox(pare), widPare(pare) {
    setStyleSheet(kSpinStyl);
    setFocusPolicy(Qt::StrongFocus);
    move(left, topy);
    setRange(mini, maxi);
    setSingleStep(step);
    setValue(valu);
    lineEdit()->installEventFilter(this);
    show();
}

void butSpin::keyPressEvent(QKeyEvent* event) {
    if (fSpinTake(event, bTypi)) {
        QSpinBox::keyPressEvent(event);
        event->accept();
        return;
    }
    fKeySend(widPare, event);
    event->accept();
}

void butSpin::focusOutEvent(QFocusEvent* event) {
    fSpinLeft(event, bTypi);
    QSpinBox::focusOutEvent(event);
}

bool butSpin::eventFilter(QObject* watched, QEvent* event) {
    fSpinClic(lineEdit(), watched, event, bTypi);
    return QSpinBox::eventFilter(watched, event);
}

butDspi::butDspi(QWidget* pare, int left, int topy, double mini, double maxi, double step,
                 double valu, int deci)
    : QDoubleSpinBox(pare), widPare(pare) {
    setStyleSheet(kSpinStyl);
    move(left, topy);
    setDecimals(deci);
    setRange(mini, maxi);
    setSingleStep(step);
    setValue(valu);
    lineEdit()->installEventFilter(this);
    show();
}

void butDspi::keyPressEvent(QKeyEvent* event) {
    if (fSpinTake(event, bTypi)) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }
    fKeySend(widPare, event);
    event->accept();
}

void butDspi::focusOutEvent(QFocusEvent* event) {
    fSpinLeft(event, bTypi);
    QDoubleSpinBox::focusOutEvent(event);
}

bool butDspi::eventFilter(QObject* watched, QEvent* event) {
    fSpinClic(lineEdit(), watched, event, bTypi);
    return QDoubleSpinBox::eventFilter(watched, event);
}
