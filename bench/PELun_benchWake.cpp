// Wake-ups, CPU and repaints while the program sits idle with a file and while it plays one,
// as the operating system sees them: the program and the reference run as processes of their
// own, side by side over the same windows of time, and are read from /proc.
#include "PELun_bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

QString fBenchRefeProgram(const QString& self);

namespace {
// One process under watch, driven through its standard input.
class benchWatc {
  public:
    benchWatc(const QString& program, const QStringList& args) {
        oProc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        oProc.start(program, args);
        oProc.waitForStarted();
    }
    ~benchWatc() {
        oProc.closeWriteChannel(); // end of input: the child quits
        if (!oProc.waitForFinished(10000)) oProc.kill();
    }
    // The next line the child prints.
    QString fLine() {
        while (!oProc.canReadLine() && oProc.state() != QProcess::NotRunning)
            oProc.waitForReadyRead(60000);
        return QString::fromUtf8(oProc.readLine()).trimmed();
    }
    void fWaitFor(const QString& word) {
        while (oProc.state() != QProcess::NotRunning && fLine() != word) {
        }
    }
    void fSend(const char* line) {
        oProc.write(line);
        oProc.write("\n");
        oProc.waitForBytesWritten(1000);
    }
    // Times the main thread has given up the processor to wait (its wake-ups).
    double fWake() const {
        QFile file(QString("/proc/%1/task/%1/status").arg(oProc.processId()));
        if (!file.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.mid(24).trimmed().toDouble();
        return 0;
    }
    // Processor time of all its threads, in milliseconds.
    double fCpux() const {
        double sum = 0;
        const QString task = QString("/proc/%1/task").arg(oProc.processId());
        for (const QString& tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(task + "/" + tid + "/schedstat");
            if (file.open(QIODevice::ReadOnly))
                sum += file.readAll().split(' ').value(0).toDouble() / 1e6;
        }
        return sum;
    }

  private:
    QProcess oProc;
};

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
    const QString path = fBenchFile(20000, true);
    QElapsedTimer since;
    since.start();
    benchWatc prog(self, {"--child", "wake", path});
    benchWatc refe(fBenchRefeProgram(self), {"wake", path});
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
