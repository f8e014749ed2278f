// The file-information window: its toggle, its place, the values it shows and the jumps
// from its widest lines and problems into the grid.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileInfo.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPane.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QTableView>
#include <QtTest>

namespace {
using pelunTest::readFile;
using pelunTest::showActive;
using pelunTest::work;
using pelunTest::writeFile;

void ctrlI(winMain& win) {
    QTest::keyClick(&win, Qt::Key_I, Qt::ControlModifier);
}

QModelIndex infoCell(const winMain& win, int row, int column) {
    return win.widInfo->model()->index(row, column);
}

QString text(const winMain& win, int row, int column) {
    return infoCell(win, row, column).data().toString();
}

int rows(const winMain& win) {
    return win.widInfo->model()->rowCount();
}

bool goesTo(const winMain& win, int row, int column) {
    return !infoCell(win, row, column).data(Qt::DecorationRole).value<QIcon>().isNull();
}

void click(winMain& win, int row, int column) {
    const QModelIndex here = infoCell(win, row, column);
    QVERIFY(here.isValid());
    win.widInfo->scrollTo(here);
    QTest::mouseClick(win.widInfo->viewport(), Qt::LeftButton, {},
                      win.widInfo->visualRect(here).center());
}

// A SubRip file of five titles with three problems that do not stop the reading.
QString srtxProb() {
    const QString path = work("problems.srt");
    QByteArray text;
    for (int n = 1; n <= 5; ++n) {
        text += QByteArray::number(n) + "\n00:00:0" + QByteArray::number(n) + ",000 --> 00:00:0" +
                QByteArray::number(n) + ",500\n";
        // Widths grow with the title number; odd titles carry a problem.
        text += QByteArray(3 * n, 'W') + (n % 2 ? "\x01\n" : "\xC3\xA9\n");
        text += "\n";
    }
    text.replace("00:00:05,500", "01:32:07,120");
    writeFile(path, text);
    return path;
}
} // namespace

class tstFileInfo : public QObject {
    Q_OBJECT

  private slots:
    void entry();
    void cell_data();
    void cell();
    void toggle();
    void timerRunning();
    void placeAndSize();
    void widthsFitEveryProblem();
    void plainValues();
    void encodingShown_data();
    void encodingShown();
    void figureIsWidthOnScreen();
    void srtxValuesAndProblems();
    void problemColours();
    void clicks();
    void closedByEscape();
};

void tstFileInfo::entry() {
    QCOMPARE(fFileInfoEntr(8, 4, 1234, 56), QString("8 - 2   (1234 pix)   (56 c.)"));
}

void tstFileInfo::cell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("widest entry") << "8 - 2   (1234 pix)   (56 c.)" << true << 8 << 2;
    QTest::newRow("SubRip problem")
        << QString::fromUtf8("12 (file line 47) - Timecode · x") << true << 12 << 0;
    QTest::newRow("plain-text problem") << "7 - Line is too wide" << true << 7 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
    QTest::newRow("no number") << "Widest lines" << false << 0 << 0;
}

void tstFileInfo::cell() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, row);
    QFETCH(int, column);
    int r = -1, c = -1;
    QCOMPARE(fFileInfoCell(text, r, c), ok);
    if (ok) {
        QCOMPARE(r, row);
        QCOMPARE(c, column);
    }
}

void tstFileInfo::toggle() {
    winMain win;
    win.show();
    ctrlI(win);
    QVERIFY(!win.bFileInfoDial);
    QVERIFY(!win.diaInfo);

    readFile(win, QString(PELUN_FIXTURES_DIR) + "/read_lf.txt");
    ctrlI(win);
    QVERIFY(win.bFileInfoDial);
    QVERIFY(win.diaInfo && win.diaInfo->isVisible());
    QCOMPARE(win.diaInfo->labTitl->text(), win.fL("diaInfo"));
    diaInfoSkin* first = win.diaInfo;

    ctrlI(win);
    QVERIFY(!win.bFileInfoDial);
    QVERIFY(!first->isVisible());

    // Each opening builds a new window.
    ctrlI(win);
    QVERIFY(win.bFileInfoDial);
    QVERIFY(win.diaInfo != first);
    QVERIFY(win.diaInfo->isVisible());

    // The grid's button is the same toggle.
    win.butGridInfo->click();
    QVERIFY(!win.bFileInfoDial);
    QVERIFY(!win.diaInfo->isVisible());
}

