// The minimal references of the benchmark. They use Qt alone, so that the reference binary
// carries nothing of the program.
#ifndef PELUN_BENCHREFE_H
#define PELUN_BENCHREFE_H

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class QLabel;
class QTableWidget;
class QTimer;
class QWidget;

// Prints `word` (unless null) as fBenchMark does once the first paint of the process has
// been handled (the whole first frame: the paints of one pass are handled together), then
// runs `then`.
class benchFram : public QObject {
  public:
    benchFram(const char* word, std::function<void()> then);
    ~benchFram() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const char* pWord;
    std::function<void()> fThen;
    bool bDone = false;
};

// Prints `word`, the processor time used so far (ms), the peak memory and the memory in use
// (MiB) on a line of their own.
void fBenchMark(const char* word);

// Processor time this process has used so far, in milliseconds.
double fBenchCpux();

// Peak ("VmHWM:") or current ("VmRSS:") resident memory of this process in MiB.
double fBenchMemo(const char* field);

// The least program that shows a title file: a frameless black window of the desktop's size
// with a 7-column table.
class benchRefe {
  public:
    benchRefe();
    ~benchRefe();
    // Reads the file whole, decodes, splits and parses it, measures every title line with
    // QFontMetricsF::horizontalAdvance in the title font (the widest kept), fills the table
    // with one row a title inserted before the end row, shows it and lets one paint happen.
    void fOpen(const QString& path);
    QWidget* pWind = nullptr;
    QTableWidget* pTabl = nullptr;
    // The title font as the display draws it: the application's family at 22 pixels.
    QFont oTitl;
    double dWide = 0; // the widest line of the last file, in pixels
};

// What the reference does while it stands idle or plays: a one-second clock label and, while
// playing, a 100 ms timer that moves a film clock, the current row and a title label.
class benchRefePlay : public QObject {
  public:
    explicit benchRefePlay(benchRefe& refe);
    void fStart(); // starts the one-second clock
    void fStop();  // stops every timer
    void fPlay();  // starts or pauses playing; the film clock resumes where it paused
    bool bPlay = false;

  private:
    void fTick();
    benchRefe& oRefe;
    QLabel* pClok = nullptr;
    QLabel* pLine = nullptr;
    QTimer* pSecond = nullptr;
    QTimer* pTick = nullptr;
    QElapsedTimer oClock;
    qint64 iPlayed = 0; // film time played before the last start, ms
    int iRow = 1;       // the title whose time out has not yet passed
    int iShow = 0;      // the title on the label, 0 the empty line
};

// What the reference does on the keys of a show: four line labels at the rectangles the
// program's display lines have on the screen. A press of Down (or keypad 2) shows the next
// title, each line drawn with its outline as eight shifted copies under the text, and
// centres its row in the table; the press after it clears the lines.
class benchRefeStep : public QObject {
  public:
    // `look`, fields joined by "|": font family, font size (pixels), text colour,
    // background colour, outline colour, outline thickness, then the four lines'
    // rectangles on the screen as "x,y,w,h".
    benchRefeStep(benchRefe& refe, const QString& look);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fStep();
    QPixmap fDraw(const QString& text, int widt, int heig) const;
    benchRefe& oRefe;
    QLabel* pLine[4] = {};
    QFont oFont;
    QColor cText, cBack, cOutl;
    int iOutl = 0;
    int iRow = 0;       // the title shown last
    bool bShow = false; // a title is on the lines
};

// Counts the paint events of all widgets of the application.
class benchPain : public QObject {
  public:
    benchPain();
    ~benchPain() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    int iPain = 0;
};

// Answers the commands of the benchmark on standard input, one a line: "mark" prints the
// paints counted since the last mark, "play" runs `play`, "front" runs `front` (when
// given), then prints "front" once what it asked to paint is painted; end of input quits.
class benchCmds : public QObject {
  public:
    explicit benchCmds(std::function<void()> play, std::function<void()> front = {});

  private:
    void fRead();
    std::function<void()> fPlay;
    std::function<void()> fFront;
    benchPain oPain;
    QByteArray aBuff;
};

#endif
