// The grid frame (dragging, edge resizing, binding to the menu bar, column layout) and
// the grid table's marker band.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {
// A mouse event at a position inside `w`, with the left button held.
void mouse(QWidget* w, QEvent::Type type, QPoint local) {
    const QPoint glob = w->mapToGlobal(local);
    QMouseEvent ev(type, QPointF(local), QPointF(glob), Qt::LeftButton,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Presses at `from` inside the frame and moves the pointer by `by` in one step.
void drag(diaGridSkin* fram, QPoint from, QPoint by) {
    mouse(fram, QEvent::MouseButtonPress, from);
    mouse(fram, QEvent::MouseMove, from + by);
    mouse(fram, QEvent::MouseButtonRelease, from + by);
}

// A frame of the minimum width on a grid of 20 rows, shown with built-in settings, over
// a 226 x 40 menu bar at (847, 1039).
void layOut(winMain& win, bool bound) {
    menuSkin* menu = win.fraMenu;
    menu->iLeft = 847;
    menu->iTopy = 1039;
    menu->iWidt = 226;
    menu->iHeig = 40;
    menu->setGeometry(847, 1039, 226, 40);
    menu->bLink = bound;
    win.diaGrid->bLink = bound;
    win.diaGrid->iTopy = 879;
    win.griTitl->setRowCount(20);
    win.diaGrid->fGridSizeInit(500, 20, 0);
    win.fGridShow(true);
}
// Reads plain text written to `name` in the working folder into the shown window.
void readText(winMain& win, const QString& name, const QByteArray& text) {
    win.show();
    pelunTest::writeFile(pelunTest::work(name), text);
    pelunTest::readFile(win, pelunTest::work(name));
}

// Records the longest text that a cell of a view is drawn with.
class itemText : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement elem, const QStyleOption* opti, QPainter* pain,
                     const QWidget* widg) const override {
        if (elem == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(opti))
                longest = std::max(longest, item->text.size());
        QProxyStyle::drawControl(elem, opti, pain, widg);
    }
    mutable qsizetype longest = 0;
};
} // namespace

class tstGrid : public QObject {
    Q_OBJECT

  private slots:
    void startsHiddenAndBound();
    void dragLimits_data();
    void dragLimits();
    void bindingMovesMenu();
    void boundDragKeepsBarBeside();
    void edgeResize_data();
    void edgeResize();
    void columns_data();
    void columns();
    void columnsOfReadFile();
    void placeAfterReading_data();
    void placeAfterReading();
    void markerBandLook();
    void secondLineOptions_data();
    void secondLineOptions();
    void markerAtTheEnd();
    void rowsFitFont_data();
    void rowsFitFont();
    void currentRowReadable_data();
    void currentRowReadable();
    void hugeCellPaintsWhatShows();
};

void tstGrid::startsHiddenAndBound() {
    winMain win;
    QVERIFY(!win.diaGrid->isVisible());
    QVERIFY(win.diaGrid->bLink);
    QVERIFY(!win.fraMenu->bLink);
    QCOMPARE(win.griTitl->columnCount(), 7);
    QCOMPARE(win.griTitl->rowCount(), 0);
}

void tstGrid::dragLimits_data() {
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("free, far up and left") << false << QPoint(-5000, -5000) << QPoint(1, 1);
    QTest::newRow("free, far down and right") << false << QPoint(5000, 5000) << QPoint(1419, 919);
    QTest::newRow("free, a little") << false << QPoint(-10, -300) << QPoint(700, 579);
    QTest::newRow("bound, far up and left") << true << QPoint(-5000, -5000) << QPoint(1, 41);
    QTest::newRow("bound, far down and right") << true << QPoint(5000, 5000) << QPoint(1419, 879);
}

