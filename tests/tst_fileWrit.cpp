// "Save as" writers: the texts they build, and the files they leave through the grid.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_messSkin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {
using pelunTest::answerBoxes;
using pelunTest::fileBytes;
using pelunTest::readFile;
using pelunTest::work;
using pelunTest::writeFile;

// The save dialog's answer: savePath, or the proposed path when it is empty.
QString savePath;
QString saveTo(QWidget*, const QString&, const QString& proposed, const QString&) {
    return savePath.isEmpty() ? proposed : savePath;
}

fileRowx titl(const QString& l1, const QString& l2 = {}, const QString& l3 = {},
              const QString& l4 = {}, const QString& in = {}, const QString& out = {}) {
    fileRowx row;
    row.timeInxx = in;
    row.timeOutx = out;
    row.line[0] = l1;
    row.line[1] = l2;
    row.line[2] = l3;
    row.line[3] = l4;
    return row;
}

// The titles of a test table's rows, as the writers go through them.
fileTitl titlOf(const QVector<fileRowx>& rows) {
    return {int(rows.size()), [rows](int n, fileRowx& row) { row = rows.at(n); }};
}
} // namespace

class tstFileWrit : public QObject {
    Q_OBJECT

  private slots:
    void plainText_data();
    void plainText();
    void srtxText_data();
    void srtxText();
    void plainThroughGrid();
    void latin1SavedAsUtf8();
    void srtxRenumbered();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void hourFaults_data();
    void hourFaults();
    void pathSame_data();
    void pathSame();
    void roundTrip_data();
    void roundTrip();
    void saveOverAChangedFile_data();
    void saveOverAChangedFile();
};

void tstFileWrit::plainText_data() {
    QTest::addColumn<QVector<fileRowx>>("titles");
    QTest::addColumn<bool>("secoText");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QVector<fileRowx>{} << false << "";
    QTest::newRow("lines joined, an empty line between keeps its place")
        << QVector<fileRowx>{titl("a", "", "c"), titl("one", "two", "three", "four")} << false
        << "a\\\\c\none\\two\\three\\four\n";
    QTest::newRow("empty lines at the end are left out")
        << QVector<fileRowx>{titl("a", "b", "", ""), titl("", "", "", "d")} << false
        << "a\\b\n\\\\\\d\n";
    QTest::newRow("empty title is an empty line")
        << QVector<fileRowx>{titl("x"), titl(""), titl("y")} << false << "x\n\ny\n";
    QTest::newRow("only line 2, option off")
        << QVector<fileRowx>{titl("", "low")} << false << "\\low\n";
    QTest::newRow("only line 2, option on")
        << QVector<fileRowx>{titl("", "low")} << true << "low\n";
    QTest::newRow("option on leaves a full title")
        << QVector<fileRowx>{titl("up", "low")} << true << "up\\low\n";
    QTest::newRow("tags and unicode kept")
        << QVector<fileRowx>{titl("<i>Café</i>", QString::fromUtf8("мир"))} << false
        << QString::fromUtf8("<i>Café</i>\\мир\n");
    // At the start of the file it would read as a byte-order mark.
    QTest::newRow("a zero-width no-break space first: a byte-order mark before it")
        << QVector<fileRowx>{titl(QString(QChar(0xFEFF)) + "x"), titl(QString(QChar(0xFEFF)))}
        << false << QString(QChar(0xFEFF)) + QChar(0xFEFF) + "x\n" + QChar(0xFEFF) + "\n";
    // Three bytes in UTF-8 for each of these: a long line of them overruns room made for
    // two bytes a character.
    const QString three = QString::fromUtf8("…’漢字かな").repeated(60);
    QTest::newRow("three bytes a character: …, ’ and CJK")
        << QVector<fileRowx>{titl("a"), titl(three, three), titl(three + "b")} << false
        << "a\n" + three + "\\" + three + "\n" + three + "b\n";
    QTest::newRow("characters beyond 16 bits, and a surrogate alone")
        << QVector<fileRowx>{titl(QString::fromUtf8("a \U0001F600 b"), QString(QChar(0xD83D)))}
        << false << QString::fromUtf8("a \U0001F600 b\\") + QChar(0xFFFD) + "\n";
}

