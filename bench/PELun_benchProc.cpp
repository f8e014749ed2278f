// Figures that need a process of their own: the start (to the first frame and the work that
// follows it, against a window with one line of text), the whole process that
// opens a file, and the peak memory of an open. The program's side is this bench program
// started again with "--child", set up as the program's own main() does; the reference's
// side is pelun_bench_refe, a small binary of Qt alone.
#include "PELun_bench.h"
#include "app/PELun_winMain.h"
#include "refe/PELun_benchRefe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <memory>
#include <sched.h>
#include <utility>

namespace {
// The processor every child runs on: the last one this process may use. The cores of a
// shared machine run at speeds of their own, which change with their neighbours' load; on
// one core both sides of a pair meet the same.
int fBenchCore() {
    static const int core = []() {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0) return -1;
        int last = -1;
        for (int k = 0; k < CPU_SETSIZE; ++k)
            if (CPU_ISSET(k, &set)) last = k;
        return last;
    }();
    return core;
}

struct benchRun {
    double line = 0; // ms from the start to the line awaited
    double endx = 0; // ms from the start to the end of the process
    QString value;   // what the line carries after its word
};

// Runs one child to its end, with `envi` when it is not empty; `word` names the line whose
// time is taken.
benchRun fBenchChild(const QString& program, const QStringList& args, const QString& word,
                     const QProcessEnvironment& envi = QProcessEnvironment()) {
    benchRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!envi.isEmpty()) child.setProcessEnvironment(envi);
    child.setChildProcessModifier([core = fBenchCore()]() {
        if (core < 0) return;
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(core, &set);
        sched_setaffinity(0, sizeof set, &set);
    });
    QElapsedTimer clock;
    clock.start();
    child.start(program, args);
    child.waitForStarted();
    bool seen = false;
    while (!seen && child.state() != QProcess::NotRunning) {
        if (!child.canReadLine()) {
            child.waitForReadyRead(60000);
            continue;
        }
        const QString line = QString::fromUtf8(child.readLine()).trimmed();
        if (line.section(' ', 0, 0) == word) {
            run.line = clock.nsecsElapsed() / 1e6;
            run.value = line.section(' ', 1);
            seen = true;
        }
    }
    child.waitForFinished(60000);
    run.endx = clock.nsecsElapsed() / 1e6;
    if (!seen)
        std::fprintf(stderr, "bench: %s %s ended without \"%s\"\n", qPrintable(program),
                     qPrintable(args.join(' ')), qPrintable(word));
    return run;
}

// Field `k` of the figures a child wrote after its word.
double fBenchRunValu(const benchRun& run, int k) {
    return run.value.section(' ', k, k).toDouble();
}
} // namespace

QString fBenchRefeProgram(const QString& self) {
    return QFileInfo(self).dir().filePath("pelun_bench_refe");
}

QStringList fBenchRefeArgs(const QString& mode, const QStringList& rest) {
    return QStringList{mode, QStringLiteral(PELUN_BENCH_IMAG)} + rest;
}