void tstGrid::dragLimits() {
    QFETCH(bool, bound);
    QFETCH(QPoint, by);
    QFETCH(QPoint, at);
    winMain win;
    win.show();
    layOut(win, bound);
    QCOMPARE(win.diaGrid->geometry(), QRect(710, 879, 500, 160)); // just above the menu bar
    QSignalSpy moved(win.diaGrid, &diaGridSkin::sMoved);
    drag(win.diaGrid, QPoint(100, 15), by);
    QCOMPARE(win.diaGrid->pos(), at);
    QCOMPARE(QPoint(win.diaGrid->iLeft, win.diaGrid->iTopy), at);
    QCOMPARE(moved.count(), 1);
    if (bound) {
        // The bar follows: centred on the frame, above it when the frame is in the upper
        // half of the screen, else below.
        const int barY = at.y() + 80 <= 540 ? at.y() - 40 : at.y() + 160;
        QCOMPARE(win.fraMenu->pos(), QPoint(at.x() + 137, barY));
    } else {
        QCOMPARE(win.fraMenu->pos(), QPoint(847, 1039));
    }
}

void tstGrid::bindingMovesMenu() {
    winMain win;
    win.show();
    layOut(win, false);
    drag(win.diaGrid, QPoint(100, 15), QPoint(-300, -600)); // frame at (410, 279)
    QCOMPARE(win.fraMenu->pos(), QPoint(847, 1039));

    win.fGridLink(); // bind: the bar jumps beside the frame at once
    QVERIFY(win.diaGrid->bLink && win.fraMenu->bLink);
    QCOMPARE(win.fraMenu->pos(), QPoint(410 + 137, 279 - 40));
    // A bound bar refuses its own drags.
    mouse(win.fraMenu, QEvent::MouseButtonPress, QPoint(5, 5));
    mouse(win.fraMenu, QEvent::MouseMove, QPoint(105, 5));
    QCOMPARE(win.fraMenu->pos(), QPoint(547, 239));

    win.fGridLink(); // unbind: the bar stays, and may be dragged again
    QVERIFY(!win.diaGrid->bLink && !win.fraMenu->bLink);
    QCOMPARE(win.fraMenu->pos(), QPoint(547, 239));
    drag(win.diaGrid, QPoint(100, 15), QPoint(50, 0));
    QCOMPARE(win.fraMenu->pos(), QPoint(547, 239));
}

// A bound frame dragged pixel by pixel over the whole screen, across its middle row and
// into the drag limits: after every step the menu bar stands centred on the frame, edge
// to edge with it, above it while the frame's middle is at or above row 540, else below.
void tstGrid::boundDragKeepsBarBeside() {
    winMain win;
    win.show();
    layOut(win, true);
    diaGridSkin* grid = win.diaGrid;
    QPoint glob = grid->mapToGlobal(QPoint(100, 15));
    mouse(grid, QEvent::MouseButtonPress, QPoint(100, 15));
    struct leg {
        QPoint by;
        int steps;
    };
    const leg legs[] = {{{0, -1}, 900}, {{3, 0}, 300}, {{-2, 1}, 900}, {{-5, -1}, 400}};
    QSet<int> above, below;
    for (const leg& l : legs) {
        for (int k = 0; k < l.steps; ++k) {
            glob += l.by;
            mouse(grid, QEvent::MouseMove, grid->mapFromGlobal(glob));
            const QRect frame = grid->geometry(), menu = win.fraMenu->geometry();
            QCOMPARE(menu.x(), frame.x() + (frame.width() - menu.width()) / 2);
            if (frame.y() + frame.height() / 2 <= 540) {
                QCOMPARE(menu.bottom() + 1, frame.top());
                above << frame.y();
            } else {
                QCOMPARE(menu.top(), frame.bottom() + 1);
                below << frame.y();
            }
        }
    }
    mouse(grid, QEvent::MouseButtonRelease, grid->mapFromGlobal(glob));
    // The path passed the turning rows and both drag limits.
    QVERIFY(above.contains(460) && below.contains(461));
    QVERIFY(above.contains(41) && below.contains(879));
    QCOMPARE(QPoint(win.fraMenu->iLeft, win.fraMenu->iTopy), win.fraMenu->pos());
}

