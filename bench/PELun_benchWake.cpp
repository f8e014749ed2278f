// Wake-ups, CPU and repaints while the program sits idle with a file and while it plays one,
// as the operating system sees them: the program and the reference run as processes of their
// own, side by side over the same windows of time, and are read from /proc.
#include "PELun_bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {
struct benchLoad {
    double wake = 0, cpux = 0, pain = 0; // each a second
};

// Watches both processes over `ms` milliseconds of real time.
void fBenchWind(benchWatc& prog, benchWatc& refe, int ms, QVector<benchPair>& wake,
                QVector<benchPair>& cpux, QVector<benchPair>& pain) {
    // The mark resets each side's paint count; its own wake-up is over before the window
    // opens.
    prog.fSend("mark");
    refe.fSend("mark");
    prog.fLine();
    refe.fLine();
    QThread::msleep(50);
    const double w0[2] = {prog.fWake(), refe.fWake()};
    const double c0[2] = {prog.fCpux(), refe.fCpux()};
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(ms);
    const double w1[2] = {prog.fWake(), refe.fWake()};
    const double c1[2] = {prog.fCpux(), refe.fCpux()};
    const double secs = clock.nsecsElapsed() / 1e9;
    prog.fSend("mark");
    refe.fSend("mark");
    const double p[2] = {prog.fLine().toDouble(), refe.fLine().toDouble()};
    wake << benchPair{(w1[0] - w0[0]) / secs, (w1[1] - w0[1]) / secs};
    cpux << benchPair{(c1[0] - c0[0]) / 10.0 / secs, (c1[1] - c0[1]) / 10.0 / secs};
    pain << benchPair{p[0] / secs, p[1] / secs};
}
} // namespace

void fBenchWake(const QString& self) {
    fBenchKindsNote(self);
    const QString path = fBenchFile(20000, true);
    QElapsedTimer since;
    since.start();
    benchWatc prog(self, {"--child", "wake", path});
    benchWatc refe(fBenchRefeProgram(self), fBenchRefeArgs("wake", {path}));
    prog.fWaitFor("ready");
    refe.fWaitFor("ready");
    // What the open left to do (layouts, the first paints), and the program's start-up up to
    // its clock's third tick, which ends the logo's fade.
    QThread::msleep(std::max<qint64>(1000, 4000 - since.elapsed()));

    QVector<benchPair> wake, cpux, pain;
    for (int k = 0; k < 6; ++k)
        fBenchWind(prog, refe, 3000, wake, cpux, pain);
    fBenchFigu("idle with 20000 titles: wake-ups", wake, "/s", 1.5);
    fBenchFigu("idle with 20000 titles: CPU", cpux, "%", 1.5);
    fBenchFigu("idle with 20000 titles: paint events", pain, "/s", 0);

    // Both start playing together, so that their titles change at the same moments; after
    // the half second that a start takes to settle, windows of 6 s hold three titles each.
    wake.clear();
    cpux.clear();
    pain.clear();
    prog.fSend("play");
    refe.fSend("play");
    QThread::msleep(500);
    for (int k = 0; k < 5; ++k)
        fBenchWind(prog, refe, 6000, wake, cpux, pain);
    prog.fSend("play");
    refe.fSend("play");
    fBenchFigu("playing 20000 titles: wake-ups", wake, "/s", 1.5);
    fBenchFigu("playing 20000 titles: CPU", cpux, "%", 1.5);
    fBenchFigu("playing 20000 titles: paint events", pain, "/s", 0);
    QFile::remove(path);
}
