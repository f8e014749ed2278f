// Picker frames: the toolkit's file, font and colour dialogs drawn inside a skinned,
// draggable frame of fixed size, placed beside the menu bar and shown at once.
//   diaFileSkin  sFileGet(path) on a chosen file; deletes itself when it closes
//   diaFontSkin  sFontGet(font) on a confirmed font; hidden when it closes
//   diaColoSkin  sColorGet(colour) on a confirmed colour; hidden when it closes
// Cancel, the close box and Escape close the frame and emit sClosed() (once per
// closing); close() from outside emits nothing. Keys other than Escape are re-sent to
// the parent given at construction. The file picker opens with the focus in its name
// field, so that what the operator types goes there.
#ifndef PELUN_DIAPICK_H
#define PELUN_DIAPICK_H

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class QColorDialog;
class QFileDialog;
class QFontDialog;
class QKeyEvent;
class QMouseEvent;

class diaFileSkin : public QFrame {
    Q_OBJECT

  public:
    diaFileSkin(QWidget* pare, QFrame* refe, QString titl, QString fold, QString name,
                QString type);

    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    QFileDialog* diaDial = nullptr;
    // What the operator last typed into the name field; the completer may replace it.
    QString sTypd;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;

  signals:
    void sClosed();
    void sFileGet(QString path);

  public slots:
    void fGridClos();
    void fFileGet(QString path);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool bShut = false; // this opening has been answered
    int iM = 0;         // move events of the drag since the last applied one
};

class diaFontSkin : public QFrame {
    Q_OBJECT

  public:
    diaFontSkin(QWidget* pare, QFrame* refe, QString titl, QFont font);

    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    QFontDialog* diaDial = nullptr;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;

  signals:
    void sClosed();
    void sFontGet(QFont font);

  public slots:
    void fGridClos();
    void fFontGet(QFont font);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool bShut = false;
    int iM = 0;
};

class diaColoSkin : public QFrame {
    Q_OBJECT

  public:
    diaColoSkin(QWidget* pare, QFrame* refe, QString titl, QString colo);

    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    QColorDialog* diaDial = nullptr;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;

  signals:
    void sClosed();
    void sColorGet(QColor colo);

  public slots:
    void fGridClos();
    void fColorGet(QColor colo);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool bShut = false;
    int iM = 0;
};

#endif
