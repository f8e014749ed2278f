// Step section, under X: the start to the first frame there, and from a press of keypad 2
// to the new title's pixels on the screen, against a minimal program that draws the same
// four lines and centres the same grid row.
// Both run as processes side by side on one X display (the one at hand, or an Xvfb of
// their own), with the same plain-text file of 50,000 titles of four lines and a 3-pixel
// outline; they take turns in front, five presses each, and press k of one makes a pair
// with press k of the other. A press that clears the display lies between two measured
// ones.
#include "PELun_bench.h"
#include "PELun_benchXscr.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {
// An X server of the section's own, on a display number it picks itself.
class benchXvfb {
  public:
    benchXvfb() {
        oProc.start("Xvfb",
                    {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        if (!oProc.waitForStarted(5000)) return;
        while (!oProc.canReadLine() && oProc.state() != QProcess::NotRunning)
            oProc.waitForReadyRead(10000);
        const QByteArray numb = oProc.readLine().trimmed();
        if (!numb.isEmpty()) aName = ":" + numb;
    }
    ~benchXvfb() {
        oProc.terminate();
        if (!oProc.waitForFinished(5000)) oProc.kill();
    }
    QByteArray aName; // empty when it did not start

  private:
    QProcess oProc;
};

// The rectangle around the four lines of a "ready" line's look (see benchRefeStep).
QRect fStepRect(const QString& look) {
    QRect rect;
    const QStringList part = look.split('|');
    for (int k = 6; k < 10; ++k) {
        const QStringList numb = part.value(k).split(',');
        rect |= QRect(numb.value(0).toInt(), numb.value(1).toInt(), numb.value(2).toInt(),
                      numb.value(3).toInt());
    }
    return rect;
}

struct stepTime {
    double wall = 0; // ms from the key to the title's pixels
    double cpux = 0; // ms of processor time of the whole step, what follows the title too
};

// Brings `side` to the front and presses five times for a title, clearing after each.
QVector<stepTime> fStepRound(benchWatc& side, benchXscr& scre, const QRect& rect) {
    side.fSend("front");
    side.fWaitFor("front");
    scre.fKeysFront();
    QThread::msleep(200); // the raised window's full repaint
    QVector<stepTime> times;
    QElapsedTimer clock;
    // A read a quarter of a millisecond: the server that draws the titles answers the
    // reads too, and reading without a pause would hold the titles back.
    auto await = [&](const QVector<quint32>& from, bool same) {
        while (clock.elapsed() < 2000 && (scre.fGrab(rect) == from) == same)
            QThread::usleep(250);
    };
    for (int k = 0; k < 5; ++k) {
        const QVector<quint32> empty = scre.fGrab(rect);
        const double cpux = side.fCpux();
        clock.start();
        scre.fKeyDown();
        await(empty, true); // the title changes the pixels
        stepTime time;
        time.wall = clock.nsecsElapsed() / 1e6;
        QThread::msleep(60); // the grid and whatever else the step left to do
        time.cpux = side.fCpux() - cpux;
        times << time;
        clock.start();
        scre.fKeyDown();
        await(empty, false); // the empty line again
        QThread::msleep(60);
    }
    return times;
}
} // namespace

void fBenchStep(const QString& self) {
    fBenchKindsNote(self);
    // The X display at hand when it fakes keys, else one of the section's own.
    std::unique_ptr<benchXvfb> xvfb;
    QByteArray name = qgetenv("DISPLAY");
    auto scre = std::make_unique<benchXscr>(name);
    if (name.isEmpty() || !scre->fOpen()) {
        xvfb = std::make_unique<benchXvfb>();
        name = xvfb->aName;
        scre = std::make_unique<benchXscr>(name);
    }
    if (name.isEmpty() || !scre->fOpen()) {
        fBenchNote("step: no X display that fakes keys, and Xvfb did not start: not measured");
        fBenchFail();
        return;
    }
    QProcessEnvironment envi = QProcessEnvironment::systemEnvironment();
    envi.insert("DISPLAY", QString::fromUtf8(name));
    envi.insert("QT_QPA_PLATFORM", "xcb");
    // The start under X, unless the start section already ran there.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) fBenchStart(self, envi);

    const QString file = fBenchFile(50000, false, benchScri::Latin, 4);
    benchWatc prog(self, {"--child", "step", file}, envi);
    QString look = prog.fLine();
    while (!look.isEmpty() && !look.startsWith("ready "))
        look = prog.fLine();
    look = look.mid(6);
    const QRect rect = fStepRect(look);
    if (rect.isEmpty()) {
        fBenchNote("step: the program did not show its file on the X display: not measured");
        fBenchFail();
        QFile::remove(file);
        return;
    }
    benchWatc refe(fBenchRefeProgram(self), fBenchRefeArgs("step", {file, look}), envi);
    refe.fWaitFor("ready");

    QVector<benchPair> wall, cpux;
    QVector<stepTime> progTime, refeTime;
    int over[2] = {0, 0};
    fBenchPairs(
        [&]() {
            if (progTime.isEmpty()) {
                progTime = fStepRound(prog, *scre, rect);
                refeTime = fStepRound(refe, *scre, rect);
            }
            const stepTime one = progTime.takeFirst();
            const stepTime two = refeTime.takeFirst();
            over[0] += one.wall > 16.0;
            over[1] += two.wall > 16.0;
            wall << benchPair{one.wall, two.wall};
            cpux << benchPair{one.cpux, two.cpux};
            return wall.last();
        },
        20, 100, 40);
    fBenchFigu("step: key to the title on the X screen", wall, "ms", 1.5);
    fBenchFigu("the same, processor time of the whole step", cpux, "ms", 0);
    fBenchNote(QString("step: presses over one frame (16 ms), program %1 of %2, reference %3 of %2")
                   .arg(over[0])
                   .arg(wall.size())
                   .arg(over[1]));
    QFile::remove(file);
}