void tstFileWrit::plainText() {
    QFETCH(QVector<fileRowx>, titles);
    QFETCH(bool, secoText);
    QFETCH(QString, text);
    QCOMPARE(fFileWritText(titlOf(titles), secoText), text.toUtf8());
}

void tstFileWrit::srtxText_data() {
    QTest::addColumn<QVector<fileRowx>>("titles");
    QTest::addColumn<bool>("secoText");
    QTest::addColumn<QString>("text");
    const QString in = "00:00:01,000", out = "00:00:02,500";
    QTest::newRow("numbered, blank line after each")
        << QVector<fileRowx>{titl("a", "b", "", "", in, out), titl("c", "", "", "", in, out)}
        << false
        << "1\n00:00:01,000 --> 00:00:02,500\na\nb\n\n"
           "2\n00:00:01,000 --> 00:00:02,500\nc\n\n";
    QTest::newRow("empty line 2 closes up")
        << QVector<fileRowx>{titl("one", "", "three", "", in, out)} << false
        << "1\n00:00:01,000 --> 00:00:02,500\none\nthree\n\n";
    QTest::newRow("no text") << QVector<fileRowx>{titl("", "", "", "", in, out)} << false
                             << "1\n00:00:01,000 --> 00:00:02,500\n\n";
    QTest::newRow("four lines") << QVector<fileRowx>{titl("1", "2", "3", "4", in, out)} << false
                                << "1\n00:00:01,000 --> 00:00:02,500\n1\n2\n3\n4\n\n";
    QTest::newRow("only line 2, option on") << QVector<fileRowx>{titl("", "low", "", "", in, out)}
                                            << true << "1\n00:00:01,000 --> 00:00:02,500\nlow\n\n";
    const QString three = QString::fromUtf8("…’漢字かな").repeated(60);
    QTest::newRow("three bytes a character: …, ’ and CJK")
        << QVector<fileRowx>{titl(three, three, "", "", in, out), titl(three, "", "", "", in, out)}
        << false
        << "1\n00:00:01,000 --> 00:00:02,500\n" + three + "\n" + three +
               "\n\n2\n00:00:01,000 --> 00:00:02,500\n" + three + "\n\n";
    // A timecode line read without its separator is held whole in the time in.
    QTest::newRow("timecode line that could not be split")
        << QVector<fileRowx>{titl("a", "", "", "", "00:00:01,000 -=> 00:00:02,500", "")} << false
        << "1\n00:00:01,000 -=> 00:00:02,500\na\n\n";
}

void tstFileWrit::srtxText() {
    QFETCH(QVector<fileRowx>, titles);
    QFETCH(bool, secoText);
    QFETCH(QString, text);
    QCOMPARE(fFileWritSrtxText(titlOf(titles), secoText), text.toUtf8());
}

void tstFileWrit::plainThroughGrid() {
    const QString path = work("plain.txt");
    writeFile(path, "First\\line two\nSecond\n\nLast\\b\\c\n");
    winMain win;
    win.show();
    readFile(win, path);
    QCOMPARE(win.iGridLast, 5);

    // An edit in the grid, then the save.
    win.fGridItemSetx("Edited", 2, 3);
    win.fGridItemSetx("", 4, 4);
    win.bGridModi = true;
    const QString copy = work("copy.txt");
    win.fFileWrit(copy);

    QCOMPARE(fileBytes(copy), QByteArray("First\\line two\nEdited\n\nLast\\\\c\n"));
    QVERIFY(!win.bGridModi);
    QCOMPARE(win.sFilePath, path);
    QCOMPARE(fileBytes(path), QByteArray("First\\line two\nSecond\n\nLast\\b\\c\n"));

    // Saved over the loaded file itself, it is replaced whole.
    win.bGridModi = true;
    win.fFileWrit(path);
    QCOMPARE(fileBytes(path), QByteArray("First\\line two\nEdited\n\nLast\\\\c\n"));
    QVERIFY(!win.bGridModi);

    // Fewer display lines in use do not cut the saved titles.
    win.iRowsNumbCurr = 1;
    win.bGridModi = true;
    win.fFileWrit(copy);
    QCOMPARE(fileBytes(copy), QByteArray("First\\line two\nEdited\n\nLast\\\\c\n"));
}

