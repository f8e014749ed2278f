// Benchmark program: each section times one piece of work and prints its median.
// Runs offscreen on a 1920 x 1080 desktop; add a section as a function called from main.
#include "PELun_benchHuge.h"
#include "PELun_benchRead.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Prints the median, lowest and highest of a series of times in milliseconds.
void fBenchShow(const QString& name, QVector<double> times, const QString& goal = QString()) {
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    std::printf("%-52s median %8.3f ms  (min %.3f, max %.3f, %lld runs)%s\n", qPrintable(name),
                median, times.first(), times.last(), static_cast<long long>(times.size()),
                goal.isEmpty() ? "" : qPrintable("  goal " + goal));
    std::fflush(stdout);
}

// Four display lines of a new title, redrawn as a step or a playback tick does.
void fBenchRowsDraw(winMain& win) {
    for (int line = 1; line <= 4; ++line) {
        winMain::objRows& row = win.fRowsObje(line);
        row.show = true;
        row.heig = 33;
        row.spac = 0;
        row.font = QFont(win.sApplFami, 22);
    }
    win.objRow0.heig = 33;
    win.fRowsWidtCalc(); // no file: the narrowest frame; widen to the desktop below
    for (int line = 0; line <= 4; ++line)
        win.fRowsObje(line).widt = win.iWindWidtMaxi;
    win.fraRows->iWidt = win.iWindWidtMaxi;
    win.fRowsAdapt();

    const QStringList words = {"Where", "were", "you", "<i>last night</i>", "when", "the", "lights",
                               "went",  "out",  "in",  "<b>the whole</b>",  "town?"};
    int title = 0;
    auto newTitle = [&]() {
        ++title;
        for (int line = 1; line <= 4; ++line) {
            QString text;
            for (int w = 0; w < 7 + line; ++w)
                text += words.at((title * 3 + w + line) % words.size()) + " ";
            win.fRowsObje(line).text = text + QString::number(title);
        }
    };

    struct variant {
        QString name;
        int outl;
        double rota;
        bool paint;
    };
    const QList<variant> variants = {
        {"display: 4 lines, new title, no outline", 0, 0.0, false},
        {"display: 4 lines, new title, outline 3 px", 3, 0.0, false},
        {"display: 4 lines, new title, no outline, 2 deg", 0, 2.0, false},
        {"display: 4 lines, new title, outline 3 px, 2 deg", 3, 2.0, false},
        {"display: 4 lines, new title, outline 3 px + repaint", 3, 0.0, true},
        {"display: 4 lines, new title, outline 12 px", 12, 0.0, false},
    };
    for (const variant& v : variants) {
        for (int line = 1; line <= 4; ++line) {
            win.fRowsObje(line).outl = v.outl;
            win.fRowsObje(line).rota = v.rota;
        }
        for (int warm = 0; warm < 20; ++warm) {
            newTitle();
            win.fRowsTextForm();
        }
        QVector<double> times;
        for (int run = 0; run < 300; ++run) {
            newTitle();
            QElapsedTimer clock;
            clock.start();
            win.fRowsTextForm();
            if (v.paint) win.fraRows->repaint();
            times << clock.nsecsElapsed() / 1e6;
        }
        fBenchShow(v.name, times, v.outl == 3 && !v.paint && v.rota == 0.0 ? "< 4 ms" : "");
    }
}

} // namespace

int main(int argc, char** argv) {
    // A private home and a fixed 1920 x 1080 offscreen desktop.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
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
    winMain win;
    win.show();
    QApplication::processEvents();
    std::printf("desktop %d x %d\n", win.iWindWidt, win.iWindHeig);

    fBenchRowsDraw(win);
    fBenchRowsHuge(win);
    fBenchRead(win);
    return 0;
}
