// The reference program of the benchmark's process figures, a binary of its own that uses
// Qt alone:
//   start        a frameless black window of the desktop's size; prints "frame", the
//                processor time in ms and the peak memory in MiB once it is painted, and
//                ends
//   open PATH    the same window; after its first frame reads PATH into a table, shows it,
//                prints "shown", the peak memory in MiB and the processor time in ms,
//                and ends
//   wake PATH    opens PATH as above, prints "ready", then idles with a one-second clock
//                and plays on the command "play" (see benchCmds)
//   step PATH LOOK  opens PATH as above, prints "ready", then steps through its titles on
//                the keys Down and keypad 2 with the display lines LOOK describes (see
//                benchRefeStep); "front" raises its window and gives it the keys
#include "PELun_benchRefe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString mode = args.value(1);
    const QString path = args.value(2);

    if (mode == "start") {
        QWidget wind(nullptr, Qt::FramelessWindowHint);
        QPalette pale = wind.palette();
        pale.setColor(QPalette::Window, Qt::black);
        wind.setPalette(pale);
        wind.setGeometry(QGuiApplication::primaryScreen()->virtualGeometry());
        benchFram fram("frame", []() { QCoreApplication::exit(0); });
        wind.show();
        return QApplication::exec();
    }

    benchRefe refe;
    std::unique_ptr<benchRefePlay> play;
    std::unique_ptr<benchRefeStep> step;
    std::unique_ptr<benchCmds> cmds;
    benchFram fram("frame", [&]() {
        refe.fOpen(path);
        if (mode == "step") {
            step = std::make_unique<benchRefeStep>(refe, args.value(3));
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
        play = std::make_unique<benchRefePlay>(refe);
        play->fStart();
        cmds = std::make_unique<benchCmds>([&play]() { play->fPlay(); });
        std::printf("ready\n");
        std::fflush(stdout);
    });
    refe.pWind->show();
    return QApplication::exec();
}
