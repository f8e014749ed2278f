// Every number a settings file gives is brought into the range of its control before
// it is used: display quantities out of range take their default, sizes the nearer
// bound, places the nearest one that keeps the frame on the desktop (1920 x 1080 here).
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"

#include <QDoubleSpinBox>
#include <QLabel>

namespace {
// The value a key leaves in the program; "N" in the key is the record number.
QString stored(winMain& w, const QString& key, int numb) {
    const winMain::objRows* const rows[] = {&w.objRow0, &w.objRow1, &w.objRow2, &w.objRow3,
                                            &w.objRow4};
    const winMain::objRows& r = *rows[numb];
    const auto n = [](double v) { return QString::number(v); };
    if (key == "Grid-H") return n(w.diaGrid->iHeig);
    if (key == "Grid-W") return n(w.diaGrid->iWidt);
    if (key == "Grid-X") return n(w.diaGrid->iLeft);
    if (key == "Grid-Y") return n(w.diaGrid->iTopy);
    if (key == "GridFontSize") return n(w.oGridFont.pointSize());
    if (key == "JumpBase") return n(w.dJumpBase);
    if (key == "Lang") return n(w.iLang);
    if (key == "Menu-H") return n(w.fraMenu->iHeig);
    if (key == "Menu-W") return n(w.fraMenu->iWidt);
    if (key == "Menu-X") return n(w.fraMenu->iLeft);
    if (key == "Menu-Y") return n(w.fraMenu->iTopy);
    if (key == "RowsHone") return n(w.iRowsHoneCurr);
    if (key == "RowsNumb") return n(w.iRowsNumbCurr);
    if (key == "RowsSpac") return n(w.iRowsSpacCurr);
    if (key == "Rows-H") return n(w.fraRows->iHeig);
    if (key == "Rows-W") return n(w.fraRows->iWidt);
    if (key == "Rows-X") return n(w.fraRows->iLeft);
    if (key == "Rows-Y") return n(w.fraRows->iTopy);
    if (key == "RowNFontSize") return n(r.font.pointSize());
    if (key == "RowNFontWeig") return n(fFontWeigGet(r.font));
    if (key == "RowNHeig") return QString("%1/%2").arg(r.heig).arg(r.heigSave);
    if (key == "RowNHori") return n(r.hori);
    if (key == "RowNVert") return n(r.vert);
    if (key == "RowNOutl") return n(r.outl);
    if (key == "RowNRota") return n(r.rota);
    if (key == "RowNSpac") return QString("%1/%2").arg(r.spac).arg(r.spacSave);
    if (key == "RowNWidt") return n(r.widt);
    if (key == "RowN-X") return n(r.left);
    if (key == "RowN-Y") return n(r.topy);
    return "unknown key " + key;
}

// The values every key is tried with, in this order, after one inside the range. A value
// that is no number reads as 0.
const char* const kTried[] = {"abc", "-100000", "100000", "99999999999999999999"};
} // namespace

