#include "PELun_benchHuge.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// Resident and peak memory of this process in MiB, from the kernel's status file.
double fBenchHugeMemo(const char* field) {
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0.0;
}

} // namespace

void fBenchRowsHuge(winMain& win) {
    const QString words = "Where were you last night when the lights went out ";
    const QList<QPair<QString, QString>> titles = {
        {"1 MB of words", words.repeated(1000000 / words.size())},
        {"1 MB without a blank", QString(1000000, 'W')},
        {"5000 nested lists", QString("<ul><li>").repeated(5000) + words},
        {"20 nested tables", QString("<table><tr><td>").repeated(20) + words},
        {"20 nested tables, a blank after <", QString("< table>< tr>< td>").repeated(20) + words},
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
        std::sort(times.begin(), times.end());
        std::printf("%-52s median %8.1f ms  (min %.1f, max %.1f, %lld runs)  goal < 100 ms\n",
                    qPrintable("display: " + title.first), times.at(times.size() / 2),
                    times.first(), times.last(), static_cast<long long>(times.size()));
        std::printf("%-52s rss %.1f MiB, peak %.1f MiB\n", "  memory after it",
                    fBenchHugeMemo("VmRSS:"), fBenchHugeMemo("VmHWM:"));
        std::fflush(stdout);
    }
    win.objRow1.text.clear();
    win.fRowsTextForm();
}
