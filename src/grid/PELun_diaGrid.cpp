/*
 * Draws and steers the frame around a table of titles: its edges resize it, the rest drags it, and
 * a menu bar can be bound to it. The mouse press records which edge was gripped, and each move
 * then changes iLeft, iTopy, iWidt or iHeig before the widget, the table and the borders follow.
 * While bLink is set the bar is placed from those fields, also through moveEvent, so code that
 * must move the frame alone clears bLink around move(). The table's cells keep their text
 * themselves and take font and colours from the table, and the table hands most keys on to another
 * widget.
 */
#include "grid/PELun_diaGrid.h"

#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_menuSkin.h"
#include <QStyleOptionHeader>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

// ---- diaGridSkin ----

diaGridSkin::diaGridSkin(QWidget* pare, menuSkin* menu, const QString& titl, int widt, int heig)
    : QFrame(pare), fraRefe(menu) {
    // The last pixel column and row, not the size: a desktop 1920 wide gives 1919.
    const QRect desk = pelunDesktop();
    iDeskRigh = desk.width() - 1;
    iDeskBott = desk.height() - 1;
    iDeskMidd = desk.height() / 2;

    bLink = true;
    iWidt = widt;
    iHeig = heig;
    iLeft = fCalcPosX(widt);
    iTopy = fCalcPosY(heig, menu);

    sGripStyl = "border:none;background-color:transparent;";
    setStyleSheet(fStylFram());
    setMinimumSize(500, heig);
    setMaximumSize(widt, heig + 160);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iLeft, iTopy, iWidt, iHeig);
    hide();

    labTitl = fLabePlai(titl, this);
    labTitl->setStyleSheet(fStylTitl());
    labTitl->setGeometry(0, 0, widt, 30);

    const QPixmap vert(":/Imag/PELun_size_vert.png");
    const QPixmap hori(":/Imag/PELun_size.png");
    // The strips only show the resize cursor. They handle no mouse events, so a press on one
    // reaches the frame in the frame's own coordinates; their 5 pixels match the limits in
    // mousePressEvent.
    auto strip = [this, &vert, &hori](int x, int y, int w, int h, bool vertical) {
        auto* fram = new QFrame(this);
        fram->setFrameShape(QFrame::NoFrame);
        fram->setStyleSheet(sGripStyl);
        fram->setGeometry(x, y, w, h);
        const QPixmap& curs = vertical ? vert : hori;
        if (!curs.isNull()) fram->setCursor(QCursor(curs, -1, -1)); // hot spot at the centre
        return fram;
    };
    fraBordTopy = strip(0, 0, widt, 5, true);
    fraBordLeft = strip(0, 0, 5, heig, false);
    fraBordRigh = strip(widt - 5, 0, 5, heig, false);
    fraBordBott = strip(0, heig - 5, widt, 5, true);
}

void diaGridSkin::fWorkLang(const QStringList& keys, const QStringList& text) {
    lLangKeys = keys;
    lLangText = text;
}

// Positions are tested in frame coordinates: with iWidt at 800, x from 795 on grips the right
// edge. A corner sets two flags, and the order of the tests in mouseMoveEvent picks the one that
// counts, top and left before bottom and right.
void diaGridSkin::mousePressEvent(QMouseEvent* event) {
    const QPoint posi = event->position().toPoint();
    bGripTopy = posi.y() <= 5;
    bGripLeft = posi.x() <= 5;
    bGripBott = posi.y() >= iHeig - 5;
    bGripRigh = posi.x() >= iWidt - 5;
    const QPoint glob = event->globalPosition().toPoint();
    iMousX = glob.x();
    iMousY = glob.y();
}

void diaGridSkin::mouseMoveEvent(QMouseEvent* event) {
    const QPoint glob = event->globalPosition().toPoint();
    if (bGripTopy)
        fGridSizeVert(false, iMousY - glob.y());
    else if (bGripLeft)
        fGridSizeHori(true, glob.x());
    else if (bGripBott)
        fGridSizeVert(true, iMousY - glob.y());
    else if (bGripRigh)
        fGridSizeHori(false, glob.x());
    else {
        // fGridDrag stores the mouse position itself, hence the early return.
        fGridDrag(glob.x(), glob.y());
        return;
    }
    iMousX = glob.x();
    iMousY = glob.y();
}

