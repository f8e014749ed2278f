// The grid's own look: its font and row height, the dark or white colour set, the dimmed
// columns of display lines that are switched off, and the frame's caption.
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_menuSkin.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

void winMain::fGridFontDial() {
    if (bGridFontDial) {
        if (diaGridFont) diaGridFont->close();
        bGridFontDial = false;
        return;
    }
    bGridFontDial = true;
    // The picker of the last opening is closed for good: it gives way to the new one.
    if (diaGridFont) diaGridFont->deleteLater();
    diaGridFont = new diaFontSkin(widBack, fraMenu, fL("diaGridFont"), oGridFont);
    connect(diaGridFont, &diaFontSkin::sClosed, this, &winMain::fGridFontClos);
    connect(diaGridFont, &diaFontSkin::sFontGet, this, &winMain::fGridFontGet);
}

void winMain::fGridFontGet(QFont font) {
    if (font != oGridFont) {
        oGridFont = font;
        fGridFontSize();
    }
    bGridFontDial = false;
}

void winMain::fGridFontClos() {
    bGridFontDial = false;
}

void winMain::fGridFontSize() {
    // A pixel-sized font has no point size (-1): it takes the smallest one.
    if (oGridFont.pointSize() < 8) oGridFont.setPointSize(8);
    if (oGridFont.pointSize() > 16) oGridFont.setPointSize(16);
    const int size = oGridFont.pointSize();
    iGridRowsHeig = qMax(size <= 9 ? 18 : size == 10 ? 19 : 20, fGridRowsNeed());
    if (!bFileLoad) return;

    // The widths change with the font. The reader's problem list stays as it was: the
    // lines are the same, so a second report of them would only repeat it.
    const QString erro = sFileErro;
    const bool prob = bFileProb;
    const int numb = qBound(1, iRowsNumbCurr, 4);
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    for (int row = 0; row <= iGridLast && row < griTitl->rowCount(); ++row) {
        for (int col = 3; col <= numb + 2; ++col) {
            const QTableWidgetItem* cell = griTitl->item(row, col);
            // Measured as the cell holds it, tags included.
            if (cell) fFileTextMeas(cell->text(), cell->text(), row, row, col);
        }
    }
    sFileErro = erro;
    bFileProb = prob;
    fGridInitCols();
    fGridInitRows();
}

void winMain::fGridColoTogg() {
    bGridDark = !(radGridDark && radGridDark->isChecked());
    fGridColo(); // turns the flag over again: the set ends as the radio shows
}

void winMain::fGridColo() {
    bGridDark = !bGridDark;
    sGridBack = bGridDark ? "#222222" : "#ffffff";
    sGridText = bGridDark ? "#ffffff" : "#000000";
    sGridSele = "#0055aa";
    // An exclusive radio cannot be switched off itself; its partner is switched on.
    if (bGridDark && radGridDark) radGridDark->setChecked(true);
    if (!bGridDark && radGridWhit) radGridWhit->setChecked(true);

    // The current row's text is white in both sets: black would not read on the blue.
    sStylGrid = "background:" + sGridBack + ";color:" + sGridText +
                ";selection-background-color:" + sGridSele +
                ";selection-color:#ffffff;border:none;";
    fGridSheet();
    fWindStyle();
    if (bGridShow) {
        fGridInitRows();
        fGridFocus();
    }
}

void winMain::fGridSheet() {
    // The table's look lives in its frame's sheet: a sheet of the table's own, set once the
    // table exists, would polish each of its parts a second time.
    diaGrid->setStyleSheet("* {" + fStylFram() + "} QTableWidget, QTableWidget * {" + sStylGrid +
                           "}");
}

int winMain::fGridRowsNeed() const {
    // A line of the font with a pixel of air above and below: nothing of it is clipped.
    return QFontMetrics(oGridFont).height() + 2;
}

void winMain::fGridInitRows() {
    // A font set from a settings file comes without a new row height: the rows still hold it.
    iGridRowsHeig = qMax(iGridRowsHeig, fGridRowsNeed());
    // Colours and font belong to the table, so this is the same work for any number of rows.
    griTitl->oCellFont = oGridFont;
    griTitl->oCellBack = QBrush(QColor(sGridBack));
    griTitl->oCellText = QBrush(QColor(sGridText));
    griTitl->oCellHide = QBrush(QColor(sColoHide));
    const bool show[4] = {objRow1.show, objRow2.show, objRow3.show, objRow4.show};
    for (int k = 0; k < 4; ++k)
        griTitl->bCellHide[k] = !show[k];
    // The marker band is a cell's own background; the row styling takes it away.
    for (int col = 0; col < 7; ++col)
        if (QTableWidgetItem* cell = griTitl->item(iGridNext, col)) cell->setBackground(QBrush());
    // One default size for every row: setting each row's height is quadratic in rows.
    QHeaderView* rows = griTitl->verticalHeader();
    rows->setMinimumSectionSize(qMin(rows->minimumSectionSize(), iGridRowsHeig));
    rows->setDefaultSectionSize(iGridRowsHeig);
    griTitl->viewport()->update();
}

void winMain::fGridTitle() {
    // A freshly read file has nothing saved of its edits yet.
    if (iMemoNumb == 0 && !bGridModi) bGridSaveDone = false;

    QString text = QFileInfo(sFilePath).fileName() + "  ·  ";
    text += QString::number(iGridLast - 1) + " " + fL("diaGridTitlLine") + " (";
    text += fL("diaGridTitlWidt") + ": " + QString::number(iMaxiRows[0]);
    if (bFileSrtx) text += " · " + fL("diaGridTitlEnd") + ": " + sTimeLast.left(8);
    text += ")";
    diaGrid->labTitl->setText(text);
}
