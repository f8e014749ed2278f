// The log written at quit: its text from problems, flags and edits, and the file it
// leaves (or leaves alone) beside the title file.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"

#include <QPushButton>
#include <QtTest>

namespace {
using pelunTest::fileBytes;
using pelunTest::readFile;
using pelunTest::work;
using pelunTest::writeFile;

fileRowx mark(const QString& mark, const QString& line1 = {}) {
    fileRowx row;
    row.mark = mark;
    row.line[0] = line1;
    return row;
}

// A confirmed edit as the grid's edit leaves it: the cell, its mark and a memo entry.
void edit(winMain& win, int row, int column, const QString& text) {
    const int k = ++win.iMemoNumb;
    win.iMemoRows[k] = row;
    win.iMemoCols[k] = column;
    win.sMemoOldx[k] = win.griTitl->item(row, column)->text();
    win.sMemoNewx[k] = text;
    win.fGridItemSetx(text, row, column);
    win.fGridItemSetx("E", row, 0);
}
} // namespace

class tstFileLogx : public QObject {
    Q_OBJECT

  private slots:
    void text_data();
    void text();
    void path_data();
    void path();
    void nothingToRecordLeavesOldLog();
    void flagAndEditsPlain();
    void editsSubRip();
    void stoppedReading();
    void sharedLogKeepsTheLinesOfEveryTitleFile();
    void unwritableLogIsTold();
};

void tstFileLogx::text_data() {
    QTest::addColumn<QString>("erro");
    QTest::addColumn<QVector<fileRowx>>("rows");
    QTest::addColumn<QVector<fileMemo>>("memo");
    QTest::addColumn<bool>("srtx");
    QTest::addColumn<QString>("text");
    using R = QVector<fileRowx>;
    using M = QVector<fileMemo>;
    const R plain{mark(""), mark(""), mark("")};
    QTest::newRow("nothing") << "" << plain << M{} << false << "";
    QTest::newRow("memo of an unmarked row is not logged")
        << "" << plain << M{{1, 3, "a", "b"}} << false << "";
    QTest::newRow("problems in order")
        << QString::fromUtf8("|12 (file line 47) - Timecode · wrong hours format|3 - Line is too "
                             "wide")
        << plain << M{} << true
        << QString::fromUtf8("[Error] Row 12 (file line 47) - Timecode · wrong hours format\n"
                             "[Error] Row 3 - Line is too wide\n");
    QTest::newRow("flag") << "" << R{mark(""), mark(""), mark("I", "<i>Hello</i>"), mark("")} << M{}
                          << false << "[Flag] Row 2 Col 1 : Text [<i>Hello</i>...]\n";
    QTest::newRow("edits of a plain-text file count from the first text line")
        << "" << R{mark(""), mark("E"), mark("")} << M{{1, 4, "old", "new"}, {1, 3, "x", "y"}}
        << false << "[Edit] Row 1 Col 2 : [old]? [new]\n[Edit] Row 1 Col 1 : [x]? [y]\n";
    QTest::newRow("edits of a SubRip file count grid columns")
        << "" << R{mark(""), mark("E"), mark("")}
        << M{{1, 4, "old", "new"}, {1, 2, "00:00:02,000", "00:00:02,500"}} << true
        << "[Edit] Row 1 Col 4 : [old]? [new]\n"
           "[Edit] Row 1 Col 2 : [00:00:02,000]? [00:00:02,500]\n";
    QTest::newRow("all in order, brackets not escaped")
        << "|2 (file line 5) - Timecode"
        << R{mark(""), mark(""), mark(""), mark("I", "three"), mark(""), mark("E"), mark("")}
        << M{{5, 3, "a]", "b"}, {5, 4, "c", "[d]"}} << true
        << "[Error] Row 2 (file line 5) - Timecode\n"
           "[Flag] Row 3 Col 1 : Text [three...]\n"
           "[Edit] Row 5 Col 3 : [a]]? [b]\n"
           "[Edit] Row 5 Col 4 : [c]? [[d]]\n";
}

void tstFileLogx::text() {
    QFETCH(QString, erro);
    QFETCH(QVector<fileRowx>, rows);
    QFETCH(QVector<fileMemo>, memo);
    QFETCH(bool, srtx);
    QFETCH(QString, text);
    QCOMPARE(fFileLogxText(erro, rows, memo, srtx), text);
}