void tstFileInfo::timerRunning() {
    winMain win;
    win.show();
    readFile(win, srtxProb());
    win.fAutoStar();
    QVERIFY(win.bAutoRunn);
    ctrlI(win);
    QVERIFY(!win.bFileInfoDial);
    QVERIFY(!win.diaInfo);

    // Paused it opens; while it runs again an open window is not closed by the toggle.
    win.fAutoStar();
    QVERIFY(!win.bAutoRunn);
    ctrlI(win);
    QVERIFY(win.bFileInfoDial);
    win.bAutoRunn = true;
    ctrlI(win);
    QVERIFY(win.bFileInfoDial);
    QVERIFY(win.diaInfo->isVisible());
    win.bAutoRunn = false;
}

void tstFileInfo::placeAndSize() {
    winMain win;
    win.show();
    readFile(win, QString(PELUN_FIXTURES_DIR) + "/read_lf.txt");
    win.diaGrid->iHeig = 200;
    win.diaGrid->setGeometry(100, 700, 1500, 200);
    ctrlI(win);
    QCOMPARE(win.diaInfo->geometry(), QRect(100 + 1500 - 574 - 70, 700 - 9, 574, 203));
    QCOMPARE(win.widInfo->geometry(), QRect(2, 32, 570, 168));
    QCOMPARE(rows(win), 15);
    QCOMPARE(win.widInfo->columnWidth(0), 210);
    QCOMPARE(win.widInfo->columnWidth(1), 350);
    QCOMPARE(win.widInfo->rowHeight(14), 18);
    ctrlI(win);

    // A tall grid frame gives the largest window; its table keeps inside it.
    readFile(win, srtxProb());
    win.diaGrid->iHeig = 300;
    win.diaGrid->setGeometry(100, 600, 1500, 300);
    ctrlI(win);
    QCOMPARE(win.diaInfo->geometry(), QRect(956, 600 - 25, 574, 308));
    QVERIFY(win.widInfo->geometry().bottom() < win.diaInfo->height());
    ctrlI(win);

    // A SubRip file's window is one row taller and 16 pixels higher up.
    win.diaGrid->iHeig = 200;
    win.diaGrid->setGeometry(100, 700, 1500, 200);
    ctrlI(win);
    QCOMPARE(win.diaInfo->geometry(), QRect(956, 700 - 25, 574, 221));
}

// The problem column is as wide as its widest message, wherever it stands among many and
// however its numbers run; the window opens with all of them.
void tstFileInfo::widthsFitEveryProblem() {
    winMain win;
    win.show();
    readFile(win, QString(PELUN_FIXTURES_DIR) + "/read_lf.txt");
    QString many;
    for (int k = 1; k <= 3000; ++k)
        many += QString("|%1 (file line %2) - Timecode").arg(k).arg(4 * k);
    win.sFileErro = many + "|7 (file line 9) - " + QString(60, 'W') + "|11111 - x";
    ctrlI(win);
    QCOMPARE(rows(win), 15 + 3002);
    int first = 6;
    while (text(win, first, 0) != win.fL("widInfoProb"))
        ++first;
    QCOMPARE(text(win, first, 1), QString("1 (file line 4) - Timecode"));
    QCOMPARE(text(win, first + 3001, 1), QString("11111 - x"));
    for (const int row : {first, first + 2999, first + 3000, first + 3001}) {
        const int need = win.widInfo->sizeHintForIndex(infoCell(win, row, 1)).width();
        QVERIFY2(win.widInfo->columnWidth(1) >= need, qPrintable(text(win, row, 1)));
    }
    QVERIFY(win.widInfo->columnWidth(1) > 350);
    QCOMPARE(win.widInfo->columnWidth(0), 210);
}

