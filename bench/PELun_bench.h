// Shared pieces of the benchmark: paired measurement and its figures, generated title files,
// the program's side of each piece of work, and the sections.
#ifndef PELUN_BENCH_H
#define PELUN_BENCH_H

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class winMain;

// One measurement of the program and one of its reference, taken one after the other.
struct benchPair {
    double prog = 0;
    double refe = 0;
};

// Median of a series (the series is sorted in place).
double fBenchMedi(QVector<double>& values);

// Takes pairs until the median of their ratios is known to within 0.05 either way (95 %
// confidence from the ranks of the ratios), at least `mini` and at most `maxi` pairs or
// `secs` seconds, whichever ends first.
QVector<benchPair> fBenchPairs(const std::function<benchPair()>& one, int mini, int maxi,
                               double secs);

// Prints one figure: the medians of both sides, the median of the ratios of the pairs and
// their spread (the middle half of the ratios), the number of pairs, the goal, and "OVER"
// when the median ratio is above the goal (`goal` 0: none). Marks a ratio that is not
// known to within 0.05 as unsteady.
void fBenchFigu(const QString& name, const QVector<benchPair>& pairs, const QString& unit,
                double goal);

// Prints a figure that has no reference: its value beside its goal, "OVER" above it.
void fBenchSoloFigu(const QString& name, double value, const QString& unit, double goal,
                    const QString& note = QString());

// Prints a line of its own beside the figures.
void fBenchNote(const QString& text);

// Counts a figure that could not be measured as one over its goal.
void fBenchFail();

// The number of figures printed so far that were over their goal.
int fBenchOver();

// Scripts of the generated titles.
enum class benchScri { Latin, Cyrillic, Greek, Hebrew, Arabic, Chinese };
QString fBenchScriName(benchScri scri);

// A new title file of `count` titles in the private home, SubRip or plain text, of words in
// `scri`, each title of `lines` lines (0: one to four); every call gives a file of a new
// name, so no reading can profit from an earlier one. SubRip times stay within one day
// whatever the count.
QString fBenchFile(int count, bool srtx, benchScri scri = benchScri::Latin, int lines = 0);

// East Asian titles of many distinct characters, as a film's have them: Chinese of 3,000
// ideographs, Japanese of kana and 2,000 kanji, Korean of 2,000 syllables in words.
enum class benchEast { Chinese, Japanese, Korean };
QString fBenchEastName(benchEast east);

// A new SubRip file of `count` such titles. With `fresh` its ideographs or syllables are
// ones that no file made before in this process had, as long as there are enough of them
// (see fBenchEastFresh), so that a reading in this process meets every one for the first
// time, as the first reading of a process does; without, they are those of the file made
// last with `fresh` (the first ones when there is none).
QString fBenchFileEast(int count, benchEast east, bool fresh);

// How many more files of `east` can be made fresh.
int fBenchEastFresh(benchEast east);

// A new plain-text file of `count` one-line titles of `chars` characters each, words in
// Latin script.
QString fBenchFileWide(int count, int chars);

// Answers, once it has painted, each settings question and message box that a piece of work
// opens, as an operator would at once: the settings question with its preselected choice,
// a message with its yes button.
class benchAnsw;
benchAnsw* fBenchAnswStart();
void fBenchAnswStop(benchAnsw* answ);

// The program's open of a title file: what the file picker's reply does, from the check
// that the file can be read and the settings question to the grid shown.
void fBenchOpenProg(winMain& win, const QString& path);

// Lets the event loop handle what the work just done has left: its paints and what they
// post in turn (a view's delayed layout and its repaint). Both sides of a pair end with it,
// so that neither side's leftovers are timed with the other.
void fBenchSettle();

// A child process under watch, driven through its standard input (see benchCmds); it
// runs with `envi`, or with the bench's own environment when that is empty.
class benchWatc {
  public:
    benchWatc(const QString& program, const QStringList& args,
              const QProcessEnvironment& envi = QProcessEnvironment());
    ~benchWatc();    // ends its input, so that the child quits, and waits for its end
    QString fLine(); // the next line the child prints
    void fWaitFor(const QString& word);
    void fSend(const char* line);
    double fWake() const; // times its main thread gave up the processor to wait
    double fCpux() const; // processor time of all its threads, ms

  private:
    QProcess oProc;
};

// The reference program beside the bench program `self`, and its arguments for `mode`: the
// folder of the program's images, then `rest`.
QString fBenchRefeProgram(const QString& self);
QStringList fBenchRefeArgs(const QString& mode, const QStringList& rest = {});

// Sections, each printing its figures.
void fBenchRowsDraw(winMain& win);
void fBenchOpen(winMain& win);
void fBenchSave(winMain& win);
void fBenchFind(winMain& win);
void fBenchWake(const QString& self);
void fBenchStep(const QString& self); // under X
// The start of both sides in the environment `envi` (the bench's own when empty).
void fBenchStart(const QString& self, const QProcessEnvironment& envi = QProcessEnvironment());
void fBenchProcess(const QString& self);
// Prints, the first time in a run, the widgets of both sides after their start, by kind.
void fBenchKindsNote(const QString& self);
void fBenchChildRun(const QStringList& args); // the bench program started again as a child

#endif
