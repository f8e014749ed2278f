// Figures that need a process of their own: start to the first frame, the whole process
// that opens a file, and the peak memory of an open. The bench program starts itself again
// as a child with "--child" and reads what the child prints.
#include "PELun_bench.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_messSkin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
// Prints `word` once the first paint has been handled, then ends the event loop: by exit,
// not quit, which would ask the main window to close and so open its quit dialog.
class benchFram : public QObject {
  public:
    explicit benchFram(const char* word) : pWord(word) { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !bDone) {
            bDone = true;
            QTimer::singleShot(0, qApp, [this]() {
                std::printf("%s\n", pWord);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
    const char* pWord;
    bool bDone = false;
};

// Runs a child and returns the milliseconds from its start to the line it prints, or to its
// end; `line` receives that line.
double fBenchChild(const QString& self, const QStringList& args, QString* line = nullptr) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(self, QStringList{"--child"} + args);
    child.waitForStarted();
    while (!child.canReadLine() && child.state() != QProcess::NotRunning)
        child.waitForReadyRead(60000);
    const double time = clock.nsecsElapsed() / 1e6;
    if (line) *line = QString::fromUtf8(child.readLine()).trimmed();
    child.waitForFinished(60000);
    return time;
}
} // namespace

void fBenchChildRun(const QStringList& args) {
    const QString mode = args.value(0);
    const bool prog = args.value(1) == "prog";
    std::unique_ptr<winMain> win;
    std::unique_ptr<benchRefe> refe;
    if (mode == "start") {
        benchFram fram("frame");
        if (prog) {
            win = std::make_unique<winMain>();
            win->show();
        } else {
            refe = std::make_unique<benchRefe>();
            refe->pWind->show();
        }
        QApplication::exec();
        return;
    }
    // "open": start, open the file, the grid painted; then the peak memory. A message at the
    // end of the reading (a line too wide) is confirmed.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, []() {
        if (auto* box = qobject_cast<messSkin*>(QApplication::activeModalWidget())) box->fButY();
    });
    answer.start(20);
    const QString path = args.value(2);
    const bool srtx = path.endsWith(".srt");
    if (prog) {
        win = std::make_unique<winMain>();
        win->show();
        QApplication::processEvents();
        fBenchOpenProg(*win, path);
    } else {
        refe = std::make_unique<benchRefe>();
        refe->pWind->show();
        QApplication::processEvents();
        refe->fOpen(path, srtx);
    }
    QApplication::processEvents();
    std::printf("%.1f\n", fBenchMemo("VmHWM:"));
    std::fflush(stdout);
}

void fBenchProcess(const QString& self) {
    QVector<double> prog, refe;
    for (int k = 0; k < 7; ++k) {
        prog << fBenchChild(self, {"start", "prog"});
        refe << fBenchChild(self, {"start", "ref"});
    }
    fBenchPair(QString("start to first frame (%1)")
                   .arg(QString(qgetenv("QT_QPA_PLATFORM")).section(':', 0, 0)),
               prog, refe, "ms", "<= 1.5x");

    const QString path = fBenchFile(20000, true);
    prog.clear();
    refe.clear();
    for (int k = 0; k < 5; ++k) {
        prog << fBenchChild(self, {"open", "prog", path});
        refe << fBenchChild(self, {"open", "ref", path});
    }
    fBenchPair("whole process, open SubRip 20000 titles", prog, refe, "ms", "<= 1.5x");
    QFile::remove(path);

    for (const bool srtx : {true, false}) {
        for (const int count : {1000, 10000, 20000, 50000}) {
            const QString file = fBenchFile(count, srtx);
            QString progPeak, refePeak;
            fBenchChild(self, {"open", "prog", file}, &progPeak);
            fBenchChild(self, {"open", "ref", file}, &refePeak);
            fBenchPair(
                QString("peak memory, %1 %2 titles").arg(srtx ? "SubRip" : "plain text").arg(count),
                {progPeak.toDouble()}, {refePeak.toDouble()}, "MiB", "<= 1.3x");
            QFile::remove(file);
        }
    }
}
