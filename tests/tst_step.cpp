// Stepping through the titles with the empty line between them, driven by keys that
// reach the grid table, as the operator presses them.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"

#include <QFile>
#include <QGradient>
#include <QScrollBar>
#include <QtTest>

namespace {
// 'D' Down, 'U' Up, 'S' Space, sent to the grid table, which hands them to the key map.
void press(winMain& win, const QString& keys) {
    // Keys go out one at a time and in order, straight to the grid table. A character other than
    // 'D' or 'U' falls through to Space, so a typing slip in a data row is sent as a step, not
    // reported.
    for (const QChar k : keys) {
        const int key = k == 'D' ? Qt::Key_Down : k == 'U' ? Qt::Key_Up : Qt::Key_Space;
        QTest::keyClick(win.griTitl, Qt::Key(key));
    }
}

// The marker band of a row: 'F' along its top edge (next title below the gap), 'B' along
// its bottom edge (stepping back), '-' none.
QChar band(const winMain& win, int row) {
    // Reads column 3 only, and the row must already have an item there, since the pointer is not
    // checked.
    const QBrush brush = win.griTitl->item(row, 3)->background();
    // A null gradient means a plain brush, which is how a row without a marker looks.
    const QGradient* grad = brush.gradient();
    if (!grad) return '-';
    const QGradientStops stops = grad->stops();
    // The end of the gradient that holds the selection colour tells the direction: the first stop
    // is the top edge, the last stop the bottom edge. A gradient with the colour at neither end
    // also counts as no band.
    if (stops.first().second == QColor(win.sGridSele)) return 'F';
    if (stops.last().second == QColor(win.sGridSele)) return 'B';
    return '-';
}

// Packs the current row and both flags into one string, such as "row 1 empty fwd", so that a
// single QCOMPARE checks all three and a failure prints them together.
QString state(const winMain& win) {
    return QString("row %1 %2 %3")
        .arg(win.griTitl->currentRow())
        .arg(win.bEmptLine ? "empty" : "shown")
        .arg(win.bStepForw ? "fwd" : "back");
}
} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row made there. The tests build their own winMain, so the only thing they share is the titles
// file.
class tstStep : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init();
    void transitions_data();
    void transitions();
    void stepsInLongFile_data();
    void stepsInLongFile();
    void nothingWithoutFile();
    void titleReachesTheScreenBeforeTheGrid_data();
    void titleReachesTheScreenBeforeTheGrid();

  private:
    // Path of the titles file the tests load. stepsInLongFile() writes 200 titles over it, and
    // init() puts the three short ones back before the next run.
    QString sFile;
};