void tstFileInfo::plainValues() {
    // Title 1 holds the two widest lines; title 2 the next.
    const QString path = work("wide.txt");
    writeFile(path, QByteArray(40, 'W') + "\\" + QByteArray(35, 'W') + "\n" + QByteArray(20, 'W') +
                        "\nii\n");
    winMain win;
    win.show();
    // A fixed font, so that the widths shown are known: drawn 22 pixels high.
    const QFont font("DejaVu Sans", 22);
    win.oRowsFont = font;
    for (winMain::objRows* r :
         {&win.objRow0, &win.objRow1, &win.objRow2, &win.objRow3, &win.objRow4})
        r->font = font;
    readFile(win, path);
    ctrlI(win);

    const QFileInfo file(path);
    const QStringList capt{"widInfoName", "widInfoPath", "widInfoModi",
                           "widInfoEnco", "widInfoCols", "widInfoRows"};
    const QStringList valu{"wide.txt",
                           file.absolutePath(),
                           file.lastModified().toString("yyyy-MM-dd, hh:mm"),
                           "ANSI",
                           "2",
                           "3"};
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(text(win, r, 0), win.fL(capt[r]));
        QCOMPARE(text(win, r, 1), valu[r]);
        QCOMPARE(infoCell(win, r, 0).flags(), Qt::NoItemFlags);
        QCOMPARE(infoCell(win, r, 1).flags(), Qt::NoItemFlags);
    }

    // The two lines of title 1 give one entry; title 2 and 3 follow.
    QCOMPARE(win.iMaxiTitl[0], 1);
    QCOMPARE(win.iMaxiTitl[1], 1);
    QCOMPARE(text(win, 6, 0), win.fL("widInfoLine"));
    QCOMPARE(text(win, 6, 1), QString("1 - 1   (913 pix)   (40 c.)"));
    QCOMPARE(text(win, 7, 0), QString());
    QCOMPARE(text(win, 7, 1), QString("2 - 1   (456 pix)   (20 c.)"));
    QCOMPARE(text(win, 8, 1), QString("3 - 1   (12 pix)   (2 c.)"));
    QCOMPARE(text(win, 9, 1), QString());
    QCOMPARE(infoCell(win, 7, 1).flags(), Qt::ItemIsEnabled);
    QVERIFY(goesTo(win, 7, 1));
    QCOMPARE(infoCell(win, 7, 0).flags(), Qt::NoItemFlags);
    // No problems: no rows inserted.
    QCOMPARE(rows(win), 15);
}

// The one encoding the titles were read in: a UTF-16 file is named so, not "ANSI"; UTF-8
// with a stray byte is UTF-8, and Windows-1252 whose capital letters before typography
// form UTF-8 is Windows-1252.
void tstFileInfo::encodingShown_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\n") << "ANSI";
    QTest::newRow("Windows-1252, a capital before typography")
        << QByteArray("caf\xE9\nFERM\xC9\xA0!\n") << "ANSI";
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n") << "UTF8";
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                       "caf\xC3\xA9\n")
                                         << "UTF8";
    QTest::newRow("UTF-8 with a stray byte")
        << QByteArray("caf\xC3\xA9\nd\xC3\xA9j\xC3\xA0 l\x92\xC3\xA9t\xC3\xA9\n") << "UTF8";
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE"
                                                        "c\0a\0f\0\xE9\0\n\0",
                                                        12)
                                          << "UTF-16";
    QTest::newRow("UTF-16 big-endian without a mark")
        << QByteArray("\0c\0a\0f\0\xE9\0\n", 10) << "UTF-16";
}

void tstFileInfo::encodingShown() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString path = work("encoding.txt");
    writeFile(path, bytes);
    winMain win;
    win.show();
    readFile(win, path);
    QCOMPARE(win.griTitl->item(1, 3)->text(), QString::fromUtf8("caf\xC3\xA9"));
    ctrlI(win);
    QCOMPARE(text(win, 3, 0), win.fL("widInfoEnco"));
    QCOMPARE(text(win, 3, 1), shown);
}

