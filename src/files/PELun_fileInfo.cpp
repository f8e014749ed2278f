// The file-information window: what is known about the loaded title file, its widest
// lines and its reading problems; a click on one of those takes the grid to its title.
#include "files/PELun_fileInfo.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_menuSkin.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

namespace {
QTableWidgetItem* infoItem(QTableWidget* tabl, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::NoItemFlags);
    tabl->setItem(row, column, item);
    return item;
}

// A value that takes the grid to its title when clicked. The icon is the window's kept
// one: its copies share one picture, decoded once however many rows show it.
void infoGoto(QTableWidget* tabl, int row, const QString& text, const QIcon& icon) {
    QTableWidgetItem* item = infoItem(tabl, row, 1, text);
    item->setIcon(icon);
    item->setFlags(Qt::ItemIsEnabled);
}
} // namespace

QString fFileInfoEntr(int row, int column, int disp, int chars) {
    return QStringLiteral("%1 - %2   (%3 pix)   (%4 c.)")
        .arg(row)
        .arg(column - 2)
        .arg(disp)
        .arg(chars);
}

bool fFileInfoCell(const QString& text, int& row, int& column) {
    const QStringList word = text.split(' ', Qt::KeepEmptyParts);
    bool ok = false;
    row = word.value(0).toInt(&ok);
    column = word.value(2).toInt();
    return ok;
}

