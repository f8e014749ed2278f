// The grid table's find, find next and go-to dialogs, and the two grid buttons that open
// them, like the main key map, by sending their key to the table.
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "grid/PELun_gridMatc.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_kitText.h"
#include "kit/PELun_messSkin.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The green look shared by the grid's small dialogs; the go-to and edit fields use a
// fixed-pitch font.
QString fGridDialStyl(const QString& fami, bool courier) {
    return "QDialog {font:normal 11px " + fami +
           ";background-color:#33ff33;color:#000000;border:none}"
           "QLineEdit {background-color:#ffffff;color:#000000;border:1px solid #202020;" +
           QString(courier ? "font:11px normal courier new;" : "") +
           "}"
           "QLabel {background-color:#33ff33;color:#202020;border:none;text-align:left;}"
           "QPushButton {font:normal 11px " +
           fami +
           ";min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
           "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
           "text-align:left;padding-left:2px;}"
           "QPushButton:hover {border-color:#cccccc;}";
}

// A frameless modal dialog of the given size, beside the grid frame's tool buttons.
QDialog* fGridDialMake(diaGridSkin* grid, int widt, const QString& styl) {
    auto* dial = new QDialog(grid);
    dial->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    dial->setModal(true);
    dial->setCursor(Qt::ArrowCursor);
    dial->setFixedSize(widt, 65);
    const QRect fram = grid->frameGeometry();
    // The right edge lands 79 pixels short of the frame's right edge whatever the width: a 195
    // wide dialog on a frame with left 100 and width 900 gets x = 726 and ends at 921.
    dial->move(fram.left() + fram.width() - widt - 79, fram.top() + 2);
    dial->setStyleSheet(styl);
    return dial;
}

// A dialog button that Return never presses on its own: Return belongs to the field.
QPushButton* fGridDialButt(QDialog* dial, const char* icon, const QString& text, int x, int y) {
    auto* butt = new QPushButton(QIcon(QString::fromLatin1(icon)), text, dial);
    butt->setIconSize(QSize(16, 16));
    butt->setGeometry(x, y, 70, 20);
    fTextFit(butt);
    // Push buttons in a QDialog are auto-default from the start, so Return in the field would also
    // click one of them.
    butt->setAutoDefault(false);
    butt->setDefault(false);
    return butt;
}
} // namespace

// Blocks in exec() until a slot closes the dialog; the slots report back through bGridFindSave,
// and the search runs only after the dialog is closed.
void diaGridC::fGridFind() {
    const QString fami = QApplication::font().family();
    diaFind = fGridDialMake(diaGrid, 195, fGridDialStyl(fami, false));

    texFind = new QLineEdit(diaFind);
    texFind->setGeometry(10, 10, 100, 20);
    connect(texFind, &QLineEdit::returnPressed, this, &diaGridC::fGridFindWord);
    auto* labl = fLabePlai(fL("labGridFind"), diaFind);
    labl->move(10, 35);
    labl->adjustSize();
    QPushButton* save =
        fGridDialButt(diaFind, ":/Imag/PELun_okok.png", fL("butGridFindSave"), 115, 10);
    connect(save, &QPushButton::clicked, this, &diaGridC::fGridFindWord);
    QPushButton* canc =
        fGridDialButt(diaFind, ":/Imag/PELun_canc.png", fL("butGridFindCanc"), 115, 35);
    connect(canc, &QPushButton::clicked, this, &diaGridC::fGridFindCanc);
    // A longer language's buttons widen the dialog, which keeps its right edge.
    fTextGrow(diaFind, fTextRoom(diaFind, 10), Qt::AlignRight);
    texFind->setFocus();

    // Cleared before exec() because Escape closes the dialog without passing through
    // fGridFindCanc, and must count as a cancel too.
    bGridFindSave = false;
    diaFind->exec();
    const QString text = texFind->text();
    diaFind->deleteLater(); // a closed dialog is never used again
    diaFind = nullptr;
    texFind = nullptr;

    // A cancel or an empty field leaves the last search text and its next row as they were.
    if (bGridFindSave && !text.isEmpty()) {
        sGridFind = text;
        iGridFindNext = 0;
        fGridFindLoop(sGridFind, 0);
    }
    activateWindow();
    setFocus();
}

