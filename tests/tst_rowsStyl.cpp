// Line style setters: alignment by selection (redraw only), sizes, spacing, rotation and
// outline for all lines, and the Advanced tab's per-line rows.
#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

namespace {

// Sets a spin box without emitting valueChanged, so a test can prepare a whole row of spins before
// any handler sees it. The earlier blocking state is put back, not simply cleared, so a spin that
// was already blocked stays blocked.
template <typename Spin, typename Value> void fQuiet(Spin* spin, Value value) {
    const bool block = spin->blockSignals(true);
    spin->setValue(value);
    spin->blockSignals(block);
}

// Columns of the first and last text pixel in a line's picture.
QPair<int, int> fInkColumns(QLabel* label, const QColor& back) {
    // Works on the drawn picture, so it sees what was really painted and not what the record says.
    const QImage image = label->pixmap().toImage();
    // These start values make the first differing pixel win both comparisons. A picture with no
    // text returns (width, -1), a left column greater than the right one.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

using Wrap = void (winMain::*)();
// Alignment wrappers by worker (rows) and selection (columns 0 to 4).
const Wrap wraps[6][5] = {
    {&winMain::fRowsVertTop0, &winMain::fRowsVertTop1, &winMain::fRowsVertTop2,
     &winMain::fRowsVertTop3, &winMain::fRowsVertTop4},
    {&winMain::fRowsVertCen0, &winMain::fRowsVertCen1, &winMain::fRowsVertCen2,
     &winMain::fRowsVertCen3, &winMain::fRowsVertCen4},
    {&winMain::fRowsVertBot0, &winMain::fRowsVertBot1, &winMain::fRowsVertBot2,
     &winMain::fRowsVertBot3, &winMain::fRowsVertBot4},
    {&winMain::fRowsHoriLef0, &winMain::fRowsHoriLef1, &winMain::fRowsHoriLef2,
     &winMain::fRowsHoriLef3, &winMain::fRowsHoriLef4},
    {&winMain::fRowsHoriCen0, &winMain::fRowsHoriCen1, &winMain::fRowsHoriCen2,
     &winMain::fRowsHoriCen3, &winMain::fRowsHoriCen4},
    {&winMain::fRowsHoriRig0, &winMain::fRowsHoriRig1, &winMain::fRowsHoriRig2,
     &winMain::fRowsHoriRig3, &winMain::fRowsHoriRig4},
};

} // namespace

// Calls the style setters of one shared window and checks that the records, the line labels, the
// frame and the spin boxes agree afterwards. Record 0 stands for all lines and has no label in
// these checks; records 1 to 4 belong to the visible lines, stacked from the top by height plus
// spacing. init resets the records before each test and each data row, so expected positions can
// be worked out from a height of 30 and no spacing. fReset itself sets no widths or colours, so a
// test that relies on them sets its own.
class tstRowsStyl : public QObject {
    Q_OBJECT

    winMain* win = nullptr;

    // All lines shown with their start heights and no spacing, laid out.
    void fReset() {
        for (int line = 0; line <= 4; ++line) {
            winMain::objRows& row = win->fRowsObje(line);
            row.show = true;
            // The saved copies are reset together with the live values, because a line that is
            // shown again gets its spacing from the saved one.
            row.heig = row.heigSave = 30;
            row.spac = row.spacSave = 0;
            row.hori = row.vert = 0;
            row.outl = 0;
            row.rota = 0.0;
            row.text.clear();
        }
        win->iRowsSele = 0;
        // Comes after the loop because it lays the lines out from the records just written.
        win->fRowsNumbAdap();
    }

  private slots:
    void initTestCase() {
        win = new winMain;
        // Stopped before the window is shown, so a timeout already pending does not fire into the
        // tests.
        win->pMenuTimr->stop();
        win->show();
    }
    void cleanupTestCase() { delete win; }
    void init() { fReset(); }

