// Editing with undo, "Save as" and the save question, and the grid's font, colours and
// caption.
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_messSkin.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {
using pelunTest::editCell;
using pelunTest::editTry;
using pelunTest::fileBytes;
using pelunTest::tryEdit;
using pelunTest::work;
using pelunTest::writeFile;

void loadSrt(winMain& w) {
    writeFile(work("film.srt"), "1\n00:00:01,000 --> 00:00:02,000\nOne\nsecond line\n\n"
                                "2\n00:00:03,000 --> 00:00:04,000\nTwo\n\n"
                                "3\n00:00:05,000 --> 00:00:06,000\nThree\n");
    w.sFilePath = work("film.srt");
    w.bFileSrtx = true;
    w.fFileReadSrtx();
    QCOMPARE(w.iGridLast, 4);
}

void loadTxt(winMain& w) {
    writeFile(work("film.txt"), "One\\second line\nTwo\nThree\n");
    w.sFilePath = work("film.txt");
    w.bFileSrtx = false;
    w.fFileRead();
    QCOMPARE(w.iGridLast, 4);
}

// The SubRip fixture or the plain-text one.
void load(winMain& w, bool srtx) {
    if (srtx)
        loadSrt(w);
    else
        loadTxt(w);
}

QString readBack(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString("<none>");
}

// Answers the next edit dialog: `keys` typed after the field's text is selected when
// `replace`, then Return (or Escape when `cancel`).
void answerEdit(const QString& keys, bool replace = true, bool cancel = false) {
    pelunTest::whenModal([=](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        QVERIFY(edit);
        if (replace)
            edit->selectAll();
        else
            edit->end(false);
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, cancel ? Qt::Key_Escape : Qt::Key_Return);
    });
}

// Answers the next message box (yes or no) and keeps its text.
void answerBox(bool yes, QString* text = nullptr) {
    pelunTest::whenModal([=](QWidget* w) {
        auto* box = qobject_cast<messSkin*>(w);
        QVERIFY(box);
        if (text) {
            QStringList lines;
            for (QLabel* l : box->findChildren<QLabel*>())
                lines << l->text();
            *text = lines.join("|");
        }
        if (yes)
            box->fButY();
        else
            box->fButN();
    });
}

// The save question comes, and is answered No.
void expectSaveQuestion(winMain& w) {
    QString mess;
    answerBox(false, &mess);
    w.fGridModi();
    QVERIFY2(mess.contains("Save changes?"), qPrintable(mess));
}

// Reading the file again starts afresh: an edit and its undo leave the titles as read.
void readAgainEditUndo(winMain& w) {
    w.fFileReadSrtx();
    QVERIFY(!w.bGridModi);
    editCell(w, 1, 3, "Eins");
    w.fGridUndo();
    QVERIFY(!w.bGridModi);
}

QString cell(winMain& w, int row, int column) {
    return w.griTitl->item(row, column)->text();
}

QString iconName(const QAbstractButton* b, const QString& stem) {
    for (const QString& n : {stem + "_enab", stem + "_disa"}) {
        const QImage want =
            QPixmap(":/Imag/PELun_" + n + ".png").toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage have =
            b->icon().pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        if (want == have) return n;
    }
    return "?";
}

// The save seam: records the proposed path and answers with `savePath`.
QString savePath, saveProp;
int saveAsks = 0;
QString fakeSave(QWidget*, const QString&, const QString& path, const QString&) {
    ++saveAsks;
    saveProp = path;
    return savePath;
}
} // namespace

class tstGridEdit : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void editAndUndo();
    void editCountsOnlyChanges_data();
    void editCountsOnlyChanges();
    void refused_data();
    void refused();
    void checkedText_data();
    void checkedText();
    void editReadsBack_data();
    void editReadsBack();
    void subRipLinesReadBack_data();
    void subRipLinesReadBack();
    void flagAndEditTogether();
    void timesMendedOneAfterTheOther();
    void undoRedrawsShownTitle_data();
    void undoRedrawsShownTitle();
    void memoFull();
    void undoAfterMemoOverflow();
    void memoAcrossLayoutAndReading();
    void saveAs();
    void saveRealDialog();
    void saveKindAndFailure();
    void halfCorrectedTimecodeIsCompletedFirst();
    void saveQuestion_data();
    void saveQuestion();
    void unsavedEditsStopTheCommand_data();
    void unsavedEditsStopTheCommand();
    void undoAfterSave();
    void fontSizes_data();
    void fontSizes();
    void fontPicker();
    void colourSets();
    void dimmedColumn();
    void caption();
};

void tstGridEdit::init() {
    savePath.clear();
    saveProp.clear();
    saveAsks = 0;
}