void tstFileWrit::latin1SavedAsUtf8() {
    winMain win;
    win.show();
    readFile(win, QString(PELUN_FIXTURES_DIR) + "/read_latin1.txt");
    QVERIFY(win.bFileAnsi);
    const QString copy = work("latin1.txt");
    win.fFileWrit(copy);
    QCOMPARE(fileBytes(copy), QByteArray("Caf\xC3\xA9 cr\xC3\xA8me\\na\xC3\xAFve\n"));
}

void tstFileWrit::srtxRenumbered() {
    const QString path = work("numbers.srt");
    writeFile(path, "5\n00:00:01,000 --> 00:00:02,000\nfive\n\n"
                    "6\n00:00:03,000 --> 00:00:04,000\nsix\nsix b\n\n"
                    "9\n00:00:05,000 --> 00:00:06,000\nnine\n\n");
    winMain win;
    win.show();
    readFile(win, path);
    QCOMPARE(win.iGridLast, 4);
    win.fGridItemSetx("00:00:04,500", 2, 2);
    win.bGridModi = true;

    const QString copy = work("numbers saved.srt");
    win.fFileWritSrtx(copy);
    QCOMPARE(fileBytes(copy), QByteArray("1\n00:00:01,000 --> 00:00:02,000\nfive\n\n"
                                         "2\n00:00:03,000 --> 00:00:04,500\nsix\nsix b\n\n"
                                         "3\n00:00:05,000 --> 00:00:06,000\nnine\n\n"));
    QVERIFY(!win.bGridModi);
}

void tstFileWrit::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason"); // the system's reason told, or empty for any
    QTest::newRow("missing folder") << "folder"
                                    << "";
    QTest::newRow("path is a folder") << "dir"
                                      << "";
    QTest::newRow("disk full while writing") << "full"
                                             << "";
    // 255 bytes a name on most file systems; the file written over is replaced by a copy
    // named after it with a few characters more.
    QTest::newRow("name too long") << "long" << qt_error_string(ENAMETOOLONG);
    QTest::newRow("over a file whose name leaves no room for its copy")
        << "long over" << qt_error_string(ENAMETOOLONG);
}

void tstFileWrit::failedWriteKeepsOldFile() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    winMain win;
    win.show();
    readFile(win, QString(PELUN_FIXTURES_DIR) + "/read_parts.txt");
    win.fGridItemSetx("Edited", 1, 3);
    win.bGridModi = true;

    // old.txt is the file written over, or the file beside the path that cannot be written.
    QString path = work("old.txt");
    const QByteArray old = "the good old file\n";
    writeFile(path, old);
    if (how == "folder") {
        path = work("no such folder/old.txt");
    } else if (how == "dir") {
        path = work("a folder");
        QVERIFY(QDir().mkpath(path));
    } else if (how == "long") {
        path = work(QString(300, 'n') + ".txt");
    } else if (how == "long over") {
        path = work(QString(251, 'n') + ".txt");
        writeFile(path, old);
    }

    if (how == "full") {
        // A file-size limit below the text makes the write fail midway, as a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit keep{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &keep), 0);
        rlimit tiny = keep;
        tiny.rlim_cur = 8;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        win.fFileWrit(path);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &keep), 0);
    } else {
        win.fFileWrit(path);
    }

    QVERIFY(win.bGridModi);
    QVERIFY(!win.sFileWritErro.isEmpty()); // the system's reason, for the message
    if (!reason.isEmpty()) QCOMPARE(win.sFileWritErro, reason);
    QCOMPARE(fileBytes(work("old.txt")), old);
    if (how == "long over") {
        QCOMPARE(fileBytes(path), old);
        QVERIFY(QFile::remove(path));
    }
    if (how == "long") QVERIFY(!QFileInfo::exists(path));
    if (how == "dir")
        QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    if (how == "folder") QVERIFY(!QFileInfo::exists(path));
    // No temporary file is left behind.
    const QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
    for (const QString& name : left)
        QVERIFY2(name == "old.txt" || name.endsWith(".srt") || name.endsWith(".txt"),
                 qPrintable(name));
}