// The log and the settings file beside a title file replace only a suffix of a dot and
// three characters, and never name the title file itself, whatever the letter case.
void tstFileLogx::path_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("cfg");
    QTest::newRow("txt") << "/films/a.txt"
                         << "/films/a.log"
                         << "/films/a.cfg";
    QTest::newRow("srt in capitals") << "/films/night.SRT"
                                     << "/films/night.log"
                                     << "/films/night.cfg";
    QTest::newRow("no suffix") << "films/movie"
                               << "films/movie.log"
                               << "films/movie.cfg";
    QTest::newRow("suffix of one letter") << "films/a.c"
                                          << "films/a.c.log"
                                          << "films/a.c.cfg";
    QTest::newRow("dot in a folder name") << "/a.b/cd"
                                          << "/a.b/cd.log"
                                          << "/a.b/cd.cfg";
    QTest::newRow("two dots") << "/f/a.b.c"
                              << "/f/a.b.c.log"
                              << "/f/a.b.c.cfg";
    QTest::newRow("title is a log") << "/f/film.log"
                                    << "/f/film.log.log"
                                    << "/f/film.cfg";
    QTest::newRow("title is a log in capitals") << "/f/film.LOG"
                                                << "/f/film.LOG.log"
                                                << "/f/film.cfg";
    QTest::newRow("title is a settings file") << "/f/show.Cfg"
                                              << "/f/show.log"
                                              << "/f/show.Cfg.cfg";
}

void tstFileLogx::path() {
    QFETCH(QString, title);
    QFETCH(QString, log);
    QFETCH(QString, cfg);
    QCOMPARE(fFileLogxPath(title), log);
    QCOMPARE(fFilePathBesi(title, ".cfg"), cfg);
    // The settings reader and writer address the same file.
    winMain win;
    win.sFilePath = title;
    win.iConfSour = 2;
    QCOMPARE(win.fConfPath(), cfg);
}

void tstFileLogx::nothingToRecordLeavesOldLog() {
    // Before any file is read there is no place and nothing to record: the logs in the
    // working folder, those of earlier tests included, stay as they are.
    {
        const auto logs = []() {
            QStringList seen;
            for (const QString& name : QDir(QDir::currentPath()).entryList({"*.log"}, QDir::Files))
                seen << name + ":" + QString::fromUtf8(fileBytes(work(name)));
            return seen;
        };
        const QStringList before = logs();
        winMain win;
        win.fFileLogx();
        QCOMPARE(logs(), before);
    }
    const QString path = work("quiet.txt");
    writeFile(path, "one\ntwo\n");
    writeFile(work("quiet.log"), "earlier run\n");
    winMain win;
    win.show();
    readFile(win, path);
    win.fFileLogx();
    QCOMPARE(fileBytes(work("quiet.log")), QByteArray("earlier run\n"));
}

void tstFileLogx::flagAndEditsPlain() {
    const QString path = work("plain.txt");
    writeFile(path, "a\nb\\second\nc\nd\n");
    writeFile(work("plain.log"), "earlier run\nwith two lines\n");
    winMain win;
    win.show();
    readFile(win, path);

    // One flag alone replaces the old log with a one-line file.
    win.fGridItemSetx("I", 1, 0);
    win.fFileLogx();
    QCOMPARE(fileBytes(work("plain.log")), QByteArray("[Flag] Row 1 Col 1 : Text [a...]\n"));

    // A flagged title that is then edited gives edit lines only; UTF-8 as written.
    win.fGridItemSetx("I", 2, 0);
    edit(win, 2, 4, QString::fromUtf8("zweite Zeile ü"));
    edit(win, 2, 4, "third try");
    edit(win, 4, 3, "D");
    win.fFileLogx();
    QCOMPARE(fileBytes(work("plain.log")),
             QByteArray("[Flag] Row 1 Col 1 : Text [a...]\n"
                        "[Edit] Row 2 Col 2 : [second]? [zweite Zeile \xC3\xBC]\n"
                        "[Edit] Row 2 Col 2 : [zweite Zeile \xC3\xBC]? [third try]\n"
                        "[Edit] Row 4 Col 1 : [d]? [D]\n"));

    // An edit undone has left the memo.
    win.iMemoNumb = 2;
    win.fFileLogx();
    QVERIFY(!fileBytes(work("plain.log")).contains("Row 4"));
}

void tstFileLogx::editsSubRip() {
    const QString path = work("timed.srt");
    writeFile(path, "1\n00:00:01,000 --> 00:00:02,000\none\n\n"
                    "2\n00:00:03,000 --> 00:00:04,000\ntwo\nline b\n\n");
    winMain win;
    win.show();
    readFile(win, path);
    QCOMPARE(win.sFileErro, QString());
    edit(win, 2, 4, "line B");
    edit(win, 2, 2, "00:00:04,500");
    win.fFileLogx();
    // The log takes the title file's name, whatever its kind.
    QCOMPARE(fileBytes(work("timed.log")),
             QByteArray("[Edit] Row 2 Col 4 : [line b]? [line B]\n"
                        "[Edit] Row 2 Col 2 : [00:00:04,000]? [00:00:04,500]\n"));
}

void tstFileLogx::stoppedReading() {
    const QString path = work("broken.srt");
    writeFile(path, "1\n00:00:01,000 --> 00:00:02,000\none\n\n"
                    "2\nnot a timecode\ntwo\n\n");
    winMain win;
    win.show();
    readFile(win, path);
    QVERIFY(!win.sFileErro.isEmpty());
    win.fFileLogx();
    const QStringList lines = QString::fromUtf8(fileBytes(work("broken.log"))).split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith("[Error] Row 2 (file line 6) - "), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString("[Error] Row 2 (file line 6) - STOPPED BEFORE END OF FILE"));
    QCOMPARE(lines[2], QString());
}