// Moves the frame by the mouse's way since the last event: iLeft 100 and a mouse going from 400 to
// 430 give 130. The result is then held inside the desktop, with 40 pixels kept free above and
// below for a bound bar. The bar itself follows through move() and moveEvent.
void diaGridSkin::fGridDrag(int globX, int globY) {
    int x = iLeft + globX - iMousX;
    if (x <= 0) x = 1;
    if (x > iDeskRigh - iWidt) x = iDeskRigh - iWidt;
    // While bound, the menu bar's own place decides: a bar that touches a side of the
    // screen makes the frame creep back inward.
    if (bLink && fraRefe) {
        if (fraRefe->iLeft <= 0) x = iLeft + 1;
        if (fraRefe->iLeft > iDeskRigh - fraRefe->iWidt) x = iLeft - 1;
    }
    iLeft = x;

    int y = iTopy + globY - iMousY;
    if (y <= 0) y = 1;
    if (bLink && y <= 40) y = 41; // room for the menu bar above
    if (y > iDeskBott - iHeig) y = iDeskBott - iHeig;
    if (bLink && y > iDeskBott - iHeig - 40) y = iDeskBott - iHeig - 40;
    iTopy = y;

    move(iLeft, iTopy);
    iMousX = globX;
    iMousY = globY;
    emit sMoved();
}

// The gripped edge goes to globX while the other stays: a frame at 200, 800 wide, whose left edge
// is pulled to 190 becomes 190 - 200 = 10 pixels wider, 810. A width outside the limits is refused
// whole, not clamped.
void diaGridSkin::fGridSizeHori(bool left, int globX) {
    const int fx = x();
    const int fw = width();
    const int widt = left ? fx - globX + fw : globX - fx;
    if (widt < minimumWidth() || widt > maximumWidth()) return;
    if (left) {
        iLeft = globX;
        move(iLeft, iTopy);
    }
    iWidt = widt;
    resize(iWidt, iHeig);
    if (auto* tabl = findChild<diaGridC*>()) {
        // The same 81 pixels as in fGridSizeInit, where dColsRati is taken; the two must agree or
        // the columns jump at the first resize.
        const int tablWidt = iWidt - 81;
        tabl->resize(tablWidt, tabl->height());
        // The ratios stay fixed, so repeated resizes do not add up rounding.
        for (int k = 0; k < qMin(iColsNumb, 4); ++k)
            tabl->setColumnWidth(3 + k, int(tablWidt * dColsRati[k]));
    }
    fGridSizeBord();
    fButtFoll();
    if (bLink) fMenuMove();
    emit sMoved();
}

// `delt` is positive when the mouse went up, which grows the frame at the top edge and shrinks it
// at the bottom one: from 300, a `delt` of 10 gives 310 or 290.
void diaGridSkin::fGridSizeVert(bool bott, int delt) {
    const int heig = bott ? iHeig - delt : iHeig + delt;
    if (heig < minimumHeight() || heig > maximumHeight()) return;
    iHeig = heig;
    resize(iWidt, iHeig);
    if (bLink) {
        // Glued to the menu bar: the edge facing away from the bar moves.
        iTopy = fCalcPosY(iHeig, fraRefe);
        // Keeps moveEvent from placing the bar in the middle of the change; fMenuMove does it
        // below, once the sizes are set.
        bLink = false;
        move(iLeft, iTopy);
        bLink = true;
    } else {
        // Unbound, the top stays where it is unless the frame would pass the bottom of the
        // desktop.
        if (iTopy > iDeskBott - iHeig) iTopy = iDeskBott - iHeig;
        move(iLeft, iTopy);
    }
    if (auto* tabl = findChild<diaGridC*>()) tabl->resize(tabl->width(), iHeig - 33);
    fGridSizeBord();
    if (bLink) fMenuMove();
    emit sMoved();
}

void diaGridSkin::fGridSizeBord() {
    labTitl->resize(iWidt, 30);
    fraBordTopy->resize(iWidt, 5);
    fraBordLeft->resize(5, iHeig);
    fraBordBott->setGeometry(0, iHeig - 5, iWidt, 5);
    fraBordRigh->setGeometry(iWidt - 5, 0, 5, iHeig);
}