void tstGrid::edgeResize_data() {
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("geom");
    QTest::addColumn<int>("col3");
    // The frame stands at (710, 879), 500 x 160; column 3 is 309 of a 419-wide table.
    QTest::newRow("left edge out")
        << false << QPoint(2, 80) << QPoint(-112, 0) << QRect(600, 879, 610, 160) << 390;
    QTest::newRow("right edge out")
        << false << QPoint(498, 80) << QPoint(102, 0) << QRect(710, 879, 600, 160) << 382;
    QTest::newRow("below the minimum width: refused")
        << false << QPoint(498, 80) << QPoint(-10, 0) << QRect(710, 879, 500, 160) << 309;
    QTest::newRow("top grip up: the bottom edge moves")
        << false << QPoint(100, 2) << QPoint(0, -20) << QRect(710, 879, 500, 180) << 309;
    QTest::newRow("top-left corner resizes vertically only")
        << false << QPoint(2, 2) << QPoint(-50, -20) << QRect(710, 879, 500, 180) << 309;
    QTest::newRow("bottom-left corner resizes horizontally only")
        << false << QPoint(2, 158) << QPoint(-52, 20) << QRect(660, 879, 550, 160) << 345;
    QTest::newRow("bound: bottom stays on the bar")
        << true << QPoint(100, 158) << QPoint(0, 30) << QRect(710, 849, 500, 190) << 309;
    QTest::newRow("past the maximum height: refused")
        << true << QPoint(100, 2) << QPoint(0, -200) << QRect(710, 879, 500, 160) << 309;
}

void tstGrid::edgeResize() {
    QFETCH(bool, bound);
    QFETCH(QPoint, press);
    QFETCH(QPoint, by);
    QFETCH(QRect, geom);
    QFETCH(int, col3);
    winMain win;
    win.show();
    win.diaGrid->iColsWidt[0] = 309;
    win.diaGrid->iColsNumb = 1;
    layOut(win, bound);
    QCOMPARE(win.griTitl->columnWidth(3), 309);
    drag(win.diaGrid, press, by);
    QCOMPARE(win.diaGrid->geometry(), geom);
    QCOMPARE(QRect(win.diaGrid->iLeft, win.diaGrid->iTopy, win.diaGrid->iWidt, win.diaGrid->iHeig),
             geom);
    QCOMPARE(win.griTitl->size(), QSize(geom.width() - 81, geom.height() - 33));
    QCOMPARE(win.griTitl->columnWidth(3), col3);
    if (bound) QCOMPARE(win.fraMenu->y(), geom.bottom() + 1);
}

void tstGrid::columns_data() {
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("widest");
    QTest::addColumn<QList<int>>("cols");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::newRow("one line, 300 px")
        << false << 1 << QList<int>{300, 0, 0, 0} << QList<int>{309, 0, 0, 0} << 500 << 709;
    QTest::newRow("two lines") << false << 2 << QList<int>{800, 700, 0, 0}
                               << QList<int>{809, 709, 0, 0} << 1663 << 128;
    QTest::newRow("capped by the share")
        << false << 2 << QList<int>{2000, 10, 0, 0} << QList<int>{886, 19, 0, 0} << 1050 << 434;
    QTest::newRow("no text at all")
        << false << 1 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 500 << 709;
    QTest::newRow("no line in use counts as one")
        << false << 0 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << 500 << 709;
    QTest::newRow("subrip times") << true << 1 << QList<int>{300, 0, 0, 0}
                                  << QList<int>{309, 0, 0, 0} << -1 << -1;
}