void fBenchChildRun(const QStringList& args) {
    const QString mode = args.value(0);
    const QString path = args.value(1);
    std::unique_ptr<winMain> win = std::make_unique<winMain>();
    if (mode == "start" || mode == "kinds") {
        win->fStarDone = [mode]() {
            fBenchSettle();          // the frame with the clock
            QGuiApplication::sync(); // and the window system done with it
            if (mode == "kinds")
                std::printf("kinds %s\n", qPrintable(fBenchKinds()));
            else
                fBenchMark("started");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        };
        win->show();
        QApplication::exec();
        return;
    }
    // "open", "wake" and "step": after the first frame the Open command's work: the logo
    // goes, the picker's reply reads the file (its settings question answered once it
    // shows).
    benchAnsw* answ = fBenchAnswStart();
    std::unique_ptr<benchCmds> cmds;
    benchFram fram("frame", [&]() {
        win->fWindLogoHide();
        fBenchOpenProg(*win, path);
        fBenchSettle(); // the grid painted
        fBenchAnswStop(answ);
        if (mode == "open") {
            std::printf("shown %.1f %.2f\n", fBenchMemo("VmHWM:"), fBenchCpux());
            std::fflush(stdout);
            win->fWindExit(); // the quit dialog's confirmation, settings not saved
            return;
        }
        if (mode == "step") {
            // The display lines as the step figure has them, and where they are on the
            // screen, for the reference to draw its lines alike.
            win->fRowsOutlThik(3);
            const winMain::objRows& row = win->objRow1;
            QStringList look = {row.font.family(),   QString::number(row.font.pointSize()),
                                row.textColo.name(), row.backColo.name(),
                                row.outlColo.name(), QString::number(row.outl)};
            for (QLabel* line : {win->texRow1, win->texRow2, win->texRow3, win->texRow4}) {
                const QRect rect(line->mapToGlobal(QPoint(0, 0)), line->size());
                look << QString("%1,%2,%3,%4")
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(rect.width())
                            .arg(rect.height());
            }
            cmds = std::make_unique<benchCmds>([]() {},
                                               [&win]() {
                                                   win->raise();
                                                   win->activateWindow();
                                                   win->fGridFocus();
                                               });
            std::printf("ready %s\n", qPrintable(look.join('|')));
            std::fflush(stdout);
            return;
        }
        cmds = std::make_unique<benchCmds>([&win]() { win->fAutoStar(); });
        std::printf("ready\n");
        std::fflush(stdout);
    });
    win->show();
    QApplication::exec();
    cmds.reset();
    win.reset(); // as main() ends: the window goes, then the application
}

void fBenchKindsNote(const QString& self) {
    static bool done = false;
    if (done) return;
    done = true;
    const QString prog = fBenchChild(self, {"--child", "kinds"}, "kinds").value;
    const QString refe =
        fBenchChild(fBenchRefeProgram(self), fBenchRefeArgs("kinds"), "kinds").value;
    fBenchNote("widgets after start, program:   " + prog);
    fBenchNote("widgets after start, reference: " + refe);
    if (prog != refe) fBenchNote("(the widgets of the two sides differ)");
}

void fBenchStart(const QString& self, const QProcessEnvironment& envi) {
    fBenchKindsNote(self);
    const QString refe = fBenchRefeProgram(self);
    const QString platform =
        (envi.isEmpty() ? QString(qgetenv("QT_QPA_PLATFORM")) : envi.value("QT_QPA_PLATFORM"))
            .section(':', 0, 0);
    // The processor time that the children report covers all their threads.
    QVector<benchPair> cpux, memory, settled;
    const QVector<benchPair> start = fBenchPairs(
        [&]() {
            const benchRun prog = fBenchChild(self, {"--child", "start"}, "started", envi);
            const benchRun ref = fBenchChild(refe, fBenchRefeArgs("start"), "started", envi);
            cpux << benchPair{fBenchRunValu(prog, 0), fBenchRunValu(ref, 0)};
            memory << benchPair{fBenchRunValu(prog, 1), fBenchRunValu(ref, 1)};
            settled << benchPair{fBenchRunValu(prog, 2), fBenchRunValu(ref, 2)};
            return benchPair{prog.line, ref.line};
        },
        9, 80, 40);
    fBenchFigu(QString("start to the end of start-up (%1)").arg(platform), start, "ms", 1.5);
    fBenchFigu("the same, processor time", cpux, "ms", 1.5);
    fBenchFigu(QString("peak memory at the end of start-up (%1)").arg(platform), memory, "MiB",
               1.3);
    fBenchFigu("memory in use there", settled, "MiB", 1.3);
}