// Timecode lines that would stop the next reading of the saved file.
void tstFileWrit::hourFaults_data() {
    QTest::addColumn<QVector<fileRowx>>("titles");
    QTest::addColumn<int>("fault");
    const QString in = "00:00:01,000", out = "00:00:02,500";
    const QString whole = "00:00:01,000 -=> 00:00:02,500";
    QTest::newRow("complete") << QVector<fileRowx>{titl("a", "", "", "", in, out)} << -1;
    QTest::newRow("held whole") << QVector<fileRowx>{titl("a", "", "", "", whole, "")} << -1;
    QTest::newRow("time in only") << QVector<fileRowx>{titl("a", "", "", "", in, out),
                                                       titl("b", "", "", "", in, "")}
                                  << 1;
    QTest::newRow("whole line and a time out")
        << QVector<fileRowx>{titl("a", "", "", "", whole, out)} << 0;
    QTest::newRow("no times, last title")
        << QVector<fileRowx>{titl("a", "", "", "", in, out), titl("")} << 1;
    QTest::newRow("no times, not last")
        << QVector<fileRowx>{titl(""), titl("a", "", "", "", in, out)} << 0;
}

void tstFileWrit::hourFaults() {
    QFETCH(QVector<fileRowx>, titles);
    QFETCH(int, fault);
    QCOMPARE(fFileWritHourFaul(titlOf(titles)), fault);
}

// A save onto the file read in part is refused however its path is written: relative,
// through "..", or through a link.
void tstFileWrit::pathSame_data() {
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<bool>("same");
    const QString film = work("same/film.srt");
    QDir().mkpath(work("same/sub"));
    writeFile(film, "1\n");
    writeFile(work("same/other.srt"), "1\n");
    QFile::remove(work("same/link.srt"));
    QVERIFY(QFile::link(film, work("same/link.srt")));
    QTest::newRow("itself") << film << film << true;
    QTest::newRow("relative") << film << "same/film.srt" << true;
    QTest::newRow("through ..") << film << work("same/sub/../film.srt") << true;
    QTest::newRow("through a link") << work("same/link.srt") << film << true;
    QTest::newRow("another file") << film << work("same/other.srt") << false;
    QTest::newRow("gone, written otherwise")
        << work("same/gone.srt") << work("same/sub/../gone.srt") << true;
    QTest::newRow("one gone") << film << work("same/gone.srt") << false;
    QTest::newRow("none") << QString() << film << false;
}

void tstFileWrit::pathSame() {
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(bool, same);
    QCOMPARE(fFilePathSame(one, two), same);
    QCOMPARE(fFilePathSame(two, one), same);
}

