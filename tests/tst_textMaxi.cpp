#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"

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

  private slots:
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