void tstGridEdit::editAndUndo() {
    winMain win;
    win.show();
    loadSrt(win);
    const QString old = cell(win, 1, 3);
    QCOMPARE(iconName(win.butGridSave, "save"), QString("save_disa"));

    editCell(win, 1, 3, "Uno");
    QCOMPARE(cell(win, 1, 3), QString("Uno"));
    QCOMPARE(cell(win, 1, 0), QString("E"));
    QVERIFY(!win.griTitl->item(1, 0)->icon().isNull());
    QVERIFY(win.bGridModi);
    QCOMPARE(win.iMemoNumb, 1);
    QCOMPARE(win.objRow1.text, QString("Uno"));
    QCOMPARE(iconName(win.butGridSave, "save"), QString("save_enab"));
    QCOMPARE(iconName(win.butGridUndo, "undo"), QString("undo_enab"));
    QCOMPARE(win.iMemoRows[1], 1);
    QCOMPARE(win.iMemoCols[1], 3);
    QCOMPARE(win.iMemoLogx[1], 1);
    QCOMPARE(win.sMemoOldx[1], old);
    QCOMPARE(win.sMemoNewx[1], QString("Uno"));
    QCOMPARE(win.griTitl->window()->focusWidget(), win.griTitl);

    editCell(win, 1, 3, "Eins");
    editCell(win, 2, 1, "00:00:03,500");
    QCOMPARE(cell(win, 2, 1), QString("00:00:03,500"));
    QCOMPARE(win.iMemoNumb, 3);

    // Undo in reverse order: each row loses its mark with its last edit.
    QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(win, 2, 1), QString("00:00:03,000"));
    QCOMPARE(cell(win, 2, 0), QString());
    QVERIFY(win.griTitl->item(2, 0)->icon().isNull());
    win.fGridUndo();
    QCOMPARE(cell(win, 1, 3), QString("Uno"));
    QCOMPARE(cell(win, 1, 0), QString("E"));
    QVERIFY(win.bGridModi);
    win.fGridUndo();
    QCOMPARE(cell(win, 1, 3), old);
    QCOMPARE(cell(win, 1, 0), QString());
    QVERIFY(!win.bGridModi);
    QCOMPARE(win.iMemoNumb, 0);
    QCOMPARE(iconName(win.butGridSave, "save"), QString("save_disa"));
    QCOMPARE(iconName(win.butGridUndo, "undo"), QString("undo_disa"));
    win.fGridUndo(); // empty memo: nothing
    QCOMPARE(win.iMemoNumb, 0);

    // In a plain-text file a step leaves the current cell in the hidden time-in column:
    // Ctrl+E edits the title's first line.
    loadTxt(win);
    QTest::keyClick(&win, Qt::Key_Down);
    QCOMPARE(win.griTitl->currentColumn(), 1);
    answerEdit("Eins");
    QTest::keyClick(win.griTitl, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(cell(win, 1, 3), QString("Eins"));
    loadSrt(win);

    // An edit while the display is empty between titles shows the title.
    win.griTitl->setCurrentCell(3, 3);
    win.objRow1.text.clear();
    answerEdit("Drei");
    win.fGridEditButt();
    QCOMPARE(win.objRow1.text, QString("Drei"));
}

void tstGridEdit::editCountsOnlyChanges_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("counted");
    QTest::newRow("confirm untouched") << "" << false << false;
    QTest::newRow("type and delete again") << "x\b" << false << true;
    QTest::newRow("cancel with Escape") << "new" << true << false;
}

void tstGridEdit::editCountsOnlyChanges() {
    QFETCH(QString, keys);
    QFETCH(bool, cancel);
    QFETCH(bool, counted);
    winMain win;
    win.show();
    loadSrt(win);
    win.griTitl->setCurrentCell(2, 3);
    answerEdit(keys, false, cancel);
    win.fGridEditButt();
    QCOMPARE(cell(win, 2, 3), QString("Two"));
    QCOMPARE(win.bGridModi, counted);
    QCOMPARE(win.iMemoNumb, counted ? 1 : 0);
    QCOMPARE(cell(win, 2, 0), QString(counted ? "E" : ""));
    QCOMPARE(win.griTitl->window()->focusWidget(), win.griTitl);
}

void tstGridEdit::refused_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("text");
    QTest::newRow("start row") << 0 << 3 << false << false;
    QTest::newRow("end row") << 4 << 3 << false << false;
    QTest::newRow("mark column") << 1 << 0 << false << false;
    QTest::newRow("timer runs") << 1 << 3 << true << false;
    QTest::newRow("line no title of plain text uses") << 1 << 6 << false << true;
}

void tstGridEdit::refused() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, timer);
    QFETCH(bool, text);
    winMain win;
    win.show();
    load(win, !text);
    if (timer) {
        editCell(win, 2, 3, "Zwei"); // before the timer starts
        win.fGridEditDisa();
    }
    win.griTitl->setCurrentCell(row, column);
    QString mess;
    answerBox(true, &mess);
    QTest::keyClick(win.griTitl, Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(mess.contains("Nothing to edit."), qPrintable(mess));
    // Undo waits for the timer too.
    QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(win.bGridModi, timer);
    QCOMPARE(win.iMemoNumb, timer ? 1 : 0);
    if (timer) QCOMPARE(cell(win, 2, 3), QString("Zwei"));
}

// What the saved file could not hold, or would not read back, is refused with a message;
// the cell keeps its text and the field the typed one, for the operator to correct. A text
// on several lines (pasted) is put on one, and an open style tag is closed. A time out of
// order with its title's other time or the neighbouring title's is refused in the reader's
// words (titles 1 to 3 run 1-2 s, 3-4 s, 5-6 s).
void tstGridEdit::checkedText_data() {
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // the field's text once taken in, or kept on refusal
    QTest::addColumn<QString>("refusal"); // a line of the message, empty when accepted
    const QString time = "A timecode must read hh:mm:ss,mmm";
    const QString slash = "A plain-text title line";
    const auto row = [](const char* name, bool srtx, int column, const QString& text,
                        const QString& refusal, const QString& stored = QString()) {
        QTest::newRow(name) << srtx << 1 << column << text << (stored.isNull() ? text : stored)
                            << refusal;
    };
    const auto order = [](const char* name, int row, int column, const QString& text,
                          const QString& refusal) {
        QTest::newRow(name) << true << row << column << text << text << refusal;
    };
    row("time in, one hour digit", true, 1, "0:00:03,000", time);
    row("time out, 60 minutes", true, 2, "00:60:00,000", time);
    row("time in, 60 seconds", true, 1, "00:00:60,000", time);
    row("time out, dot for comma", true, 2, "00:00:03.000", time);
    row("time in, trailing blank", true, 1, "00:00:03,000 ", time);
    row("time in, leading blank", true, 1, " 00:00:03,500", time);
    row("time in, letter before", true, 1, "x00:00:03,500", time);
    row("time in, other digits", true, 1, QString::fromUtf8("00:00:0٣,000"), time);
    row("time in, hour 24", true, 1, "24:00:00,000", time);
    row("time out, hour 99", true, 2, "99:59:59,999", time);
    row("time in, line break inside", true, 1, "00:00:03\n,500", time, "00:00:03 ,500");
    order("time out, last of a day", 3, 2, "23:59:59,999", "");
    order("time out, end marker", 3, 2, "99:99:99,999", "");
    row("time in, zero", true, 1, "00:00:00,000", "");
    row("time in, pasted with its line end", true, 1, "00:00:01,500\n", "", "00:00:01,500");
    const QString inOut = QString::fromUtf8("Timecode · time in >= time out");
    const QString prevOut = QString::fromUtf8("Timecode · time in < previous time out");
    order("time in at its time out", 1, 1, "00:00:02,000", "1 - " + inOut);
    order("time in after its time out", 2, 1, "00:00:04,500", "2 - " + inOut);
    order("time in before the previous time out", 2, 1, "00:00:01,999", "2 - " + prevOut);
    order("time in at the previous time out", 2, 1, "00:00:02,000", "");
    order("time out at its time in", 2, 2, "00:00:03,000", "2 - " + inOut);
    order("time out after the next time in", 2, 2, "00:00:05,001", "3 - " + prevOut);
    order("time out at the next time in", 2, 2, "00:00:05,000", "");
    row("plain text, backslash", false, 3, "one\\two", slash);
    row("plain text, line 2 backslash", false, 4, "\\", slash);
    row("SubRip line, backslash", true, 4, "a\\b", "");
    row("plain text, pasted lines", false, 3, "\nOne\r\ntwo\rthree\n", "", "One two three");
    row("SubRip line, tab and other controls", true, 3,
        QString("a\tb") + QChar(1) + "c" + QChar(0x2028) + "d", "", "a b c d");
    row("SubRip line, italic left open", true, 3, "<i>x", "", "<i>x</i>");
    row("plain text, two tags left open", false, 4, "<b>a <i>b", "", "<b>a <i>b</i></b>");
    row("SubRip line, tags closed and opened again", true, 3, "a</u> <u>b", "");
    row("SubRip line, italic closed only", true, 3, "x</i>",
        "The closing tag </i> has no opening tag <i>");
    row("plain text, bold closed only", false, 3, "<i>x</b></i>",
        "The closing tag </b> has no opening tag <b>");
}