void diaGridSkin::fButtFoll() {
    // Two columns of buttons against the right edge, in the order they were made.
    const QList<butToolC*> butt = findChildren<butToolC*>(Qt::FindDirectChildrenOnly);
    // The child list gives the order, and raise() or lower() on a button would change it and so
    // swap columns. Heights are left alone; only x follows the width.
    for (int k = 0; k < butt.size(); ++k)
        butt.at(k)->move(k % 2 == 0 ? iWidt - 69 : iWidt - 39, butt.at(k)->y());
}

// Centres the bar on the frame: a frame at 100, 800 wide, puts a bar of 600 at 200. The bar goes
// below a frame whose middle lies in the lower half of the desktop, and above it otherwise.
void diaGridSkin::fMenuMove() {
    if (!fraRefe) return;
    const QRect menu = fraRefe->frameGeometry();
    fraRefe->iLeft = iLeft + (iWidt - menu.width()) / 2;
    if (iDeskMidd < y() + iHeig / 2)
        fraRefe->iTopy = iTopy + height(); // the bar directly under the frame
    else
        fraRefe->iTopy = iTopy - menu.height();
    fraRefe->move(fraRefe->iLeft, fraRefe->iTopy);
}

void diaGridSkin::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    iLeft = x();
    iTopy = y();
    if (bLink) fMenuMove();
}

// The bar holds the same flag, so both are set together. Binding brings the bar to the frame at
// once; unbinding moves nothing.
void diaGridSkin::fGridLink() {
    const bool link = !bLink;
    if (fraRefe) fraRefe->bLink = link;
    if (link) fMenuMove();
    bLink = link;
}

void diaGridSkin::fRePosi() {
    iLeft = fCalcPosX(iWidt);
    if (bLink) iTopy = fCalcPosY(iHeig, fraRefe);
    const bool link = bLink;
    bLink = false; // the menu bar stays where it is
    move(iLeft, iTopy);
    bLink = link;
}

// Fits the frame to the wanted width and the number of rows: 10 rows allow a height of 214, and
// more than 15 allow 322.
void diaGridSkin::fGridSizeInit(int widt, int rows, int sour) {
    setMaximumHeight(rows > 15 ? 322 : rows * 18 + 34);
    iWidt = qBound(minimumWidth(), widt, maximumWidth());
    // Text columns too wide for the desktop share the room the frame really has, each in
    // proportion to its width.
    if (widt > iWidt) {
        int text = 0;
        for (int wide : iColsWidt)
            text += wide;
        // With 1400 wanted, 1200 granted and text columns of 1000 in all, room is 800 and a column
        // of 500 becomes 400. The product is taken in 64 bits, and rounding down keeps the sum
        // within room.
        const int room = qMax(0, text - (widt - iWidt));
        for (int& wide : iColsWidt)
            wide = text > 0 ? int(qint64(wide) * room / text) : 0;
    }
    if (sour <= 1 || iLeft + iWidt > iDeskRigh) iLeft = (iDeskRigh - iWidt) / 2;
    setGeometry(iLeft, iTopy, iWidt, iHeig);
    if (auto* tabl = findChild<diaGridC*>()) {
        const int tablWidt = iWidt - 81;
        tabl->resize(tablWidt, iHeig - 33);
        for (int k = 0; k < 4; ++k) {
            tabl->setColumnWidth(3 + k, iColsWidt[k]);
            // Taken from the fitted widths, for fGridSizeHori to scale: 400 of 719 becomes 455
            // when the table grows to 819.
            dColsRati[k] = tablWidt > 0 ? double(iColsWidt[k]) / tablWidt : 0.0;
        }
    }
    fGridSizeBord();
    fButtFoll();
    if (sour <= 1 && bLink) fMenuMove();
}

// ---- diaGridC ----

gridCell::gridCell(const QString& text, int column)
    : QTableWidgetItem(QTableWidgetItem::UserType), sText(text), iCols(column) {}

// bText goes up before the base call, since that call notifies the table, and a view reading
// data() in answer would otherwise still get sText. From then on the base item holds the text.
void gridCell::setData(int role, const QVariant& value) {
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        bText = true;
        sText.clear();
    }
    QTableWidgetItem::setData(role, value); // tells the table
}