namespace {
// One pair of whole-process opens of a fresh file that `make` writes, each side of its own
// copy: the program's run, then the reference's.
std::pair<benchRun, benchRun> fBenchOpenPair(const QString& self, const QString& refe,
                                             const std::function<QString()>& make) {
    const QString progFile = make();
    const QFileInfo info(progFile);
    const QString refeFile =
        info.dir().filePath(info.completeBaseName() + "_refe." + info.suffix());
    QFile::copy(progFile, refeFile);
    const benchRun prog = fBenchChild(self, {"--child", "open", progFile}, "shown");
    const benchRun ref = fBenchChild(refe, fBenchRefeArgs("open", {refeFile}), "shown");
    QFile::remove(progFile);
    QFile::remove(refeFile);
    return {prog, ref};
}
} // namespace

void fBenchProcess(const QString& self) {
    fBenchKindsNote(self);
    const QString refe = fBenchRefeProgram(self);

    // Start, open, grid shown; then quit to the end of the process. Latin, Arabic and
    // Chinese, each of a vocabulary of thousands of words that each process meets afresh.
    for (const benchScri scri : {benchScri::Latin, benchScri::Arabic, benchScri::Chinese}) {
        for (const int count : {20000, 1000}) {
            const bool latin = scri == benchScri::Latin;
            QVector<benchPair> shown, cpux, whole, memory;
            fBenchPairs(
                [&]() {
                    const auto [prog, ref] = fBenchOpenPair(
                        self, refe, [count, scri]() { return fBenchFile(count, true, scri); });
                    shown << benchPair{prog.line, ref.line};
                    cpux << benchPair{fBenchRunValu(prog, 1), fBenchRunValu(ref, 1)};
                    whole << benchPair{prog.endx, ref.endx};
                    memory << benchPair{fBenchRunValu(prog, 0), fBenchRunValu(ref, 0)};
                    return shown.last();
                },
                7, 30, count > 1000 ? 45 : 30);
            const QString name = latin ? QString() : ", " + fBenchScriName(scri);
            fBenchFigu(QString("start, open SubRip %1 titles%2, grid shown").arg(count).arg(name),
                       shown, "ms", 1.5);
            fBenchFigu("the same, processor time", cpux, "ms", 1.5);
            if (!latin) continue;
            fBenchFigu("the same, then quit: whole process", whole, "ms", 1.5);
            fBenchFigu(QString("peak memory, SubRip %1 titles").arg(count), memory, "MiB", 1.3);
        }
    }

    // Thousands of distinct characters, which each process meets for the first time: the
    // files need no characters fresh to this process.
    for (const benchEast east : {benchEast::Chinese, benchEast::Japanese, benchEast::Korean}) {
        QVector<benchPair> shown, cpux;
        fBenchPairs(
            [&]() {
                const auto [prog, ref] = fBenchOpenPair(
                    self, refe, [east]() { return fBenchFileEast(1000, east, false); });
                shown << benchPair{prog.line, ref.line};
                cpux << benchPair{fBenchRunValu(prog, 1), fBenchRunValu(ref, 1)};
                return shown.last();
            },
            7, 30, 30);
        fBenchFigu(QString("start, open 1000 titles, many %1 characters").arg(fBenchEastName(east)),
                   shown, "ms", 1.5);
        fBenchFigu("the same, processor time", cpux, "ms", 1.5);
    }

    for (const bool srtx : {true, false}) {
        for (const int count : {1000, 10000, 20000, 50000}) {
            if (srtx && (count == 20000 || count == 1000)) continue; // measured above
            // Memory hardly moves from run to run: two pairs.
            const QVector<benchPair> pairs = fBenchPairs(
                [&]() {
                    const QString file = fBenchFile(count, srtx);
                    const benchPair pair{
                        fBenchRunValu(fBenchChild(self, {"--child", "open", file}, "shown"), 0),
                        fBenchRunValu(fBenchChild(refe, fBenchRefeArgs("open", {file}), "shown"),
                                      0)};
                    QFile::remove(file);
                    return pair;
                },
                2, 2, 0);
            fBenchFigu(
                QString("peak memory, %1 %2 titles").arg(srtx ? "SubRip" : "plain text").arg(count),
                pairs, "MiB", 1.3);
        }
    }
}