void tstGridEdit::checkedText() {
    QFETCH(bool, srtx);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    winMain win;
    win.show();
    load(win, srtx);
    const QString old = cell(win, row, column);
    const editTry got = tryEdit(win, row, column, text);
    if (refusal.isEmpty()) {
        QCOMPARE(got.mess, QString());
        QVERIFY(!got.open);
        QCOMPARE(cell(win, row, column), stored);
        QCOMPARE(win.iMemoNumb, 1);
        QCOMPARE(win.sMemoNewx[1], stored);
        return;
    }
    QVERIFY2(got.mess.contains(refusal), qPrintable(got.mess));
    QVERIFY(got.open);
    QCOMPARE(got.field, stored);
    QCOMPARE(cell(win, row, column), old);
    QCOMPARE(cell(win, row, 0), QString());
    QCOMPARE(win.iMemoNumb, 0);
    QVERIFY(!win.bGridModi);
}

// An edit reads back from the saved file as the grid shows it: a pasted line break splits
// no title, a tag left open in one title is not carried on to the next, a line of blanks
// ends no title early, and blanks, brackets and angles are stored as the reader tidies them.
void tstGridEdit::editReadsBack_data() {
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first"); // the cell, then as read back
    QTest::newRow("plain text, pasted lines") << false << 3 << "Uno\ndos"
                                              << "Uno dos";
    QTest::newRow("SubRip, pasted lines") << true << 3 << "Uno\r\n\r\ndos"
                                          << "Uno dos";
    QTest::newRow("plain text, italic left open") << false << 3 << "<i>Uno"
                                                  << "<i>Uno</i>";
    QTest::newRow("SubRip, underline left open") << true << 3 << "<u>Uno"
                                                 << "<u>Uno</u>";
    QTest::newRow("SubRip, line 2 of blanks") << true << 4 << QString::fromUtf8("  \u00a0 ") << "";
    QTest::newRow("SubRip, blanks, brackets and doubled angles")
        << true << 3 << "  a  b ( c ) <<d>>"
        << "a b (c) <d>";
    QTest::newRow("plain text, runs of angles") << false << 4 << "<<<x>>>> y"
                                                << "<x> y";
    // The angle typed is text: the closing tag's own is no twin of it.
    QTest::newRow("SubRip, italic left open after an angle") << true << 3 << "<i>x<"
                                                             << "<i>x<</i>";
}

void tstGridEdit::editReadsBack() {
    QFETCH(bool, srtx);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, first);
    winMain win;
    win.show();
    load(win, srtx);
    const editTry got = tryEdit(win, 1, column, text);
    QVERIFY2(got.mess.isEmpty(), qPrintable(got.mess));
    QVERIFY(!got.open);
    QCOMPARE(cell(win, 1, column), first);
    win.pGridSavePath = &fakeSave;
    savePath = work(srtx ? "back.srt" : "back.txt");
    win.fGridSave();
    QVERIFY(!win.bGridModi);
    pelunTest::readFile(win, savePath);
    QVERIFY2(win.sFileErro.isEmpty(), qPrintable(win.sFileErro));
    QCOMPARE(win.iGridLast, 4);
    QCOMPARE(cell(win, 1, column), first);
    QCOMPARE(cell(win, 2, 3), QString("Two"));
    QCOMPARE(cell(win, 3, 3), QString("Three"));
}

