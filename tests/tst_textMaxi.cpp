#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "display/PELun_rowsFont.h"
#include "display/PELun_rowsMark.h"
#include "files/PELun_textDraw.h"
#include "grid/PELun_diaGrid.h"

#include <QFontMetrics>

// The widest-lines table, the column maxima and the too-wide problem, on a 1920-pixel
// desktop (usable width 1918).
class tstTextMaxi : public QObject {
    Q_OBJECT

    // Records lines given as (display width, row, place, column); grid width = display width.
    static void fFeed(winMain& win, const QList<QList<int>>& lines) {
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        for (const QList<int>& l : lines)
            win.fFileTextMaxi(l[0], l[0], l[0] / 10, l[1], l[2], l[3]);
    }

    // Everything the statistics hold, the problem list included.
    static QList<int> fStat(const winMain& win) {
        QList<int> stat;
        for (int k = 0; k < 9; ++k)
            stat << win.iMaxiDisp[k] << win.iMaxiChar[k] << win.iMaxiRows[k] << win.iMaxiCols[k]
                 << win.iMaxiTitl[k];
        for (int k = 0; k < 4; ++k)
            stat << win.iMaxiColsWidt[k];
        return stat;
    }

    // The statistics of cells (row, column, text as stored, text as read), every line
    // measured as drawn; returns them and leaves them in the window.
    static QList<int> fFullStat(winMain& win, const QList<QStringList>& lines) {
        const QFontMetrics grid(win.oGridFont);
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        for (const QStringList& l : lines) {
            if (l.at(2).isEmpty() && l.at(3).isEmpty()) continue;
            win.fFileTextMaxi(grid.horizontalAdvance(l.at(2)),
                              pelunTest::drawnWidth(win.oRowsFont, l.at(2)),
                              int(win.fGridTextClean(l.at(3)).size()), l.at(0).toInt(),
                              l.at(0).toInt(), l.at(1).toInt());
        }
        return fStat(win);
    }

    // The same for the loaded file's cells, each measured as the cell holds it.
    static QList<int> fCellStat(winMain& win) {
        QList<QStringList> lines;
        for (int r = 0; r <= win.iGridLast; ++r)
            for (int c = 3; c <= win.iRowsNumbCurr + 2; ++c) {
                const QString text = win.griTitl->item(r, c)->text();
                lines << QStringList{QString::number(r), QString::number(c), text, text};
            }
        return fFullStat(win, lines);
    }

