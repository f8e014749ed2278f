// Benchmark program: each section times one piece of work and prints its median beside the
// median of a minimal reference doing the same work, measured alternately in the same run,
// and their ratio. Runs offscreen on a 1920 x 1080 desktop unless QT_QPA_PLATFORM says
// otherwise; add a section as a function called from main.
#include "PELun_bench.h"
#include "PELun_benchHuge.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

// Four display lines of a new title, redrawn as a step or a playback tick does. The
// reference renders the same rich text into four line pictures with a text document.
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
    QWidget refe(nullptr, Qt::FramelessWindowHint);
    refe.setGeometry(0, 0, 1920, 1080);
    QLabel* labels[4];
    for (int k = 0; k < 4; ++k) {
        labels[k] = new QLabel(&refe);
        labels[k]->setGeometry(1, 700 + 33 * k, 1918, 33);
    }
    refe.show();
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
        QVector<double> progTimes, refeTimes;
        for (int run = 0; run < 300; ++run) {
            newTitle();
            QElapsedTimer clock;
            clock.start();
            win.fRowsTextForm();
            if (v.paint) win.fraRows->repaint();
            progTimes << clock.nsecsElapsed() / 1e6;
            clock.start();
            for (int line = 1; line <= 4; ++line) {
                QPixmap pict(1918, 33);
                pict.fill(Qt::black);
                QTextDocument doc;
                doc.setDefaultFont(QFont(win.sApplFami, 22));
                doc.setDocumentMargin(0);
                doc.setHtml(win.fRowsObje(line).text);
                QPainter painter(&pict);
                doc.drawContents(&painter);
                painter.end();
                labels[line - 1]->setPixmap(pict);
                if (v.paint) labels[line - 1]->repaint();
            }
            refeTimes << clock.nsecsElapsed() / 1e6;
        }
        fBenchPair(v.name, progTimes, refeTimes, "ms",
                   v.outl == 3 && !v.paint && v.rota == 0.0 ? "< 4 ms" : "");
    }
    refe.hide();
}

int main(int argc, char** argv) {
    const bool child = argc > 1 && qstrcmp(argv[1], "--child") == 0;
    // A private home and a fixed 1920 x 1080 offscreen desktop; a child keeps its parent's.
    if (child) {
        QApplication app(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        fBenchChildRun(QApplication::arguments().mid(2));
        return 0;
    }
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
    std::printf("figure                                         program      reference  ratio\n");
    // Sections may be named on the command line: process, display, huge, open, save, wake.
    const QStringList only = QApplication::arguments().mid(1);
    auto want = [&only](const char* name) { return only.isEmpty() || only.contains(name); };
    if (want("process")) fBenchProcess(QApplication::applicationFilePath());

    winMain win;
    win.show();
    QApplication::processEvents();
    if (want("display")) fBenchRowsDraw(win);
    if (want("huge")) fBenchRowsHuge(win);
    if (want("open")) fBenchOpen(win);
    if (want("save")) fBenchSave(win);
    if (want("wake")) fBenchWake(win);
    return 0;
}
