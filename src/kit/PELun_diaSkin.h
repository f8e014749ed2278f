// Dialog frames of the kit: a fixed size, a title label across the top, dragging
// anywhere on the desktop, Escape handling, and every other key re-sent to the parent
// given at construction (from where it rises to the main window's key map). The arrow
// keys of their buttons, the kit's tool buttons aside, are re-sent too, and Tab reaches
// every radio button: a choice is made by the mouse, or by Tab and Space.
//   diaSkin      child frame inside the main window, with close box; fRePosi() re-places it
//   diaExitSkin  frameless modal dialog with close box (the quit dialog)
//   diaConfSkin  frameless modal dialog without close box that ignores Escape
// Constructor: (parent, reference frame, title, width, height, x, y); an x or y of -1
// is computed: centred on the desktop, just above or below the reference frame.
// sClosed() comes only from the close box or Escape, before the frame closes.
// The two modal dialogs fit their texts when they show: a button grows away from the
// middle, and the dialog grows about its middle, its buttons staying centred.
#ifndef PELUN_DIASKIN_H
#define PELUN_DIASKIN_H

#include <QDialog>
#include <QFrame>
#include <QString>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QShowEvent;

class diaSkin : public QFrame {
    Q_OBJECT

  public:
    diaSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
            int topy);

    // Centres the frame on the desktop and puts it next to the reference frame again.
    void fRePosi();

    QLabel* labTitl = nullptr;
    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;

  signals:
    void sClosed();

  private slots:
    void fGridClos();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    int iM = 0; // move events of the drag since the last applied one
};

class diaExitSkin : public QDialog {
    Q_OBJECT

  public:
    diaExitSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
                int topy);

    QLabel* labTitl = nullptr;
    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;

  signals:
    void sClosed();

  private slots:
    void fGridClos();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    int iM = 0; // move events of the drag since the last applied one
};

class diaConfSkin : public QDialog {
    Q_OBJECT

  public:
    diaConfSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
                int topy);

    QLabel* labTitl = nullptr;
    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    int iM = 0; // move events of the drag since the last applied one
};

// Style sheet of the two modal dialogs: `dark` gives the quit dialog's black face with
// blue labels, otherwise the settings question's #151515 face with white labels.
QString fStylDial(bool dark);

#endif
