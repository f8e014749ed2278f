// Opening title files to the grid shown, finding a word in them and saving them, against
// the reference.
#include "PELun_bench.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_messSkin.h"
#include "refe/PELun_benchRefe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

class benchAnsw : public QObject {
  public:
    benchAnsw() { qApp->installEventFilter(this); }
    ~benchAnsw() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        QWidget* wind = static_cast<QWidget*>(watched)->window();
        if (wind == pLast) return false;
        if (auto* conf = qobject_cast<diaConfSkin*>(wind)) {
            pLast = conf;
            QTimer::singleShot(0, conf, [conf]() {
                if (auto* okok = conf->findChild<QPushButton*>()) okok->click();
            });
        } else if (auto* mess = qobject_cast<messSkin*>(wind)) {
            pLast = mess;
            QTimer::singleShot(0, mess, [mess]() { mess->fButY(); });
        }
        return false;
    }

  private:
    QPointer<QWidget> pLast;
};

benchAnsw* fBenchAnswStart() {
    return new benchAnsw;
}

void fBenchAnswStop(benchAnsw* answ) {
    delete answ;
}

void fBenchOpenProg(winMain& win, const QString& path) {
    win.fFileDialRepo(path);
}

void fBenchSettle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

void fBenchOpen(winMain& win) {
    benchAnsw* answ = fBenchAnswStart();
    benchRefe refe;
    // A fresh file for each side of each pair, written before the clock starts.
    // `make(true)` makes the program's file, `make(false)` the reference's; with `cpux` the
    // processor time of both sides is a figure too.
    auto figure = [&](const QString& name, const std::function<QString(bool)>& make, int maxi,
                      bool cpux = false, int mini = 5) {
        QElapsedTimer clock;
        QVector<benchPair> cpuxPairs;
        const QVector<benchPair> pairs = fBenchPairs(
            [&]() {
                benchPair pair, proc;
                const QString progFile = make(true);
                const QString refeFile = make(false);
                // The reference's window is away while the program opens: the program's
                // settings question would otherwise repaint the reference's table, twice, in
                // the program's time. It is back, painted, before the reference's turn.
                refe.pWind->hide();
                fBenchSettle();
                proc.prog = fBenchCpux();
                clock.start();
                fBenchOpenProg(win, progFile);
                fBenchSettle(); // the grid painted
                pair.prog = clock.nsecsElapsed() / 1e6;
                proc.prog = fBenchCpux() - proc.prog;
                refe.pWind->show();
                fBenchSettle();
                proc.refe = fBenchCpux();
                clock.start();
                refe.fOpen(refeFile);
                pair.refe = clock.nsecsElapsed() / 1e6;
                proc.refe = fBenchCpux() - proc.refe;
                cpuxPairs << proc;
                QFile::remove(progFile);
                QFile::remove(refeFile);
                return pair;
            },
            mini, maxi, 10);
        fBenchFigu(name, pairs, "ms", 1.5);
        if (cpux) fBenchFigu("the same, processor time", cpuxPairs, "ms", 1.5);
        QVector<double> prog, ref;
        for (const benchPair& pair : pairs) {
            prog << pair.prog;
            ref << pair.refe;
        }
        return benchPair{fBenchMedi(prog), fBenchMedi(ref)};
    };
    for (const bool srtx : {true, false}) {
        const QString kind = srtx ? "SubRip" : "plain text";
        benchPair median[2];
        for (const int count : {1000, 10000, 20000, 50000}) {
            const benchPair time = figure(
                QString("open %1, %2 titles").arg(kind).arg(count),
                [&](bool) { return fBenchFile(count, srtx); }, count >= 50000 ? 15 : 40,
                srtx && (count == 1000 || count == 20000));
            if (count == 10000) median[0] = time;
            if (count == 50000) median[1] = time;
        }
        // Growth from 10,000 to 50,000 titles, 5 when linear, beside the reference's.
        if (median[0].prog > 0 && median[0].refe > 0)
            fBenchFigu(
                QString("open %1: growth 10,000 -> 50,000 titles").arg(kind),
                {benchPair{median[1].prog / median[0].prog, median[1].refe / median[0].refe}}, "x",
                1.5);
    }
    for (const benchScri scri : {benchScri::Cyrillic, benchScri::Greek, benchScri::Hebrew})
        figure(
            QString("open SubRip 20000 titles, %1").arg(fBenchScriName(scri)),
            [&](bool) { return fBenchFile(20000, true, scri); }, 30);
    // Thousands of distinct characters: the program's file of each pair of ones it never
    // met, as in the first reading of a process, the reference's file of the same ones,
    // measured and drawn in fonts of its own (benchRefe). There are characters enough for
    // five pairs of each.
    for (const benchEast east : {benchEast::Chinese, benchEast::Japanese, benchEast::Korean}) {
        if (fBenchEastFresh(east) < 5) fBenchNote("open: characters met before in the last pairs");
        figure(
            QString("open SubRip 1000 titles, many %1 characters").arg(fBenchEastName(east)),
            [&](bool prog) { return fBenchFileEast(1000, east, prog); }, 5, true, 5);
    }
    // Arabic and Chinese of a vocabulary of thousands of words, after the files of fresh
    // characters, whose characters the Chinese vocabulary shares.
    for (const benchScri scri : {benchScri::Arabic, benchScri::Chinese})
        for (const int count : {1000, 20000})
            figure(
                QString("open SubRip %1 titles, %2").arg(count).arg(fBenchScriName(scri)),
                [&](bool) { return fBenchFile(count, true, scri); }, 30, true);
    // Lines wider than the display: each one's width is measured where it is read.
    figure(
        "open plain text, 10000 lines of 330 characters",
        [](bool) { return fBenchFileWide(10000, 330); }, 30);
    refe.pWind->hide();
    fBenchAnswStop(answ);
}

