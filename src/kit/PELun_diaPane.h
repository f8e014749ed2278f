// Resizable panels: a frameless child frame with a title label, a close box and a fixed
// width, whose height follows two invisible grips along its top and bottom edges; a
// drag anywhere else moves the whole panel. Escape and the close box emit sClosed() and
// close it; every other key is re-sent to the parent given at construction.
//   diaHelpSkin  holds the help text (its first QTextEdit), 236 px up to its first height
//   diaInfoSkin  holds the file-information table (its first QTableWidget), 164 to 308 px
// The user creates the view inside the panel, keeps fraBordBott above it, then shows it.
#ifndef PELUN_DIAPANE_H
#define PELUN_DIAPANE_H

#include <QFrame>
#include <QString>

class QKeyEvent;
class QLabel;
class QMouseEvent;

class diaPane : public QFrame {
    Q_OBJECT

  public:
    QLabel* labTitl = nullptr;
    QFrame* fraBordBott = nullptr;
    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    int iLeft = 0, iTopy = 0;
    int iWidt = 0, iHeig = 0;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0;
    QFrame* fraBordTopy = nullptr;
    bool bGripTopy = false, bGripBott = false;
    QString sGripStyl;
    int iHeigMini = 0, iHeigMaxi = 0;

    // One resize step of the grabbed edge; delta > 0 when the cursor moved up. A step
    // that would leave [minimum, maximum] height is dropped whole.
    void fGridSizeVert(bool bottom, int delta);
    // Puts the bottom grip on the bottom edge again.
    void fGridSizeBord();

  signals:
    void sClosed();

  public slots:
    void fGridClos();

  protected:
    diaPane(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
            int topy, int heigMini, int heigMaxi);

    // The child view that follows the panel's height, or null.
    virtual QWidget* fPaneView() const = 0;
    virtual bool fPaneRaiseGrip() const = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class diaHelpSkin : public diaPane {
    Q_OBJECT

  public:
    diaHelpSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
                int topy);

  protected:
    QWidget* fPaneView() const override;
    bool fPaneRaiseGrip() const override { return true; }
};

class diaInfoSkin : public diaPane {
    Q_OBJECT

  public:
    diaInfoSkin(QWidget* pare, QFrame* refe, const QString& titl, int widt, int heig, int left,
                int topy);

  protected:
    QWidget* fPaneView() const override;
    bool fPaneRaiseGrip() const override { return false; }
};

#endif
