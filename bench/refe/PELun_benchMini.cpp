// The reference program of the benchmark's process figures, a binary of its own that uses
// Qt alone:
//   start        a frameless black window of the desktop's size with one line of text in
//                the application font, as the program's menu-bar clock; once it is
//                painted and the window system is done with it, prints "started", the
//                processor time in ms, the peak memory and the memory in use in MiB, and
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
#include <QLabel>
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
        // A window that shows text loads a font: the clock's grey digits at the top.
        QLabel clok("00:00:00", &wind);
        QFont font = QApplication::font();
        font.setPixelSize(11);
        clok.setFont(font);
        pale.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
        clok.setPalette(pale);
        clok.setAlignment(Qt::AlignCenter);
        clok.setGeometry(wind.width() / 2 - 27, 10, 54, 20);
        benchFram fram(nullptr, []() {
            // What the frame left, and the window system done with it, as on the
            // program's side.
            QApplication::processEvents();
            QApplication::processEvents();
            QGuiApplication::sync();
            fBenchMark("started");
            QCoreApplication::exit(0);
        });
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