void fBenchSave(winMain& win) {
    benchAnsw* answ = fBenchAnswStart();
    for (const int count : {20000, 50000}) {
        const QString path = fBenchFile(count, true);
        fBenchOpenProg(win, path);
        fBenchSettle();
        const QString out = path + ".out.srt";
        QElapsedTimer clock;
        const QVector<benchPair> pairs = fBenchPairs(
            [&]() {
                benchPair pair;
                clock.start();
                win.fFileWritSrtx(out);
                pair.prog = clock.nsecsElapsed() / 1e6;
                clock.start();
                // Reference: one pass over the table into one byte array, written whole
                // and synced to the disk on commit, as the program's save is.
                QByteArray bytes;
                const QTableWidget* grid = win.griTitl;
                for (int r = 1; r < grid->rowCount() - 1; ++r) {
                    bytes += QByteArray::number(r) + '\n';
                    bytes += grid->item(r, 1)->text().toUtf8() + " --> " +
                             grid->item(r, 2)->text().toUtf8() + '\n';
                    for (int c = 3; c < 7; ++c) {
                        const QString line = grid->item(r, c)->text();
                        if (!line.isEmpty()) bytes += line.toUtf8() + '\n';
                    }
                    bytes += '\n';
                }
                QSaveFile file(out);
                if (file.open(QIODevice::WriteOnly)) {
                    file.write(bytes);
                    file.commit();
                }
                pair.refe = clock.nsecsElapsed() / 1e6;
                return pair;
            },
            5, 30, 15);
        fBenchFigu(QString("save SubRip, %1 titles").arg(count), pairs, "ms", 1.5);
        QFile::remove(out);
        QFile::remove(path);
    }
    fBenchAnswStop(answ);
}

void fBenchFind(winMain& win) {
    benchAnsw* answ = fBenchAnswStart();
    const QString path = fBenchFile(200000, true);
    fBenchOpenProg(win, path);
    fBenchSettle();
    diaGridC* grid = win.griTitl;
    // The word stands in the last title alone: both sides go through every title.
    const int last = grid->rowCount() - 2;
    grid->item(last, 3)->setText(grid->item(last, 3)->text() + " Zebra");
    const QString needle = "zEBRA";
    // Reference: the same texts in memory, the columns the program searches, row by row.
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 1; c < grid->columnCount(); ++c)
            if (grid->columnWidth(c) > 0) texts << grid->item(r, c)->text();
    QElapsedTimer clock;
    int seen = 0;
    const QVector<benchPair> pairs = fBenchPairs(
        [&]() {
            benchPair pair;
            grid->setCurrentCell(0, 1);
            fBenchSettle();
            clock.start();
            grid->fGridFindLoop(needle, 1);
            pair.prog = clock.nsecsElapsed() / 1e6;
            clock.start();
            int at = 0;
            while (at < texts.size() && !texts.at(at).contains(needle, Qt::CaseInsensitive))
                ++at;
            pair.refe = clock.nsecsElapsed() / 1e6;
            seen += grid->currentRow() == last && at < texts.size();
            return pair;
        },
        5, 30, 15);
    fBenchFigu("find over 200000 titles", pairs, "ms", 1.5);
    if (seen != pairs.size()) {
        fBenchNote("find: a side did not find the word: not measured");
        fBenchFail();
    }
    QFile::remove(path);
    fBenchAnswStop(answ);
}