// Every title file of the fixtures, read, edited and saved over itself through the save
// button, reads back with every title it held and the edit; or, when the grid lacks lines
// of the file (a reading that stopped, parts dropped), that save is refused with the
// number of those lines and the file stays as it was, while a save under another name
// still works.
void tstFileWrit::roundTrip_data() {
    QTest::addColumn<QString>("name");
    const QStringList kinds{"*.txt", "*.srt"}; // the title files, not the settings files
    for (const QString& name : QDir(PELUN_FIXTURES_DIR).entryList(kinds, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << name;
}

void tstFileWrit::roundTrip() {
    QFETCH(QString, name);
    const auto titles = [](const winMain& win) {
        QStringList rows;
        for (const fileRowx& row : fFileRowsRead(*win.griTitl, 1, win.iGridLast - 1))
            rows << QStringList{row.timeInxx, row.timeOutx, row.line[0],
                                row.line[1],  row.line[2],  row.line[3]}
                        .join('|');
        return rows;
    };
    const QString suffix = QFileInfo(name).suffix();
    const QString path = work("read." + suffix);
    QFile::remove(path);
    writeFile(path, fileBytes(QString(PELUN_FIXTURES_DIR) + "/" + name));
    winMain win;
    win.show();
    readFile(win, path);
    QStringList expect = titles(win);
    if (expect.isEmpty()) QSKIP("no title to edit");

    // Line 1 of the first title edited through Ctrl+E.
    win.griTitl->setCurrentCell(1, 3);
    bool edited = false;
    pelunTest::whenModal([&edited](QWidget* dial) {
        auto* edit = dial->findChild<QLineEdit*>();
        if (!edit) {
            dial->close(); // not the edit dialog: the test fails below instead of hanging
            return;
        }
        edit->selectAll();
        QTest::keyClicks(edit, "Edited");
        QTest::keyClick(edit, Qt::Key_Return);
        edited = true;
    });
    QTest::keyClick(win.griTitl, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(edited);
    QVERIFY(win.bGridModi);
    QStringList first = expect.first().split('|');
    first[2] = "Edited";
    expect.first() = first.join('|');

    const QByteArray before = fileBytes(path);
    const int left = win.iFileLeft;
    savePath.clear(); // the proposed path: the file that was read
    win.pGridSavePath = &saveTo;
    QStringList boxes =
        answerBoxes([&win]() { QTest::mouseClick(win.butGridSave, Qt::LeftButton); });
    if (left > 0) {
        QCOMPARE(boxes.size(), 1);
        const QString told = win.fL("msgGridSaveLeft").arg(left).section('|', 0, 0);
        QVERIFY2(boxes.first().contains(told), qPrintable(boxes.first()));
        QCOMPARE(fileBytes(path), before);
        QVERIFY(win.bGridModi);

        savePath = work("other." + suffix);
        boxes = answerBoxes([&win]() { QTest::mouseClick(win.butGridSave, Qt::LeftButton); });
        QCOMPARE(boxes, QStringList());
        QVERIFY(!win.bGridModi);
        QCOMPARE(fileBytes(path), before);
        readFile(win, savePath);
    } else {
        QCOMPARE(boxes, QStringList());
        QVERIFY(!win.bGridModi);
        readFile(win, path);
    }
    QCOMPARE(titles(win), expect);
    // The copy reads whole: a title it holds never stops the reading of it.
    QCOMPARE(win.iFileLeft, 0);
}

// A save over a file of these titles (the file read, or a copy saved) that another program
// has changed since it was read or saved asks first, naming it, on every road that saves:
// the save button and the save questions of the quit and of the open. No writes nothing,
// keeps the edits and stops the quit or the open; Yes writes over it. A file unchanged,
// written again with the same bytes, or gone is saved without a question.
void tstFileWrit::saveOverAChangedFile_data() {
    QTest::addColumn<QString>("road");   // "save", "quit" or "open"
    QTest::addColumn<QString>("saved");  // where a save went before the change, if anywhere
    QTest::addColumn<QString>("change"); // another program: "write", "same" bytes, "gone"
    QTest::addColumn<bool>("yes");       // the answer to the question
    QTest::addColumn<bool>("asked");
    // How the save dialog names the file read, at the last save: "" as it was read, "link"
    // through a linked folder, "./" or ".." through the folder itself or a subfolder.
    QTest::addColumn<QString>("through");
    QTest::newRow("unchanged") << "save"
                               << ""
                               << "" << true << false << "";
    QTest::newRow("changed, Yes") << "save"
                                  << ""
                                  << "write" << true << true << "";
    QTest::newRow("changed, No") << "save"
                                 << ""
                                 << "write" << false << true << "";
    QTest::newRow("same bytes written again") << "save"
                                              << ""
                                              << "same" << true << false << "";
    QTest::newRow("gone") << "save"
                          << ""
                          << "gone" << true << false << "";
    QTest::newRow("saved over it, unchanged since") << "save"
                                                    << "film.txt"
                                                    << "" << true << false << "";
    QTest::newRow("changed after a save over it") << "save"
                                                  << "film.txt"
                                                  << "write" << false << true << "";
    QTest::newRow("saved copy changed") << "save"
                                        << "copy.txt"
                                        << "write" << false << true << "";
    QTest::newRow("quit, changed, No") << "quit"
                                       << ""
                                       << "write" << false << true << "";
    QTest::newRow("quit, changed, Yes") << "quit"
                                        << ""
                                        << "write" << true << true << "";
    QTest::newRow("changed, saved through a linked folder") << "save"
                                                            << ""
                                                            << "write" << false << true << "link";
    QTest::newRow("changed, saved through ./") << "save"
                                               << ""
                                               << "write" << false << true << "./";
    QTest::newRow("changed, saved through ..") << "save"
                                               << ""
                                               << "write" << false << true << "..";
    QTest::newRow("open, changed, No") << "open"
                                       << ""
                                       << "write" << false << true << "";
}

void tstFileWrit::saveOverAChangedFile() {
    QFETCH(QString, road);
    QFETCH(QString, saved);
    QFETCH(QString, change);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(QString, through);
    const QString film = work("film.txt");
    writeFile(film, "One\nTwo\n");
    QFile::remove(work("copy.txt"));
    winMain win;
    win.show();
    readFile(win, film);
    win.pGridSavePath = &saveTo;
    pelunTest::editCell(win, 1, 3, "Uno");
    QByteArray mine = "Uno\nTwo\n";
    savePath = saved.isEmpty() ? QString() : work(saved);
    const QString target = saved.isEmpty() ? film : savePath;
    if (!saved.isEmpty()) {
        const QStringList boxes =
            answerBoxes([&win]() { QTest::mouseClick(win.butGridSave, Qt::LeftButton); });
        QCOMPARE(boxes, QStringList());
        QCOMPARE(fileBytes(target), mine);
        pelunTest::editCell(win, 2, 3, "Dos");
        mine = "Uno\nDos\n";
    }
    if (change == "write") writeFile(target, "One\nTwo\nThree, by another program\n");
    if (change == "same") writeFile(target, fileBytes(target));
    if (change == "gone") QVERIFY(QFile::remove(target));
    const QByteArray held = fileBytes(target);
    if (through == "link") {
        QFile::remove(work("linked"));
        QVERIFY(QFile::link(QDir::currentPath(), work("linked")));
        savePath = work("linked/film.txt");
    } else if (through == "./") {
        savePath = work("./film.txt");
    } else if (through == "..") {
        QVERIFY(QDir().mkpath(work("sub")));
        savePath = work("sub/../film.txt");
    }
    const QString named = savePath.isEmpty() ? target : savePath;

    // The question about the changed file is answered `yes`, the save question Yes; the
    // quit dialog is cancelled and anything else closed, so that no test waits on it.
    const QString question = messSkin::fMessLines(win.fL("msgGridSaveChan").arg(named)).join("\n");
    QStringList seen;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&]() {
        QWidget* modal = pelunTest::unanswered();
        if (auto* box = qobject_cast<messSkin*>(modal)) {
            const QString text = box->findChild<QLabel*>("labMessText")->text();
            seen << text;
            (text != question || yes ? box->butY : box->butN)->click();
        } else if (modal && modal == win.diaExit) {
            seen << "quit dialog";
            win.butExitCanc->click();
        } else if (modal) {
            seen << modal->metaObject()->className();
            modal->close();
        }
    });
    guard.start(5);
    if (road == "save")
        QTest::mouseClick(win.butGridSave, Qt::LeftButton);
    else if (road == "quit")
        QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
    else
        QTest::keyClick(win.widBack, Qt::Key_O, Qt::ControlModifier);
    guard.stop();

    const bool written = !asked || yes;
    QCOMPARE(seen.contains(question), asked);
    QCOMPARE(fileBytes(target), written ? mine : held);
    QCOMPARE(win.bGridModi, !written);
    QCOMPARE(seen.contains("quit dialog"), road == "quit" && written);
    QCOMPARE(win.bFileDial, road == "open" && written);
    if (win.bFileDial) win.fFileDial(); // the picker closes again
}

PELUN_TEST_MAIN(tstFileWrit)
#include "tst_fileWrit.moc"