// A SubRip title's lines are saved one after the other without the empty ones, and a line
// of digits just above a line of the timecode form reads as the start of a new title: an
// edit that would leave either in a title is refused, naming the lines; one that does not
// reads back from the saved file as the grid shows it. Title 2 has four lines, so that
// every line of title 1 can be edited.
void tstGridEdit::subRipLinesReadBack_data() {
    QTest::addColumn<QStringList>("lines"); // title 1's lines as read
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // a line of the message, empty when taken
    const QString hour = "00:00:01,000 --> 00:00:02,000";
    const QString empty1 = "line 1 cannot be empty while line 2 holds text";
    const QString empty2 = "line 2 cannot be empty while line 3 holds text";
    const QString numb1 = "Digits alone on line 1 above a timecode on line 2";
    const auto row = [](const char* name, const QStringList& lines, int column, const QString& text,
                        const QString& refusal) {
        QTest::newRow(name) << lines << column << text << refusal;
    };
    row("line 1 emptied above line 2", {"One", "Two"}, 3, "", empty1);
    row("line 2 of blanks between lines 1 and 3", {"One", "Two", "Three"}, 4, "  ", empty2);
    row("text below an empty line 2", {"One"}, 5, "Three", empty2);
    row("last line emptied", {"One", "Two"}, 4, "", "");
    row("line 4 after three lines", {"One", "Two", "Three"}, 6, "Four", "");
    row("digits above a timecode", {"One", hour}, 3, "42", numb1);
    row("other digits above a timecode", {"One", hour}, 3, QString::fromUtf8("٤٢"), numb1);
    row("timecode below digits", {"42", "x"}, 4, hour, numb1);
    row("timecode with a tab and doubled blanks below digits", {"7", "x"}, 4,
        "00:00:01,000\t-->  00:00:02,000", numb1);
    row("timecode with a doubled angle below digits", {"7", "x"}, 4,
        "00:00:01,000 -->> 00:00:02,000", numb1);
    row("digits on line 3 above a timecode on line 4", {"a", "b", "c", hour}, 5, "7",
        "Digits alone on line 3 above a timecode on line 4");
    row("digits above a line of text", {"One", "Two"}, 3, "42", "");
    row("timecode alone", {"One"}, 3, hour, "");
    row("digits below a timecode", {hour, "x"}, 4, "42", "");
    row("digits above a line one short of a timecode", {"One", "00:00:01,000 --> 00:00:02,00"}, 3,
        "42", "");
}

void tstGridEdit::subRipLinesReadBack() {
    QFETCH(QStringList, lines);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    winMain win;
    win.show();
    writeFile(work("lines.srt"), ("1\n00:00:01,000 --> 00:00:02,000\n" + lines.join('\n') +
                                  "\n\n2\n00:00:03,000 --> 00:00:04,000\na\nb\nc\nd\n\n"
                                  "3\n00:00:05,000 --> 00:00:06,000\nThree\n")
                                     .toUtf8());
    pelunTest::readFile(win, work("lines.srt"));
    QVERIFY2(win.sFileErro.isEmpty(), qPrintable(win.sFileErro));
    QCOMPARE(win.iGridLast, 4);
    const auto title = [&win](int row) {
        QStringList got;
        for (int c = 1; c <= 6; ++c)
            got << cell(win, row, c);
        return got;
    };
    const QStringList old = title(1);
    const editTry got = tryEdit(win, 1, column, text);
    if (!refusal.isEmpty()) {
        QVERIFY2(got.mess.contains(refusal), qPrintable(got.mess));
        QVERIFY(got.open);
        QCOMPARE(title(1), old);
        QCOMPARE(win.iMemoNumb, 0);
        return;
    }
    QVERIFY2(got.mess.isEmpty(), qPrintable(got.mess));
    QVERIFY(!got.open);
    const QStringList edited = title(1);
    QCOMPARE(edited.at(column - 1), text);
    win.pGridSavePath = &fakeSave;
    savePath = work("lines saved.srt");
    win.fGridSave();
    QVERIFY(!win.bGridModi);
    pelunTest::readFile(win, savePath);
    QVERIFY2(win.sFileErro.isEmpty(), qPrintable(win.sFileErro));
    QCOMPARE(win.iGridLast, 4);
    QCOMPARE(title(1), edited);
    QCOMPARE(cell(win, 2, 6), QString("d"));
    QCOMPARE(cell(win, 3, 3), QString("Three"));
}

// Flag and edit are kept together: a title can be flagged before or after an edit, an
// undo takes back the edit and leaves the flag, and the log holds both.
void tstGridEdit::flagAndEditTogether() {
    winMain win;
    win.show();
    loadSrt(win);
    const auto flag = [&win](int row) {
        win.griTitl->setCurrentCell(row, 3);
        QTest::keyClick(win.griTitl, Qt::Key_Exclam);
    };
    // The mark's text and the picture of its icon.
    const auto mark = [&win](int row) {
        const QTableWidgetItem* item = win.griTitl->item(row, 0);
        QString icon = "none";
        for (const char* name : {"flag", "edit", "flag_edit"}) {
            const QImage want = QImage(QString(":/Imag/PELun_%1.png").arg(name))
                                    .convertToFormat(QImage::Format_ARGB32);
            if (!item->icon().isNull() && item->icon().pixmap(16, 16).toImage().convertToFormat(
                                              QImage::Format_ARGB32) == want)
                icon = name;
        }
        return item->text() + " " + icon;
    };

    flag(2);
    QCOMPARE(mark(2), QString("I flag"));
    editCell(win, 2, 3, "Zwei");
    QCOMPARE(mark(2), QString("IE flag_edit"));
    editCell(win, 3, 3, "Drei");
    flag(3);
    QCOMPARE(mark(3), QString("IE flag_edit"));
    win.fFileLogx();
    QCOMPARE(QString::fromUtf8(fileBytes(work("film.log"))),
             QString("[Flag] Row 2 Col 1 : Text [Zwei...]\n"
                     "[Edit] Row 2 Col 3 : [Two]? [Zwei]\n"
                     "[Flag] Row 3 Col 1 : Text [Drei...]\n"
                     "[Edit] Row 3 Col 3 : [Three]? [Drei]\n"));

    // Unflagged, the edited title keeps its edit mark; flagged again, both.
    flag(3);
    QCOMPARE(mark(3), QString("E edit"));
    flag(3);
    QCOMPARE(mark(3), QString("IE flag_edit"));

    // Each undo takes the edit back and leaves the flag, set before or after the edit.
    QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mark(3), QString("I flag"));
    QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mark(2), QString("I flag"));
    QCOMPARE(cell(win, 2, 3), QString("Two"));
    QVERIFY(!win.bGridModi);
    win.fFileLogx();
    QCOMPARE(QString::fromUtf8(fileBytes(work("film.log"))),
             QString("[Flag] Row 2 Col 1 : Text [Two...]\n"
                     "[Flag] Row 3 Col 1 : Text [Three...]\n"));
    flag(2);
    QCOMPARE(mark(2), QString(" none"));
}

