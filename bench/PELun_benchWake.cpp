// Wake-ups, CPU and repaints while the program sits idle with a file and while it plays one.
#include "PELun_bench.h"
#include "app/PELun_winMain.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTime>
#include <QTimer>

#include <cstdio>

namespace {
// Counts the event loop's wake-ups and the paint events of all widgets.
class benchCoun : public QObject {
  public:
    benchCoun() {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                [this]() { ++iWake; });
        qApp->installEventFilter(this);
    }
    ~benchCoun() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++iPain;
        return false;
    }
    int iWake = 0, iPain = 0;
};

struct benchLoad {
    double wake = 0, cpux = 0, pain = 0; // a second each
};

// Lets the event loop run for `ms` milliseconds of real time and reads what it did.
benchLoad fBenchRunx(int ms) {
    benchCoun coun;
    const double cpux = fBenchCpux();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const double secs = clock.nsecsElapsed() / 1e9;
    benchLoad load;
    load.wake = (coun.iWake - 1) / secs;             // less the wake-up that ends the period
    load.cpux = (fBenchCpux() - cpux) / 10.0 / secs; // per cent of one core
    load.pain = coun.iPain / secs;
    return load;
}

// The program's timers stand still while the reference is measured.
QList<QTimer*> fBenchStop(winMain& win) {
    QList<QTimer*> stopped;
    for (QTimer* timer : win.findChildren<QTimer*>()) {
        if (!timer->isActive()) continue;
        timer->stop();
        stopped << timer;
    }
    return stopped;
}

void fBenchShowLoad(const QString& name, const QVector<benchLoad>& prog,
                    const QVector<benchLoad>& refe) {
    QVector<double> pw, rw, pc, rc, pp, rp;
    for (const benchLoad& l : prog) {
        pw << l.wake;
        pc << l.cpux;
        pp << l.pain;
    }
    for (const benchLoad& l : refe) {
        rw << l.wake;
        rc << l.cpux;
        rp << l.pain;
    }
    fBenchPair(name + ": wake-ups", pw, rw, "/s");
    fBenchPair(name + ": CPU", pc, rc, "%", "<= 1.5x");
    fBenchPair(name + ": paint events", pp, rp, "/s");
}
} // namespace

void fBenchWake(winMain& win) {
    // Start-up as the menu clock runs it: the fade from the first tick, the logo gone at the
    // third, before the fade has ended. The clock's own timer may have ticked already.
    win.pMenuTimr->stop();
    for (int tick = 0; tick < 3; ++tick) {
        win.fMenuClok();
        QEventLoop wait;
        QTimer::singleShot(300, &wait, &QEventLoop::quit);
        wait.exec();
    }
    win.pMenuTimr->start();

    const QString path = fBenchFile(20000, true);
    fBenchOpenProg(win, path);
    QApplication::processEvents();

    // Reference: the same titles in a plain table, a one-second clock label and, while
    // playing, a 100 ms timer that moves a clock and the current row.
    benchRefe refe;
    refe.fOpen(path, true);
    auto* clok = new QLabel("00:00:00", refe.pWind);
    clok->setGeometry(10, 10, 80, 20);
    clok->show();
    QTimer second;
    QObject::connect(&second, &QTimer::timeout, clok,
                     [clok]() { clok->setText(QTime::currentTime().toString("hh:mm:ss")); });
    auto* line = new QLabel(refe.pWind);
    line->setGeometry(0, 400, 1918, 33);
    line->show();
    QTimer tick;
    // Like the program's, the reference's film clock resumes where it paused.
    QElapsedTimer play;
    qint64 played = 3000;
    int row = 1;
    QObject::connect(&tick, &QTimer::timeout, clok, [&]() {
        const QTime now = QTime(0, 0).addMSecs(int(played + play.elapsed()));
        auto time = [&](int r, int c) {
            return QTime::fromString(refe.pTabl->item(r, c)->text(), "hh:mm:ss,zzz");
        };
        while (row < refe.pTabl->rowCount() - 2 && now > time(row, 2))
            ++row;
        if (now >= time(row, 1) && refe.pTabl->currentRow() != row) {
            refe.pTabl->setCurrentCell(row, 1);
            refe.pTabl->scrollToItem(refe.pTabl->item(row, 1), QAbstractItemView::PositionAtCenter);
            line->setText(refe.pTabl->item(row, 3)->text());
        }
    });

    // Idle starts once what the open left to do (layouts, the first paints) is done.
    fBenchRunx(1500);
    QVector<benchLoad> progIdle, refeIdle, progPlay, refePlay;
    for (int k = 0; k < 2; ++k) {
        progIdle << fBenchRunx(2000);
        const QList<QTimer*> stopped = fBenchStop(win);
        second.start(1000);
        refeIdle << fBenchRunx(2000);
        second.stop();
        for (QTimer* timer : stopped)
            timer->start();
    }
    fBenchShowLoad("idle with 20000 titles", progIdle, refeIdle);

    // A title comes every 2 s and each is shown and cleared, so a short window holds one
    // title change more or less than its pair: windows of 8 s, after the half second that
    // a start takes to settle, compare like with like.
    for (int k = 0; k < 3; ++k) {
        win.fAutoStar();
        fBenchRunx(500);
        progPlay << fBenchRunx(8000);
        win.fAutoStar(); // pause
        const QList<QTimer*> stopped = fBenchStop(win);
        second.start(1000);
        play.start();
        tick.start(100);
        fBenchRunx(500);
        refePlay << fBenchRunx(8000);
        played += play.elapsed();
        tick.stop();
        second.stop();
        for (QTimer* timer : stopped)
            timer->start();
    }
    fBenchShowLoad("playing 20000 titles", progPlay, refePlay);
    refe.pWind->hide();
    QFile::remove(path);
}
