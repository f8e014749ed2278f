// The title grid's two widget classes.
//   diaGridSkin  the movable, edge-resizable frame around the grid; it can be bound to
//                the menu bar, which then stands centred above or below it and follows it
//   diaGridC     the grid table, the one store of the loaded titles; it keeps F3, "!",
//                Ctrl+F and Ctrl+G and re-sends every other key to its key target
//   gridCell     a cell of the table, whose font and colours are the table's unless the
//                cell sets its own
//   gridHead     the table's row header, which numbers the rows from 0
//   gridDele     the painter of the cells, which lays out only what a cell can show
#ifndef PELUN_DIAGRID_H
#define PELUN_DIAGRID_H

#include <QBrush>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

class QDialog;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QMoveEvent;
class menuSkin;

class diaGridSkin : public QFrame {
    Q_OBJECT

  public:
    diaGridSkin(QWidget* pare, menuSkin* menu, const QString& titl, int widt, int heig);

    void fWorkLang(const QStringList& keys, const QStringList& text);
    // Lays frame, table and buttons out after the columns were measured; `rows` counts
    // the start and end rows, `sour` is the settings source.
    void fGridSizeInit(int widt, int rows, int sour);
    // Width change from the left or right edge, to the pointer's global x.
    void fGridSizeHori(bool left, int globX);
    // Height change from the top or bottom edge; delta = previous global y - current.
    void fGridSizeVert(bool bott, int delt);
    void fGridSizeBord();
    void fMenuMove();
    void fGridLink();
    void fRePosi();

    QLabel* labTitl = nullptr;
    QFrame* fraBordLeft = nullptr;
    int iLeft = 0;
    int iTopy = 0;
    int iWidt = 0;
    int iHeig = 0;
    bool bLink = true;
    int iColsNumb = 0;
    int iColsWidt[4] = {};
    double dColsRati[4] = {};
    menuSkin* fraRefe = nullptr;
    int iMousX = 0, iMousY = 0;
    int iDeskRigh = 0, iDeskBott = 0, iDeskMidd = 0;
    QFrame *fraBordTopy = nullptr, *fraBordRigh = nullptr, *fraBordBott = nullptr;
    bool bGripTopy = false, bGripLeft = false, bGripBott = false, bGripRigh = false;
    QString sGripStyl;
    QStringList lLangKeys, lLangText;

  signals:
    void sMoved();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void fGridDrag(int globX, int globY);
    void fButtFoll();
};

class gridCell : public QTableWidgetItem {
  public:
    gridCell(const QString& text, int column);
    // Font, background and text colour: the cell's own when set, else the table's (the
    // text colour of a dimmed line column for a cell in one). The text: the one it was
    // made with until another is set.
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    // The text of any item of a table, read without a variant where the item is a cell
    // that still holds the text it was made with: reading a whole grid stays cheap.
    static QString fText(const QTableWidgetItem* item);

  private:
    // The text it was made with, kept apart from the item's list of values: a grid of
    // titles makes an item for every cell, and the list would cost each one an extra
    // block of memory and a variant.
    QString sText;
    int iCols;          // cells never change column
    bool bText = false; // a text was set after making: the item's values hold it
};

class gridHead : public QHeaderView {
  public:
    explicit gridHead(QWidget* pare);
    // The label of a row: its index, 0 for the start row.
    static QString fLabe(int row) { return QString::number(row); }

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int row) const override;
    // The numbers stand in a column of fixed width on rows of one height: the header's size
    // hint, asked for at every new file, needs no number's text measured.
    QSize sectionSizeFromContents(int row) const override;
};

class gridDele : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // A cell's text cut to what its rectangle can ever show: a title line may be
    // megabytes long, and the style lays out all of the text it is given at every paint.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class diaGridC : public QTableWidget {
    Q_OBJECT

  public:
    diaGridC(diaGridSkin* grid, QWidget* keys, QFrame* mess);

    void fGridFind();
    void fGridGoto();
    void fGridFindLoop(const QString& text, int star);
    void fGridMarkRows();
    QString fL(const QString& key) const;
    void fWorkLang(const QStringList& keys, const QStringList& text);

    diaGridSkin* diaGrid = nullptr;
    QWidget* widKeys = nullptr;
    QFrame* fraMess = nullptr;
    QStringList lLangKeys, lLangText;
    bool bGridGotoSave = false;
    bool bGridFindSave = false;
    QString sGridFind;
    int iGridFindNext = 0;
    QDialog* diaGoto = nullptr;
    QDialog* diaFind = nullptr;
    QLineEdit* texGoto = nullptr;
    QLineEdit* texFind = nullptr;

    // The look of every cell that does not set its own (gridCell).
    QFont oCellFont;
    QBrush oCellBack, oCellText, oCellHide;
    bool bCellHide[4] = {}; // line columns 3 to 6 whose display line is switched off

  signals:
    // A find or a go to has made this cell current: the operator chose its title.
    void sChosen(int row, int column);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private slots:
    void fGridGotoCanc();
    void fGridGotoLine();
    void fGridFindCanc();
    void fGridFindWord();
};

#endif