// Times read out of order are mended one after the other: an edit is refused only for a
// finding it brings to its title or the next, in the reader's words, and the field keeps the
// typed time meanwhile. Title 3 is read with its time in after its time out.
void tstGridEdit::timesMendedOneAfterTheOther() {
    winMain win;
    win.show();
    pelunTest::writeSrt("order.srt", "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                                     "2\n00:00:03,000 --> 00:00:04,000\nTwo\n\n"
                                     "3\n00:00:07,000 --> 00:00:06,500\nThree\n\n"
                                     "4\n00:00:08,000 --> 00:00:09,000\nFour\n");
    pelunTest::readFile(win, work("order.srt"));
    QVERIFY(win.sFileErro.contains(
        QString::fromUtf8("3 (file line 10) - Timecode · time in >= time out")));
    const QString inOut = QString::fromUtf8(" - Timecode · time in >= time out");
    const QString prevOut = QString::fromUtf8(" - Timecode · time in < previous time out");
    struct step {
        int row, column;
        const char* time;
        QString refusal;
    };
    const step steps[] = {
        {2, 1, "00:00:04,500", "2" + inOut}, // title 2 moved later: its time out first
        {2, 2, "00:00:05,500", ""},
        {2, 1, "00:00:04,500", ""},
        {2, 2, "00:00:07,500", ""},            // title 3's own fault is found first, as before
        {3, 2, "00:00:07,800", "3" + prevOut}, // mended, it would lie in title 2's time
        {2, 2, "00:00:06,000", ""},
        {3, 2, "00:00:07,800", ""},
    };
    for (const step& s : steps) {
        const editTry got = tryEdit(win, s.row, s.column, s.time);
        QCOMPARE(got.mess, s.refusal);
        QCOMPARE(got.open, !s.refusal.isEmpty());
        QCOMPARE(got.field, QString(s.time));
        if (s.refusal.isEmpty()) QCOMPARE(cell(win, s.row, s.column), QString(s.time));
    }
    QCOMPARE(win.iMemoNumb, 5);

    win.pGridSavePath = &fakeSave;
    savePath = work("order saved.srt");
    win.fGridSave();
    pelunTest::readFile(win, savePath);
    QVERIFY2(win.sFileErro.isEmpty(), qPrintable(win.sFileErro));
    QCOMPARE(win.iGridLast, 5);
}

// An undo of the title on the display draws it again with its restored text: the audience
// never reads what the operator took back. The empty line between titles stays empty, and
// another title shown stays. Keys: 'D' Down, 'U' Up, 'E' title 1 edited to "Uno", 'Z' Ctrl+Z.
void tstGridEdit::undoRedrawsShownTitle_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown"); // display line 1 after the keys
    QTest::newRow("the edited title shown") << "DEZ"
                                            << "One";
    QTest::newRow("the empty line after it") << "DEDZ"
                                             << "";
    QTest::newRow("the next title shown") << "DEDDZ"
                                          << "Two";
    QTest::newRow("shown again by a step back") << "DEDUZ"
                                                << "One";
}

void tstGridEdit::undoRedrawsShownTitle() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    winMain win;
    win.show();
    loadTxt(win); // manual mode: the first step shows title 1
    QImage before;
    for (const QChar k : keys) {
        if (k == 'E') {
            editCell(win, 1, 3, "Uno");
            QCOMPARE(win.objRow1.text, QString("Uno"));
        } else if (k == 'Z') {
            QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
        } else {
            QTest::keyClick(win.griTitl, k == 'D' ? Qt::Key_Down : Qt::Key_Up);
        }
        if (before.isNull() && win.objRow1.text == "One") before = win.texRow1->pixmap().toImage();
    }
    QCOMPARE(cell(win, 1, 3), QString("One"));
    QCOMPARE(win.objRow1.text, shown);
    if (shown == "One") QCOMPARE(win.texRow1->pixmap().toImage(), before);
}

void tstGridEdit::memoFull() {
    winMain win;
    win.show();
    loadSrt(win);
    win.iMemoNumb = 98;
    for (int k = 1; k <= 98; ++k) {
        win.iMemoRows[k] = 3;
        win.iMemoCols[k] = 3;
        win.sMemoOldx[k] = QString::number(k);
    }
    win.bGridModi = true;
    editCell(win, 1, 3, "Last");
    // The oldest record gives way; the memo never grows past its slots.
    QCOMPARE(win.iMemoNumb, 98);
    QCOMPARE(win.sMemoOldx[1], QString("2"));
    QCOMPARE(win.sMemoNewx[98], QString("Last"));
    QCOMPARE(win.iMemoRows[98], 1);
    win.fGridUndo();
    QCOMPARE(cell(win, 1, 3), QString("One"));
    QCOMPARE(win.iMemoNumb, 97);
}

// Once the full memo dropped a record, its edit is beyond undo: undoing everything the
// memo holds leaves the file edited, the row marked and the save question to come.
void tstGridEdit::undoAfterMemoOverflow() {
    winMain win;
    win.show();
    loadSrt(win);
    editCell(win, 1, 3, "Uno");
    for (int k = 2; k <= 99; ++k)
        editCell(win, 2 + k % 2, 3, "v" + QString::number(k));
    QCOMPARE(win.iMemoNumb, 98);
    // The dropped record still has its line in the log, first and once.
    win.fFileLogx();
    const QString log = QString::fromUtf8(fileBytes(work("film.log")));
    QVERIFY(log.startsWith("[Edit] Row 1 Col 3 : [One]? [Uno]\n"));
    QCOMPARE(log.count("[One]? [Uno]"), 1);
    QCOMPARE(log.count("[Edit]"), 99);
    win.griTitl->setCurrentCell(2, 3);
    for (int k = 0; k < 98; ++k)
        QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(win.iMemoNumb, 0);
    win.fFileLogx();
    QCOMPARE(fileBytes(work("film.log")), QByteArray("[Edit] Row 1 Col 3 : [One]? [Uno]\n"));
    QCOMPARE(cell(win, 2, 3), QString("Two"));
    QCOMPARE(cell(win, 3, 3), QString("Three"));
    QCOMPARE(cell(win, 2, 0), QString());
    QCOMPARE(cell(win, 1, 3), QString("Uno"));
    QCOMPARE(cell(win, 1, 0), QString("E"));
    // Undone, a later edit of that title leaves the mark of the dropped one.
    editCell(win, 1, 3, "Eins");
    win.fGridUndo();
    QCOMPARE(cell(win, 1, 3), QString("Uno"));
    QCOMPARE(cell(win, 1, 0), QString("E"));
    QVERIFY(win.bGridModi);
    // Nothing left to undo, but still something to save.
    QCOMPARE(iconName(win.butGridSave, "save"), QString("save_enab"));
    QCOMPARE(iconName(win.butGridUndo, "undo"), QString("undo_disa"));
    expectSaveQuestion(win);
    // Also the records the full memo dropped are gone with a new reading.
    readAgainEditUndo(win);
}