// The text without a trip through QVariant where the cell still holds it. The cast is unchecked,
// so an item of type UserType passed here must be a gridCell. A null item gives an empty text.
QString gridCell::fText(const QTableWidgetItem* item) {
    if (!item) return QString();
    if (item->type() == QTableWidgetItem::UserType) {
        const auto* cell = static_cast<const gridCell*>(item);
        if (!cell->bText) return cell->sText;
    }
    return item->text();
}

QVariant gridCell::data(int role) const {
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && !bText) return sText;
    if (role != Qt::FontRole && role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return QTableWidgetItem::data(role);
    // A font or colour set on the cell itself wins; otherwise the table's shared one is used, so
    // cells need not store any. Columns 3 to 6 map to bCellHide 0 to 3.
    QVariant own = QTableWidgetItem::data(role);
    const auto* grid = static_cast<const diaGridC*>(tableWidget()); // cells live in one
    if (own.isValid() || !grid) return own;
    if (role == Qt::FontRole) return grid->oCellFont;
    if (role == Qt::BackgroundRole) return grid->oCellBack;
    return iCols >= 3 && iCols <= 6 && grid->bCellHide[iCols - 3] ? grid->oCellHide
                                                                  : grid->oCellText;
}

void gridDele::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A size hint comes without a rectangle and keeps the whole text.
    if (option->rect.width() <= 0) return;
    // No character is narrower than a pixel, and no wrapped row lower than the font: a
    // text cut there still fills the cell, and an ellipsis shows that it goes on.
    const int rows = option->rect.height() / std::max(1, option->fontMetrics.height()) + 1;
    // A cell of 200 by 18 pixels with a font 16 high counts 2 rows, so 402 characters are kept and
    // a text of 5000 is cut before it is laid out.
    qsizetype most = qsizetype(rows) * (option->rect.width() + 1);
    if (option->text.size() <= most) return;
    // Avoids cutting between the two halves of a surrogate pair.
    if (option->text.at(most - 1).isHighSurrogate()) --most;
    option->text = option->text.left(most) + QChar(0x2026);
}

gridHead::gridHead(QWidget* pare) : QHeaderView(Qt::Vertical, pare) {}

void gridHead::initStyleOptionForIndex(QStyleOptionHeader* option, int row) const {
    QHeaderView::initStyleOptionForIndex(option, row);
    option->text = fLabe(row);
}

// The present width and the default height, whatever the label says, so that no row is measured.
QSize gridHead::sectionSizeFromContents(int) const {
    return {width(), defaultSectionSize()};
}

diaGridC::diaGridC(diaGridSkin* grid, QWidget* keys, QFrame* mess)
    : QTableWidget(grid), diaGrid(grid), widKeys(keys), fraMess(mess) {
    // Numbering rows in the header saves an item a row.
    setVerticalHeader(new gridHead(this));
    // The view does not own its delegate; the parent given here frees it.
    setItemDelegate(new gridDele(this));
}

// The two lists run in parallel. A key that is not listed, or has no text at its place, is shown
// as it is.
QString diaGridC::fL(const QString& key) const {
    const int i = lLangKeys.indexOf(key);
    return i >= 0 && i < lLangText.size() ? lLangText.at(i) : key;
}

void diaGridC::fWorkLang(const QStringList& keys, const QStringList& text) {
    lLangKeys = keys;
    lLangText = text;
}

void diaGridC::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();
    // The table's own keys; every other key drives the main window's key map, so the
    // table's cursor keys, paging and keyboard search never run.
    if (mods == Qt::ControlModifier && key == Qt::Key_F)
        fGridFind();
    else if (mods == Qt::ControlModifier && key == Qt::Key_G)
        fGridGoto();
    else if (mods == Qt::NoModifier && key == Qt::Key_F3) {
        // F3 before any search does nothing, but is still used up here.
        if (!sGridFind.isEmpty()) fGridFindLoop(sGridFind, iGridFindNext);
    } else if (key == Qt::Key_Exclam &&
               !(mods & (Qt::ControlModifier | Qt::MetaModifier | Qt::KeypadModifier)))
        fGridMarkRows(); // with whatever the layout needs for "!": Shift, AltGr or none
    else
        fKeySend(widKeys, event);
    // Set last, so that the key does not climb on to the parent whatever fKeySend did with the
    // event.
    event->accept();
}