// A 127-character line at the built-in 22 points draws about 1450 pixels wide: it fits the
// 1918-pixel display, raises no problem, and the figure shown is its width on screen.
void tstFileInfo::figureIsWidthOnScreen() {
    QString line;
    for (int k = 0; line.size() < 127; ++k)
        line += QString("word%1 and more ").arg(k);
    line = line.left(126) + "!";
    QCOMPARE(line.size(), 127);
    const QString path = work("fits.txt");
    writeFile(path, line.toUtf8() + "\n");
    winMain win;
    win.show();
    win.sFilePath = path;
    win.bFileSrtx = false;
    QCOMPARE(pelunTest::answerBoxes([&win]() { win.fFileRead(); }), QStringList());
    QCOMPARE(win.sFileErro, QString());

    ctrlI(win);
    const int figure = win.iMaxiDisp[0];
    QCOMPARE(text(win, 6, 1), QString("1 - 1   (%1 pix)   (127 c.)").arg(figure));
    QVERIFY(figure > 1000 && figure <= win.iWindWidtMaxi);

    // Shown on the display, the line's ink spans its measured width less the bearings of
    // its first and last letter.
    ctrlI(win);
    for (int k = 0; k < 3 && win.objRow1.text.isEmpty(); ++k)
        QTest::keyClick(win.widBack, Qt::Key_Down);
    QCOMPARE(win.objRow1.text, line);
    const QRect ink = pelunTest::fInk(win.texRow1->pixmap().toImage(), win.objRow1.backColo);
    const double measured = figure / 1.05;
    QVERIFY2(ink.width() <= measured && ink.width() >= measured - 6,
             qPrintable(QString("ink %1, measured %2").arg(ink.width()).arg(measured)));
}

void tstFileInfo::srtxValuesAndProblems() {
    winMain win;
    win.show();
    readFile(win, srtxProb());
    ctrlI(win);

    QCOMPARE(text(win, 3, 1), QString("UTF8"));
    QCOMPARE(text(win, 4, 1), QString("1"));
    QCOMPARE(text(win, 5, 1), QString("5"));
    QCOMPARE(text(win, 6, 0), win.fL("GridLastItem"));
    QCOMPARE(text(win, 6, 1), QString("01:32:07"));
    QCOMPARE(infoCell(win, 6, 1).flags(), Qt::NoItemFlags);
    QCOMPARE(text(win, 7, 0), win.fL("widInfoLine"));

    // Five titles of two widths: titles 1, 3, 5 are widest (one entry each), then 2 and 4.
    int next = 7;
    while (!text(win, next, 1).isEmpty() && !text(win, next, 1).contains("file line"))
        ++next;
    QCOMPARE(next, 7 + 5);

    const QStringList prob = win.sFileErro.split('|');
    QCOMPARE(prob.size(), 4);
    QCOMPARE(text(win, next, 0), win.fL("widInfoProb"));
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(text(win, next + k, 1), prob[k + 1]);
        QVERIFY(goesTo(win, next + k, 1));
        QCOMPARE(infoCell(win, next + k, 1).flags(), Qt::ItemIsEnabled);
        QCOMPARE(infoCell(win, next + k, 0).data(Qt::BackgroundRole).value<QColor>(),
                 win.cProbBack);
    }
    QCOMPARE(text(win, next + 1, 0), QString());
    QCOMPARE(text(win, next + 3, 1), QString());
    QCOMPARE(rows(win), 16 + 3);
    for (int r = 0; r < rows(win); ++r)
        QCOMPARE(win.widInfo->rowHeight(r), 18);
}

