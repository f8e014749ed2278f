// Reading plain-text title files: bytes to text, lines, parts, and the grid they fill.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileRead.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_messSkin.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
QString fixture(const QString& name) {
    return QString(PELUN_FIXTURES_DIR) + "/" + name;
}

// The four line cells of every title row.
QList<QStringList> titles(const winMain& win) {
    QList<QStringList> rows;
    for (int r = 1; r < win.griTitl->rowCount() - 1; ++r) {
        QStringList cells;
        for (int c = 3; c <= 6; ++c)
            cells << win.griTitl->item(r, c)->text();
        rows << cells;
    }
    return rows;
}

// Answers the next message box with its yes button and hands back its text.
void answerMess(QString* text) {
    pelunTest::whenModal([text](QWidget* w) {
        auto* mess = qobject_cast<messSkin*>(w);
        if (!mess) return;
        *text = mess->findChild<QLabel*>("labMessText")->text();
        mess->butY->click();
    });
}
} // namespace

class tstFileRead : public QObject {
    Q_OBJECT

  private slots:
    void decode_data();
    void decode();
    void lines_data();
    void lines();
    void parts();
    void grid_data();
    void grid();
    void secondFileReplacesFirst();
    void unreadableChangesNothing();
    void carriedTagsEndWithTheFile_data();
    void carriedTagsEndWithTheFile();
    void progressBar();
    void progressBarAtTheStop();
    void focusStaysOffTheBackground();
};

void tstFileRead::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ansi");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << true << QString();
    QTest::newRow("ascii") << QByteArray("Hello") << true << "Hello";
    QTest::newRow("utf8") << QByteArray("Caf\xC3\xA9") << false << QString::fromUtf8("Café");
    QTest::newRow("utf8 mark") << QByteArray("\xEF\xBB\xBFx") << false << "x";
    QTest::newRow("utf8 mark, bad bytes after")
        << QByteArray("\xEF\xBB\xBF\xE9\x92") << false << QString::fromUtf8("é’");
    QTest::newRow("utf8 with a stray windows-1252 byte")
        << QByteArray("Caf\xC3\xA9 cr\xC3\xA8me\nit\x92s \xC3\xA0 moi") << false
        << QString::fromUtf8("Café crème\nit’s à moi");
    QTest::newRow("stray byte, zero-width no-break spaces kept")
        << QByteArray("\xEF\xBB\xBF\xC3\xA9\x92\xEF\xBB\xBF"
                      "b\xEF\xBB\xBF"
                      "c")
        << false << QString::fromUtf8("é’\uFEFFb\uFEFFc");
    QTest::newRow("as many stray bytes as utf8 sequences")
        << QByteArray("\xC3\xA9\xE9") << false << QString::fromUtf8("éé");
    QTest::newRow("windows-1252 with letters that happen to be utf8")
        << QByteArray("ARR\xCAT\xC9\x85 caf\xE9") << true << QString::fromUtf8("ARRÊTÉ… café");
    QTest::newRow("lone euro") << QByteArray("\xE2\x82\xAC") << false << QString(QChar(0x20AC));
    QTest::newRow("cyrillic") << QString::fromUtf8("Привет").toUtf8() << false
                              << QString::fromUtf8("Привет");
    QTest::newRow("greek") << QString::fromUtf8("Καλημέρα").toUtf8() << false
                           << QString::fromUtf8("Καλημέρα");
    QTest::newRow("polish") << QString::fromUtf8("Zażółć gęślą").toUtf8() << false
                            << QString::fromUtf8("Zażółć gęślą");
    QTest::newRow("latin1") << QByteArray("Caf\xE9") << true << QString::fromUtf8("Café");
    QTest::newRow("windows quotes")
        << QByteArray("\x93q\x94 \x91s\x92 \x96 \x97 \x85 \x9c \x80 \x8a\x9f") << true
        << QString::fromUtf8("“q” ‘s’ – — … œ € ŠŸ");
    QTest::newRow("unassigned 1252 bytes stay")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << true
        << QString::fromUtf8("\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("broken utf8") << QByteArray("\xC3(") << true << QString::fromUtf8("Ã(");
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << true << QString::fromUtf8("À¯");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << true
                               << QString::fromUtf8("í\u00a0\u20ac");
    QTest::newRow("cut short") << QByteArray("ab\xE2\x82") << true << QString::fromUtf8("abâ‚");
    QTest::newRow("beyond the plane")
        << QByteArray("a\xF0\x9F\x98\x80") << false << QString::fromUtf8("a\U0001F600");
    QTest::newRow("replacement character itself") << QByteArray("a\xEF\xBF\xBD"
                                                                "b")
                                                  << false << QString::fromUtf8("a\uFFFDb");
    QTest::newRow("utf16 mark") << QByteArray("\xFF\xFEh\0i\0", 6) << true << "hi";
    QTest::newRow("utf16 big-endian mark") << QByteArray("\xFE\xFF\0h\0i", 6) << true << "hi";
}

void tstFileRead::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ansi);
    QFETCH(QString, text);
    QCOMPARE(fFileAnsiDete(bytes), ansi);
    QCOMPARE(fFileDecode(bytes, ansi), text);
    bool found = !ansi;
    QCOMPARE(fFileDecodeDete(bytes, found), text);
    QCOMPARE(found, ansi);
}

