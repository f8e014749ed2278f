// Display pickers: the toggles, the real colour and font dialogs, and their results on
// all lines or one line.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Confirms a picker's inner dialog through its own accept button.
void fConfirm(QDialog* dial) {
    for (QDialogButtonBox* box : dial->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* butt : box->buttons())
            if (box->buttonRole(butt) == QDialogButtonBox::AcceptRole) {
                QTest::mouseClick(butt, Qt::LeftButton);
                return;
            }
    QFAIL("no accept button");
}

bool fHasColour(QLabel* label, const QColor& colour) {
    const QImage image = label->pixmap().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

} // namespace

class tstRowsPick : public QObject {
    Q_OBJECT

    winMain* win = nullptr;

  private slots:
    void initTestCase() {
        win = pelunTest::newMainWindow();
        QVERIFY(pelunTest::showActive(*win));
    }
    void cleanupTestCase() { delete win; }
    void init() {
        for (int line = 0; line <= 4; ++line) {
            winMain::objRows& row = win->fRowsObje(line);
            row.show = true;
            row.textColo = QColor("#ffffff");
            row.backColo = QColor("#000000");
            row.outlColo = QColor("#ffff00");
            row.text = line ? QString(4, QChar(0x2588)) : QString();
        }
        win->fRowsNumbAdap();
    }

    // The line-3 text colour through the real dialog: only line 3 changes.
    void textColourOneLine() {
        win->fRowsCol3();
        QCOMPARE(win->iRowsSele, 3);
        QVERIFY(win->bColoDial);
        diaColoSkin* pick = win->diaTextColo;
        QVERIFY(pick && pick->isVisible());
        QCOMPARE(pick->diaDial->currentColor(), QColor("#ffffff"));
        pick->diaDial->setCurrentColor(QColor("#12ab34"));
        fConfirm(pick->diaDial);
        QVERIFY(!win->bColoDial);
        QVERIFY(!pick->isVisible());
        QCOMPARE(win->objRow3.textColo, QColor("#12ab34"));
        QCOMPARE(win->objRow0.textColo, QColor("#ffffff"));
        QCOMPARE(win->objRow2.textColo, QColor("#ffffff"));
        QCOMPARE(win->sTextColo, QString("#12ab34"));
        QVERIFY(fHasColour(win->texRow3, QColor("#12ab34")));
        QVERIFY(!fHasColour(win->texRow2, QColor("#12ab34")));
    }

    // All lines, then the next all-lines opening starts from the chosen colour.
    void textColourAllLines() {
        win->fRowsColo();
        QCOMPARE(win->iRowsSele, 0);
        win->fRowsColoGet(QColor("#808000"));
        for (int line = 0; line <= 4; ++line)
            QCOMPARE(win->fRowsObje(line).textColo, QColor("#808000"));
        QVERIFY(!win->bColoDial);
        win->fRowsColo();
        QCOMPARE(win->diaTextColo->diaDial->currentColor(), QColor("#808000"));
        win->fRowsColo(); // closes it again and applies nothing
        QVERIFY(!win->bColoDial);
        QVERIFY(!win->diaTextColo->isVisible());
        QCOMPARE(win->objRow1.textColo, QColor("#808000"));
    }

    void backgroundAndOutline() {
        win->fRowsBac3();
        QCOMPARE(win->diaRowsBack->diaDial->currentColor(), QColor("#000000"));
        win->fRowsBackGet(QColor("#203040"));
        QCOMPARE(win->objRow3.backColo, QColor("#203040"));
        QCOMPARE(win->objRow0.backColo, QColor("#000000"));
        QCOMPARE(win->objRow4.backColo, QColor("#000000"));
        QCOMPARE(win->sBackColo, QString("#203040"));
        QVERIFY(fHasColour(win->texRow3, QColor("#203040")));
        QVERIFY(!win->bBackDial);

        const QString outlName = win->sOutlColo;
        win->fRowsOut2();
        QVERIFY(win->bOutlDial);
        win->fRowsOutlGet(QColor("#ff00ff"));
        QCOMPARE(win->objRow2.outlColo, QColor("#ff00ff"));
        QCOMPARE(win->objRow1.outlColo, QColor("#ffff00"));
        QCOMPARE(win->sOutlColo, outlName);
        QVERIFY(!win->bOutlDial);
    }

    // The font flag is shared by all lines: line 2's button closes line 1's picker.
    void fontToggleAndCancel() {
        win->objRow2.font = QFont("DejaVu Serif", 17);
        win->fRowsFon1();
        QVERIFY(win->bFontDial);
        diaFontSkin* first = win->diaFont;
        QVERIFY(first->isVisible());
        win->fRowsFon2();
        QVERIFY(!win->bFontDial);
        QVERIFY(!first->isVisible());
        QCOMPARE(win->objRow2.font.pointSize(), 17);
        win->fRowsFon2();
        QVERIFY(win->bFontDial);
        QVERIFY(win->diaFont != first);
        QCOMPARE(win->diaFont->diaDial->currentFont().pointSize(), 17);
        // Escape cancels: the picker closes itself and its flag clears.
        QTest::keyClick(win->diaFont, Qt::Key_Escape);
        QVERIFY(!win->bFontDial);
        QVERIFY(!win->diaFont->isVisible());
        QCOMPARE(win->objRow2.font.pointSize(), 17);
    }