void tstGrid::columns() {
    QFETCH(bool, srtx);
    QFETCH(int, lines);
    QFETCH(QList<int>, widest);
    QFETCH(QList<int>, cols);
    QFETCH(int, width);
    QFETCH(int, left);
    winMain win;
    win.show();
    win.bFileSrtx = srtx;
    win.iRowsNumbCurr = lines;
    for (int k = 0; k < 4; ++k)
        win.iMaxiColsWidt[k] = widest.at(k);
    win.griTitl->setRowCount(3);
    win.fGridInitCols();

    const int time = srtx ? QFontMetrics(win.oGridFont).horizontalAdvance("99:99:99,999") + 9 : 0;
    if (width < 0) width = 145 + 2 * time + 309;
    if (left < 0) left = (1919 - width) / 2;
    QCOMPARE(win.griTitl->columnWidth(0), 20);
    QCOMPARE(win.griTitl->columnWidth(1), time);
    QCOMPARE(win.griTitl->columnWidth(2), time);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(win.griTitl->columnWidth(3 + k), cols.at(k));
    QCOMPARE(win.diaGrid->iWidt, width);
    QCOMPARE(win.diaGrid->x(), left);
    QCOMPARE(win.diaGrid->iColsNumb, qMax(1, lines));
    QCOMPARE(win.diaGrid->maximumHeight(), 3 * 18 + 34);
}

void tstGrid::columnsOfReadFile() {
    const QString path = QDir::currentPath() + "/cols.txt";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Short\\A somewhat longer second line\nThe longest first line of all\\x\n");
    file.close();
    winMain win;
    win.show();
    win.sFilePath = path;
    win.fFileRead();
    const QFontMetrics metr(win.oGridFont);
    QCOMPARE(win.griTitl->columnWidth(3),
             metr.horizontalAdvance("The longest first line of all") + 9);
    QCOMPARE(win.griTitl->columnWidth(4),
             metr.horizontalAdvance("A somewhat longer second line") + 9);
    QCOMPARE(win.griTitl->columnWidth(5), 0);
    QCOMPARE(win.diaGrid->x(), (1920 - win.diaGrid->width()) / 2);
}

// Reading a file with the built-in or the general settings in use centres the grid
// frame again; with this file's own settings it stays where it was.
void tstGrid::placeAfterReading_data() {
    QTest::addColumn<int>("sour");
    QTest::addColumn<int>("left");
    QTest::newRow("built-in settings") << 0 << 710;
    QTest::newRow("general settings") << 1 << 710;
    QTest::newRow("this file's settings") << 2 << 300;
}

void tstGrid::placeAfterReading() {
    QFETCH(int, sour);
    QFETCH(int, left);
    winMain win;
    readText(win, "place.txt", "Short\n");
    QCOMPARE(win.diaGrid->geometry(), QRect(710, 880, 500, 160));
    win.fGridLink(); // free, so that the menu bar stays
    drag(win.diaGrid, QPoint(100, 15), QPoint(300 - 710, 200 - 880));
    QCOMPARE(win.diaGrid->pos(), QPoint(300, 200));
    win.iConfSour = sour;
    pelunTest::readFile(win, win.sFilePath);
    QCOMPARE(win.diaGrid->geometry(), QRect(left, 200, 500, 160));
    QCOMPARE(win.diaGrid->iLeft, left);
}

void tstGrid::markerBandLook() {
    const QString path = QDir::currentPath() + "/band.txt";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("One\nTwo\nThree\n");
    file.close();
    winMain win;
    win.show();
    win.sFilePath = path;
    win.fFileRead();
    win.griTitl->setCurrentCell(1, 1);
    win.fGridNext();
    QCOMPARE(win.iGridNext, 2);
    QApplication::processEvents();

    const QRect cell = win.griTitl->visualRect(win.griTitl->model()->index(2, 3));
    const QImage img = win.griTitl->viewport()->grab().toImage();
    const QColor top = img.pixelColor(cell.center().x(), cell.top());
    const QColor bottom = img.pixelColor(cell.center().x(), cell.bottom() - 1);
    QVERIFY2(top.blue() > 150 && top.red() < 40, qPrintable(top.name()));
    QCOMPARE(bottom.name(), win.sGridBack);

    // Showing a title removes the band again.
    win.fGridRows(1);
    const QImage after = win.griTitl->viewport()->grab().toImage();
    QCOMPARE(after.pixelColor(cell.center().x(), cell.top()).name(), win.sGridBack);
}