  private slots:
    // A reading records every line as the display draws it and as the grid shows it, in
    // file order: of equal widths the first line stays, and the problems stand in file
    // order. A new grid font measures the loaded file's cells again, the same way.
    void readingMeasuresEachLine_data() {
        QTest::addColumn<QStringList>("file");
        QTest::newRow("markup and ties") << QStringList{"<i>Hello</i> there\\\\<b>again</b>",
                                                        "Hello there\\x\\again",
                                                        "<i>Hello</i> there",
                                                        "{ spaced } [ out ]\\<<word>>",
                                                        "same width",
                                                        "same width",
                                                        "\\\\\\\\tail"};
        // Bold and italic text is measured in its own face, also where a tag is carried
        // over from the line before.
        QTest::newRow("bold, italic, crossed and carried tags")
            << QStringList{"<b>Ceci est une ligne en gras assez longue pour voir</b>\\Court",
                           "Ceci est une ligne en gras assez longue pour voir",
                           "<b>gras <i>et italique</b> fin</i>",
                           "<i>opens here\\<b>AVAVA</b>",
                           "carried <b>WAWA</b>",
                           "closes</i>",
                           "<b>bold <u>under</b> line</u>"};
        // Bold and italic East Asian text, inside cue markup the display hides.
        QTest::newRow("East Asian text in tags and cue markup") << QStringList{
            "<c.yellow><i>你好</i></c> 世界……第3集",
            "<v Bob>한국어 <b>자막</b></v>\\<i>정말요?</i> 네",
            "<00:01:02.500>日本<i>語のテキスト</i>", "<lang ja>かな<u>カタカナ</u></lang>",
            "<b>電影</b><i>昨晚</i>\\<blink>停电</blink>"};
        QTest::newRow("scripts, marks and fallback fonts") << QStringList{
            "日本語のテキスト", "😀 smile",          "e\u0301 cafe\u0301", "مرحبا بالعالم",
            "tab\there",        "soft\u00ADhyphen", "ΑΒΓ Кириллица",      "שָׁלוֹם Hello 123"};
        // Lines on both sides of the display's width.
        QStringList around;
        const QString words = QString("Where were you last night when the lights went out? "
                                      "Nobody knows. AVA To Wa office ")
                                  .repeated(4);
        for (int k = 0; k < 200; ++k) {
            const QString line = words.mid(k % 7, 150 + k / 2).trimmed();
            around << (k % 9 ? line : "<b>" + line + "</b>");
        }
        around << around.at(3) << around.at(120);
        QTest::newRow("lines around the display's width") << around;
    }
    void readingMeasuresEachLine() {
        QFETCH(QStringList, file);
        winMain win;
        win.pMenuTimr->stop();
        pelunTest::writeFile("widths.txt", file.join('\n').toUtf8() + "\n");
        pelunTest::readFile(win, pelunTest::work("widths.txt"));
        const QList<int> read = fStat(win);
        const QString readErro = win.sFileErro;

        // The lines as the grid stores them, with their parts as read for the characters.
        QList<QStringList> lines; // row, column, stored, raw
        for (int r = 1; r <= file.size(); ++r) {
            const QStringList parts = file.at(r - 1).trimmed().split('\\');
            for (int c = 3; c < 3 + qMin(4, int(parts.size())); ++c)
                lines << QStringList{QString::number(r), QString::number(c),
                                     win.griTitl->item(r, c)->text(), parts.at(c - 3)};
        }
        win.sFileErro.clear();
        QCOMPARE(read, fFullStat(win, lines));
        // The problems of lines too wide, those of the reading's others left out.
        QStringList wide = readErro.split('|');
        wide.removeIf([](const QString& each) { return !each.endsWith("Line is too wide"); });
        QCOMPARE(wide.isEmpty() ? QString() : '|' + wide.join('|'), win.sFileErro);

        win.fGridFontGet(QFont(win.sApplFami, 13));
        const QList<int> cells = fStat(win);
        QCOMPARE(cells, fCellStat(win));
    }

    // A line whose every "<" opens or closes a bold, italic or underline tag is measured as
    // it stands: the display draws it so.
    void plainTagsDrawnAsTheyStand() {
        const QStringList pieces = {"<b>",  "</b>", "<i>",  "</i>", "<u>", "</u>",
                                    "word", " ",    "日本", "?",    "-"};
        quint32 seed = 5;
        for (int k = 0; k < 400; ++k) {
            QString line;
            for (int n = 1 + k % 9; n > 0; --n) {
                seed = seed * 1103515245u + 12345u;
                line += pieces.at(int((seed >> 16) % quint32(pieces.size())));
            }
            QCOMPARE(fRowsTextSeen(line), line);
        }
    }

    // The measurers outlive a reading: a title font changed since the last reading must
    // not be measured with the widths of the old one.
    void newTitleFontNextReading() {
        winMain win;
        win.pMenuTimr->stop();
        // The widest grid text first, then lines each wider than the one before: every
        // one of them enters the table.
        QByteArray file = QByteArray(100, 'W') + "\n";
        for (int k = 1; k <= 20; ++k)
            file += QByteArray("Where ").repeated(k) + "\n";
        pelunTest::writeFile("fonts.txt", file);
        for (const int size : {win.oRowsFont.pointSize(), win.oRowsFont.pointSize() * 3}) {
            win.oRowsFont.setPointSize(size);
            pelunTest::readFile(win, pelunTest::work("fonts.txt"));
            const QList<int> read = fStat(win);
            const QString readErro = win.sFileErro;
            win.sFileErro.clear();
            QCOMPARE(read, fCellStat(win));
            QCOMPARE(readErro, win.sFileErro); // the lines too wide in this font
            QVERIFY(!readErro.isEmpty());
        }
    }

