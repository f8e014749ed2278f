/*
 * Times the display of extreme titles, which have no reference and are held to a fixed goal of 100
 * ms instead. Huge or deeply nested texts go one after the other into a single row, then four rows
 * are drawn at the largest settings. Each case runs five times with a changed text, and its median
 * is printed with the fastest and slowest run. The rows' settings are saved before the second part
 * and put back after it, since the window is shared with later sections.
 */
#include "PELun_benchHuge.h"
#include "PELun_bench.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "refe/PELun_benchRefe.h"

#include <QElapsedTimer>

#include <algorithm>

void fBenchRowsHuge(winMain& win) {
    const QString words = "Where were you last night when the lights went out ";
    // The sentence has 51 characters, so the first title repeats it 19,607 times, 999,957
    // characters in all. The tags of the nested cases are left open on purpose: each repetition
    // then lies inside the one before. Cases built from the iRows constants follow those bounds
    // when they change.
    const QList<QPair<QString, QString>> titles = {
        {"1 MB of words", words.repeated(1000000 / words.size())},
        {"1 MB without a blank", QString(1000000, 'W')},
        {"5000 nested lists", QString("<ul><li>").repeated(5000) + words},
        {"20 nested tables", QString("<table><tr><td>").repeated(20) + words},
        {"20 table tags with a blank after <, drawn as text",
         QString("< table>< tr>< td>").repeated(20) + words},
        {"tables nested to the bound",
         QString("<table><tr><td>a</td><td>b</td><td>").repeated(iRowsNestMost) + words},
        {"5 nested tables, 28 built-in images",
         QString("<table><tr><td>").repeated(5) +
             QString("<img src=\":/Imag/PELun_logo.png\"><img src=\":/Imag/PELun_cent.png\">")
                 .repeated(14)},
        // Cells, images and lengths up to what the bounds let through as markup.
        {"table cells to the bound",
         "<table><tr>" + QString("<td>x</td>").repeated(iRowsCellMost / 2)},
        {"images to the bound",
         QString("<img src=\":/Imag/PELun_logo.png\" width=99>").repeated(iRowsImagMost / 2) +
             QString("<img src=\":/x\">").repeated(iRowsImagMost / 2)},
        {"paddings to the bound",
         QString("<table cellpadding=1990><tr><td>").repeated(iRowsNestMost) + words},
    };
    for (const auto& title : titles) {
        QVector<double> times;
        for (int run = 0; run < 5; ++run) {
            // A new title each time: the line's last picture is not reused.
            win.objRow1.text = QString::number(run) + title.second;
            QElapsedTimer clock;
            clock.start();
            win.fRowsTextForm();
            times << clock.nsecsElapsed() / 1e6;
        }
        // Sorted here although fBenchMedi() sorts too: the order in which a call's arguments are
        // evaluated is not fixed, so first() and last() could otherwise be read before that sort.
        std::sort(times.begin(), times.end());
        // VmRSS is the memory held after this title, while VmHWM is the peak of the whole process
        // so far, so a high peak may come from an earlier title.
        fBenchSoloFigu("display: " + title.first, fBenchMedi(times), "ms", 100,
                       QString("(%1 to %2 ms; then rss %3 MiB, peak %4 MiB)")
                           .arg(times.first(), 0, 'f', 1)
                           .arg(times.last(), 0, 'f', 1)
                           .arg(fBenchMemo("VmRSS:"), 0, 'f', 1)
                           .arg(fBenchMemo("VmHWM:"), 0, 'f', 1));
    }
    // Cleared before the rows are copied below, so that the restore does not bring the last huge
    // title back.
    win.objRow1.text.clear();

    // A title at the limits of valid settings: four lines of 110 characters in a font of 80
    // with the thickest outline, the largest rotation and the tallest lines.
    winMain::objRows kept[4];
    for (int line = 1; line <= 4; ++line) {
        winMain::objRows& row = win.fRowsObje(line);
        kept[line - 1] = row;
        row.show = true;
        row.font.setPointSize(80);
        row.outl = win.iRowsOutlMaxi;
        row.rota = win.dRowsRotaMaxi;
        row.heig = win.iRowsHoneMaxi;
    }
    // Needed after the rows' heights are changed directly, and once more after they are restored.
    win.fRowsAdapt();
    QVector<double> times;
    for (int run = 0; run < 5; ++run) {
        // The numbers run from 1 to 20 over the five runs, so no text comes twice. Three
        // repetitions give 153 characters, enough for the cut at 110.
        for (int line = 1; line <= 4; ++line)
            win.fRowsObje(line).text =
                (QString::number(run * 4 + line) + " " + words.repeated(3)).left(110);
        // Started once the four texts are in place, so that only the drawing is timed.
        QElapsedTimer clock;
        clock.start();
        win.fRowsTextForm();
        times << clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    fBenchSoloFigu("display: 4 lines at the settings' limits", fBenchMedi(times), "ms", 100,
                   QString("(110 characters, font 80, outline %1, %2 deg, height %3; %4 to %5 ms)")
                       .arg(win.iRowsOutlMaxi)
                       .arg(win.dRowsRotaMaxi)
                       .arg(win.iRowsHoneMaxi)
                       .arg(times.first(), 0, 'f', 1)
                       .arg(times.last(), 0, 'f', 1));
    for (int line = 1; line <= 4; ++line)
        win.fRowsObje(line) = kept[line - 1];
    win.fRowsAdapt();
}
