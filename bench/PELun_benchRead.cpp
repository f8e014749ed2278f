/*
 * Times how long the window takes to read plain-text title files of growing size and to paint the
 * grid, then prints medians, memory and growth. Each generated file reaches the window through its
 * path member, which is set before the read starts. The medians are kept by position, since the
 * closing ratio divides the third by the second.
 */
#include "PELun_benchRead.h"
#include "app/PELun_winMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// A plain-text title file of `count` titles of one to four lines, with style tags.
QString fBenchFile(int count) {
    const QString path = QDir::homePath() + QString("/bench_%1.txt").arg(count);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path;
    QByteArray text;
    text.reserve(count * 80);
    for (int k = 1; k <= count; ++k) {
        // Title 4 gets one line, title 1 two and title 3 four; a backslash separates the lines
        // inside a title.
        const int lines = 1 + k % 4;
        QByteArray title = "<i>Where were you last night</i>, title " + QByteArray::number(k);
        if (lines > 1) title += "\\when the <b>lights</b> went out";
        if (lines > 2) title += "\\in the whole town?";
        if (lines > 3) title += "\\<u>Nobody</u> knows.";
        text += title + "\n";
    }
    file.write(text);
    return path;
}

// Resident and peak memory of this process in MiB, from the kernel's status file.
double fBenchMemo(const char* field) {
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith(field)) continue;
        // The kernel reports these fields in kB: "VmRSS:   20480 kB" is cut to 20480 and gives
        // 20.0 MiB.
        return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

} // namespace

void fBenchRead(winMain& win) {
    const int counts[] = {1000, 10000, 50000};
    double median[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int count = counts[i];
        win.sFilePath = fBenchFile(count);
        QVector<double> times;
        // Both run counts are odd, so the middle element after sorting is a true median.
        const int runs = count >= 50000 ? 3 : 5;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer clock;
            clock.start();
            win.fFileRead();
            QApplication::processEvents(); // the grid painted
            times << clock.nsecsElapsed() / 1e6;
        }
        std::sort(times.begin(), times.end());
        median[i] = times.at(times.size() / 2);
        std::printf("%-52s median %8.1f ms  (min %.1f, max %.1f, %lld runs)%s\n",
                    qPrintable(QString("read plain text, %1 titles").arg(count)), median[i],
                    times.first(), times.last(), static_cast<long long>(times.size()),
                    count == 10000 ? "  goal < 500 ms" : "");
        // The peak covers the whole process and never falls, so the sizes must rise for it to
        // reflect the latest one.
        std::printf("%-52s rss %.1f MiB, peak %.1f MiB\n", "  memory after it",
                    fBenchMemo("VmRSS:"), fBenchMemo("VmHWM:"));
        std::fflush(stdout);
        QFile::remove(win.sFilePath);
    }
    std::printf("%-52s %.2f  goal <= 5.5 (linear)\n", "read: 50,000 / 10,000 titles",
                median[2] / median[1]);
    std::fflush(stdout);
}