    void alignment_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sele");
        QTest::addColumn<int>("value");
        const char* names[6] = {"top", "vertical centre", "bottom", "left", "centre", "right"};
        // The signs run differently in the two directions: top is 1 and bottom -1, while left is
        // -1 and right 1.
        const int values[6] = {1, 0, -1, -1, 0, 1};
        for (int kind = 0; kind < 6; ++kind)
            for (int sele : {0, 3})
                QTest::addRow("%s, selection %d", names[kind], sele)
                    << kind << sele << values[kind];
    }
    void alignment() {
        QFETCH(int, kind);
        QFETCH(int, sele);
        QFETCH(int, value);
        // Start every record from the opposite of the value, so a write shows.
        for (int line = 0; line <= 4; ++line) {
            // Zero has no opposite sign, so for the centre cases the records start at 1; otherwise
            // 1 starts from -1 and -1 from 1.
            winMain::objRows& row = win->fRowsObje(line);
            (kind < 3 ? row.vert : row.hori) = value == 0 ? 1 : -value;
        }
        // Kept to prove that alignment only redraws the text and leaves the frame where it was.
        const QRect fram = win->fraRows->geometry();
        const Wrap wrap = wraps[kind][sele];
        (win->*wrap)();
        QCOMPARE(win->iRowsSele, sele);
        for (int line = 0; line <= 4; ++line) {
            const winMain::objRows& row = win->fRowsObje(line);
            // Selection 0 writes all five records. Selection 3 writes record 3 alone, and the
            // comparison below also fails if another record, 0 included, took the value.
            const bool written = sele == 0 || line == sele;
            QCOMPARE((kind < 3 ? row.vert : row.hori) == value, written);
        }
        QCOMPARE(win->fraRows->geometry(), fram);
    }

    // "Right" redraws the lines at once; the frame does not move.
    void alignmentRedraws() {
        win->fRowsDimH(800);
        // U+2588 is a solid block, so the ink has clear edges to measure.
        win->objRow1.text = QString(6, QChar(0x2588));
        win->objRow1.backColo = QColor("#000000");
        win->objRow1.textColo = QColor("#ffffff");
        win->fRowsTextForm();
        const auto before = fInkColumns(win->texRow1, Qt::black);
        // The reset left the line centred, so the ink must lie around column 400 of the 800.
        QVERIFY(before.first > 300 && before.second < 500);
        win->fRowsHoriRig0();
        const auto after = fInkColumns(win->texRow1, Qt::black);
        QVERIFY2(after.second > 780, qPrintable(QString::number(after.second)));
        win->fRowsHoriLef1();
        QVERIFY(fInkColumns(win->texRow1, Qt::black).first < 20);
        QCOMPARE(win->objRow0.hori, 1);
    }

    void width() {
        const int keep = win->objRow0.widt;
        win->fRowsDimH(800);
        QCOMPARE(win->fraRows->iWidt, 800);
        QCOMPARE(win->fraRows->width(), 800);
        for (int line = 1; line <= 4; ++line) {
            QCOMPARE(win->fRowsObje(line).widt, 800);
            QCOMPARE(win->fRowsLabe(line)->width(), 800);
        }
        // The width goes to the four lines only; record 0 keeps what it had.
        QCOMPARE(win->objRow0.widt, keep);
    }

    // Hidden lines take the new height too, and so leave a gap in the stack.
    void heightWithHiddenLine() {
        win->objRow2.show = false;
        win->fRowsNumbAdap();
        QCOMPARE(win->texRow3->y(), 30);
        win->fRowsDimV(40);
        for (int line = 0; line <= 4; ++line) {
            QCOMPARE(win->fRowsObje(line).heig, 40);
            QCOMPARE(win->fRowsObje(line).heigSave, 40);
        }
        QCOMPARE(win->iRowsHoneCurr, 40);
        QCOMPARE(win->texRow1->geometry().height(), 40);
        QCOMPARE(win->texRow3->y(), 80);
        QCOMPARE(win->texRow4->y(), 120);
        QCOMPARE(win->fraRows->iHeig, 160);
        QCOMPARE(win->fraRows->height(), 160);
    }

    // A hidden line keeps spacing 0 and gets its earlier spacing back when shown.
    void spacingWithHiddenLine() {
        // Both fields are set, since hiding the line clears the live spacing and only the saved 4
        // can bring it back.
        win->objRow2.spac = win->objRow2.spacSave = 4;
        win->objRow2.show = false;
        win->fRowsNumbAdap();
        win->fRowsSpac(10);
        QCOMPARE(win->objRow0.spac, 10);
        QCOMPARE(win->objRow0.spacSave, 10);
        QCOMPARE(win->objRow1.spac, 10);
        QCOMPARE(win->objRow3.spac, 10);
        QCOMPARE(win->objRow2.spac, 0);
        // The last line has no line below it, so its spacing stays 0.
        QCOMPARE(win->objRow4.spac, 0);
        QCOMPARE(win->iRowsSpacCurr, 10);
        QCOMPARE(win->spiShedSpa0->value(), 10);
        QCOMPARE(win->spiShedSpa2->value(), 0);
        QCOMPARE(win->texRow3->y(), 40); // line 1 (30) + its spacing (10)
        win->objRow2.show = true;
        win->fRowsNumbAdap();
        QCOMPARE(win->objRow2.spac, 4);
        QCOMPARE(win->texRow2->y(), 40);
        QCOMPARE(win->texRow3->y(), 74);
    }

