// Shared pieces of the benchmark: printing, generated title files, memory and CPU readings,
// and the minimal reference program that every figure is compared with.
#ifndef PELUN_BENCH_H
#define PELUN_BENCH_H

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QTableWidget;
class QWidget;
class winMain;

// Median of a series (the series is sorted in place).
double fBenchMedi(QVector<double>& values);

// Prints one figure: the program's median, the reference's median and their ratio.
void fBenchPair(const QString& name, QVector<double> prog, QVector<double> refe,
                const QString& unit, const QString& goal = QString());

// Times `prog` and `refe` alternately (A B A B), `pairs` times each, in milliseconds.
void fBenchAlte(int pairs, const std::function<void()>& prog, const std::function<void()>& refe,
                QVector<double>& progTimes, QVector<double>& refeTimes);

// A new title file of `count` titles in the private home, SubRip or plain text; every call
// gives a file of a new name, so no reading can profit from an earlier one.
QString fBenchFile(int count, bool srtx);

// The program's open of a title file: what the file picker's reply does once the settings
// question has been answered with the settings in use.
void fBenchOpenProg(winMain& win, const QString& path);

// Lets the event loop handle what the work just done has left: its paints and what they
// post in turn (a view's delayed layout and its repaint). Both sides of a pair end with it,
// so that neither side's leftovers are timed with the other.
void fBenchSettle();

// Peak and current resident memory of this process in MiB.
double fBenchMemo(const char* field);

// CPU time used by this process so far, in milliseconds.
double fBenchCpux();

// The minimal reference: a frameless desktop-sized window with a 7-column table.
class benchRefe {
  public:
    benchRefe();
    ~benchRefe();
    // Reads the file whole, decodes, splits and parses it, fills the table with one row a
    // title inserted before the end row, shows it and lets one paint happen.
    void fOpen(const QString& path, bool srtx);
    QWidget* pWind = nullptr;
    QTableWidget* pTabl = nullptr;
};

// Sections, each printing its figures.
void fBenchRowsDraw(winMain& win);
void fBenchOpen(winMain& win);
void fBenchSave(winMain& win);
void fBenchWake(winMain& win);
void fBenchChildRun(const QStringList& args); // the bench program started again as a child
void fBenchProcess(const QString& self);      // sections that start child processes

#endif
