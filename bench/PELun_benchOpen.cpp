// Opening title files to the grid shown, and saving them, against the reference.
#include "PELun_bench.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>

#include <cstdio>

void fBenchOpenProg(winMain& win, const QString& path) {
    win.bApplStar = false;
    // The reply gives the menu bar the focus first, so hiding the grid moves no focus.
    if (win.fraMenu) win.fraMenu->setFocus();
    win.sFilePath = path;
    win.fClearAll(false);
    win.bFileSrtx = path.endsWith(".srt");
    win.fSettAdapt();
    if (win.bFileSrtx)
        win.fFileReadSrtx();
    else
        win.fFileRead();
}

void fBenchOpen(winMain& win) {
    benchRefe refe;
    const int counts[] = {1000, 10000, 20000, 50000};
    for (const bool srtx : {true, false}) {
        double median[4] = {};
        for (int i = 0; i < 4; ++i) {
            const int count = counts[i];
            // A fresh file for every run, written before the clock starts; the program's
            // open is the whole reply of the file picker.
            const int runs = count >= 50000 ? 3 : 5;
            QStringList made;
            for (int k = 0; k < 2 * runs; ++k)
                made << fBenchFile(count, srtx);
            int next = 0;
            QVector<double> progTimes, refeTimes;
            fBenchAlte(
                runs,
                [&]() {
                    fBenchOpenProg(win, made.at(next++));
                    fBenchSettle(); // the grid painted
                },
                [&]() { refe.fOpen(made.at(next++), srtx); }, progTimes, refeTimes);
            QVector<double> copy = progTimes;
            median[i] = fBenchMedi(copy);
            fBenchPair(QString("open %1, %2 titles").arg(srtx ? "SubRip" : "plain text").arg(count),
                       progTimes, refeTimes, "ms", "<= 1.5x");
            for (const QString& path : made)
                QFile::remove(path);
        }
        std::printf(
            "%-46s %9.2f  goal <= 5.5 (linear)\n",
            qPrintable(
                QString("open %1: 50,000 / 10,000 titles").arg(srtx ? "SubRip" : "plain text")),
            median[3] / median[1]);
        std::fflush(stdout);
    }
    refe.pWind->hide();
}

void fBenchSave(winMain& win) {
    const QString path = fBenchFile(50000, true);
    fBenchOpenProg(win, path);
    QApplication::processEvents();
    const QString out = path + ".out.srt";
    QVector<double> progTimes, refeTimes;
    fBenchAlte(
        5, [&]() { win.fFileWritSrtx(out); },
        [&]() {
            // Reference: one pass over the table into one byte array, written whole.
            QByteArray bytes;
            const QTableWidget* grid = win.griTitl;
            for (int r = 1; r < grid->rowCount() - 1; ++r) {
                bytes += QByteArray::number(r) + '\n';
                bytes += grid->item(r, 1)->text().toUtf8() + " --> " +
                         grid->item(r, 2)->text().toUtf8() + '\n';
                for (int c = 3; c < 7; ++c) {
                    const QString line = grid->item(r, c)->text();
                    if (!line.isEmpty()) bytes += line.toUtf8() + '\n';
                }
                bytes += '\n';
            }
            QFile file(out);
            if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        },
        progTimes, refeTimes);
    fBenchPair("save SubRip, 50000 titles", progTimes, refeTimes, "ms");
    QFile::remove(out);
    QFile::remove(path);
}