void tstFileInfo::problemColours() {
    winMain win;
    win.show();
    readFile(win, srtxProb());
    ctrlI(win);
    const int row = 12;
    QCOMPARE(text(win, row, 0), win.fL("widInfoProb"));
    win.widInfo->scrollTo(infoCell(win, row, 0));
    const QRect rect = win.widInfo->visualRect(infoCell(win, row, 0));
    const QImage shot = win.widInfo->viewport()->grab().toImage();
    // Caption background red at its right end (no text there); an ordinary row is dark.
    QCOMPARE(shot.pixelColor(rect.right() - 3, rect.center().y()), QColor("#ff0000"));
    const QRect plain = win.widInfo->visualRect(infoCell(win, row - 1, 0));
    QCOMPARE(shot.pixelColor(plain.right() - 3, plain.center().y()), QColor("#222222"));
    // The first caption's text is drawn in the caption colour: white pixels in the cell.
    bool white = false;
    for (int x = rect.left(); x < rect.right() && !white; ++x)
        for (int y = rect.top(); y < rect.bottom() && !white; ++y)
            white = shot.pixelColor(x, y).lightness() > 200;
    QVERIFY(white);
}

void tstFileInfo::clicks() {
    winMain win;
    win.show();
    readFile(win, srtxProb());
    QVERIFY(showActive(win)); // the reading's message box took the activation
    win.sFileErro += "|99 (file line 400) - beyond the grid";
    ctrlI(win);
    const int first = 12; // first problem row: after 7 fixed rows and 5 widest lines

    // A problem of title 3: row 3, column 0 current, its title on the display.
    QVERIFY(text(win, first + 1, 1).startsWith("3 (file line"));
    click(win, first + 1, 1);
    QCOMPARE(win.griTitl->currentRow(), 3);
    QCOMPARE(win.griTitl->currentColumn(), 0);
    QCOMPARE(win.objRow1.text, QString(9, 'W') + "\x01");
    QVERIFY(win.griTitl->selectionModel()->isRowSelected(3, {}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(win.griTitl));

    // A widest-lines entry for row 4 line 1 makes column 1 current.
    int wide = 7;
    while (!text(win, wide, 1).startsWith("4 - 1"))
        ++wide;
    click(win, wide, 1);
    QCOMPARE(win.griTitl->currentRow(), 4);
    QCOMPARE(win.griTitl->currentColumn(), 1);

    // Captions, the fixed rows, empty cells and a title beyond the grid do nothing.
    const auto still = [&win](int row, int column) {
        click(win, row, column);
        QCOMPARE(win.griTitl->currentRow(), 4);
        QCOMPARE(win.griTitl->currentColumn(), 1);
    };
    still(first + 1, 0);
    still(5, 1);
    still(6, 1);
    QVERIFY(text(win, first + 3, 1).startsWith("99 "));
    still(first + 3, 1); // no such row in the grid
    QCOMPARE(text(win, first + 4, 1), QString());
    QVERIFY(!goesTo(win, first + 4, 1));
    still(rows(win) - 1, 1);

    // The double click of a press held on a problem jumps as well.
    win.widInfo->scrollTo(infoCell(win, first, 1));
    const QPoint at = win.widInfo->visualRect(infoCell(win, first, 1)).center();
    QTest::mousePress(win.widInfo->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(win.griTitl->currentRow(), 4);
    QTest::mouseDClick(win.widInfo->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(win.griTitl->currentRow(), 1);
}

void tstFileInfo::closedByEscape() {
    winMain win;
    QVERIFY(showActive(win));
    readFile(win, QString(PELUN_FIXTURES_DIR) + "/read_lf.txt");
    ctrlI(win);
    QVERIFY(win.diaInfo->hasFocus());
    QTest::keyClick(win.diaInfo, Qt::Key_Escape);
    QVERIFY(!win.bFileInfoDial);
    QVERIFY(!win.diaInfo->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(win.griTitl));
    // The next toggle opens it again.
    ctrlI(win);
    QVERIFY(win.bFileInfoDial);
    QVERIFY(win.diaInfo->isVisible());
}

PELUN_TEST_MAIN(tstFileInfo)
#include "tst_fileInfo.moc"