    void rotation() {
        win->objRow1.text = QString(20, QChar(0x2588));
        win->fRowsTextForm();
        // Taken after the redraw at angle 0, so a difference later comes from the rotation and not
        // from the new text.
        const QImage flat = win->texRow1->pixmap().toImage();
        win->fRowsRota(1.5);
        for (int line = 0; line <= 4; ++line)
            QCOMPARE(win->fRowsObje(line).rota, 1.5);
        QCOMPARE(win->dRowsRotaCurr, 1.5);
        QVERIFY(win->texRow1->pixmap().toImage() != flat);
    }

    // The outline spins stay live while set, yet everything ends at the new thickness.
    void outlineAllLines() {
        QSpinBox* spins[5] = {win->spiShedOut0, win->spiShedOut1, win->spiShedOut2,
                              win->spiShedOut3, win->spiShedOut4};
        for (QSpinBox* spin : spins)
            fQuiet(spin, 0);
        // A thickness that matches neither the spins nor the new value shows that the record is
        // really overwritten.
        win->objRow2.outl = 7;
        win->fRowsOutlThik(3);
        for (int line = 0; line <= 4; ++line)
            QCOMPARE(win->fRowsObje(line).outl, 3);
        for (QSpinBox* spin : spins)
            QCOMPARE(spin->value(), 3);
        QCOMPARE(win->iRowsOutlCurr, 3);
    }

    // One spin of a row changed: the whole row of spins is copied into the records.
    void advancedRows() {
        QDoubleSpinBox* rota[5] = {win->dspShedRot0, win->dspShedRot1, win->dspShedRot2,
                                   win->dspShedRot3, win->dspShedRot4};
        for (int i = 0; i < 5; ++i)
            fQuiet(rota[i], 0.5 * i);
        // Record 4 is made to disagree with its spin. It must end at the spin's 2.0, which proves
        // that the unchanged spins are copied too.
        win->objRow4.rota = -2.0;
        fQuiet(rota[2], 1.5);
        win->fShedRota(1.5);
        const double want[5] = {0.0, 0.5, 1.5, 1.5, 2.0};
        for (int line = 0; line <= 4; ++line)
            QCOMPARE(win->fRowsObje(line).rota, want[line]);

        QSpinBox* heig[5] = {win->spiShedHei0, win->spiShedHei1, win->spiShedHei2, win->spiShedHei3,
                             win->spiShedHei4};
        const int heigs[5] = {30, 50, 20, 30, 30};
        for (int i = 0; i < 5; ++i)
            fQuiet(heig[i], heigs[i]);
        // The argument is only the changed spin's value; the other lines must get their own spin's
        // height, not 50.
        win->fShedHeig(50);
        for (int line = 0; line <= 4; ++line)
            QCOMPARE(win->fRowsObje(line).heig, heigs[line]);
        // Unlike fRowsDimV, this path changes the live height and leaves the saved one alone.
        QCOMPARE(win->objRow1.heigSave, 30);
        QCOMPARE(win->texRow2->y(), 50);
        QCOMPARE(win->texRow3->y(), 70);
        QCOMPARE(win->fraRows->iHeig, 130);

        QSpinBox* spac[4] = {win->spiShedSpa0, win->spiShedSpa1, win->spiShedSpa2,
                             win->spiShedSpa3};
        const int spacs[4] = {0, 5, -10, 0};
        for (int i = 0; i < 4; ++i)
            fQuiet(spac[i], spacs[i]);
        win->fShedSpac(5);
        for (int line = 0; line <= 3; ++line)
            QCOMPARE(win->fRowsObje(line).spac, spacs[line]);
        QCOMPARE(win->objRow1.spacSave, 0);
        QCOMPARE(win->texRow2->y(), 55);
        QCOMPARE(win->texRow3->y(), 65);

        QSpinBox* outl[5] = {win->spiShedOut0, win->spiShedOut1, win->spiShedOut2, win->spiShedOut3,
                             win->spiShedOut4};
        const int outls[5] = {0, 0, 4, 0, 1};
        for (int i = 0; i < 5; ++i)
            fQuiet(outl[i], outls[i]);
        win->fShedOutl(4);
        for (int line = 0; line <= 4; ++line)
            QCOMPARE(win->fRowsObje(line).outl, outls[line]);
    }
};

PELUN_TEST_MAIN(tstRowsStyl)
#include "tst_rowsStyl.moc"
