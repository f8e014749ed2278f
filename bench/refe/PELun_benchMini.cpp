// The reference program of the benchmark's process figures, a binary of its own that uses
// Qt alone. IMAG is the folder of the program's PNG images. Every mode first builds what the
// program builds at start (benchStar):
//   start IMAG   once the first frame is painted and the window system is done with it,
//                prints "started", the processor time in ms, the peak memory and the memory
//                in use in MiB, and ends
//   kinds IMAG   the same, but prints "kinds" and the widgets by kind (fBenchKinds)
//   open IMAG PATH  after its first frame the logo goes, and it reads PATH into the grid's
//                table, shows it, prints "shown", the peak memory in MiB and the processor
//                time in ms, and ends
//   wake IMAG PATH  opens PATH as above, prints "ready", then idles with a one-second clock
//                and plays on the command "play" (see benchCmds)
//   step IMAG PATH LOOK  opens PATH as above, prints "ready", then steps through its titles
//                on the keys Down and keypad 2 with the display lines LOOK describes (see
//                benchRefeStep); "front" raises its window and gives it the keys
#include "PELun_benchRefe.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString mode = args.value(1);
    const QString path = args.value(3);

    benchStar star(args.value(2));
    if (mode == "start" || mode == "kinds") {
        benchFram fram(nullptr, [&star, mode]() {
            star.fCursor();
            // What the frame left, and the window system done with it, as on the
            // program's side.
            QApplication::processEvents();
            QApplication::processEvents();
            QGuiApplication::sync();
            if (mode == "kinds") {
                std::printf("kinds %s\n", qPrintable(fBenchKinds()));
                std::fflush(stdout);
            } else {
                fBenchMark("started");
            }
            QCoreApplication::exit(0);
        });
        star.pWind->show();
        return QApplication::exec();
    }

    benchRefe refe(star);
    std::unique_ptr<benchRefePlay> play;
    std::unique_ptr<benchRefeStep> step;
    std::unique_ptr<benchCmds> cmds;
    benchFram fram("frame", [&]() {
        star.fCursor();
        star.fLogoHide();
        refe.fOpen(path);
        if (mode == "step") {
            step = std::make_unique<benchRefeStep>(refe, args.value(4), star.pLine);
            cmds = std::make_unique<benchCmds>([]() {},
                                               [&refe]() {
                                                   refe.pWind->raise();
                                                   refe.pWind->activateWindow();
                                               });
            std::printf("ready\n");
            std::fflush(stdout);
            return;
        }
        if (mode == "open") {
            std::printf("shown %.1f %.2f\n", fBenchMemo("VmHWM:"), fBenchCpux());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        play = std::make_unique<benchRefePlay>(refe, star.pClok, star.pLine[0]);
        play->fStart();
        cmds = std::make_unique<benchCmds>([&play]() { play->fPlay(); });
        std::printf("ready\n");
        std::fflush(stdout);
    });
    star.pWind->show();
    return QApplication::exec();
}