    void fontResult_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("heig");
        QTest::newRow("6 points") << 6 << 0 << 8 << 12;
        QTest::newRow("7 points") << 7 << 0 << 8 << 12;
        QTest::newRow("8 points") << 8 << 0 << 8 << 12;
        QTest::newRow("12 points") << 12 << 0 << 12 << 18;
        QTest::newRow("pixel size") << 0 << 20 << 8 << 12;
    }
    // A confirmed font for all lines re-measures the heights and the width, and lays out.
    void fontResult() {
        QFETCH(int, points);
        QFETCH(int, pixels);
        QFETCH(int, used);
        QFETCH(int, heig);
        QFont font("DejaVu Sans");
        if (pixels)
            font.setPixelSize(pixels);
        else
            font.setPointSize(points);
        win->fRowsFont();
        QVERIFY(win->bFontDial);
        win->diaFont->diaDial->setCurrentFont(font);
        win->fRowsFontGet(font);
        QVERIFY(!win->bFontDial);
        QCOMPARE(win->oRowsFont.pointSize(), used);
        for (int line = 0; line <= 4; ++line) {
            QCOMPARE(win->fRowsObje(line).font.pointSize(), used);
            QCOMPARE(win->fRowsObje(line).font.family(), QString("DejaVu Sans"));
        }
        QCOMPARE(win->objRow1.heig, heig);
        QCOMPARE(win->texRow2->y(), heig);
        // No title file: nothing to measure, so the frame takes the least width.
        QCOMPARE(win->fraRows->iWidt, 100);
    }

    // The real font dialog's confirmation reaches the lines of the selection.
    void fontThroughDialog() {
        win->fRowsFon4();
        win->diaFont->diaDial->setCurrentFont(QFont("DejaVu Sans", 30));
        fConfirm(win->diaFont->diaDial);
        QVERIFY(!win->bFontDial);
        QCOMPARE(win->objRow4.font.pointSize(), 30);
        QVERIFY(win->objRow3.font.pointSize() != 30);
        QCOMPARE(win->objRow4.heig, 46);
    }

    void screenColour() {
        win->sWindBack = "#000000";
        win->fWindBackDial();
        QVERIFY(win->bWindBackDial);
        QCOMPARE(win->diaWindBack->diaDial->currentColor(), QColor("#000000"));
        win->diaWindBack->diaDial->setCurrentColor(QColor(0x33, 0x44, 0x55));
        fConfirm(win->diaWindBack->diaDial);
        QVERIFY(!win->bWindBackDial);
        QCOMPARE(win->sWindBack, QString("#334455"));
        const QImage back = win->widBack->grab(QRect(5, 1070, 4, 4)).toImage();
        QCOMPARE(back.pixelColor(1, 1), QColor(0x33, 0x44, 0x55));
    }

    // Both font pickers on the screen: each button closes its own picker only, and the
    // picker left open still delivers its font to its own use.
    void gridAndTitleFontPickers() {
        win->bSettEnab = true;
        if (!win->diaSett || win->diaSett->isHidden()) win->fSettShow(); // the two font buttons
        QVERIFY(win->butGridFont && win->butFont);
        const QFont titl = win->oRowsFont;

        win->butGridFont->click();
        QPointer<diaFontSkin> grid = win->diaGridFont;
        win->butFont->click();
        QPointer<diaFontSkin> line = win->diaFont;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(grid && line && grid != line);
        QVERIFY(grid->isVisible() && line->isVisible());
        QVERIFY(win->bGridFontDial && win->bFontDial);

        win->butGridFont->click(); // closes the grid font's picker
        QVERIFY(grid && !grid->isVisible());
        QVERIFY(line->isVisible());
        QVERIFY(!win->bGridFontDial);
        QVERIFY(win->bFontDial);

        win->butGridFont->click(); // opens it again, beside the title font's picker
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(win->diaGridFont && win->diaGridFont->isVisible());
        QVERIFY(line && line->isVisible());
        win->butFont->click(); // closes the title font's picker
        QVERIFY(!line->isVisible());
        QVERIFY(!win->bFontDial);
        QVERIFY(win->diaGridFont->isVisible());
        QVERIFY(win->bGridFontDial);

        win->diaGridFont->diaDial->setCurrentFont(QFont("DejaVu Serif", 12));
        fConfirm(win->diaGridFont->diaDial);
        QVERIFY(!win->bGridFontDial);
        QCOMPARE(win->oGridFont.family(), QString("DejaVu Serif"));
        QCOMPARE(win->oRowsFont, titl);

        // The other way round: the title font's picker answers while the grid's is open.
        win->butGridFont->click();
        win->butFont->click();
        win->diaFont->diaDial->setCurrentFont(QFont("DejaVu Sans Mono", 20));
        fConfirm(win->diaFont->diaDial);
        QVERIFY(!win->bFontDial);
        QCOMPARE(win->oRowsFont.family(), QString("DejaVu Sans Mono"));
        QCOMPARE(win->oGridFont.family(), QString("DejaVu Serif"));
        QVERIFY(win->bGridFontDial && win->diaGridFont->isVisible());
        win->butGridFont->click();
        win->fSettClos();
    }
};

PELUN_TEST_MAIN(tstRowsPick)
#include "tst_rowsPick.moc"
