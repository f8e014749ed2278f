// The display frame is made as wide as the widest title line is drawn: a bold or italic
// line stays on one line of its label, whole, on a large and on a small desktop, also once
// an edit or its undo has made it wider than the frame was.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Display line `line` is drawn whole: its document is one line high, and the ink keeps off
// the label's top and bottom edges: nothing wrapped, nothing cut.
void drawnWhole(winMain& win, int line) {
    const winMain::objRows& row = win.fRowsObje(line);
    const qreal docu = win.pRowsDraw[line - 1]->dDocuHeig;
    QVERIFY2(docu > 0 && docu <= row.heig,
             qPrintable(QString("document %1 high on a label %2 high for \"%3\"")
                            .arg(docu)
                            .arg(row.heig)
                            .arg(row.text)));
    const QImage image = win.fRowsLabe(line)->pixmap().toImage();
    QCOMPARE(image.height(), row.heig);
    const QRect ink = pelunTest::fInk(image, row.backColo);
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.top() > 0 && ink.bottom() < row.heig - 1,
             qPrintable(QString("ink from %1 to %2").arg(ink.top()).arg(ink.bottom())));
}

// Ctrl+E on title line cell (row, column), `text` put in the field as a whole (keyClicks
// cannot type every letter), then Return.
void editLine(winMain& win, int row, int column, const QString& text) {
    win.griTitl->setCurrentCell(row, column);
    pelunTest::whenModal(&win, [text](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->selectAll();
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(win.griTitl, Qt::Key_E, Qt::ControlModifier);
}
} // namespace

class tstRowsWide : public QObject {
    Q_OBJECT

  private slots:
    void widestLineDrawnWhole_data() {
        QTest::addColumn<QByteArray>("title"); // a plain-text title file of one title
        QTest::addColumn<int>("line");         // the display line to look at
        QTest::newRow("bold line 1 of two")
            << QByteArray("<b>Ceci est une ligne en gras assez longue pour voir</b>\\court") << 1;
        QTest::newRow("bold and italic crossed")
            << QByteArray("<b>gras <i>et italique</b> fin</i>\\x") << 1;
        QTest::newRow("bold carried to the next line")
            << QByteArray("<b>Un\\Ceci est une ligne en gras assez longue pour voir") << 2;
    }
    void widestLineDrawnWhole() {
        QFETCH(QByteArray, title);
        QFETCH(int, line);
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        pelunTest::writeFile("title.txt", title + "\n");
        pelunTest::readFile(*win, pelunTest::work("title.txt"));
        QVERIFY(win->sFileErro.isEmpty());
        QTest::keyClick(win->griTitl, Qt::Key_2, Qt::KeypadModifier);
        QVERIFY(win->fRowsObje(line).text.contains("</"));
        drawnWhole(*win, line);
        // The frame stays within the desktop.
        QVERIFY(win->fraRows->iWidt <= win->iWindWidtMaxi);
    }

    // A display line set in a bolder face of the title font's size is measured in that
    // face: its longest line stays on one line.
    void bolderLineOfOneSizeDrawnWhole() {
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        QFont bold(win->oRowsFont.family(), 22);
        bold.setBold(true);
        win->iRowsSele = 2;
        win->fRowsFontGet(bold);
        win->iRowsSele = 1;
        win->fRowsFontGet(QFont(win->oRowsFont.family(), 22));
        win->iRowsSele = 0;
        pelunTest::writeFile(
            "title.txt",
            "Court\\Ceci est une ligne assez longue pour voir le gras mal mesure ici\n");
        pelunTest::readFile(*win, pelunTest::work("title.txt"));
        QVERIFY(win->sFileErro.isEmpty());
        QTest::keyClick(win->griTitl, Qt::Key_2, Qt::KeypadModifier);
        QVERIFY(win->objRow2.font.bold());
        drawnWhole(*win, 2);
    }

    // A line of characters that the title font lacks, drawn from fallback fonts that the
    // script before them picks, read after nine lines a few pixels narrower than it: it is
    // among the widest lines, and the frame holds it whole.
    void fallbackLineDrawnWhole_data() {
        QTest::addColumn<QFont>("font");   // the title font
        QTest::addColumn<QString>("unit"); // repeated into the line
        QFont serif("DejaVu Serif", 36);
        serif.setBold(true);
        QTest::newRow("reference mark amid Cyrillic, DejaVu Serif Bold 36") << serif << "※ Ё ";
    }
    void fallbackLineDrawnWhole() {
        QFETCH(QFont, font);
        QFETCH(QString, unit);
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        win->iRowsSele = 0;
        win->fRowsFontGet(font);
        QString line;
        while (pelunTest::drawnWidth(font, (line + unit).trimmed()) <= 780)
            line += unit;
        line = line.trimmed();
        const int widt = pelunTest::drawnWidth(font, line);
        // Nine Latin lines of different widths, each less than 5 % narrower.
        const QString words = "Where were you last night when the lights went out in the whole "
                              "town? Nobody knows. I told him not to come back here again.";
        QStringList lines;
        QList<int> widths;
        for (int from = 0; lines.size() < 9 && from < words.size(); ++from) {
            QString latin = words.mid(from);
            while (!latin.isEmpty() && pelunTest::drawnWidth(font, latin) >= widt)
                latin.chop(1);
            latin = latin.trimmed();
            const int each = pelunTest::drawnWidth(font, latin);
            if (each <= widt * 0.95 || widths.contains(each)) continue;
            lines << latin;
            widths << each;
        }
        QCOMPARE(lines.size(), 9);
        pelunTest::writeFile("title.txt", (lines.join('\n') + '\n' + line + '\n').toUtf8());
        pelunTest::readFile(*win, pelunTest::work("title.txt"));
        QVERIFY(win->sFileErro.isEmpty());
        QCOMPARE(win->iMaxiRows[0], 10);
        QVERIFY2(
            win->fraRows->iWidt >= widt,
            qPrintable(QString("frame %1 for a line %2 wide").arg(win->fraRows->iWidt).arg(widt)));
        const QModelIndex cell = win->griTitl->model()->index(10, 3);
        win->griTitl->scrollTo(cell);
        QTest::mouseClick(win->griTitl->viewport(), Qt::LeftButton, {},
                          win->griTitl->visualRect(cell).center());
        QCOMPARE(win->objRow1.text, line);
        drawnWhole(*win, 1);
    }

    void editedLineDrawnWhole_data() {
        QTest::addColumn<bool>("srtx");    // a SubRip file, else plain text
        QTest::addColumn<QString>("read"); // line 1 of its first title, of two
        QTest::addColumn<QString>("edit"); // that line as edited
        QTest::addColumn<bool>("large");   // display line 1 has a larger font than the
                                           // title font, picked for it alone
        QTest::addColumn<bool>("again");   // the frame laid out from the widest lines
                                           // after the edit, as a font change does
        QTest::addColumn<bool>("wide");    // the edit is too wide for any desktop
        const QString longer = "Cette ligne corrigée est bien plus longue que les autres";
        const QString bold = "<b>Une ligne assez longue pour faire un cadre large</b>";
        QTest::newRow("wider") << false << "Court" << longer << false << false << false;
        QTest::newRow("wider, SubRip") << true << "Court" << longer << false << false << false;
        QTest::newRow("wider in bold") << false << "Court"
                                       << "<b>" + longer + "</b>" << false << false << false;
        QTest::newRow("narrower, the frame narrowed, then undone")
            << false << bold << "Court" << false << true << false;
        QTest::newRow("narrower, SubRip") << true << bold << "Court" << false << true << false;
        // The table was measured in line 1's font, the edit must compare in the same one.
        QTest::newRow("wider, line 1 in a larger font")
            << false << "Court"
            << "Cette ligne corrigée, plus longue" << true << false << false;
        QTest::newRow("too wide for the desktop")
            << false << "Court" << QString(longer + " ").repeated(6).trimmed() << false << false
            << true;
    }
    // An edit and its undo show the title whole, as a reading of the file as it then stands
    // would: the frame widens as far as the desktop allows, with the warning beyond that.
    // The widest lines hold the edited line, and the reading's problem list stays as it was.
    void editedLineDrawnWhole() {
        QFETCH(bool, srtx);
        QFETCH(QString, read);
        QFETCH(QString, edit);
        QFETCH(bool, large);
        QFETCH(bool, again);
        QFETCH(bool, wide);
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        const QString next = "Deux et trois, quatre et cinq";
        const QString name = srtx ? "title.srt" : "title.txt";
        pelunTest::writeFile(name, (srtx ? "1\n00:00:01,000 --> 00:00:02,000\n" + read +
                                               "\nx\n\n2\n00:00:03,000 --> 00:00:04,000\n" + next +
                                               "\ny\n"
                                         : read + "\\x\n" + next + "\\y\n")
                                       .toUtf8());
        pelunTest::readFile(*win, pelunTest::work(name));
        QVERIFY(win->sFileErro.isEmpty());
        if (large) {
            // Line 1 in 40 points, line 2, and so the title font, in 22 again.
            win->iRowsSele = 1;
            win->fRowsFontGet(QFont(win->oRowsFont.family(), 40));
            win->iRowsSele = 2;
            win->fRowsFontGet(QFont(win->oRowsFont.family(), 22));
            win->iRowsSele = 0;
        }
        // A click on the first title shows it, timed or not.
        const QModelIndex cell = win->griTitl->model()->index(1, 3);
        QTest::mouseClick(win->griTitl->viewport(), Qt::LeftButton, {},
                          win->griTitl->visualRect(cell).center());
        QCOMPARE(win->objRow1.text, read);
        drawnWhole(*win, 1);
        if (QTest::currentTestFailed()) return;

        const QStringList boxes =
            pelunTest::boxesShown([&win, &edit]() { editLine(*win, 1, 3, edit); });
        QCOMPARE(win->objRow1.text, edit);
        QCOMPARE(boxes,
                 wide ? QStringList{"Display may be too large for the screen."} : QStringList());
        if (wide)
            QCOMPARE(win->fraRows->iWidt, win->iWindWidtMaxi);
        else
            drawnWhole(*win, 1);
        if (QTest::currentTestFailed()) return;
        // The edited line takes the place of the one read in the widest lines, with its
        // title's place in the file (its file line, its title number).
        const int widest = again ? 2 : 1;
        QCOMPARE(win->iMaxiRows[0], widest);
        QCOMPARE(win->iMaxiCols[0], 3);
        QCOMPARE(win->iMaxiTitl[0], widest);
        if (again) win->fRowsFontChan();

        QVERIFY(pelunTest::boxesShown([&win]() {
                    QTest::keyClick(win->griTitl, Qt::Key_Z, Qt::ControlModifier);
                }).isEmpty());
        QCOMPARE(win->objRow1.text, read);
        drawnWhole(*win, 1);
        QVERIFY(win->sFileErro.isEmpty());
        QVERIFY(!win->bFileProb);
    }

    // A title file's own settings keep their frame after an edit, as after the reading.
    void editedLineOwnFrame() {
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        pelunTest::writeFile("title.txt", "Court\\x\nDeux\\y\n");
        pelunTest::readFile(*win, pelunTest::work("title.txt"));
        win->iConfSour = 2; // the settings the title file's own settings file gave
        const int widt = win->fraRows->iWidt;
        QVERIFY(pelunTest::boxesShown([&win]() {
                    editLine(*win, 1, 3,
                             "Cette ligne corrigée est bien plus longue que les autres");
                }).isEmpty());
        QCOMPARE(win->fraRows->iWidt, widt);
        QCOMPARE(win->iMaxiRows[0], 1); // the widest lines hold the edit all the same
    }
};

PELUN_TEST_MAIN(tstRowsWide)
#include "tst_rowsWide.moc"
