// A title file whose lines are wider than the screen: the grid frame stays on the
// desktop with its members matching its real place and size, its tool buttons inside
// it, and the text columns sharing the width it really has.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"

#include <QHeaderView>
#include <QRadioButton>

namespace {
// Titles of `lines` lines of 120 characters each.
QByteArray wideTitles(int lines) {
    QByteArray file;
    for (int t = 0; t < 6; ++t) {
        QList<QByteArray> parts;
        for (int k = 0; k < lines; ++k)
            parts << QByteArray(120, 'm') + QByteArray::number(k) + QByteArray::number(t);
        file += parts.join("\\") + "\n";
    }
    return file;
}
} // namespace

class tstGridWide : public QObject {
    Q_OBJECT

  private slots:
    void frameKeptOnDesktop_data() {
        QTest::addColumn<QList<int>>("linesOff");
        QTest::newRow("all four lines shown") << QList<int>{};
        QTest::newRow("line 4 off") << QList<int>{4};
        QTest::newRow("lines 4 and 3 off") << QList<int>{4, 3};
        QTest::newRow("lines 4, 3 and 2 off") << QList<int>{4, 3, 2};
    }
    void frameKeptOnDesktop() {
        QFETCH(QList<int>, linesOff);
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        pelunTest::writeFile(pelunTest::work("wide.txt"), wideTitles(4));
        pelunTest::readFile(*win, pelunTest::work("wide.txt"));
        win->fSettShow(); // the visibility buttons of the Advanced tab
        QRadioButton* show[5] = {nullptr, win->radShedSho1, win->radShedSho2, win->radShedSho3,
                                 win->radShedSho4};
        for (int line : linesOff) {
            QVERIFY(show[line]->isChecked());
            show[line]->click();
            QVERIFY(!win->fRowsObje(line).show);
        }

        diaGridSkin* grid = win->diaGrid;
        QVERIFY(grid->isVisible());
        const QRect fram = grid->geometry();
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(fram),
                 qPrintable(QString("frame at x %1, %2 wide").arg(fram.x()).arg(fram.width())));
        QCOMPARE(grid->iLeft, fram.x());
        QCOMPARE(grid->iTopy, fram.y());
        QCOMPARE(grid->iWidt, fram.width());

        // Every tool button, the save button among them, lies inside the frame.
        const QList<butToolC*> butt = grid->findChildren<butToolC*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(butt.size(), 8);
        for (butToolC* b : butt)
            QVERIFY2(grid->rect().contains(b->geometry()), qPrintable(b->text()));

        // The table fits the frame and its columns fit the table: the four text columns,
        // all with lines of the same width, share the room alike.
        QCOMPARE(win->griTitl->width(), grid->iWidt - 81);
        QHeaderView* head = win->griTitl->horizontalHeader();
        QVERIFY2(head->length() <= win->griTitl->viewport()->width(),
                 qPrintable(QString("columns %1 wide in a %2 view")
                                .arg(head->length())
                                .arg(win->griTitl->viewport()->width())));
        for (int col = 4; col <= 6; ++col)
            QVERIFY(qAbs(win->griTitl->columnWidth(col) - win->griTitl->columnWidth(3)) <= 1);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(grid->iColsWidt[k], win->griTitl->columnWidth(3 + k));

        // A drag on the right edge still acts: narrower, then the columns follow.
        const int colu = win->griTitl->columnWidth(3);
        grid->fGridSizeHori(false, grid->x() + grid->width() - 200);
        QCOMPARE(grid->width(), fram.width() - 200);
        QCOMPARE(grid->iWidt, grid->width());
        QVERIFY(win->griTitl->columnWidth(3) < colu);
    }
};

PELUN_TEST_MAIN(tstGridWide)
#include "tst_gridWide.moc"
