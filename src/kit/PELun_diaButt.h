// Tool buttons and spin boxes of the kit.
//   butToolC(parent, icon, desc, repeat)  icon button; desc = size code + tool tip:
//                                         "L" 35x35, "M" 28x28, "S" 17x17, "R" 65x35
//   butToolX(parent)                       17x17 auto-repeat button; caller sets the rest
//   butSpin / butDspi                      spin boxes that keep the keys editing a
//                                         number and re-send every other key to widPare;
//                                         the keypad's keys that run the show are kept
//                                         only while the operator types in the field
// Tool buttons swallow Return, Enter and Escape; Space and Shift+Space move the focus.
#ifndef PELUN_DIABUTT_H
#define PELUN_DIABUTT_H

#include <QDoubleSpinBox>
#include <QPixmap>
#include <QSpinBox>
#include <QString>
#include <QToolButton>

class QFocusEvent;
class QKeyEvent;

class butToolC : public QToolButton {
    Q_OBJECT

  public:
    butToolC(QWidget* pare, const QIcon& icon, const QString& desc, bool repe);

    // Button size of a size code; an unknown code gives the "M" size.
    static QSize fToolSize(const QString& code);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class butToolX : public QToolButton {
    Q_OBJECT

  public:
    explicit butToolX(QWidget* pare);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class butSpin : public QSpinBox {
    Q_OBJECT

  public:
    butSpin(QWidget* pare, int left, int topy, int mini, int maxi, int step, int valu);

    QWidget* widPare = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool bTypi = false; // the operator is typing in the field
};

class butDspi : public QDoubleSpinBox {
    Q_OBJECT

  public:
    butDspi(QWidget* pare, int left, int topy, double mini, double maxi, double step, double valu,
            int deci);

    QWidget* widPare = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool bTypi = false;
};

// True for the keys a spin box edits with itself: digits, "-", Delete, Backspace,
// Left, Right (whatever the modifiers).
bool fSpinKeep(int key);

#endif