// With the last title current the band goes onto the end row; with the end row current
// there is no next row: nothing is painted and the marked row stays.
void tstGrid::markerAtTheEnd() {
    winMain win;
    readText(win, "end.txt", "One\nTwo\n");
    QCOMPARE(win.iGridLast, 3);
    auto banded = [&win]() {
        QList<int> rows;
        for (int r = 0; r <= win.iGridLast; ++r)
            if (win.griTitl->item(r, 3)->background().gradient()) rows << r;
        return rows;
    };
    win.griTitl->setCurrentCell(2, 1);
    win.fGridNext();
    QCOMPARE(win.iGridNext, 3);
    QCOMPARE(banded(), QList<int>{3});

    win.griTitl->setCurrentCell(3, 1); // showing the end row takes the band away
    QCOMPARE(banded(), QList<int>());
    win.fGridNext();
    QCOMPARE(win.iGridNext, 3);
    QCOMPARE(banded(), QList<int>());
    QCOMPARE(win.griTitl->rowCount(), 4);
}

// The second-line options of the General tab, on a loaded file: a title without a second
// line moves down, and only the lower-case italic tag counts as italic.
void tstGrid::secondLineOptions_data() {
    QTest::addColumn<bool>("seco");
    QTest::addColumn<bool>("ital");
    QTest::addColumn<QStringList>("shown"); // "line 1|line 2" of titles 1 to 5
    QTest::newRow("neither") << false << false
                             << QStringList{"X|", "X|Y", "X|<i>Y</i>", "X|<I>Y</I>",
                                            "X|<i>a</i> <I>b</I>"};
    QTest::newRow("text on the second line")
        << true << false
        << QStringList{"|X", "X|Y", "X|<i>Y</i>", "X|<I>Y</I>", "X|<i>a</i> <I>b</I>"};
    QTest::newRow("italic second line")
        << false << true
        << QStringList{"X|<i></i>", "X|<i>Y</i>", "X|Y", "X|<i><I>Y</I></i>", "X|a <I>b</I>"};
    QTest::newRow("both") << true << true
                          << QStringList{"|<i>X</i>", "X|<i>Y</i>", "X|Y", "X|<i><I>Y</I></i>",
                                         "X|a <I>b</I>"};
}

void tstGrid::secondLineOptions() {
    QFETCH(bool, seco);
    QFETCH(bool, ital);
    QFETCH(QStringList, shown);
    winMain win;
    readText(win, "second.txt", "X\nX\\Y\nX\\<i>Y</i>\nX\\<I>Y</I>\nX\\<i>a</i> <I>b</I>\n");
    QCOMPARE(win.iFileCols, 2);
    auto lines = [&win]() { return win.objRow1.text + "|" + win.objRow2.text; };
    // An option changed in the settings window shows the current title again at once.
    win.griTitl->setCurrentCell(4, 1);
    QTest::keyClick(&win, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(win.bSettShow);
    if (seco) win.chkSecoText->click();
    if (ital) win.chkSecoItal->click();
    QCOMPARE(win.bTextSecoText, seco);
    QCOMPARE(win.bTextSecoItal, ital);
    QCOMPARE(lines(), shown.at(3));
    for (int r = 1; r <= 5; ++r) {
        win.griTitl->setCurrentCell(r, 1);
        QCOMPARE(lines(), shown.at(r - 1));
    }
}

namespace {
// Pixels of an image brighter than `grey`: the light text on the dark grid or selection.
int ink(const QImage& img, int grey = 128) {
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            count += qGray(img.pixel(x, y)) > grey;
    return count;
}
} // namespace

// The rows are as tall as the grid font needs: a title with ascenders and descenders
// leaves on the screen all the ink it leaves when drawn with room to spare.
void tstGrid::rowsFitFont_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("read"); // from a settings file, which sets no row height
    QTest::newRow("9 pt") << 9 << false;
    QTest::newRow("12 pt") << 12 << false;
    QTest::newRow("16 pt") << 16 << false;
    QTest::newRow("16 pt from a settings file") << 16 << true;
}

