// Benchmark program: each figure sets a piece of the program's work beside the same work
// done by a minimal reference, measured in pairs, one right after the other, and prints the
// median of the pairs' ratios with their spread. Runs offscreen on a 1920 x 1080 desktop
// unless QT_QPA_PLATFORM says otherwise.
//   pelun_bench [--check] [section...]
// Sections: start, process, display, huge, open, find, save, wake, step (all when none is
// named; step runs under X). With --check it ends with exit code 1 when a figure is over its
// goal or could not be measured. A bench built without the X11, Xext and Xtst development
// files has no step section: named, it ends at once with exit code 2; in a run of all
// sections it is skipped with a note.
#include "PELun_bench.h"
#include "PELun_benchHuge.h"
#include "app/PELun_winMain.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    const bool child = argc > 1 && qstrcmp(argv[1], "--child") == 0;
    // A child is set up as the program's main() does; it keeps its parent's environment.
    if (child) {
        QApplication app(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        fBenchChildRun(QApplication::arguments().mid(2));
        return 0;
    }
    // A private home and a fixed 1920 x 1080 offscreen desktop.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // Qt warns once a process without a runtime folder: the children would repeat it.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    const QString screens = home.path() + "/screens.json";
    {
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens":[{"name":"s1","x":0,"y":0,"width":1920,"height":1080,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96}]})");
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toUtf8());
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion")); // as the program's main does
    QStringList only = QApplication::arguments().mid(1);
    const bool check = only.removeAll("--check") > 0;
    // A misspelt section would measure nothing and pass the check.
    const QStringList known = {"start", "process", "display", "huge", "open",
                               "find",  "save",    "wake",    "step"};
    for (const QString& name : only) {
        if (known.contains(name)) continue;
        std::fprintf(stderr, "pelun_bench: no section \"%s\"; the sections are: %s\n",
                     qPrintable(name), qPrintable(known.join(", ")));
        return 2;
    }
#ifndef PELUN_BENCH_STEP
    if (only.contains("step")) {
        std::fprintf(stderr, "pelun_bench: the step section is not built: building it needs the "
                             "X11, Xext and Xtst development files (libx11-dev, libxext-dev, "
                             "libxtst-dev; ./pelun.sh bench installs them)\n");
        return 2;
    }
#endif
    auto want = [&only](const char* name) { return only.isEmpty() || only.contains(name); };

    std::printf("%-50s %13s %13s  %7s  %-11s %4s\n", "figure", "program", "reference", "ratio",
                "spread", "pairs");
    std::fflush(stdout);
    const QString self = QApplication::applicationFilePath();
    if (want("start")) fBenchStart(self);
    if (want("process")) fBenchProcess(self);
    if (want("display") || want("huge") || want("open") || want("find") || want("save")) {
        winMain win;
        win.show();
        QApplication::processEvents();
        if (want("display")) fBenchRowsDraw(win);
        if (want("huge")) fBenchRowsHuge(win);
        if (want("open")) fBenchOpen(win);
        if (want("find")) fBenchFind(win);
        if (want("save")) fBenchSave(win);
    }
    if (want("wake")) fBenchWake(self);
#ifdef PELUN_BENCH_STEP
    if (want("step")) fBenchStep(self);
#else
    if (want("step"))
        fBenchNote("step: not built (no X11, Xext or Xtst development files when the bench was "
                   "built): skipped");
#endif

    const int over = fBenchOver();
    if (over == 0)
        std::printf("every figure is within its goal\n");
    else
        std::printf("%d figure%s over %s goal\n", over, over == 1 ? " is" : "s are",
                    over == 1 ? "its" : "their");
    return check && over > 0 ? 1 : 0;
}