void tstFileRead::lines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("no end") << "a" << QStringList{"a"};
    QTest::newRow("ended") << "a\n" << QStringList{"a"};
    QTest::newRow("one empty line") << "\n" << QStringList{""};
    QTest::newRow("blank between") << "a\n\nb" << QStringList{"a", "", "b"};
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lone cr") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("cr then end") << "a\r" << QStringList{"a"};
    QTest::newRow("mixed ends") << "a\r\n\rb\n\rc\nd" << QStringList{"a", "", "b", "c", "d"};
    QTest::newRow("lf cr") << "a\n\rb\n\r" << QStringList{"a", "b"};
    QTest::newRow("lf cr, empty line") << "a\n\r\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("cr cr lf") << "a\r\r\nb\r\r\n" << QStringList{"a", "b"};
    QTest::newRow("cr cr lf, empty line") << "a\r\r\n\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("run of crs before lf") << "a\r\r\r\r\nb" << QStringList{"a", "b"};
    QTest::newRow("lone crs") << "a\r\r\rb" << QStringList{"a", "", "", "b"};
    QTest::newRow("lone crs at the end") << "a\r\r" << QStringList{"a", ""};
}

void tstFileRead::lines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QList<qsizetype> start;
    QCOMPARE(fFileLines(text, &start), lines);
    // Each line starts where the text says it does.
    QCOMPARE(start.size(), lines.size());
    for (int k = 0; k < lines.size(); ++k)
        QCOMPARE(text.mid(start.at(k), lines.at(k).size()), lines.at(k));
}

void tstFileRead::parts() {
    QCOMPARE(fFileLineParts("a\\b\\c\\d\\e"), (QStringList{"a", "b", "c", "d", "e"}));
    QCOMPARE(fFileLineParts("\\"), (QStringList{"", ""}));
    QCOMPARE(fFileLineParts(""), QStringList{""});
}

void tstFileRead::grid_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("ansi");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("left"); // lines the grid does not hold whole
    using L = QList<QStringList>;
    QTest::newRow("fifth part dropped, and told")
        << "read_parts.txt"
        << L{{"one", "two", "three", "four"}, {"solo", "", "", ""}, {"", "", "", ""}} << 4 << true
        << "|1 - More than 4 parts, the rest is not read" << 1;
    QTest::newRow("lf") << "read_lf.txt" << L{{"First", "line two", "", ""}, {"Second", "", "", ""}}
                        << 2 << true << "" << 0;
    QTest::newRow("crlf") << "read_crlf.txt"
                          << L{{"First", "line two", "", ""}, {"Second", "", "", ""}} << 2 << true
                          << "" << 0;
    QTest::newRow("cr") << "read_cr.txt" << L{{"First", "line two", "", ""}, {"Second", "", "", ""}}
                        << 2 << true << "" << 0;
    QTest::newRow("lf cr") << "read_lfcr.txt"
                           << L{{"First", "line two", "", ""},
                                {"", "", "", ""},
                                {"Third", "", "", ""}}
                           << 2 << true << "" << 0;
    QTest::newRow("empty file") << "read_empty.txt" << L{} << 1 << true << "" << 0;
    QTest::newRow("blank lines are titles")
        << "read_blank.txt"
        << L{{"A", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"B", "", "", ""}} << 1 << true
        << "" << 0;
    QTest::newRow("utf8") << "read_utf8.txt"
                          << L{{QString::fromUtf8("Café crème"), QString::fromUtf8("naïve"), "",
                                ""}}
                          << 2 << false << "" << 0;
    QTest::newRow("utf8 with mark")
        << "read_utf8bom.txt" << L{{QString::fromUtf8("Café"), "", "", ""}} << 1 << false << ""
        << 0;
    QTest::newRow("utf8 with stray windows-1252 bytes, lines named")
        << "read_mixed.txt"
        << L{{QString::fromUtf8("Café crème brûlée"), ""},
             {QString::fromUtf8("It’s “mine”"), QString::fromUtf8("à moi")},
             {QString::fromUtf8("Ça va")}}
        << 2 << false
        << "|2 - Bytes not UTF-8, read as Windows-1252|3 - Bytes not UTF-8, read as Windows-1252"
        << 0;
    QTest::newRow("latin1") << "read_latin1.txt"
                            << L{{QString::fromUtf8("Café crème"), QString::fromUtf8("naïve"), "",
                                  ""}}
                            << 2 << true << "" << 0;
    QTest::newRow("windows-1252") << "read_cp1252.txt"
                                  << L{{QString::fromUtf8("“Quoted” – it’s…"),
                                        QString::fromUtf8("œuvre € 5"), "", ""}}
                                  << 2 << true << "" << 0;
    QTest::newRow("cyrillic") << "read_cyrillic.txt"
                              << L{{QString::fromUtf8("Привет"), QString::fromUtf8("мир"), "", ""}}
                              << 2 << false << "" << 0;
    QTest::newRow("lone euro") << "read_euro.txt" << L{{QString::fromUtf8("5 €"), "", "", ""}} << 1
                               << false << "" << 0;
}