    // A line of millions of characters without a blank reads in moments and is too wide.
    // The display draws its first 1,000 characters: the frame is as wide as they are; the
    // grid shows it whole, its width in proportion to its length. The line after it is
    // measured as usual.
    void longLineWithoutBlanks() {
        winMain win;
        win.pMenuTimr->stop();
        const int size = 3000000;
        pelunTest::writeFile("long.txt", QByteArray(size, 'x') + "\nshort\n");
        pelunTest::readFile(win, pelunTest::work("long.txt"));
        QCOMPARE(win.sFileErro, QString("|1 - Line is too wide"));
        QCOMPARE(win.iMaxiChar[0], size);
        QCOMPARE(win.iMaxiTitl[0], 1);
        const QString drawn(iRowsTextMost, 'x');
        QCOMPARE(win.iMaxiDisp[0], int(pelunTest::drawnWidth(win.oRowsFont, drawn) * 1.05));
        const double each = QFontMetricsF(win.oGridFont).horizontalAdvance("x");
        QVERIFY2(
            qAbs(win.iMaxiColsWidt[0] - size * each) < size * each * 0.01,
            qPrintable(QString("width %1, %2 a character").arg(win.iMaxiColsWidt[0]).arg(each)));
        QCOMPARE(win.iMaxiTitl[1], 2);
        QCOMPARE(win.iMaxiChar[1], 5);
    }