// A change of the shown lines lays the grid out again and keeps the edits: undo still
// restores them. Reading a file empties the memo: undo then leaves the new titles alone.
void tstGridEdit::memoAcrossLayoutAndReading() {
    winMain win;
    win.show();
    loadSrt(win);
    editCell(win, 1, 3, "Uno");
    editCell(win, 2, 3, "Dos");
    QCOMPARE(win.iMemoNumb, 2);
    QTest::keyClick(&win, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(win.bSettShow);
    win.radShedSho2->click(); // line 2 off
    QVERIFY(!win.objRow2.show);
    QTest::keyClick(&win, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(win, 2, 3), QString("Two"));
    QCOMPARE(cell(win, 1, 3), QString("Uno"));
    QCOMPARE(win.iMemoNumb, 1);

    writeFile(work("other.txt"), "Un\nZwei\n");
    pelunTest::readFile(win, work("other.txt"));
    QCOMPARE(win.iMemoNumb, 0);
    QVERIFY(!win.bGridModi);
    QCOMPARE(iconName(win.butGridUndo, "undo"), QString("undo_disa"));
    QTest::keyClick(win.griTitl, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(win, 1, 3), QString("Un"));
    QCOMPARE(cell(win, 2, 3), QString("Zwei"));
    QCOMPARE(cell(win, 1, 0), QString());
}

void tstGridEdit::saveAs() {
    winMain win;
    win.show();
    loadSrt(win);
    win.pGridSavePath = &fakeSave;
    savePath = QDir::currentPath() + "/copy.srt";

    win.fGridSave(); // nothing edited: no dialog
    QCOMPARE(saveAsks, 0);

    editCell(win, 2, 3, "Zwei");
    win.bAutoMode = win.bAutoRunn = true;
    win.fGridSave(); // the timer runs
    QCOMPARE(saveAsks, 0);
    win.bAutoRunn = false;

    QTest::mouseClick(win.butGridSave, Qt::LeftButton);
    QCOMPARE(saveAsks, 1);
    QCOMPARE(saveProp, win.sFilePath);
    QCOMPARE(readBack(savePath), QString("1\n00:00:01,000 --> 00:00:02,000\nOne\nsecond line\n\n"
                                         "2\n00:00:03,000 --> 00:00:04,000\nZwei\n\n"
                                         "3\n00:00:05,000 --> 00:00:06,000\nThree\n\n"));
    QVERIFY(!win.bGridModi);
    QCOMPARE(win.iMemoNumb, 1);
    QCOMPARE(win.sFilePath, QDir::currentPath() + "/film.srt");
    QCOMPARE(iconName(win.butGridSave, "save"), QString("save_enab"));
    QCOMPARE(win.griTitl->window()->focusWidget(), win.griTitl);

    win.fGridSave(); // saved: nothing more to save
    QCOMPARE(saveAsks, 1);

    // A cancelled dialog changes nothing.
    editCell(win, 3, 3, "Drei");
    savePath.clear();
    win.fGridSave();
    QCOMPARE(saveAsks, 2);
    QVERIFY(win.bGridModi);
}

void tstGridEdit::saveRealDialog() {
    winMain win;
    win.show();
    loadTxt(win);
    editCell(win, 2, 3, "Zwei");
    const QString path = QDir::currentPath() + "/real.txt";
    QString proposed;
    pelunTest::whenModal([&](QWidget* w) {
        auto* dial = qobject_cast<QFileDialog*>(w);
        QVERIFY(dial);
        proposed = dial->selectedFiles().value(0);
        dial->selectFile(path);
        static_cast<QDialog*>(dial)->accept();
    });
    win.fGridSave();
    QCOMPARE(proposed, win.sFilePath);
    QCOMPARE(readBack(path), QString("One\\second line\nZwei\nThree\n"));
    QVERIFY(!win.bGridModi);
}

void tstGridEdit::saveKindAndFailure() {
    winMain win;
    win.show();
    loadTxt(win);
    win.pGridSavePath = &fakeSave;
    editCell(win, 1, 3, "Eins");
    // The loaded file's kind decides, not the chosen suffix.
    savePath = QDir::currentPath() + "/plain.srt";
    win.fGridSave();
    QCOMPARE(readBack(savePath), QString("Eins\\second line\nTwo\nThree\n"));

    // A write that fails is told and keeps the edits marked as unsaved.
    editCell(win, 2, 3, "Zwei");
    savePath = QDir::currentPath() + "/missing/folder/x.txt";
    QString mess;
    answerBox(true, &mess);
    win.fGridSave();
    QVERIFY2(mess.contains("could not be saved") && mess.contains("x.txt") &&
                 mess.contains("No such file or directory"),
             qPrintable(mess));
    QVERIFY(win.bGridModi);
    QVERIFY(!QFile::exists(savePath));

    // A write cut short, as on a full disk (here by a limit on the file size), names the
    // system's reason too, and leaves the file it was to replace as it was.
    win.fGridItemSetx(QString(20000, 'x'), 3, 3);
    savePath = work("full.txt");
    writeFile(savePath, "before\n");
    rlimit was{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &was), 0);
    rlimit small = was;
    small.rlim_cur = 4096;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    answerBox(true, &mess);
    win.fGridSave();
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldSignal);
    QVERIFY2(mess.contains("full.txt") && mess.contains(QString::fromLocal8Bit(strerror(EFBIG))),
             qPrintable(mess));
    QVERIFY(win.bGridModi);
    QCOMPARE(fileBytes(savePath), QByteArray("before\n"));
}