void tstFileRead::grid() {
    QFETCH(QString, file);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, cols);
    QFETCH(bool, ansi);
    QFETCH(QString, problems);
    QFETCH(int, left);
    winMain win;
    win.show();
    win.sFilePath = fixture(file);
    const QStringList boxes = pelunTest::answerBoxes([&win]() { win.fFileRead(); });

    for (QStringList& row : rows)
        while (row.size() < 4)
            row << QString();
    QCOMPARE(titles(win), rows);
    QCOMPARE(win.griTitl->rowCount(), int(rows.size()) + 2);
    QCOMPARE(win.iGridLast, int(rows.size()) + 1);
    QCOMPARE(win.iFileCols, cols);
    QCOMPARE(win.iRowsNumbCurr, cols);
    QCOMPARE(win.bFileAnsi, ansi);
    // A problem is told at the end of the reading and listed for File info.
    QCOMPARE(win.sFileErro, problems);
    QCOMPARE(boxes.size(), problems.isEmpty() ? 0 : 1);
    if (!problems.isEmpty())
        QVERIFY2(boxes.first().contains("File info"), qPrintable(boxes.first()));
    QCOMPARE(win.iFileLeft, left);
    QCOMPARE(win.sFileReadPath, win.sFilePath);
    // Start and end rows hold items without text, and plain text has no times.
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(win.griTitl->item(0, c)->text(), QString());
        QCOMPARE(win.griTitl->item(win.iGridLast, c)->text(), QString());
    }
    for (int r = 0; r <= win.iGridLast; ++r) {
        QCOMPARE(win.griTitl->item(r, 1)->text(), QString());
        QVERIFY(!(win.griTitl->item(r, 3)->flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(win.griTitl->columnWidth(1), 0);
    QCOMPARE(win.griTitl->columnWidth(2), 0);
    // Manual mode, start row current, grid shown.
    QVERIFY(win.bFileLoad && win.bManuMode && !win.bAutoMode && win.bGridShow);
    QVERIFY(win.diaGrid->isVisible());
    QCOMPARE(win.griTitl->currentRow(), 0);
    QCOMPARE(win.objRow1.text, QString());
}

// The bar's range is the line count and it ends on it; it is set far less often than once
// a line, and it is gone when the reading returns.
void tstFileRead::progressBar() {
    winMain win;
    win.pMenuTimr->stop();
    QByteArray bytes;
    for (int k = 1; k <= 3000; ++k)
        bytes += "Title " + QByteArray::number(k) + "\\second line\n";
    pelunTest::writeFile(pelunTest::work("bar.txt"), bytes);
    struct watch : QObject {
        QList<int> values;
        int maxi = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::ChildPolished) return false;
            auto* bar = qobject_cast<QProgressBar*>(static_cast<QChildEvent*>(e)->child());
            if (!bar) return false;
            connect(bar, &QProgressBar::valueChanged, this, [this, bar](int v) {
                values << v;
                maxi = bar->maximum();
            });
            return false;
        }
    } seen;
    win.widBack->installEventFilter(&seen);
    pelunTest::readFile(win, pelunTest::work("bar.txt"));
    win.widBack->removeEventFilter(&seen);
    QVERIFY(!seen.values.isEmpty());
    QCOMPARE(seen.maxi, 3000);
    QCOMPARE(seen.values.last(), 3000);
    QVERIFY(seen.values.size() <= 101);
    QVERIFY(win.widBack->findChildren<QProgressBar*>().isEmpty());
    // The percentage of a file of 21.5 million lines: line × 100 is past 32 bits.
    QCOMPARE(fFileReadPerc(10'750'000, 21'500'000), 50);
    QCOMPARE(fFileReadPerc(21'500'000, 21'500'000), 100);
}