void winMain::fFileInfoDial() {
    if (!bGridShow) return;
    // While the playback timer runs the window stays closed and the toggle does nothing.
    if (bAutoMode && bAutoRunn) return;

    if (bFileInfoDial) {
        if (diaInfo) diaInfo->close();
        bFileInfoDial = false;
        return;
    }

    const int widt = 574;
    int heig = diaGrid->iHeig < 308 ? diaGrid->iHeig + 3 : 308;
    int left = diaGrid->x() + diaGrid->width() - widt - 70;
    int topy = diaGrid->y() - 9;
    if (bFileSrtx) {
        heig += 18;
        topy -= 16;
    }
    // -1 would ask the panel to place itself.
    if (left == -1) left = 0;
    if (topy == -1) topy = 0;

    bFileInfoDial = true;
    // A closed window is never shown again.
    if (diaInfo) diaInfo->deleteLater();
    diaInfo = new diaInfoSkin(widBack, fraMenu, fL("diaInfo"), widt, heig, left, topy);
    connect(diaInfo, &diaPane::sClosed, this, &winMain::fFileInfoClos);

    // The panel keeps to its largest height; the table fits the height it really has.
    widInfo = new QTableWidget(diaInfo);
    widInfo->setGeometry(2, 32, widt - 4, diaInfo->iHeig - 35);
    widInfo->setSelectionMode(QAbstractItemView::NoSelection);
    widInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widInfo->setStyleSheet(
        "QTableWidget {background-color:#222222;color:#ffffff;border:none;}"
        "QTableCornerButton::section {background-color:#222222;color:#222222;border:none;"
        "border-bottom:1px solid #777777;}"
        "QHeaderView {background-color:#222222;color:#222222;border:none;}"
        "QHeaderView::section:horizontal {background-color:#222222;color:#222222;border:none;}"
        "QHeaderView::section:vertical {font:normal 11px " +
        sApplFami +
        ";background-color:#222222;color:#ffffff;border:1px solid #777777;"
        "border-top:0px solid #222222;}"
        "QScrollBar:vertical {width:10px;background-color:#222222;margin:10 0 10 0;"
        "border:none;}");
    widInfo->horizontalHeader()->setFixedHeight(3);
    widInfo->verticalHeader()->setFixedWidth(0);
    widInfo->setColumnCount(2); // widths follow the texts, below
    // All rows at once, 18 high by default: one at a time, each insertion and each height
    // has the header place every row after it again, which takes seconds at many problems.
    const QStringList prob =
        sFileErro.isEmpty() ? QStringList() : sFileErro.split('|', Qt::KeepEmptyParts);
    widInfo->verticalHeader()->setDefaultSectionSize(18);
    widInfo->setRowCount(15 + (bFileSrtx ? 1 : 0) + qMax(0, int(prob.size()) - 1));
    widInfo->stackUnder(diaInfo->fraBordBott);
    connect(widInfo, &QTableWidget::cellClicked, this, &winMain::fFileInfoGoto);
    connect(widInfo, &QTableWidget::cellDoubleClicked, this, &winMain::fFileInfoGoto);

    // The file the titles were read from (after a settings Load, the copy last saved):
    // captions and values that lead nowhere.
    const QFileInfo file(sFileHold);
    infoItem(widInfo, 0, 0, fL("widInfoName"));
    infoItem(widInfo, 0, 1, file.fileName());
    infoItem(widInfo, 1, 0, fL("widInfoPath"));
    infoItem(widInfo, 1, 1, file.absolutePath());
    infoItem(widInfo, 2, 0, fL("widInfoModi"));
    infoItem(widInfo, 2, 1, file.lastModified().toString("yyyy-MM-dd, hh:mm"));
    infoItem(widInfo, 3, 0, fL("widInfoEnco"));
    infoItem(widInfo, 3, 1, bFileAnsi ? "ANSI" : "UTF8");
    infoItem(widInfo, 4, 0, fL("widInfoCols"));
    infoItem(widInfo, 4, 1, QString::number(iFileCols));
    infoItem(widInfo, 5, 0, fL("widInfoRows"));
    infoItem(widInfo, 5, 1, QString::number(iGridLast - 1));
    int next = 6;
    if (bFileSrtx) {
        infoItem(widInfo, next, 0, fL("GridLastItem"));
        infoItem(widInfo, next, 1, sTimeLast.left(8));
        ++next;
    }

    // Widest lines; two lines of one title that follow each other are listed once.
    const QIcon& gotoIcon = fIconKept(QStringLiteral(":/Imag/PELun_info_goto.png"));
    infoItem(widInfo, next, 0, fL("widInfoLine"));
    if (iMaxiTitl[0] > 0)
        infoGoto(widInfo, next,
                 fFileInfoEntr(iMaxiRows[0], iMaxiCols[0], iMaxiDisp[0], iMaxiChar[0]), gotoIcon);
    for (int k = 1; k < 9; ++k) {
        if (iMaxiTitl[k] <= 0 || iMaxiTitl[k] == iMaxiTitl[k - 1]) continue;
        ++next;
        infoItem(widInfo, next, 0, QString());
        infoGoto(widInfo, next,
                 fFileInfoEntr(iMaxiRows[k], iMaxiCols[k], iMaxiDisp[k], iMaxiChar[k]), gotoIcon);
    }
    ++next;

    // Problems, on red captions.
    for (int k = 1; k < prob.size(); ++k, ++next) {
        QTableWidgetItem* capt = infoItem(widInfo, next, 0, k == 1 ? fL("widInfoProb") : QString());
        capt->setBackground(cProbBack);
        if (k == 1) capt->setForeground(cProbText);
        infoGoto(widInfo, next, prob[k], gotoIcon);
    }

    // A deep folder or a long problem message is shown whole: its column grows to the
    // widest text and the table scrolls sideways. Measured before the table shows, so
    // that every row counts, not only the rows in view.
    widInfo->ensurePolished();
    const int least[2] = {210, 350};
    for (int col = 0; col < 2; ++col) {
        widInfo->resizeColumnToContents(col);
        if (widInfo->columnWidth(col) < least[col]) widInfo->setColumnWidth(col, least[col]);
    }

    diaInfo->show();
    diaInfo->setFocus();
}

void winMain::fFileInfoGoto(int row, int column) {
    if (column != 1 || !widInfo) return;
    if (row <= (bFileSrtx ? 6 : 5)) return;
    const QTableWidgetItem* item = widInfo->item(row, column);
    if (!item || item->icon().isNull()) return;

    int gridRows = 0, gridCols = 0;
    if (!fFileInfoCell(item->text(), gridRows, gridCols)) return;
    if (gridRows < 0 || gridRows >= griTitl->rowCount()) return;
    if (gridCols < 0 || gridCols >= griTitl->columnCount()) return;

    // The grid selects whole rows; the change of current cell shows the title.
    griTitl->setCurrentCell(gridRows, gridCols);
    griTitl->scrollToItem(griTitl->item(gridRows, gridCols), QAbstractItemView::PositionAtCenter);
    fGridFocus();
}

void winMain::fFileInfoClos() {
    bFileInfoDial = false;
    fGridFocus();
}
