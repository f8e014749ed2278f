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

class QFrame;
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

// The widgets of the application by kind: each counted as the nearest Qt class it derives
// from, "QLabel 12, QPushButton 3, ...", the kinds in alphabetical order.
QString fBenchKinds();

// Processor time this process has used so far, in milliseconds.
double fBenchCpux();

// Peak ("VmHWM:") or current ("VmRSS:") resident memory of this process in MiB.
double fBenchMemo(const char* field);

// What the program builds at start, in plain Qt: a frameless window of the desktop's size,
// in it a main window whose black background holds the menu bar (its buttons with images
// and the clock), the display frame with its four lines, a hidden settings window of four
// pages, a hidden grid frame with its 7-column table and the logo; one application style
// sheet of a dark theme. `imag` is the folder of the program's PNG images, which it decodes
// as the program does.
class benchStar {
  public:
    explicit benchStar(const QString& imag);
    ~benchStar();
    void fCursor();   // the background's cross cursor, which the program sets after its frame
    void fLogoHide(); // the logo goes, as the program's does before an open
    QWidget* pWind = nullptr;
    QWidget* pBack = nullptr; // the black background
    QLabel* pClok = nullptr;  // the menu bar's clock
    QLabel* pLine[4] = {};    // the display lines
    QFrame* pGrid = nullptr;  // the grid frame
    QTableWidget* pTabl = nullptr;
    QLabel* pLogo = nullptr;

  private:
    QString fImag(const char* name) const;
    void fSettings(int widt, int heig);
    void fGrid(int widt, int heig);
    QString sImag;
};

// The least program that shows a title file: a frameless black window of the desktop's size
// with a 7-column table, or the table of a start's grid frame.
class benchRefe {
  public:
    benchRefe();
    explicit benchRefe(benchStar& star);
    ~benchRefe();
    // Reads the file whole, decodes, splits and parses it, measures every title line with
    // QFontMetricsF::horizontalAdvance as the display draws it, in the title font, and as
    // the grid shows it, in the grid font (the widest of each kept), fills the table with one
    // row a title inserted before the end row, shows it and lets one paint happen.
    void fOpen(const QString& path);
    QWidget* pWind = nullptr;
    QTableWidget* pTabl = nullptr;
    // The title font as the display draws it: the application's family at 22 pixels; the
    // grid font: the application's family at 9 points.
    QFont oTitl, oGrid;
    double dWide = 0;     // the widest line of the last file in the title font, in pixels
    double aColu[4] = {}; // the widest text of each line column in the grid font

  private:
    QWidget* pShow = nullptr; // what shows the table: the table itself or the grid frame
    bool bOwns = false;       // the window is the reference's own
};

// What the reference does while it stands idle or plays: a one-second clock on the label
// `clok` and, while playing, a 100 ms timer that moves a film clock, the current row and
// the title on the label `line`.
class benchRefePlay : public QObject {
  public:
    benchRefePlay(benchRefe& refe, QLabel* clok, QLabel* line);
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

// What the reference does on the keys of a show: the four line labels `lines`, of one
// frame, put at the rectangles the program's display lines have on the screen. A press of
// Down (or keypad 2) shows the next title, each line drawn with its outline as eight shifted
// copies under the text, and centres its row in the table; the press after it clears the
// lines.
class benchRefeStep : public QObject {
  public:
    // `look`, fields joined by "|": font family, font size (pixels), text colour,
    // background colour, outline colour, outline thickness, then the four lines'
    // rectangles on the screen as "x,y,w,h".
    benchRefeStep(benchRefe& refe, const QString& look, QLabel* const (&lines)[4]);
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