    // A line measures as wide as the display draws it. The drawn advance is read off
    // real drawings: set right instead of left on the same label, the ink moves by the
    // label's width less the advance.
    void measuredAsDrawn_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        const QString family = QApplication::font().family();
        QFont bold("DejaVu Serif", 30);
        bold.setBold(true);
        QFont italic(family, 14);
        italic.setItalic(true);
        QFont under("DejaVu Sans", 40);
        under.setUnderline(true);
        QFont light(family, 22);
        fFontWeigSet(light, 25);
        QTest::newRow("built-in font") << QFont(family, 22) << "Hello there, how are you today?";
        QTest::newRow("bold serif, kerned") << bold << "AVAVA To WAVE";
        QTest::newRow("italic, Cyrillic") << italic << "Hi Привет";
        QTest::newRow("underlined, Greek") << under << "Γειά σου";
        QTest::newRow("right to left") << QFont(family, 22) << "שלום مرحبا";
        // Characters the font lacks come from the fallback fonts their script picks.
        QTest::newRow("mixed scripts, fallback fonts")
            << QFont(family, 22) << "Hello 你好世界, 第3集 かなカナ… مرحبا Γειά";
        QTest::newRow("East Asian text in bold and italic tags")
            << QFont(family, 22) << "<b>電影</b> <i>昨晚全城停电</i> 了吗？";
        // The display's markup knows bold or not: a light weight draws regular.
        QTest::newRow("light weight") << light << "Light weight, drawn regular";
        // Tags give their text its weight and slant; a closing tag ends what opened after
        // its own, so "fin" is drawn regular. (A first letter that leans out of the label
        // on the left would hide part of its ink from this way of reading the advance.)
        QTest::newRow("bold line")
            << QFont(family, 22) << "<b>Ceci est une ligne en gras assez longue pour voir</b>";
        QTest::newRow("bold and italic crossed")
            << QFont(family, 22) << "<b>gras <i>et italique</b> fin</i>";
        QTest::newRow("bold font, italic and underlined parts")
            << bold << "To <i>AVAVA</i> <u>WAVE <b>Wa</b></u>";
        // Each format is laid out apart: no kerning across an underlined letter.
        QTest::newRow("underlined letters amid kerned ones")
            << QFont("DejaVu Serif", 40) << "To A<u>V</u>A<u>V</u>A x";
        // Markup the display leaves out takes no room; words in angle brackets do.
        QTest::newRow("cue text's tags and timestamp")
            << QFont(family, 22) << "<c.yellow>Hello</c> <v Bob>there<00:01:02.500> now";
        QTest::newRow("a tag closed by its own end tag, beside words in brackets")
            << QFont(family, 22) << "<blink>Go</blink> <Bonjour> a < b <i>I <3 you</i>";
    }
    void measuredAsDrawn() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        textDraw meas(font);
        const int measured = meas.fExac(text);
        winMain::objRows row;
        row.font = font;
        row.text = text;
        row.backColo = Qt::black;
        row.textColo = Qt::white;
        rowsDraw draw;
        const int widt = 1200, heig = 3 * font.pointSize();
        row.hori = -1;
        const QRect left = pelunTest::fInk(draw.fDraw(row, widt, heig).toImage(), Qt::black);
        row.hori = 1;
        const QRect right = pelunTest::fInk(draw.fDraw(row, widt, heig).toImage(), Qt::black);
        QVERIFY(!left.isNull() && !right.isNull());
        const int drawn = widt - (right.left() - left.left());
        QVERIFY2(qAbs(measured - drawn) <= 1,
                 qPrintable(QString("measured %1, drawn %2").arg(measured).arg(drawn)));
    }

    void table_data() {
        QTest::addColumn<QList<QList<int>>>("lines");
        QTest::addColumn<QList<int>>("disp"); // iMaxiDisp, nine entries
        QTest::addColumn<QList<int>>("rows"); // iMaxiRows, nine entries

        QTest::newRow("empty lines leave the table at 0")
            << QList<QList<int>>{{0, 1, 1, 3}, {0, 2, 2, 3}} << QList<int>(9, 0)
            << QList<int>(9, 0);
        QTest::newRow("widest first; the narrower goes behind")
            << QList<QList<int>>{{100, 1, 1, 3}, {300, 2, 2, 4}, {200, 3, 3, 3}}
            << QList<int>{315, 210, 105, 0, 0, 0, 0, 0, 0} << QList<int>{2, 3, 1, 0, 0, 0, 0, 0, 0};
        QTest::newRow("equal display width: the first read stays")
            << QList<QList<int>>{{200, 5, 5, 3}, {200, 2, 2, 3}, {100, 3, 3, 3}}
            << QList<int>{210, 105, 0, 0, 0, 0, 0, 0, 0} << QList<int>{5, 3, 0, 0, 0, 0, 0, 0, 0};
        QList<QList<int>> ten;
        for (int k = 1; k <= 10; ++k)
            ten << QList<int>{k * 100, k, k, 3};
        QTest::newRow("ten lines: the nine widest")
            << ten << QList<int>{1050, 945, 840, 735, 630, 525, 420, 315, 210}
            << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2};
    }
    void table() {
        QFETCH(QList<QList<int>>, lines);
        QFETCH(QList<int>, disp);
        QFETCH(QList<int>, rows);
        winMain win;
        fFeed(win, lines);
        QList<int> gotDisp, gotRows;
        for (int k = 0; k < 9; ++k) {
            gotDisp << win.iMaxiDisp[k];
            gotRows << win.iMaxiRows[k];
            // Unused entries are wholly 0; used ones carry the line's fields.
            if (win.iMaxiDisp[k] == 0) {
                QCOMPARE(win.iMaxiChar[k] + win.iMaxiCols[k] + win.iMaxiTitl[k], 0);
            } else {
                QCOMPARE(win.iMaxiTitl[k], win.iMaxiRows[k]);
                QVERIFY(win.iMaxiCols[k] >= 3 && win.iMaxiCols[k] <= 6);
            }
        }
        QCOMPARE(gotDisp, disp);
        QCOMPARE(gotRows, rows);
        QVERIFY(win.sFileErro.isEmpty());
    }

    void columnMaxima() {
        winMain win;
        fFeed(win, {{120, 1, 1, 3}, {80, 1, 1, 4}, {90, 2, 2, 3}, {300, 3, 3, 6}});
        QCOMPARE(win.iMaxiColsWidt[0], 120);
        QCOMPARE(win.iMaxiColsWidt[1], 80);
        QCOMPARE(win.iMaxiColsWidt[2], 0);
        QCOMPARE(win.iMaxiColsWidt[3], 300);
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(win.iMaxiColsWidt[k], 0);
        for (int k = 0; k < 9; ++k)
            QCOMPARE(win.iMaxiDisp[k], 0);
    }

    // 1827 x 1.05 = 1918.35 -> 1918 passes; 1828 x 1.05 = 1919.4 -> 1919 is too wide.
    void tooWide_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("disp");
        QTest::addColumn<QString>("problems");
        QTest::newRow("last width that passes") << 1827 << 1918 << "";
        QTest::newRow("first width that fails") << 1828 << 1919 << "|7 - Line is too wide";
    }
    void tooWide() {
        QFETCH(int, width);
        QFETCH(int, disp);
        QFETCH(QString, problems);
        winMain win;
        QCOMPARE(win.iWindWidtMaxi, 1918);
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        win.fFileTextMaxi(10, width, 50, 3, 7, 4);
        QCOMPARE(win.sFileErro, problems);
        QCOMPARE(win.bFileProb, !problems.isEmpty());
        // Still stored and measured.
        QCOMPARE(win.iMaxiDisp[0], disp);
        QCOMPARE(win.iMaxiTitl[0], 7);
    }

    void twoTooWideInOneTitle() {
        winMain win;
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        win.fFileTextMaxi(10, 2000, 50, 3, 12, 3);
        win.fFileTextMaxi(10, 2100, 50, 3, 12, 4);
        QCOMPARE(win.sFileErro, QString("|12 - Line is too wide|12 - Line is too wide"));
    }

    // Problems stand in file order, also on lines of characters this process measures for
    // the first time; File info lists them in that order.
    void problemsInFileOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("wide"); // the places of the lines too wide
        const QByteArray zi = QString(300, QChar(0x5B57)).toUtf8(); // too wide
        QTest::newRow("plain text, three lines too wide")
            << "order.txt" << zi + "\n" + zi + "\n" + zi + "\n"
            << QList<int>{1, 2, 3};
        // A title of characters met for the first time, then a problem of the next title.
        QString han;
        for (char16_t c = 0x5000; c < 0x5000 + 200; ++c)
            han += QChar(c);
        QString hangul;
        for (char16_t c = 0xB000; c < 0xB000 + 200; ++c)
            hangul += QChar(c) + QString(c % 5 ? "" : " ");
        for (const auto& [name, line] :
             {std::pair{"SubRip, Chinese", han}, std::pair{"SubRip, Korean in words", hangul}})
            QTest::newRow(name) << "order.srt"
                                << "1\n00:00:01,000 --> 00:00:02,000\n" + line.toUtf8() +
                                       "\n\n3\n00:00:03,000 --> 00:00:04,000\nNext\n"
                                << QList<int>{1};
    }
    void problemsInFileOrder() {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, wide);
        winMain win;
        win.show();
        pelunTest::writeFile(name, file);
        pelunTest::readFile(win, pelunTest::work(name));
        const QStringList problems = win.sFileErro.split('|').mid(1);
        QList<int> places, widePlaces;
        for (const QString& each : problems) {
            places << each.section(' ', 0, 0).toInt();
            if (each.endsWith(" - Line is too wide")) widePlaces << places.last();
        }
        QVERIFY2(std::is_sorted(places.begin(), places.end()), qPrintable(win.sFileErro));
        QCOMPARE(widePlaces, wide);

        QTest::keyClick(&win, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(win.widInfo);
        const QAbstractItemModel* info = win.widInfo->model();
        int row = 0;
        while (row < info->rowCount() && info->index(row, 0).data() != win.fL("widInfoProb"))
            ++row;
        QStringList listed;
        for (; row < info->rowCount() && !info->index(row, 1).data().toString().isEmpty(); ++row)
            listed << info->index(row, 1).data().toString();
        QCOMPARE(listed, problems);
    }

    // Read from a SubRip file whose numbers do not follow the grid rows: each entry
    // carries the title's number as its place and the grid row as its row.
    void subRipPlaceIsTitleNumber() {
        winMain win;
        win.sFilePath =
            pelunTest::writeSrt("gaps.srt", "7\n00:00:01,000 --> 00:00:02,000\nA\n\n"
                                            "8\n00:00:03,000 --> 00:00:04,000\nBb wider\n\n"
                                            "12\n00:00:05,000 --> 00:00:06,000\n"
                                            "Ccc the widest line of all\n");
        win.bFileSrtx = true;
        const QStringList boxes = pelunTest::answerBoxes([&win]() { win.fFileReadSrtx(); });
        QCOMPARE(boxes.size(), 1); // the gap in the numbers is a problem of the file
        QCOMPARE(win.iGridLast, 4);
        const QList<int> titl{win.iMaxiTitl[0], win.iMaxiTitl[1], win.iMaxiTitl[2]};
        const QList<int> rows{win.iMaxiRows[0], win.iMaxiRows[1], win.iMaxiRows[2]};
        QCOMPARE(titl, (QList<int>{12, 8, 7}));
        QCOMPARE(rows, (QList<int>{3, 2, 1}));
        QCOMPARE(win.iMaxiDisp[3], 0);
    }
};

PELUN_TEST_MAIN(tstTextMaxi)
#include "tst_textMaxi.moc"