// A timecode line read without its separator is held whole in the time in. Corrected in
// one half only, it would stop the saved file from loading there: the save waits until
// both halves are set, and the file then reads back with every title.
void tstGridEdit::halfCorrectedTimecodeIsCompletedFirst() {
    winMain win;
    win.show();
    writeFile(work("split.srt"), "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                                 "2\n00:00:03,000 -=> 00:00:04,000\nTwo\n\n"
                                 "3\n00:00:05,000 --> 00:00:06,000\nThree\n");
    pelunTest::readFile(win, work("split.srt"));
    QCOMPARE(cell(win, 2, 1), QString("00:00:03,000 -=> 00:00:04,000"));
    win.pGridSavePath = &fakeSave;
    savePath = work("split saved.srt");

    editCell(win, 2, 1, "00:00:03,000");
    QString mess;
    answerBox(true, &mess);
    win.fGridSave();
    QVERIFY2(mess.contains("Title 2 has an incomplete timecode"), qPrintable(mess));
    QCOMPARE(saveAsks, 0);
    QVERIFY(!QFile::exists(savePath));
    QVERIFY(win.bGridModi);

    editCell(win, 2, 2, "00:00:04,000");
    win.fGridSave();
    QCOMPARE(saveAsks, 1);
    QVERIFY(!win.bGridModi);
    pelunTest::readFile(win, savePath);
    QCOMPARE(win.iGridLast, 4);
    QCOMPARE(cell(win, 3, 3), QString("Three"));
    QVERIFY(win.sFileErro.isEmpty());
}

void tstGridEdit::saveQuestion_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<int>("asks");
    QTest::newRow("nothing edited") << false << true << false << 0;
    QTest::newRow("no") << true << false << false << 0;
    QTest::newRow("yes") << true << true << false << 1;
    QTest::newRow("yes while the timer runs") << true << true << true << 1;
}

void tstGridEdit::saveQuestion() {
    QFETCH(bool, edited);
    QFETCH(bool, yes);
    QFETCH(bool, timer);
    QFETCH(int, asks);
    winMain win;
    win.show();
    loadSrt(win);
    win.pGridSavePath = &fakeSave;
    savePath = QDir::currentPath() + "/asked.srt";
    if (edited) editCell(win, 1, 3, "Eins");
    win.bAutoMode = win.bAutoRunn = timer;
    QString mess = "<no box>";
    if (edited) answerBox(yes, &mess);
    win.fGridModi();
    if (edited)
        QVERIFY2(mess.contains("The title file has been edited.") && mess.contains("Save changes?"),
                 qPrintable(mess));
    else
        QCOMPARE(mess, QString("<no box>"));
    QCOMPARE(saveAsks, asks);
    QCOMPARE(win.bGridModi, edited && asks == 0);
    QCOMPARE(QFile::exists(savePath), asks == 1);
}

// "Yes" to the save question, then the save dialog cancelled or the write failed: the
// command that asked stops and the edits stay in the grid.
void tstGridEdit::unsavedEditsStopTheCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("saveTo");
    for (const char* command : {"open", "quit"}) {
        QTest::addRow("%s, save dialog cancelled", command) << command << "";
        QTest::addRow("%s, save fails", command) << command << "missing/x.srt";
    }
}

void tstGridEdit::unsavedEditsStopTheCommand() {
    QFETCH(QString, command);
    QFETCH(QString, saveTo);
    winMain win;
    win.show();
    loadSrt(win);
    win.pGridSavePath = &fakeSave;
    savePath = saveTo.isEmpty() ? QString() : work(saveTo);
    editCell(win, 2, 3, "Zwei");
    {
        // Answers yes and OK, and closes any other dialog, so a wrong one cannot hang.
        confTest::ModalGuard guard;
        if (command == "open")
            QTest::keyClick(win.widBack, Qt::Key_O, Qt::ControlModifier);
        else
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(guard.texts.value(0), win.fL("GridTextModiMess").replace("|", "\n"));
        QCOMPARE(guard.texts.size(), saveTo.isEmpty() ? 1 : 2); // a failed write is told
    }
    QCOMPARE(saveAsks, 1);
    QVERIFY(!win.bFileDial);
    QVERIFY(!win.diaFile);
    QVERIFY(!win.bExitDial);
    QVERIFY(win.bGridModi);
    QCOMPARE(cell(win, 2, 3), QString("Zwei"));
    QCOMPARE(win.iMemoNumb, 1);
}

void tstGridEdit::undoAfterSave() {
    winMain win;
    win.show();
    loadSrt(win);
    win.pGridSavePath = &fakeSave;
    savePath = QDir::currentPath() + "/copy.srt";
    editCell(win, 1, 3, "Eins");
    win.fGridSave();
    QVERIFY(!win.bGridModi);
    win.fGridUndo();
    QCOMPARE(cell(win, 1, 3), QString("One"));
    // The grid no longer matches the saved copy: the save question comes again, and the
    // save button shows that there is something to save.
    QVERIFY(win.bGridModi);
    QCOMPARE(iconName(win.butGridSave, "save"), QString("save_enab"));
    QCOMPARE(iconName(win.butGridUndo, "undo"), QString("undo_disa"));
    expectSaveQuestion(win);
    readAgainEditUndo(win);
}

void tstGridEdit::fontSizes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("heig");
    QTest::newRow("7 pt") << 7 << 8 << 18;
    QTest::newRow("10 pt") << 10 << 10 << 19;
    QTest::newRow("11 pt") << 11 << 11 << 20;
    QTest::newRow("22 pt: 16 pt, rows as tall as its lines") << 22 << 16 << 0;
}