// Searches row by row from `star` to the end without wrapping round, and stops at the first hit.
void diaGridC::fGridFindLoop(const QString& text, int star) {
    // fGridMatc lowers only the cell's text, so the needle has to arrive lower-cased.
    const QString needle = text.toLower();
    QList<int> cols; // hidden columns are not searched
    // Column 0 holds the marks "I" and "E", which are no text to be found.
    for (int c = 1; c < columnCount(); ++c)
        if (columnWidth(c) > 0) cols << c;
    for (int r = qMax(star, 0); r < rowCount(); ++r) {
        for (const int c : cols) {
            const QTableWidgetItem* cell = item(r, c);
            if (cell && fGridMatc(gridCell::fText(cell), needle)) {
                setCurrentCell(r, c, QItemSelectionModel::Rows);
                // The next search starts a row further on, so a row is hit once even if several
                // cells match: with matches in row 12, columns 3 and 4, column 3 is chosen and 13
                // is kept.
                iGridFindNext = r + 1;
                emit sChosen(r, c);
                return;
            }
        }
    }
    // Reached without a hit only; the current cell and iGridFindNext stay unchanged.
    messSkin mess;
    mess.fMess(this, fraMess, fL("butGridFindEnd"), fL("butOkOk"), QString());
}

void diaGridC::fGridFindWord() {
    bGridFindSave = true;
    // Ends the exec() in fGridFind, which then reads the field and the flag.
    if (diaFind) diaFind->close();
}

void diaGridC::fGridFindCanc() {
    bGridFindSave = false;
    if (diaFind) diaFind->close();
}

void diaGridC::fGridGoto() {
    const QString fami = QApplication::font().family();
    diaGoto = fGridDialMake(diaGrid, 145, fGridDialStyl(fami, true));

    texGoto = new QLineEdit(diaGoto);
    texGoto->setGeometry(10, 10, 50, 20);
    connect(texGoto, &QLineEdit::returnPressed, this, &diaGridC::fGridGotoLine);
    // The first and last rows are no titles: a table of 102 rows offers 1 → 100.
    auto* labl = new QLabel(QString("1 → %1").arg(rowCount() - 2), diaGoto);
    labl->move(10, 35);
    labl->adjustSize();
    QPushButton* save =
        fGridDialButt(diaGoto, ":/Imag/PELun_okok.png", fL("butGridGotoSave"), 65, 10);
    connect(save, &QPushButton::clicked, this, &diaGridC::fGridGotoLine);
    QPushButton* canc =
        fGridDialButt(diaGoto, ":/Imag/PELun_canc.png", fL("butGridGotoCanc"), 65, 35);
    connect(canc, &QPushButton::clicked, this, &diaGridC::fGridGotoCanc);
    fTextGrow(diaGoto, fTextRoom(diaGoto, 10), Qt::AlignRight);
    texGoto->setFocus();

    bGridGotoSave = false;
    diaGoto->exec();
    const int numb = texGoto->text().toInt();
    // Closing merely hides the dialog; without this each opening would leave another child on the
    // grid frame.
    diaGoto->deleteLater();
    diaGoto = nullptr;
    texGoto = nullptr;

    // The flag is set only after fGridGotoLine has checked the range, so the number read above is
    // a title's row.
    if (bGridGotoSave) {
        setCurrentCell(numb, 3, QItemSelectionModel::Rows);
        scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
        emit sChosen(numb, 3);
    }
    activateWindow();
    setFocus();
}

void diaGridC::fGridGotoLine() {
    if (!diaGoto || !texGoto) return;
    const int numb = texGoto->text().toInt(); // 0 when it is no number
    // With 102 rows, 1 to 100 pass; 0, 101 and text that is no number leave the dialog open for
    // another try.
    if (numb > 0 && numb < rowCount() - 1) {
        bGridGotoSave = true;
        diaGoto->close();
    }
}

void diaGridC::fGridGotoCanc() {
    // Same outcome as Escape: the current row is kept.
    bGridGotoSave = false;
    if (diaGoto) diaGoto->close();
}

void winMain::fGridKeys(int key, Qt::KeyboardModifiers mods) {
    // sendEvent delivers before it returns, so the event can live on the stack. It carries no
    // text, only key and modifiers.
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(), false, 1);
    QApplication::sendEvent(griTitl, &press);
}

void winMain::fGridFind() {
    // Refused only while the automatic mode is actually running; with the mode on but stopped the
    // dialog opens.
    if (bAutoMode && bAutoRunn) return;
    fGridKeys(Qt::Key_F, Qt::ControlModifier);
}

void winMain::fGridGoto() {
    // A jump would move the current row under the running automatic mode.
    if (bAutoMode && bAutoRunn) return;
    fGridKeys(Qt::Key_G, Qt::ControlModifier);
}
