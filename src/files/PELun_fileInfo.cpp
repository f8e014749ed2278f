// The file-information window: what is known about the loaded title file, its widest
// lines and its reading problems; a click on one of those takes the grid to its title.
#include "files/PELun_fileInfo.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QSet>
#include <QTableView>

#include <array>

namespace {
// The rows of the window, made when it opens and never changed. The rows above the problems
// are cells of their own; the problems stay in the one text they were collected in, each
// found where it starts, so that a file of many problems opens in the time of one pass over
// them, not of two table cells made for each.
class infoModl : public QAbstractTableModel {
  public:
    struct cell {
        QString text;
        bool link = false; // leads to a title: enabled, with the go-to icon
    };
    QVector<std::array<cell, 2>> lHead; // the rows above the problems
    QString sProb;                      // the problem list, each message after a "|"
    QVector<int> lProbBars;             // where each message's "|" stands in sProb
    int iRows = 0;                      // every row, the empty ones below the problems too
    QString sProbCapt;
    QColor cProbBack, cProbText;
    QIcon oGoto;

    int fProbFirs() const { return int(lHead.size()); }
    QString fProb(int k) const {
        const int from = lProbBars[k] + 1;
        const int to = k + 1 < lProbBars.size() ? lProbBars[k + 1] : int(sProb.size());
        return sProb.mid(from, to - from);
    }

    int rowCount(const QModelIndex& pare = {}) const override { return pare.isValid() ? 0 : iRows; }
    int columnCount(const QModelIndex& pare = {}) const override { return pare.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int row = index.row(), col = index.column();
        if (row < fProbFirs()) {
            const cell& here = lHead[row][col];
            if (role == Qt::DisplayRole) return here.text;
            if (role == Qt::DecorationRole && here.link) return oGoto;
            return {};
        }
        const int k = row - fProbFirs();
        if (k >= lProbBars.size()) return {};
        if (col == 1) {
            if (role == Qt::DisplayRole) return fProb(k);
            if (role == Qt::DecorationRole) return oGoto;
            return {};
        }
        if (role == Qt::DisplayRole) return k == 0 ? sProbCapt : QString();
        if (role == Qt::BackgroundRole) return cProbBack;
        if (role == Qt::ForegroundRole && k == 0) return cProbText;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const int row = index.row(), col = index.column();
        const bool link = row < fProbFirs() ? lHead[row][col].link
                                            : col == 1 && row - fProbFirs() < lProbBars.size();
        return link ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }
};

// The width column `col` needs to show every text in it whole, as the view's delegate
// measures a cell. The problems differ from each other in their numbers, whose digits are
// of one width in the fonts in use: one of each text with its digits made alike is measured.
int infoWidt(const QTableView& tabl, const infoModl& modl, int col) {
    int need = 0;
    for (int r = 0; r < modl.fProbFirs(); ++r)
        need = qMax(need, tabl.sizeHintForIndex(modl.index(r, col)).width());
    QSet<QString> seen;
    for (int k = 0; k < modl.lProbBars.size(); ++k) {
        if (col == 0 && k > 0) break; // one caption, the other cells empty
        QString form = modl.fProb(k);
        for (QChar& c : form)
            if (c.isDigit()) c = u'0';
        if (seen.contains(form)) continue;
        seen.insert(form);
        need = qMax(need, tabl.sizeHintForIndex(modl.index(modl.fProbFirs() + k, col)).width());
    }
    // The grid line takes a pixel of the column, as the toolkit's own sizing counts it.
    return tabl.showGrid() ? need + 1 : need;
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
    widInfo = new QTableView(diaInfo);
    widInfo->setGeometry(2, 32, widt - 4, diaInfo->iHeig - 35);
    widInfo->setSelectionMode(QAbstractItemView::NoSelection);
    widInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widInfo->setStyleSheet(
        "QTableView {background-color:#222222;color:#ffffff;border:none;}"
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
    // Every row 18 high by default: a height set row by row has the header place every row
    // after it again, which takes seconds at many problems.
    widInfo->verticalHeader()->setDefaultSectionSize(18);
    widInfo->stackUnder(diaInfo->fraBordBott);

    // The file the titles were read from (after a settings Load, the copy last saved):
    // captions and values that lead nowhere.
    auto* modl = new infoModl;
    const auto head = [modl](const QString& capt, const QString& valu, bool link = false) {
        modl->lHead.append(std::array<infoModl::cell, 2>{{{capt, false}, {valu, link}}});
    };
    const QFileInfo file(sFileHold);
    head(fL("widInfoName"), file.fileName());
    head(fL("widInfoPath"), file.absolutePath());
    head(fL("widInfoModi"), file.lastModified().toString("yyyy-MM-dd, hh:mm"));
    head(fL("widInfoEnco"), bFileWide ? "UTF-16" : bFileAnsi ? "ANSI" : "UTF8");
    head(fL("widInfoCols"), QString::number(iFileCols));
    head(fL("widInfoRows"), QString::number(iGridLast - 1));
    if (bFileSrtx) head(fL("GridLastItem"), sTimeLast.left(8));

    // Widest lines; two lines of one title that follow each other are listed once.
    head(fL("widInfoLine"), QString());
    if (iMaxiTitl[0] > 0)
        modl->lHead.last()[1] = {
            fFileInfoEntr(iMaxiRows[0], iMaxiCols[0], iMaxiDisp[0], iMaxiChar[0]), true};
    for (int k = 1; k < 9; ++k) {
        if (iMaxiTitl[k] <= 0 || iMaxiTitl[k] == iMaxiTitl[k - 1]) continue;
        head(QString(), fFileInfoEntr(iMaxiRows[k], iMaxiCols[k], iMaxiDisp[k], iMaxiChar[k]),
             true);
    }

    // Problems, on red captions; then the rows made at the start that stay empty.
    modl->sProb = sFileErro;
    for (qsizetype bar = sFileErro.indexOf('|'); bar >= 0; bar = sFileErro.indexOf('|', bar + 1))
        modl->lProbBars << int(bar);
    modl->iRows = 15 + (bFileSrtx ? 1 : 0) + int(modl->lProbBars.size());
    modl->sProbCapt = fL("widInfoProb");
    modl->cProbBack = cProbBack;
    modl->cProbText = cProbText;
    // The kept icon: its copies share one picture, decoded once.
    modl->oGoto = fIconKept(QStringLiteral(":/Imag/PELun_info_goto.png"));
    modl->setParent(widInfo);
    widInfo->setModel(modl);
    connect(widInfo, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& cell) { fFileInfoGoto(cell.row(), cell.column()); });
    connect(widInfo, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& cell) { fFileInfoGoto(cell.row(), cell.column()); });

    // A deep folder or a long problem message is shown whole: its column grows to the
    // widest text and the table scrolls sideways. Every row counts, not only the rows in
    // view.
    widInfo->ensurePolished();
    const int least[2] = {210, 350};
    for (int col = 0; col < 2; ++col)
        widInfo->setColumnWidth(col, qMax(least[col], infoWidt(*widInfo, *modl, col)));

    diaInfo->show();
    diaInfo->setFocus();
}

void winMain::fFileInfoGoto(int row, int column) {
    if (column != 1 || !widInfo) return;
    if (row <= (bFileSrtx ? 6 : 5)) return;
    const QModelIndex cell = widInfo->model()->index(row, column);
    if (!cell.isValid() || cell.data(Qt::DecorationRole).isNull()) return;

    int gridRows = 0, gridCols = 0;
    if (!fFileInfoCell(cell.data().toString(), gridRows, gridCols)) return;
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