class tstConfClam : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QFile::remove(confTest::general()); }

    void clamped_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("records");
        QTest::addColumn<QString>("before"); // lines read before the key's line
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QStringList>("expe"); // inside, then each of kTried
        QTest::addColumn<bool>("film");        // a title file is shown, and the grid with it

        const QList<int> none{0}, all{0, 1, 2, 3, 4};
        auto row = [](const char* key, const QList<int>& records, const QString& before,
                      const QString& inside, const QStringList& expe, bool film = false,
                      const char* name = nullptr) {
            QTest::newRow(name ? name : key)
                << QString(key) << records << before << inside << expe << film;
        };
        // Grid frame: at least 500 x 160, at most 1918 wide and the desktop high.
        row("Grid-H", none, "", "200", {"200", "160", "160", "1080", "1080"});
        row("Grid-W", none, "", "1000", {"1000", "500", "500", "1918", "1918"});
        row("Grid-X", none, "", "5", {"5", "0", "321", "642", "642"}); // negative: centred
        // Negative: on the menu bar. The frame is bound to the bar, so it leaves the bar its
        // room above and below, also while it is hidden and the bar stays where it is.
        row("Grid-Y", none, "", "60", {"60", "40", "880", "880", "880"});
        // Shown, the frame takes the bar along: above it at the top, below it at the bottom.
        row("Grid-Y", none, "", "300", {"300", "40", "880", "880", "880"}, true, "Grid-Y shown");
        row("GridFontSize", none, "", "12", {"12", "12", "12", "16", "16"}); // 0 or less: kept
        // The jump step its spin box shows: 0.1 to 1.0, one decimal.
        row("JumpBase", none, "", "0.74", {"0.7", "0.1", "0.1", "1", "1"});
        row("Lang", none, "", "1", {"1", "0", "0", "0", "0"});
        // Menu bar: read with this title file's settings, which set its width and place.
        // At most half the height the bound grid frame leaves: the bar fits on either side.
        row("Menu-H", none, "", "50", {"50", "1", "1", "460", "460"});
        row("Menu-H", none, "", "50", {"50", "1", "1", "460", "460"}, true, "Menu-H shown");
        row("Menu-W", none, "", "400", {"400", "1", "1", "1920", "1920"});
        row("Menu-X", none, "Menu-W=400", "300", {"300", "0", "760", "1520", "1520"});
        // The bar keeps the width of its buttons, 236 or, with a plain-text file, 376.
        row("Menu-X", none, "Menu-W=-1", "300", {"300", "0", "959", "1684", "1684"}, false,
            "Menu-X width -1");
        row("Menu-X", none, "Menu-W=-1", "300", {"300", "0", "959", "1544", "1544"}, true,
            "Menu-X width -1 shown");
        row("Menu-Y", none, "", "7", {"7", "0", "1040", "1040", "1040"});
        row("RowsHone", none, "", "40", {"40", "0", "30", "30", "30"});
        row("RowsNumb", none, "", "2", {"2", "4", "4", "4", "4"});
        row("RowsSpac", none, "", "-7", {"-7", "0", "0", "0", "0"});
        // The layout sizes the display frame to its lines whatever height was read.
        row("Rows-H", none, "", "90", {"120", "120", "120", "120", "120"});
        row("Rows-W", none, "", "1000", {"1000", "1918", "1918", "1918", "1918"});
        // The layout keeps the display frame's corner inside the desktop's edge pixel.
        row("Rows-X", none, "Rows-W=1000", "7", {"7", "1", "1", "919", "919"});
        row("Rows-Y", none, "", "8", {"8", "1", "1", "959", "959"});
        // Display-line records; the font picker offers 8 to 512 points.
        row("RowNFontSize", all, "", "40", {"40", "40", "40", "512", "512"}); // as above
        row("RowNFontWeig", all, "", "75", {"75", "0", "0", "99", "99"});
        row("RowNHeig", all, "", "45", {"45/45", "0/0", "30/30", "30/30", "30/30"});
        // Alignment by its sign: right and bottom stay right and bottom.
        row("RowNHori", all, "", "-1", {"-1", "0", "-1", "1", "1"});
        row("RowNVert", all, "", "1", {"1", "0", "-1", "1", "1"});
        row("RowNOutl", all, "", "12", {"12", "0", "0", "0", "0"});
        row("RowNRota", all, "", "-2.5", {"-2.5", "0", "0", "0", "0"});
        row("RowNSpac", {0, 1, 2, 3}, "", "-20", {"-20/-20", "0/0", "0/0", "0/0", "0/0"});
        row("RowNWidt", all, "", "100", {"100", "1918", "1918", "1918", "1918"});
        row("RowN-X", all, "RowNWidt=1000", "50", {"50", "0", "0", "918", "918"});
        // Lines 2 to 4 are stacked under line 1 by the layout.
        row("RowN-Y", {0, 1}, "", "999", {"999", "0", "0", "1050", "1050"});
    }
    void clamped() {
        QFETCH(QString, key);
        QFETCH(QList<int>, records);
        QFETCH(QString, before);
        QFETCH(QString, inside);
        QFETCH(QStringList, expe);
        QFETCH(bool, film);
        const QString dir = QDir::homePath() + "/films";
        QDir().mkpath(dir);
        const QStringList values = QStringList(inside)
                                   << kTried[0] << kTried[1] << kTried[2] << kTried[3];
        confTest::ModalGuard guard; // the other language's file is missing here
        winMain w;
        w.sFilePath = dir + "/film.txt";
        w.iConfSour = 2;
        if (film) {
            w.pMenuTimr->stop();
            w.show();
            pelunTest::writeFile(w.sFilePath, "One\nTwo\n");
            pelunTest::readFile(w, w.sFilePath);
            QVERIFY(w.diaGrid->isVisible());
        }
        w.bSettShow = true; // the display shows its sample lines
        for (int numb : records) {
            const QString name = QString(key).replace("RowN", QString("Row%1").arg(numb));
            for (int k = 0; k < values.size(); ++k) {
                QString text = QString(before).replace("RowN", QString("Row%1").arg(numb));
                text += "\n" + name + "=" + values.at(k) + "\n";
                confTest::writeFile(dir + "/film.cfg", text.toUtf8());
                QVERIFY(w.fConfRead());
                QVERIFY2(
                    stored(w, key, numb) == expe.at(k),
                    qPrintable(QString("%1=%2 gives %3, expected %4")
                                   .arg(name, values.at(k), stored(w, key, numb), expe.at(k))));
                if (key == "JumpBase") QCOMPARE(w.dspJumpBase->value(), w.dJumpBase);
                // The menu bar lies wholly on the desktop, also with the height its next
                // layout gives it, and so does the grid frame.
                const QRect desk(0, 0, 1920, 1080), menu = w.fraMenu->geometry();
                QVERIFY2(desk.contains(menu) && menu.top() + w.fraMenu->iHeig <= desk.height(),
                         qPrintable(QString("%1=%2: menu bar at %3,%4 %5x%6 (height %7)")
                                        .arg(name, values.at(k))
                                        .arg(menu.x())
                                        .arg(menu.y())
                                        .arg(menu.width())
                                        .arg(menu.height())
                                        .arg(w.fraMenu->iHeig)));
                QVERIFY(desk.contains(w.diaGrid->geometry()));
                // The sample lines are drawn with what was read, each picture its label's size.
                w.fRowsInit();
                for (QLabel* labe : {w.texRow1, w.texRow2, w.texRow3, w.texRow4})
                    if (!labe->isHidden() && !labe->size().isEmpty())
                        QCOMPARE(labe->pixmap().size(), labe->size());
            }
        }
    }

    // A bar placed by this file's settings stays on the desktop when a mode widens it.
    void modeKeepsBarOnDesktop() {
        const QString dir = QDir::homePath() + "/films";
        QDir().mkpath(dir);
        winMain w;
        w.sFilePath = dir + "/film.srt";
        w.iConfSour = 2;
        confTest::writeFile(dir + "/film.cfg", "Menu-W=-1\nMenu-X=1684\n");
        QVERIFY(w.fConfRead());
        QCOMPARE(w.fraMenu->iLeft, 1684);
        for (int mode : {1, 2, 0}) {
            w.fMenuAdapt(mode);
            QVERIFY2(QRect(0, 0, 1920, 1080).contains(w.fraMenu->geometry()),
                     qPrintable(QString("mode %1: bar from x %2, %3 wide")
                                    .arg(mode)
                                    .arg(w.fraMenu->x())
                                    .arg(w.fraMenu->width())));
        }
    }
};

PELUN_TEST_MAIN(tstConfClam)
#include "tst_confClam.moc"
