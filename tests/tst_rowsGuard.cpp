// The display against outside input: the lines that a settings file turns on or off,
// lines taller or longer than their labels, markup that would stall the renderer and
// widths that would push the frame off the desktop.
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "kit/PELun_menuSkin.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

using namespace confTest;

namespace {

// The settings-window state of line `line`: label shown, radio on, cover shown.
QString fLineState(winMain& w, int line) {
    QLabel* labels[] = {w.texRow1, w.texRow2, w.texRow3, w.texRow4};
    QRadioButton* radios[] = {w.radShedSho1, w.radShedSho2, w.radShedSho3, w.radShedSho4};
    QFrame* covers[] = {w.fraShedCov1, w.fraShedCov2, w.fraShedCov3, w.fraShedCov4};
    return QString("label %1, radio %2, cover %3")
        .arg(labels[line - 1]->isHidden() ? "hidden" : "shown")
        .arg(radios[line - 1]->isChecked() ? "on" : "off")
        .arg(covers[line - 1]->isHidden() ? "hidden" : "shown");
}

} // namespace

class tstRowsGuard : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QFile::remove(general()); }

    // ---- Lines a settings file turns on or off ----

    // After every kind of settings read the display shows exactly the lines that are on,
    // stacked without gaps, and the Advanced tab covers the hidden ones.
    void visibilityAfterRead_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("start-up") << "start";
        QTest::newRow("load of the general settings") << "load";
        QTest::newRow("settings question") << "question";
    }
    void visibilityAfterRead() {
        QFETCH(QString, how);
        winMain w; // makes the settings folder
        w.pMenuTimr->stop();
        writeFile(general(), "Row3Show=false\nRow2Spac=4\n");
        if (how == "start") {
            w.fWindLogoHide(); // the third clock tick: the general settings are read
        } else if (how == "load") {
            w.fWindLogoHide();
            w.objRow3.show = true; // as if the operator had turned it on again
            w.fRowsNumbAdap();
            ModalGuard guard;
            w.fSettGeneDial();
            QCOMPARE(guard.texts.size(), 1);
        } else {
            w.iConfSour = 1;
            QVERIFY(w.fConfRead());
        }
        QCOMPARE(fLineState(w, 1), QString("label shown, radio on, cover hidden"));
        QCOMPARE(fLineState(w, 2), QString("label shown, radio on, cover hidden"));
        QCOMPARE(fLineState(w, 3), QString("label hidden, radio off, cover shown"));
        QCOMPARE(fLineState(w, 4), QString("label shown, radio on, cover hidden"));
        // Line 4 stands directly under line 2 and its spacing; nothing overlaps.
        QCOMPARE(w.texRow2->geometry(), QRect(0, 30, w.objRow2.widt, 30));
        QCOMPARE(w.texRow4->geometry().top(), 64);
        QCOMPARE(w.fraRows->height(), 94);
        QCOMPARE(w.spiShedHei3->value(), 0);

        // A later file that turns the line on again puts it back in its place.
        writeFile(general(), "Row3Show=true\nRow3Heig=40\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(fLineState(w, 3), QString("label shown, radio on, cover hidden"));
        QCOMPARE(w.texRow3->geometry(), QRect(0, 64, w.objRow3.widt, 40));
        QCOMPARE(w.texRow4->geometry().top(), 104);
    }

    // A line's own height, lower than the all-lines height, is kept as the file says.
    void lineHeightsKeptByRead() {
        winMain w;
        writeFile(general(), "Row0Heig=40\nRow1Heig=40\nRow2Heig=20\nRow3Heig=40\n"
                             "Row4Show=false\nRow4Heig=0\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(w.texRow2->height(), 20);
        QCOMPARE(w.texRow3->geometry().top(), 60);
        QVERIFY(w.texRow4->isHidden());
        QCOMPARE(w.fraRows->height(), 100);
    }
};

PELUN_TEST_MAIN(tstRowsGuard)
#include "tst_rowsGuard.moc"
