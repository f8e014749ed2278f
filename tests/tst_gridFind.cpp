// The grid table's own keys: find, find next, go to through their dialogs, and flags
// from the keyboard and the mark column.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "grid/PELun_gridMatc.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_messSkin.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {
// Three titles; title 1 has two lines, title 2 italic tags.
void loadSrt(winMain& w) {
    QFile out(QDir::currentPath() + "/film.srt");
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("1\n00:00:01,000 --> 00:00:02,000\nOne apple\nsecond apple\n\n"
              "2\n00:00:03,000 --> 00:00:04,000\n<i>Two</i> APPLES\n\n"
              "3\n00:00:05,000 --> 00:00:06,000\nThree\n");
    out.close();
    w.sFilePath = out.fileName();
    w.bFileSrtx = true;
    w.fFileReadSrtx();
    QCOMPARE(w.iGridLast, 4);
}

// Types `text` into the open dialog's field and presses Return there.
void typeInDialog(winMain& win, const QString& text) {
    pelunTest::whenModal(&win, [text](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        QVERIFY(edit);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Answers the next message box with its yes button and keeps its text.
void answerBox(winMain& win, QString* text) {
    pelunTest::whenModal(&win, [text](QWidget* w) {
        auto* box = qobject_cast<messSkin*>(w);
        QVERIFY(box);
        QStringList lines;
        for (QLabel* l : box->findChildren<QLabel*>())
            lines << l->text();
        *text = lines.join("|");
        box->fButY();
    });
}

// Presses `key` on the grid, a step that shows no message box: a search that ends in
// "End of file reached." fails the test at once.
void pressNoBox(winMain& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QStringList boxes =
        pelunTest::boxesShown([&]() { QTest::keyClick(w.griTitl, key, mods); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(';')));
}

QString markText(winMain& w, int row) {
    return w.griTitl->item(row, 0)->text();
}
bool markIcon(winMain& w, int row) {
    return !w.griTitl->item(row, 0)->icon().isNull();
}
} // namespace

class tstGridFind : public QObject {
    Q_OBJECT

  private slots:
    void findAndNext();
    void findMatches_data();
    void findMatches();
    void findLowerCase_data();
    void findLowerCase();
    void matchAsLowerCase_data();
    void matchAsLowerCase();
    void findCancelledOrEmpty();
    void gotoNumbers_data();
    void gotoNumbers();
    void foundRowPlace_data();
    void foundRowPlace();
    void buttonsWhileTimerRuns();
    void keysWhereverTheFocusIs_data();
    void keysWhereverTheFocusIs();
    void flagKeys();
    void flagMarkColumn();
};

void tstGridFind::findAndNext() {
    winMain win;
    win.show();
    loadSrt(win);
    typeInDialog(win, "apple");
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(win.griTitl->currentRow(), 1);
    QCOMPARE(win.griTitl->currentColumn(), 3);
    QCOMPARE(win.objRow1.text, QString("One apple"));
    QCOMPARE(win.griTitl->window()->focusWidget(), win.griTitl);

    // Line 1 and line 2 of title 1 both hold it: the next hit is title 2.
    pressNoBox(win, Qt::Key_F3);
    QCOMPARE(win.griTitl->currentRow(), 2);
    QCOMPARE(win.objRow1.text, QString("<i>Two</i> APPLES"));

    // No wrap: the end is reported, and again on the next F3.
    for (int k = 0; k < 2; ++k) {
        QString text;
        answerBox(win, &text);
        QTest::keyClick(win.griTitl, Qt::Key_F3);
        QVERIFY2(text.contains("End of file reached."), qPrintable(text));
        QCOMPARE(win.griTitl->currentRow(), 2);
        QCOMPARE(win.griTitl->iGridFindNext, 3);
    }

    // F3 with a modifier does not search.
    win.griTitl->setCurrentCell(0, 1);
    win.griTitl->iGridFindNext = 0;
    pressNoBox(win, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(win.griTitl->currentRow(), 0);

    // A new find starts from the top again.
    typeInDialog(win, "apple");
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(win.griTitl->currentRow(), 1);
}

void tstGridFind::findMatches_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("capitals find lower case") << "ONE APP" << 1 << 3;
    QTest::newRow("lower case finds capitals") << "apples" << 2 << 3;
    QTest::newRow("tags are searched as written") << "<I>two</I>" << 2 << 3;
    QTest::newRow("start row's time in") << "00:" << 0 << 1;
    QTest::newRow("second line") << "second" << 1 << 4;
}

void tstGridFind::findMatches() {
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    winMain win;
    win.show();
    loadSrt(win);
    win.griTitl->setCurrentCell(3, 1);
    typeInDialog(win, text);
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(win.griTitl->currentRow(), row);
    QCOMPARE(win.griTitl->currentColumn(), column);
    QCOMPARE(win.griTitl->sGridFind, text);
}

void tstGridFind::findLowerCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    // Titles: 1 "οδος" (final sigma), 2 "ΟΔΟΣ", 3 "GROẞ".
    QTest::newRow("capital sigma finds no final sigma") << QString::fromUtf8("ΟΔΟΣ") << 2;
    QTest::newRow("final sigma finds no capital sigma") << QString::fromUtf8("οδος") << 1;
    QTest::newRow("sharp s finds its capital") << QString::fromUtf8("groß") << 3;
}

// The grid's find compares letters in lower case, not case-folded: a final sigma and a
// capital sigma stay apart.
void tstGridFind::findLowerCase() {
    QFETCH(QString, text);
    QFETCH(int, row);
    winMain win;
    win.show();
    pelunTest::loadSrt(win, QString::fromUtf8("1\n00:00:01,000 --> 00:00:02,000\nοδος\n\n"
                                              "2\n00:00:03,000 --> 00:00:04,000\nΟΔΟΣ\n\n"
                                              "3\n00:00:05,000 --> 00:00:06,000\nGROẞ\n")
                                .toUtf8());
    // Letters beyond Latin-1 come as an input method gives them: the whole text at once.
    pelunTest::whenModal(&win, [text](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(win.griTitl->currentRow(), row);
}

void tstGridFind::matchAsLowerCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find"); // as typed
    QTest::addColumn<bool>("hit");
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("lower case finds capitals") << "One APPLE"
                                               << "apple" << true;
    QTest::newRow("capitals find lower case") << "one apple"
                                              << "APPLE" << true;
    QTest::newRow("tags as written") << "<i>Two</i> apples"
                                     << "<I>TWO" << true;
    QTest::newRow("at the very end") << "grapple"
                                     << "PLE" << true;
    QTest::newRow("longer than the text") << "ab"
                                          << "abc" << false;
    QTest::newRow("empty text") << ""
                                << "a" << false;
    QTest::newRow("a first letter that repeats") << "aaab"
                                                 << "aab" << true;
    QTest::newRow("sharp s finds its capital") << u("GROẞ") << u("groß") << true;
    QTest::newRow("sharp s is no ss") << "STRASSE" << u("straße") << false;
    QTest::newRow("capital sigma lowers to sigma") << u("ΟΔΟΣ") << u("οδοσ") << true;
    QTest::newRow("capital sigma finds no final sigma") << u("οδος") << u("ΟΔΟΣ") << false;
    QTest::newRow("final sigma finds only itself") << u("ΟΔΟΣ οδος") << u("ος") << true;
    QTest::newRow("Kelvin sign lowers to k") << u("5 \u212a") << "K" << true;
    QTest::newRow("long s is no s") << u("\u017f") << "s" << false;
    QTest::newRow("dotted capital I lowers with its dot") << u("İSTANBUL") << "istanbul" << false;
    QTest::newRow("dotted capital I finds itself") << u("İSTANBUL") << u("İstanbul") << true;
    QTest::newRow("dotted capital I past the last start") << u("abİ") << u("i\u0307") << true;
    QTest::newRow("letters beyond the basic plane") << u("\U00010400x") << u("\U00010428X") << true;
    QTest::newRow("a lone surrogate") << QChar(0xd800) + u("a") << "A" << true;
}

// A cell matches as its text lower-cased would, without the copy: the same hits as
// lower-casing, not those of case folding.
void tstGridFind::matchAsLowerCase() {
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(bool, hit);
    QCOMPARE(text.toLower().contains(find.toLower()), hit);
    QCOMPARE(fGridMatc(text, find.toLower()), hit);
}

void tstGridFind::findCancelledOrEmpty() {
    winMain win;
    win.show();
    loadSrt(win);
    win.griTitl->sGridFind = "Three";
    win.griTitl->iGridFindNext = 2;
    // Confirmed empty, then Escape, then Cancel typed text: nothing changes.
    typeInDialog(win, "");
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    pelunTest::whenModal(&win, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    pelunTest::whenModal(&win, [](QWidget* w) {
        QTest::keyClicks(w->findChild<QLineEdit*>(), "apple");
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Cancel") b->click();
    });
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(win.griTitl->sGridFind, QString("Three"));
    QCOMPARE(win.griTitl->iGridFindNext, 2);
    QCOMPARE(win.griTitl->currentRow(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void tstGridFind::gotoNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row"); // -1: the dialog stays open
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("beyond the titles") << "4" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("first") << "1" << 1;
    QTest::newRow("last") << "3" << 3;
}

void tstGridFind::gotoNumbers() {
    QFETCH(QString, text);
    QFETCH(int, row);
    winMain win;
    win.show();
    loadSrt(win);
    bool open = false;
    QString label;
    pelunTest::whenModal(&win, [&](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        for (QLabel* l : w->findChildren<QLabel*>())
            label = l->text();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        open = w->isVisible();
        if (open) QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::keyClick(win.griTitl, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(label, QString("1 → 3"));
    QCOMPARE(open, row < 0);
    QCOMPARE(win.griTitl->currentRow(), row < 0 ? 0 : row);
    if (row > 0) {
        QCOMPARE(win.griTitl->currentColumn(), 3);
        QCOMPARE(win.objRow1.text, win.griTitl->item(row, 3)->text());
    }
    QCOMPARE(win.griTitl->window()->focusWidget(), win.griTitl);
}

void tstGridFind::foundRowPlace_data() {
    QTest::addColumn<QString>("how");  // "find", "next" (F3 after a find) or "go to"
    QTest::addColumn<QString>("what"); // the text found or the number gone to
    QTest::addColumn<int>("from");     // the row at the view's top before
    QTest::addColumn<int>("taller");   // rows the grid frame is made taller by
    QTest::addColumn<int>("row");      // the row found
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("place"); // where it stands in the view
    // A find brings its row just into view, a go to centres it where the rows allow.
    QTest::newRow("find below the view") << "find"
                                         << "Line 150" << 0 << 0 << 150 << 3 << "bottom";
    QTest::newRow("find just below the view") << "find"
                                              << "apple" << 0 << 0 << 7 << 3 << "bottom";
    QTest::newRow("find above the view") << "find"
                                         << "Line 003" << 150 << 0 << 3 << 3 << "top";
    QTest::newRow("find in the view") << "find"
                                      << "Line 004" << 0 << 0 << 4 << 3 << "unmoved";
    QTest::newRow("find in the second line") << "find"
                                             << "pear" << 0 << 0 << 90 << 4 << "bottom";
    QTest::newRow("find next far below") << "next"
                                         << "apple" << 0 << 0 << 120 << 3 << "bottom";
    // The end row stays out of view below the last title found.
    QTest::newRow("find the last title") << "find"
                                         << "Line 200" << 0 << 0 << 200 << 3 << "bottom";
    QTest::newRow("find below a taller view") << "find"
                                              << "Line 150" << 0 << 5 << 150 << 3 << "bottom";
    QTest::newRow("go to below the view") << "go to"
                                          << "150" << 0 << 0 << 150 << 3 << "centre";
    QTest::newRow("go to above the view") << "go to"
                                          << "60" << 150 << 0 << 60 << 3 << "centre";
    QTest::newRow("go to in the view") << "go to"
                                       << "5" << 0 << 0 << 5 << 3 << "centre";
    QTest::newRow("go to near the start") << "go to"
                                          << "2" << 150 << 0 << 2 << 3 << "start";
    QTest::newRow("go to the first title") << "go to"
                                           << "1" << 150 << 0 << 1 << 3 << "start";
    QTest::newRow("go to near the end") << "go to"
                                        << "199" << 0 << 0 << 199 << 3 << "end";
    QTest::newRow("go to the last title") << "go to"
                                          << "200" << 0 << 0 << 200 << 3 << "end";
    QTest::newRow("go to in a taller view") << "go to"
                                            << "150" << 0 << 5 << 150 << 3 << "centre";
    QTest::newRow("go to in a taller view, near the start") << "go to"
                                                            << "3" << 150 << 5 << 3 << 3 << "start";
}

// Where the row found or gone to stands in a long file: current, alone selected and wholly
// in view, at the edge it came in by (find) or in the middle (go to), the start and the end
// of the file bounding the scroll, in the grid's default height and in a taller one.
void tstGridFind::foundRowPlace() {
    QFETCH(QString, how);
    QFETCH(QString, what);
    QFETCH(int, from);
    QFETCH(int, taller);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, place);
    QByteArray text;
    for (int k = 1; k <= 200; ++k) {
        text += "Line " + QByteArray::number(k).rightJustified(3, '0');
        text += k == 7 || k == 120 ? " apple" : "";
        text += k == 90 ? "\\a pear" : "";
        text += '\n';
    }
    pelunTest::writeFile(pelunTest::work("long.txt"), text);
    winMain win;
    win.show();
    pelunTest::readFile(win, pelunTest::work("long.txt"));
    QCOMPARE(win.iGridLast, 201);
    diaGridC* grid = win.griTitl;
    // Rows wholly in view.
    const auto inView = [grid]() { return grid->viewport()->height() / grid->rowHeight(0); };
    const int before = inView();
    win.diaGrid->fGridSizeVert(true, -taller * grid->rowHeight(0)); // the bottom edge drawn down
    const int shown = inView();
    QCOMPARE(shown, before + taller);
    grid->setCurrentCell(from, 1);
    grid->scrollTo(grid->model()->index(from, 1), QAbstractItemView::PositionAtTop);
    QScrollBar* bar = grid->verticalScrollBar();
    const int top = bar->value();
    QCOMPARE(grid->rowAt(0), from);

    if (how == "go to") {
        typeInDialog(win, what);
        pressNoBox(win, Qt::Key_G, Qt::ControlModifier);
    } else {
        typeInDialog(win, what);
        pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
        if (how == "next") pressNoBox(win, Qt::Key_F3);
    }
    QCOMPARE(grid->currentRow(), row);
    QCOMPARE(grid->currentColumn(), column);
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), row);

    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    const QRect view = grid->viewport()->rect();
    QVERIFY2(view.contains(cell), qPrintable(QString("row %1 at y %2").arg(row).arg(cell.y())));
    const int first = grid->rowAt(0); // the row at the view's top
    if (place == "unmoved") {
        QCOMPARE(bar->value(), top);
    } else if (place == "bottom") {
        QCOMPARE(first, row - shown + 1);
    } else if (place == "top") {
        QCOMPARE(first, row);
    } else if (place == "centre") {
        // In the middle third of the view: the rows scroll whole, so not always on the middle.
        const int middle = cell.center().y();
        QVERIFY2(
            middle > view.height() / 3 && middle < view.height() * 2 / 3,
            qPrintable(QString("row %1 at y %2 of %3").arg(row).arg(middle).arg(view.height())));
    } else if (place == "start") {
        QCOMPARE(bar->value(), 0);
        QCOMPARE(first, 0);
    } else if (place == "end") {
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(grid->rowAt(view.height() - 1), win.iGridLast); // the end row closes the view
    } else {
        QFAIL(qPrintable("unknown place " + place));
    }
    QCOMPARE(win.objRow1.text, grid->item(row, 3)->text());
}

void tstGridFind::buttonsWhileTimerRuns() {
    winMain win;
    win.show();
    loadSrt(win);
    win.bAutoMode = true;
    win.bAutoRunn = true;
    // Both are refused. A dialog that opens all the same is closed at once by this
    // watchdog, so that the test fails instead of hanging.
    QStringList opened;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&opened]() {
        if (QWidget* w = pelunTest::unanswered()) {
            opened << w->metaObject()->className();
            w->close();
        }
    });
    watchdog.start(10);
    win.fGridFind();
    win.fGridGoto();
    watchdog.stop();
    QCOMPARE(opened, QStringList());
    QCOMPARE(win.griTitl->currentRow(), 0);

    // The table's own key still works.
    typeInDialog(win, "Three");
    pressNoBox(win, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(win.griTitl->currentRow(), 3);

    win.bAutoRunn = false;
    typeInDialog(win, "2");
    win.fGridGoto();
    QCOMPARE(win.griTitl->currentRow(), 2);
}

void tstGridFind::keysWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("before"); // what the operator did before the keys
    QTest::newRow("help opened and closed") << "help";
    QTest::newRow("file information opened and closed") << "info";
    QTest::newRow("settings window button") << "settings";
    QTest::newRow("menu bar button") << "menu";
    QTest::newRow("grid") << "grid";
}

// Find, find next and go to act from wherever the focus is, as the other keys do.
void tstGridFind::keysWhereverTheFocusIs() {
    QFETCH(QString, before);
    winMain win;
    QVERIFY(pelunTest::showActive(win));
    loadSrt(win);
    // Typed as the keyboard does, once the window is active again after a closed dialog:
    // into the focus widget, else into the window.
    const auto type = [&win](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTRY_COMPARE(QApplication::activeWindow(), &win);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &win, key, mods);
    };
    // Before each key, as a find or go to gives the grid the focus.
    const auto away = [&]() {
        if (before == "help" || before == "info") {
            const bool help = before == "help";
            const Qt::KeyboardModifiers mods = help ? Qt::NoModifier : Qt::ControlModifier;
            type(help ? Qt::Key_F1 : Qt::Key_I, mods);
            QVERIFY(win.bHelpDial || win.bFileInfoDial);
            type(help ? Qt::Key_F1 : Qt::Key_I, mods);
            QVERIFY(!win.bHelpDial && !win.bFileInfoDial);
        } else if (before == "settings") {
            if (!win.bSettShow) type(Qt::Key_S, Qt::ControlModifier);
            QVERIFY(win.bSettShow);
            win.butTextBack->setFocus();
        } else if (before == "menu") {
            win.butExit->setFocus();
        } else {
            win.griTitl->setFocus();
        }
    };

    const QStringList boxes = pelunTest::boxesShown([&]() {
        away();
        typeInDialog(win, "apple");
        type(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(win.griTitl->currentRow(), 1);
        away();
        type(Qt::Key_F3);
        QCOMPARE(win.griTitl->currentRow(), 2);
    });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(';')));
    away();
    typeInDialog(win, "3");
    type(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(win.griTitl->currentRow(), 3);
    QCOMPARE(win.objRow1.text, QString("Three"));
}

void tstGridFind::flagKeys() {
    winMain win;
    win.show();
    loadSrt(win);
    win.griTitl->setCurrentCell(2, 1);
    QTest::keyClick(win.griTitl, Qt::Key_Exclam);
    QCOMPARE(markText(win, 2), QString("I"));
    QVERIFY(markIcon(win, 2));
    QTest::keyClick(win.griTitl, Qt::Key_Exclam);
    QCOMPARE(markText(win, 2), QString());
    QVERIFY(!markIcon(win, 2));
    // Keypad "/" goes through the main key map.
    QTest::keyClick(win.griTitl, Qt::Key_Slash, Qt::KeypadModifier);
    QCOMPARE(markText(win, 2), QString("I"));
    QVERIFY(markIcon(win, 2));
    QVERIFY(!win.bGridModi);
    QCOMPARE(win.iMemoNumb, 0);

    // "!" flags with whatever modifier the keyboard layout needs to type it (Shift on a US
    // layout, AltGr on others); with Control it is handed on and flags nothing.
    win.griTitl->setCurrentCell(1, 1);
    QTest::keyClick(win.griTitl, Qt::Key_Exclam, Qt::ShiftModifier);
    QCOMPARE(markText(win, 1), QString("I"));
    QTest::keyClick(win.griTitl, Qt::Key_Exclam, Qt::GroupSwitchModifier);
    QCOMPARE(markText(win, 1), QString());
    QTest::keyClick(win.griTitl, Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(markText(win, 1), QString());

    // Start and end rows carry no mark.
    for (int row : {0, 4}) {
        win.griTitl->setCurrentCell(row, 1);
        for (const auto& [key, mods] : {std::pair(Qt::Key_Exclam, Qt::NoModifier),
                                        std::pair(Qt::Key_Slash, Qt::KeypadModifier)}) {
            QTest::keyClick(win.griTitl, key, mods);
            QCOMPARE(markText(win, row), QString());
            QVERIFY(!markIcon(win, row));
        }
    }

    // Keypad "/" does nothing while the grid is hidden.
    win.griTitl->setCurrentCell(1, 1);
    win.fGridShow(false);
    QTest::keyClick(win.griTitl, Qt::Key_Slash, Qt::KeypadModifier);
    QCOMPARE(markText(win, 1), QString());
}

void tstGridFind::flagMarkColumn() {
    winMain win;
    win.show();
    loadSrt(win);
    auto click = [&win](int row) {
        const QRect cell = win.griTitl->visualRect(win.griTitl->model()->index(row, 0));
        QTest::mouseClick(win.griTitl->viewport(), Qt::LeftButton, {}, cell.center());
    };
    click(1);
    QCOMPARE(win.griTitl->currentRow(), 1);
    QCOMPARE(win.objRow1.text, QString("One apple"));
    QCOMPARE(markText(win, 1), QString("I"));
    click(1);
    QCOMPARE(markText(win, 1), QString());
    click(1);
    QCOMPARE(markText(win, 1), QString("I"));
    click(0);
    QCOMPARE(win.griTitl->currentRow(), 0);
    QCOMPARE(markText(win, 0), QString());
}

PELUN_TEST_MAIN(tstGridFind)
#include "tst_gridFind.moc"
