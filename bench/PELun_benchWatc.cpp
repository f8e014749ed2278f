// A child process that the benchmark drives through its standard input and reads from /proc.
#include "PELun_bench.h"

#include <QDir>
#include <QFile>

benchWatc::benchWatc(const QString& program, const QStringList& args,
                     const QProcessEnvironment& envi) {
    // The child's error output goes straight to ours, which leaves its standard output for the
    // answers fLine reads.
    oProc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!envi.isEmpty()) oProc.setProcessEnvironment(envi);
    oProc.start(program, args);
    oProc.waitForStarted();
}

benchWatc::~benchWatc() {
    oProc.closeWriteChannel(); // end of input: the child quits
    if (!oProc.waitForFinished(10000)) oProc.kill();
}

// Blocks until a whole line is there or the child has ended; a timeout only starts the next wait.
// After the end it gives what is left, then empty strings.
QString benchWatc::fLine() {
    while (!oProc.canReadLine() && oProc.state() != QProcess::NotRunning)
        oProc.waitForReadyRead(60000);
    return QString::fromUtf8(oProc.readLine()).trimmed();
}

// Drops the lines before `word`. It also returns when the child ends, without telling which it
// was.
void benchWatc::fWaitFor(const QString& word) {
    while (oProc.state() != QProcess::NotRunning && fLine() != word) {
    }
}

void benchWatc::fSend(const char* line) {
    oProc.write(line);
    oProc.write("\n");
    oProc.waitForBytesWritten(1000);
}

// Reads the main thread alone, whose task number equals the process number. The count runs from
// the thread's start, so callers take differences.
double benchWatc::fWake() const {
    QFile file(QString("/proc/%1/task/%1/status").arg(oProc.processId()));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toDouble();
    return 0;
}

// Adds up the first field of schedstat, nanoseconds on a processor, over the threads present now,
// and gives milliseconds.
double benchWatc::fCpux() const {
    double sum = 0;
    const QString task = QString("/proc/%1/task").arg(oProc.processId());
    for (const QString& tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(task + "/" + tid + "/schedstat");
        if (file.open(QIODevice::ReadOnly))
            sum += file.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return sum;
}