// If the file cannot be opened, the failed check here keeps Qt Test from running the test function
// that follows.
void tstStep::init() {
    sFile = QDir::currentPath() + "/three.txt";
    QFile file(sFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The doubled backslash is a single one in the file; it parts the two display lines, so title
    // 1 shows "T1a" and "T1b" while titles 2 and 3 leave the second line empty. The file is
    // flushed and closed when `file` goes out of scope, before a test reads it.
    file.write("T1a\\T1b\nT2\nT3\n");
}

// Each title takes two steps forward, one to show it and one to clear it. In manual mode "D" shows
// title 1, "DD" clears it, "DDD" shows title 2, and so on. The current row moves only on a step
// that shows, while a clearing step marks the row that comes next in its direction.
void tstStep::transitions_data() {
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("before"); // keys that lead to the state before
    QTest::addColumn<QString>("was");    // state before
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("now"); // state after
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("bands"); // marker bands of rows 0 to 4

    // Rows: 0 start, 1 to 3 the titles, 4 end.
    QTest::newRow("manual start shows title 1") << false << ""
                                                << "row 0 shown fwd"
                                                << "D"
                                                << "row 1 shown fwd"
                                                << "T1a"
                                                << "T1b"
                                                << "-----";
    QTest::newRow("space steps too") << false << ""
                                     << "row 0 shown fwd"
                                     << "S"
                                     << "row 1 shown fwd"
                                     << "T1a"
                                     << "T1b"
                                     << "-----";
    QTest::newRow("forward clears, marks next") << false << "D"
                                                << "row 1 shown fwd"
                                                << "D"
                                                << "row 1 empty fwd"
                                                << ""
                                                << ""
                                                << "--F--";
    QTest::newRow("forward shows next") << false << "DD"
                                        << "row 1 empty fwd"
                                        << "D"
                                        << "row 2 shown fwd"
                                        << "T2"
                                        << ""
                                        << "-----";
    // The direction decides what an empty display turns into. After a forward clear the current
    // row is still 1, so stepping back shows title 1 again and does not go on to row 0.
    QTest::newRow("back after forward clear shows it again") << false << "DD"
                                                             << "row 1 empty fwd"
                                                             << "U"
                                                             << "row 1 shown back"
                                                             << "T1a"
                                                             << "T1b"
                                                             << "-----";
    // The row stays at 2 while the display is empty. The mark moves to row 1, on its bottom edge
    // because the step goes upwards.
    QTest::newRow("back clears, marks previous") << false << "DDD"
                                                 << "row 2 shown fwd"
                                                 << "U"
                                                 << "row 2 empty back"
                                                 << ""
                                                 << ""
                                                 << "-B---";
    QTest::newRow("back again shows previous") << false << "DDDU"
                                               << "row 2 empty back"
                                               << "U"
                                               << "row 1 shown back"
                                               << "T1a"
                                               << "T1b"
                                               << "-----";
    // The mirror of the forward case: after a backward clear, turning round shows the current
    // title, not title 3.
    QTest::newRow("forward after back clear shows it again") << false << "DDDU"
                                                             << "row 2 empty back"
                                                             << "D"
                                                             << "row 2 shown fwd"
                                                             << "T2"
                                                             << ""
                                                             << "-----";
    // Even the direction flag stays forward, so a refused step leaves nothing behind for the next
    // one.
    QTest::newRow("back on start row does nothing") << false << ""
                                                    << "row 0 shown fwd"
                                                    << "U"
                                                    << "row 0 shown fwd"
                                                    << ""
                                                    << ""
                                                    << "-----";
    // Five steps show 1, clear 1, show 2, clear 2 and show 3. The sixth clears title 3 and marks
    // row 4, although that row holds no title.
    QTest::newRow("last title cleared marks end row") << false << "DDDDD"
                                                      << "row 3 shown fwd"
                                                      << "D"
                                                      << "row 3 empty fwd"
                                                      << ""
                                                      << ""
                                                      << "----F";
    // "shown" is only the state of the flag here: the end row has no text, so both display lines
    // stay empty.
    QTest::newRow("end row becomes current") << false << "DDDDDD"
                                             << "row 3 empty fwd"
                                             << "D"
                                             << "row 4 shown fwd"
                                             << ""
                                             << ""
                                             << "-----";
    // No row follows the end row, so the current row stays at 4 and no band appears.
    QTest::newRow("at end row only the flags flip") << false << "DDDDDDD"
                                                    << "row 4 shown fwd"
                                                    << "D"
                                                    << "row 4 empty fwd"
                                                    << ""
                                                    << ""
                                                    << "-----";
    QTest::newRow("at end row, empty: nothing shown") << false << "DDDDDDDD"
                                                      << "row 4 empty fwd"
                                                      << "D"
                                                      << "row 4 shown fwd"
                                                      << ""
                                                      << ""
                                                      << "-----";
    // In timed mode the first step opens with the empty line: row 0 stays current and title 1 is
    // only marked. It therefore takes two steps to show title 1, against one in manual mode.
    QTest::newRow("timed start clears and marks title 1") << true << ""
                                                          << "row 0 shown fwd"
                                                          << "D"
                                                          << "row 0 empty fwd"
                                                          << ""
                                                          << ""
                                                          << "-F---";
    QTest::newRow("timed second step shows title 1") << true << "D"
                                                     << "row 0 empty fwd"
                                                     << "D"
                                                     << "row 1 shown fwd"
                                                     << "T1a"
                                                     << "T1b"
                                                     << "-----";
}

// Brings a new window to the state in `was`, sends the one key under test, then compares flags,
// display lines and bands.
void tstStep::transitions() {
    QFETCH(bool, timed);
    QFETCH(QString, before);
    QFETCH(QString, was);
    QFETCH(QString, key);
    QFETCH(QString, now);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, bands);

    winMain win;
    win.show();
    // hasFocus() at the end can be true only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&win));
    win.sFilePath = sFile;
    win.fFileRead();
    // Three titles plus the start and end rows give rows 0 to 4, the numbering the data rows rely
    // on.
    QCOMPARE(win.iGridLast, 4);
    if (timed) {
        // Timed mode steps the same way, without the manual start.
        win.bManuMode = false;
        win.bAutoMode = true;
    }
    press(win, before);
    // Checked before the key under test, so that a fault in the steps leading up to it is not
    // taken for one in the transition itself.
    QCOMPARE(state(win), was);
    press(win, key);
    QCOMPARE(state(win), now);
    QCOMPARE(win.objRow1.text, line1);
    QCOMPARE(win.objRow2.text, line2);
    QString seen;
    // Reads all five rows, so a band left over from an earlier step shows up as well as a missing
    // one.
    for (int r = 0; r <= 4; ++r)
        seen += band(win, r);
    QCOMPARE(seen, bands);
    QVERIFY(win.griTitl->hasFocus());
}