// film.srt and film.txt share film.log: every write of it holds what this run recorded for
// both, each file's lines together, error lines first; a file read again adds only what
// is new.
void tstFileLogx::sharedLogKeepsTheLinesOfEveryTitleFile() {
    const QString srt = work("film.srt"), txt = work("film.txt");
    // Title 2 ends before it starts: a problem that does not stop the reading.
    writeFile(srt, "1\n00:00:01,000 --> 00:00:02,000\nsrt one\n\n"
                   "2\n00:00:04,000 --> 00:00:03,000\nsrt two\n\n");
    writeFile(txt, "txt one\ntxt two\ntxt three\n");
    winMain win;
    win.pMenuTimr->stop();
    win.show();
    auto open = [&win](const QString& path) {
        pelunTest::openFile(win, path);
        QCOMPARE(win.sFilePath, path);
    };
    auto flag = [&win](int row) {
        win.griTitl->setCurrentCell(row, 3);
        QTest::keyClick(win.griTitl, Qt::Key_Exclam);
    };
    open(srt);
    QVERIFY(!win.sFileErro.isEmpty());
    const QByteArray srtErro = fFileLogxText(win.sFileErro, {}, {}, true).toUtf8();
    const QByteArray srtTwo = "[Flag] Row 2 Col 1 : Text [srt two...]\n";
    const QByteArray srtOne = "[Flag] Row 1 Col 1 : Text [srt one...]\n";
    const QByteArray txtThree = "[Flag] Row 3 Col 1 : Text [txt three...]\n";
    flag(2);
    open(txt);
    QCOMPARE(fileBytes(work("film.log")), srtErro + srtTwo);
    flag(3);
    open(srt);
    QCOMPARE(fileBytes(work("film.log")), srtErro + srtTwo + txtThree);
    flag(1);
    win.fFileLogx(); // as the quit confirmation does
    QCOMPARE(fileBytes(work("film.log")), srtErro + srtTwo + srtOne + txtThree);
    // Nothing new in film.txt: its log still holds what film.srt recorded.
    open(txt);
    win.fFileLogx();
    QCOMPARE(fileBytes(work("film.log")), srtErro + srtTwo + srtOne + txtThree);
    // Another title file with a log of its own leaves film.log alone.
    const QString other = work("other.txt");
    writeFile(other, "other one\n");
    open(other);
    flag(1);
    win.fFileLogx();
    QCOMPARE(fileBytes(work("other.log")),
             QByteArray("[Flag] Row 1 Col 1 : Text [other one...]\n"));
    QCOMPARE(fileBytes(work("film.log")), srtErro + srtTwo + srtOne + txtThree);
}

void tstFileLogx::unwritableLogIsTold() {
    // The log's place is taken by a folder: nothing is written. When the grid is replaced
    // the operator is told which file could not be written and why; the quit, which asks
    // its own question, gets the failure and the reason.
    const QString path = work("blocked.txt");
    writeFile(path, "a\n");
    QVERIFY(QDir().mkpath(work("blocked.log")));
    winMain win;
    win.show();
    readFile(win, path);
    win.fGridItemSetx("I", 1, 0);
    win.sFileWritErro.clear();
    bool written = true;
    QCOMPARE(pelunTest::boxesShown([&win, &written]() { written = win.fFileLogx(); }),
             QStringList());
    QVERIFY(!written);
    QVERIFY(!win.sFileWritErro.isEmpty());
    const QStringList told =
        pelunTest::boxesShown([&win, &written]() { written = win.fFileLogx(true); });
    QVERIFY(!written);
    QCOMPARE(told.size(), 1);
    const QStringList lines = told.first().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], win.fL("msgFlogWriteFail"));
    QCOMPARE(lines[1], work("blocked.log"));
    QVERIFY2(!lines[2].isEmpty(), qPrintable(told.first()));
    // Neither the title file beside it nor the folder itself took the log.
    QCOMPARE(fileBytes(path), QByteArray("a\n"));
    QVERIFY(
        QDir(work("blocked.log")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // A title file named like its own log is never overwritten by it, nor one whose
    // suffix differs in letter case only (one file on FAT or exFAT); its log goes beside.
    for (const char* name : {"self.log", "case.LOG"}) {
        const QString self = work(name);
        writeFile(self, "a\n");
        readFile(win, self);
        win.fGridItemSetx("I", 1, 0);
        QCOMPARE(pelunTest::boxesShown([&win]() { win.fFileLogx(); }), QStringList());
        QCOMPARE(fileBytes(self), QByteArray("a\n"));
        QCOMPARE(fileBytes(self + ".log"), QByteArray("[Flag] Row 1 Col 1 : Text [a...]\n"));
    }
}

PELUN_TEST_MAIN(tstFileLogx)
#include "tst_fileLogx.moc"
