// The display frame is made as wide as the widest title line is drawn: a bold or italic
// line stays on one line of its label, whole, on a large and on a small desktop.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"

#include <QLabel>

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
        QTest::keyClick(win->griTitl.get(), Qt::Key_2, Qt::KeypadModifier);
        const winMain::objRows& row = win->fRowsObje(line);
        QVERIFY(row.text.contains("</"));

        // The document of the line is one line high, and the ink keeps off the label's top
        // and bottom edges: nothing wrapped, nothing cut.
        const qreal docu = win->pRowsDraw[line - 1]->dDocuHeig;
        QVERIFY2(docu > 0 && docu <= row.heig, qPrintable(QString("document %1 high on a label "
                                                                  "%2 high")
                                                              .arg(docu)
                                                              .arg(row.heig)));
        const QImage image = win->fRowsLabe(line)->pixmap().toImage();
        QCOMPARE(image.height(), row.heig);
        const QRect ink = pelunTest::fInk(image, row.backColo);
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.top() > 0 && ink.bottom() < row.heig - 1,
                 qPrintable(QString("ink from %1 to %2").arg(ink.top()).arg(ink.bottom())));
        // The frame stays within the desktop.
        QVERIFY(win->fraRows->iWidt <= win->iWindWidtMaxi);
    }
};

PELUN_TEST_MAIN(tstRowsWide)
#include "tst_rowsWide.moc"
