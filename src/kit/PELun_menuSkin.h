// Movable frames of the main window and the settings window's group box.
//   menuSkin  the menu bar: dragged inside its parent unless bound (bLink) to the grid
//   rowSkin   the display frame: dragged anywhere on the desktop
//   grpSkin   dark rounded box that groups controls
// Both movable frames keep their geometry in public members that the program reads and
// writes (then moves the frame itself), emit sMoved() after each drag step, and re-send
// every key press to the parent given at construction.
#ifndef PELUN_MENUSKIN_H
#define PELUN_MENUSKIN_H

#include <QFrame>

class QKeyEvent;
class QMouseEvent;

// Re-sends a key to `target` as a new key press: same key and modifiers, no text,
// not auto-repeated, count 1; delivered at once. The kit's frames use this.
void fKeySend(QWidget* target, const QKeyEvent* event);

class menuSkin : public QFrame {
    Q_OBJECT

  public:
    menuSkin(QWidget* pare, int widt, int heig, int left, int topy);

    int iLeft = 0;
    int iTopy = 0;
    int iWidt = 0;
    int iHeig = 0;
    bool bLink = false;
    QWidget* widPare = nullptr;
    int iMousX = 0, iMousY = 0;
    int iPareRigh = 0, iPareBott = 0;

  signals:
    void sMoved();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class rowSkin : public QFrame {
    Q_OBJECT

  public:
    rowSkin(QWidget* pare, int widt, int heig);

    int iLeft = 1;
    int iTopy = 1;
    int iWidt = 0;
    int iHeig = 0;
    QWidget* widPare = nullptr;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;

  signals:
    void sMoved();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class grpSkin : public QFrame {
    Q_OBJECT

  public:
    grpSkin(QWidget* pare, int widt, int heig, int left, int topy);
};

// One drag step's clamp: value, upper bound and size -> position kept at least one
// pixel inside each edge (the upper clamp wins when the two cross).
int fDragClam(int valu, int boun, int size);

#endif