// A reading that stops leaves the bar at the line it reached, behind its end message.
void tstFileRead::progressBarAtTheStop() {
    winMain win;
    win.pMenuTimr->stop();
    win.show();
    win.sFilePath = pelunTest::writeSrt("stop.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n\n"
                                                    "2\n00:00:03,000 --> 00:00:04,000\nB\n");
    win.bFileSrtx = true;
    QList<int> shown;
    pelunTest::whenModal([&](QWidget* box) {
        for (const QProgressBar* bar : win.widBack->findChildren<QProgressBar*>())
            shown << bar->value();
        qobject_cast<messSkin*>(box)->fButY();
    });
    win.fFileReadSrtx();
    QCOMPARE(shown, QList<int>{6}); // the title number after the two empty lines
    QVERIFY(win.widBack->findChildren<QProgressBar*>().isEmpty());
}

void tstFileRead::secondFileReplacesFirst() {
    winMain win;
    win.show();
    pelunTest::readFile(win, fixture("read_parts.txt"));
    QCOMPARE(win.iGridLast, 4);
    win.fGridNext();
    win.sFilePath = fixture("read_lf.txt");
    win.fFileRead();
    QCOMPARE(titles(win),
             (QList<QStringList>{{"First", "line two", "", ""}, {"Second", "", "", ""}}));
    QCOMPARE(win.iGridNext, 0);
    QCOMPARE(win.iFileCols, 2);
    for (int r = 0; r <= win.iGridLast; ++r)
        QVERIFY(!win.griTitl->item(r, 0)->background().gradient()); // no marker band left
}

void tstFileRead::unreadableChangesNothing() {
    winMain win;
    win.show();
    win.sFilePath = fixture("read_lf.txt");
    win.fFileRead();
    win.sFileErro = "|kept";
    win.iMemoNumb = 2;
    win.bGridModi = true;

    const QString missing = QDir::currentPath() + "/no such file.txt";
    win.sFilePath = missing;
    QString shown;
    answerMess(&shown);
    win.fFileRead();

    QCOMPARE(shown, win.fL("FileProbWarnMess") + "\n" + missing + "\nNo such file or directory");
    QCOMPARE(titles(win),
             (QList<QStringList>{{"First", "line two", "", ""}, {"Second", "", "", ""}}));
    QCOMPARE(win.sFileErro, QString("|kept"));
    QCOMPARE(win.iMemoNumb, 2);
    QVERIFY(win.bGridModi);
    QVERIFY(win.bGridShow);
}

// A tag left open by the last line of a title file, or by a settings line read between
// two files, reaches neither the settings lines read next nor the next title file.
void tstFileRead::carriedTagsEndWithTheFile_data() {
    QTest::addColumn<bool>("byFile");
    QTest::newRow("the previous title file") << true;
    QTest::newRow("a settings line") << false;
}

void tstFileRead::carriedTagsEndWithTheFile() {
    QFETCH(bool, byFile);
    winMain win;
    win.show();
    pelunTest::writeFile(pelunTest::work("open.txt"), "One\nSo <i>it begins\n");
    pelunTest::writeFile(pelunTest::work("next.txt"), "Upright\n");
    if (byFile) {
        pelunTest::readFile(win, pelunTest::work("open.txt"));
        QCOMPARE(win.griTitl->item(2, 3)->text(), QString("So <i>it begins</i>"));
        QCOMPARE(win.fFileLineForm("Settings line"), QString("Settings line"));
    } else {
        QCOMPARE(win.fFileLineForm("Note <i>open"), QString("Note <i>open</i>"));
    }
    pelunTest::readFile(win, pelunTest::work("next.txt"));
    QCOMPARE(titles(win), (QList<QStringList>{{"Upright", "", "", ""}}));
}

// The background never takes the focus during a reading, not even when the grid held it
// as the open reply leaves it: the background repaints the whole desktop each time it
// gains or loses the focus. The grid has it when the reading ends.
void tstFileRead::focusStaysOffTheBackground() {
    winMain win;
    win.pMenuTimr->stop();
    QVERIFY(pelunTest::showActive(win));
    struct watch : QObject {
        int focus = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) ++focus;
            return false;
        }
    } back;
    pelunTest::readFile(win, fixture("read_lf.txt"));
    QCOMPARE(QApplication::focusWidget(), win.griTitl);
    win.widBack->installEventFilter(&back);
    pelunTest::readFile(win, fixture("read_lf.txt"));
    win.widBack->removeEventFilter(&back);
    QCOMPARE(back.focus, 0);
    QCOMPARE(QApplication::focusWidget(), win.griTitl);
}

PELUN_TEST_MAIN(tstFileRead)
#include "tst_fileRead.moc"