void tstStep::stepsInLongFile_data() {
    QTest::addColumn<QString>("before"); // keys after a click on title 100
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");     // current row then, its title shown
    QTest::addColumn<bool>("middle"); // the grid scrolled it to the middle
    // The click shows title 100, the first Down clears it, and the second shows title 101.
    QTest::newRow("forward shows the next title") << "D"
                                                  << "D" << 101 << true;
    QTest::newRow("back shows the previous title") << "U"
                                                   << "U" << 99 << true;
    // Turning round after the clear brings back title 100. The current row does not change, so no
    // scrolling to the middle is expected.
    QTest::newRow("forward shows the title clicked") << "U"
                                                     << "D" << 100 << false;
    QTest::newRow("back shows the title clicked") << "D"
                                                  << "U" << 100 << false;
}

// A step that shows a title hands the grid the keyboard focus, wherever the key was typed,
// and brings a new current row to the middle of the grid; a title chosen with a click is
// the one a step shows again.
void tstStep::stepsInLongFile() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(bool, middle);
    QByteArray text;
    // The start row takes row 0, so title "Tk" stands in row k, and row numbers can be compared
    // with titles directly.
    for (int k = 1; k <= 200; ++k)
        text += "T" + QByteArray::number(k) + "\n";
    QFile file(sFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closed by hand because the window reads the file while `file` is still in scope, and
    // unflushed text would be missing.
    file.close();

    winMain win;
    win.show();
    QVERIFY(QTest::qWaitForWindowActive(&win));
    win.sFilePath = sFile;
    win.fFileRead();
    press(win, "D");
    // visualRect() gives viewport coordinates, which is why the click below goes to the viewport
    // and not to the table.
    const QRect cell = win.griTitl->visualRect(win.griTitl->model()->index(100, 3));
    QTest::mouseClick(win.griTitl->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(win.objRow1.text, QString("T100"));
    press(win, before);
    // One step after the click clears the display in either direction, so the key below has a
    // title to show.
    QCOMPARE(win.objRow1.text, QString());

    // Scrolled back to the top and with the focus taken away, the grid can only pass the checks
    // below if the step itself scrolls and hands the focus over.
    win.griTitl->verticalScrollBar()->setValue(0);
    win.butExit->setFocus();
    // The keypad's steps rise from a tool button; its arrow keys would move the focus.
    QTest::keyClick(win.butExit, key == "D" ? Qt::Key_2 : Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(win.griTitl->currentRow(), row);
    QCOMPARE(win.objRow1.text, QString("T%1").arg(row));
    QVERIFY(win.griTitl->hasFocus());
    if (middle) {
        const QRect view = win.griTitl->viewport()->rect();
        const QRect shown = win.griTitl->visualRect(win.griTitl->currentIndex());
        // The table scrolls by whole rows, so the middle is met within a row or two.
        QVERIFY(view.contains(shown));
        // Compares the centre of the row with the centre of the viewport and allows two row
        // heights either way.
        QVERIFY(qAbs(shown.center().y() - view.center().y()) <= 2 * shown.height());
    }
}

// Calls the two step methods directly, with manual mode on and no file read: the empty flag must
// end up off and the first display line without text.
void tstStep::nothingWithoutFile() {
    winMain win;
    win.show();
    win.bManuMode = true;
    win.fButtNext();
    win.fButtPrev();
    QVERIFY(!win.bEmptLine);
    QCOMPARE(win.objRow1.text, QString());
}

// All the rows start from a cleared display, so the key always has text to paint. In the second
// and third the current row stays at 2, yet the grid must still repaint.
void tstStep::titleReachesTheScreenBeforeTheGrid_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line1");
    QTest::newRow("forward to the next title") << "DD"
                                               << "D" << 2 << "T2";
    QTest::newRow("forward to the title cleared backward") << "DDDU"
                                                           << "D" << 2 << "T2";
    QTest::newRow("back to the title just cleared") << "DDDD"
                                                    << "U" << 2 << "T2";
    QTest::newRow("back to the title before") << "DDDU"
                                              << "U" << 1 << "T1a";
}

// The key paints the display lines and hands them to the screen before it returns; the
// grid's repaint comes with the next frame, and then shows the new current row.
void tstStep::titleReachesTheScreenBeforeTheGrid() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QString, line1);

    winMain win;
    win.show();
    QVERIFY(QTest::qWaitForWindowActive(&win));
    win.sFilePath = sFile;
    win.fFileRead();
    press(win, before);
    // Lets the paints left over from the leading keys happen first, so that the counter made below
    // sees only what the tested key causes.
    QCoreApplication::processEvents();
    QWidget* view = win.griTitl->viewport();
    pelunTest::paintCount seen({win.texRow1, view});
    press(win, key);
    QCOMPARE(win.objRow1.text, line1);
    // No event loop has run since the key, so this one paint must have happened inside the key's
    // handling and not from a queued update.
    QCOMPARE(seen.of(win.texRow1), 1);
    QCOMPARE(seen.of(view), 0);
    QCoreApplication::processEvents();
    QVERIFY(seen.of(view) > 0);
    QCOMPARE(win.griTitl->currentRow(), row);
    // The new current row in the selection colour, the other titles in the background's.
    const QImage grid = view->grab().toImage();
    // Samples column 0 at the centre of the three title rows. With row 2 current, rows 1 and 3
    // must have the background colour, which also shows that the old highlight is gone.
    for (int r = 1; r <= 3; ++r) {
        const QRect cell = win.griTitl->visualItemRect(win.griTitl->item(r, 0));
        const QColor want = r == row ? QColor(win.sGridSele) : QColor(win.sGridBack);
        QCOMPARE(grid.pixelColor(cell.center()), want);
    }
    // Still one after the grid's own repaint: the later frame must not paint the display line a
    // second time.
    QCOMPARE(seen.of(win.texRow1), 1);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
PELUN_TEST_MAIN(tstStep)
#include "tst_step.moc"