void tstGrid::rowsFitFont() {
    QFETCH(int, size);
    QFETCH(bool, read);
    const QString text = QString::fromUtf8("ÄJgjpqy");
    winMain win;
    if (read) win.fConfConf("GridFontSize", QString::number(size));
    readText(win, "font.txt", text.toUtf8() + "\n");
    QFont font = win.oGridFont;
    font.setPointSize(size);
    if (!read) win.fGridFontGet(font);
    const QFont cell = win.griTitl->item(1, 3)->font();
    QCOMPARE(cell.pointSize(), size);
    QVERIFY(win.griTitl->rowHeight(1) >= QFontMetrics(cell).height());
    QCOMPARE(win.iGridRowsHeig, win.griTitl->rowHeight(1));

    const QRect rect = win.griTitl->visualRect(win.griTitl->model()->index(1, 3));
    const QImage shot = win.griTitl->viewport()->grab(rect).toImage();
    QImage free(rect.width(), 4 * rect.height() + 40, QImage::Format_RGB32);
    free.fill(QColor(win.sGridBack));
    QPainter pain(&free);
    pain.setFont(cell);
    pain.setPen(QColor(win.sGridText));
    pain.drawText(free.rect(), Qt::AlignCenter, text);
    pain.end();
    QVERIFY2(ink(shot) * 100 >= ink(free) * 97,
             qPrintable(QString("%1 of %2").arg(ink(shot)).arg(ink(free))));
}

// The current row's text is light on the selection colour in the dark and the white set.
void tstGrid::currentRowReadable_data() {
    QTest::addColumn<bool>("white");
    QTest::newRow("dark") << false;
    QTest::newRow("white") << true;
}

void tstGrid::currentRowReadable() {
    QFETCH(bool, white);
    winMain win;
    readText(win, "current.txt", "Readable\nOther\n");
    if (white) win.radGridWhit->click();
    QCOMPARE(win.bGridDark, !white);
    win.griTitl->setCurrentCell(1, 1);
    const QRect rect = win.griTitl->visualRect(win.griTitl->model()->index(1, 3));
    const QImage shot = win.griTitl->viewport()->grab(rect).toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() / 2), QColor(win.sGridSele));
    QVERIFY(ink(shot, 200) > 20);
}

// A cell of a million characters lays out no more than it can show, at every paint, and
// keeps its whole text.
void tstGrid::hugeCellPaintsWhatShows() {
    auto* style = new itemText(QStyleFactory::create("Fusion"));
    QApplication::setStyle(style); // the application owns it
    {
        winMain win;
        win.pMenuTimr->stop();
        const QByteArray huge = QByteArray("Lorem ipsum ").repeated(100000).trimmed();
        readText(win, "huge.txt", "Short\n" + huge + "\nLast\n");
        QCOMPARE(win.griTitl->item(2, 3)->text().size(), huge.size());
        win.griTitl->setCurrentCell(2, 3);
        style->longest = 0;
        win.griTitl->viewport()->grab();
        QVERIFY2(style->longest > 10 && style->longest < 20000,
                 qPrintable(QString::number(style->longest)));
        QCOMPARE(win.griTitl->item(2, 3)->text().size(), huge.size());
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

PELUN_TEST_MAIN(tstGrid)
#include "tst_grid.moc"
