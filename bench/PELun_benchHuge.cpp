#include "PELun_benchHuge.h"
#include "PELun_bench.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "refe/PELun_benchRefe.h"

#include <QElapsedTimer>

#include <algorithm>

void fBenchRowsHuge(winMain& win) {
    const QString words = "Where were you last night when the lights went out ";
    const QList<QPair<QString, QString>> titles = {
        {"1 MB of words", words.repeated(1000000 / words.size())},
        {"1 MB without a blank", QString(1000000, 'W')},
        {"5000 nested lists", QString("<ul><li>").repeated(5000) + words},
        {"20 nested tables", QString("<table><tr><td>").repeated(20) + words},
        {"tables nested to the bound",
         QString("<table><tr><td>a</td><td>b</td><td>").repeated(iRowsNestMost / 3) + words},
        // Spans adding up to what the bounds let through as markup.
        {"column spans of 999",
         "<table><tr>" + QString("<td colspan=999>x</td>").repeated(iRowsNumbMost / 999)},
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
        std::sort(times.begin(), times.end());
        fBenchSoloFigu("display: " + title.first, fBenchMedi(times), "ms", 100,
                       QString("(%1 to %2 ms; then rss %3 MiB, peak %4 MiB)")
                           .arg(times.first(), 0, 'f', 1)
                           .arg(times.last(), 0, 'f', 1)
                           .arg(fBenchMemo("VmRSS:"), 0, 'f', 1)
                           .arg(fBenchMemo("VmHWM:"), 0, 'f', 1));
    }
    win.objRow1.text.clear();
    win.fRowsTextForm();
}