void tstGridEdit::fontSizes() {
    QFETCH(int, size);
    QFETCH(int, kept);
    QFETCH(int, heig);
    winMain win;
    win.show();
    QFont font = win.oGridFont;
    font.setPointSize(size);
    win.fGridFontGet(font); // without a file: size and row height only
    QCOMPARE(win.oGridFont.pointSize(), kept);
    if (heig == 0) {
        QVERIFY(win.iGridRowsHeig > 20);
        QVERIFY(win.iGridRowsHeig >= QFontMetrics(win.oGridFont).height());
        heig = win.iGridRowsHeig;
    }
    QCOMPARE(win.iGridRowsHeig, heig);

    loadSrt(win);
    const QString erro = win.sFileErro;
    font.setPointSize(9);
    win.fGridFontGet(font);
    QCOMPARE(win.iGridRowsHeig, 18);
    font.setPointSize(size);
    win.fGridFontGet(font);
    for (int r = 0; r <= win.iGridLast; ++r)
        QCOMPARE(win.griTitl->rowHeight(r), heig);
    QCOMPARE(win.griTitl->item(1, 3)->font().pointSize(), kept);
    QCOMPARE(win.sFileErro, erro);
    QVERIFY(win.iMaxiColsWidt[0] > 0);
}

void tstGridEdit::fontPicker() {
    winMain win;
    win.show();
    win.fGridFontDial();
    QVERIFY(win.bGridFontDial);
    QVERIFY(win.diaGridFont && win.diaGridFont->isVisible());
    diaFontSkin* pick = win.diaGridFont;
    win.fGridFontDial();
    QVERIFY(!win.bGridFontDial);
    QVERIFY(!pick->isVisible());

    // The same font again changes nothing but the flag.
    win.fGridFontDial();
    win.iGridRowsHeig = 33;
    win.diaGridFont->fFontGet(win.oGridFont);
    QVERIFY(!win.bGridFontDial);
    QCOMPARE(win.iGridRowsHeig, 33);
}

void tstGridEdit::colourSets() {
    winMain win;
    win.show();
    loadSrt(win);
    for (int k = 0; k < 2; ++k) { // a second click on "white" keeps white
        win.radGridWhit->click();
        QVERIFY(!win.bGridDark);
        QVERIFY(win.radGridWhit->isChecked());
        QVERIFY(win.diaGrid->styleSheet().endsWith(
            "QTableWidget, QTableWidget * {background:#ffffff;color:#000000;"
            "selection-background-color:#0055aa;selection-color:#ffffff;border:none;}"));
        QCOMPARE(win.griTitl->item(2, 3)->background().color(), QColor("#ffffff"));
        QCOMPARE(win.griTitl->item(2, 3)->foreground().color(), QColor("#000000"));
    }
    QCOMPARE(win.griTitl->window()->focusWidget(), win.griTitl);
    // The look: an unselected row's cell is white on the screen.
    const QRect rect = win.griTitl->visualRect(win.griTitl->model()->index(3, 6));
    const QImage shot = win.griTitl->viewport()->grab(rect).toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() - 3, shot.height() / 2)), QColor("#ffffff"));

    win.radGridDark->click();
    QVERIFY(win.bGridDark);
    QCOMPARE(win.griTitl->item(2, 3)->background().color(), QColor("#222222"));
    QCOMPARE(win.griTitl->item(2, 3)->foreground().color(), QColor("#ffffff"));
}

void tstGridEdit::dimmedColumn() {
    winMain win;
    win.show();
    loadSrt(win);
    win.objRow2.show = false;
    win.fGridInitRows();
    for (int r = 0; r <= win.iGridLast; ++r) {
        QCOMPARE(win.griTitl->item(r, 4)->foreground().color(), QColor("#444444"));
        QCOMPARE(win.griTitl->item(r, 4)->background().color(), QColor("#222222"));
        QCOMPARE(win.griTitl->item(r, 3)->foreground().color(), QColor("#ffffff"));
    }
    // The dimmed column on the screen: its brightest text pixel is the grey, line 1's white.
    int row = 1;
    while (win.griTitl->item(row, 4)->text().isEmpty())
        ++row;
    auto brightest = [&](int column) {
        const QRect rect = win.griTitl->visualRect(win.griTitl->model()->index(row, column));
        const QImage shot = win.griTitl->viewport()->grab(rect).toImage();
        int most = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                most = qMax(most, qGray(shot.pixel(x, y)));
        return most;
    };
    QCOMPARE(brightest(4), qGray(QColor("#444444").rgb()));
    QCOMPARE(brightest(3), 255);

    // The row header numbers the rows from 0, as a header of items "0", "1", ... shows them.
    QTableWidget same(win.griTitl->parentWidget());
    same.setGeometry(win.griTitl->geometry());
    same.setColumnCount(7);
    same.setRowCount(win.griTitl->rowCount());
    same.verticalHeader()->setFixedWidth(win.griTitl->verticalHeader()->width());
    same.verticalHeader()->setDefaultSectionSize(win.iGridRowsHeig);
    same.verticalHeader()->setMinimumSectionSize(
        win.griTitl->verticalHeader()->minimumSectionSize());
    same.horizontalHeader()->setFixedHeight(2);
    for (int r = 0; r < same.rowCount(); ++r)
        same.setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r)));
    same.show();
    auto head = [](QTableWidget& table) {
        QHeaderView* rows = table.verticalHeader();
        const int top = rows->sectionViewportPosition(1);
        return rows->viewport()
            ->grab(QRect(0, top, rows->width(), 3 * rows->sectionSize(1)))
            .toImage();
    };
    QCOMPARE(head(*win.griTitl), head(same));
}

void tstGridEdit::caption() {
    winMain win;
    win.show();
    loadSrt(win); // the widest line, "second line", is in row 1
    QCOMPARE(win.diaGrid->labTitl->text(),
             QString("film.srt  ·  3 titles (widest: 1 · last: 00:00:06)"));
    loadTxt(win);
    QCOMPARE(win.diaGrid->labTitl->text(), QString("film.txt  ·  3 titles (widest: 1)"));
    // The widest line is given by its grid row, not by its title's number.
    pelunTest::loadSrt(win,
                       "11\n00:00:01,000 --> 00:00:02,000\nA\n\n"
                       "12\n00:00:03,000 --> 00:00:04,000\nThe widest of the lines\n\n"
                       "13\n00:00:05,000 --> 00:01:06,500\nB\n",
                       "numbered.srt");
    QCOMPARE(win.diaGrid->labTitl->text(),
             QString("numbered.srt  ·  3 titles (widest: 2 · last: 00:01:06)"));
}

PELUN_TEST_MAIN(tstGridEdit)
#include "tst_gridEdit.moc"
