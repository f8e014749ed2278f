// The reading frame both title-file readers run in, and the plain-text reader.
//
// winMain::fFileReadFram(srtx, line, last) reads sFilePath in these steps, each a member of
// its own:
//   fFileReadText  the file's bytes (those the Open or a settings Load read of it, through
//                  fFileByteTake, else the file's own), decoded (files/PELun_fileDeco.h)
//                  and split into lines (files/PELun_fileLine.h) up to line
//                  iFileLineMost + 1. It fails on a file that cannot be read, holds more
//                  than iFileSizeMost bytes (whatever size it reports) or does not fit in
//                  memory; nothing has changed then.
//   fFileReadInit  the previous file's titles, problems, statistics and flags go.
//   fFileReadLine  line(trimmedLine, fileLineNumber, note) for each line (1 for the
//                  first; `note` holds the eRead bits of what the decoding found on it;
//                  it returns false to stop the reading there). A reader stops at line
//                  iFileLineMost + 1 and at the title past iFileTitlMost. When memory
//                  runs out at a line, the rows that line made go again, and so does the
//                  text, which gives memory back; the line is handed on once more, empty,
//                  with the note eReadMemo, and the reader stops there as at a bound: the
//                  titles read so far stay, the rest is left out of the grid. The reason
//                  is then "Cannot allocate memory".
//   fFileReadEnd   last(lineCount), which returns the largest number of text lines of a
//                  title read; then fFileReadShow.
//   fFileReadTell  what the operator is told: a failure with the file's path and its
//                  reason, else the end message when a problem was recorded, the reading
//                  stopped or lines were not read whole (iFileLeft, which the readers
//                  raise).
// fFileReadFram returns false when the file was not read (nothing changed), else true.
//   fFileReadShow(srtx)
//     the common finish-up alone (display lines, grid layout, settings window, manual or
//     timed mode), for the titles the grid holds (iFileCols lines at most): also after a
//     settings load that could not read the title file again.
//   fFileReadProb(srtx, fileLine, numb, note)
//     records the eRead bits of `note` found at fileLine in the problem list, in the
//     reader's own form: the one path of every problem the decoding or a bound finds.
//     A line whose NULs were left out counts in iFileLeft.
//   fFileTextMeas(stored, raw, row, place, column)
//     records one title line in the width statistics: `stored` as the grid holds it,
//     measured in the grid font, and as the display draws it, in the title font with
//     its tags' weight and slant; the characters counted are those of `raw` cleaned of
//     its style tags. Empty lines are not measured. Each line is measured as it is read,
//     so that its problem stands in file order.
#ifndef PELUN_FILEREAD_H
#define PELUN_FILEREAD_H

#include "files/PELun_fileByte.h"
#include "files/PELun_fileDeco.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

// Bounds of a reading, far above any real film: a reading stops, with a problem recorded,
// at the line or title past its bound (a larger file than kFileSizeMost is not read), and
// at the line at which memory runs out.
constexpr int kFileLineMost = 5'000'000;
constexpr int kFileTitlMost = 500'000;

// What a bound of the reading found, as bits after those of the decoding.
enum {
    eReadLine = 32,  // the line past the bound of lines: the rest is not read
    eReadTitl = 64,  // the first line of the title past the bound of titles: the same
    eReadMemo = 128, // the line at which memory ran out while the grid filled: the same
    eReadStop = eReadLine | eReadTitl | eReadMemo, // each of them stops the reading
};

// A title file's text decoded whole, its lines split up to a bound.
struct fileText {
    QString text;
    bool ansi = true;
    int wide = eWideNone;     // the byte order of a UTF-16 file
    QList<fileByte> faul;     // in text order
    QList<QStringView> lines; // at most the bound
    QList<qsizetype> star;    // where each of them starts
    qsizetype count = 0;      // the lines of the whole text
};

class menuSkin;
class QProgressBar;
class QWidget;

// The progress bar of a reading, under the menu bar. Each new value paints it at once, with
// all of the window that waits for a paint, which costs more than reading many lines: it
// moves when its percentage changes, at most every 40 ms (faster steps are not seen), the
// clock read only then. The last value waits for the window's next paint with the rest of
// the finished reading: a short reading paints no bar of its own.
class fileBar {
  public:
    fileBar(QWidget* back, const menuSkin* menu, int top, qint64 count);
    ~fileBar();
    fileBar(const fileBar&) = delete;
    fileBar& operator=(const fileBar&) = delete;
    // Line `line` (1 for the first) is being read.
    void fAt(qint64 line);
    // The reading stopped at `line`: the bar shows it.
    void fStop(qint64 line);

  private:
    std::unique_ptr<QProgressBar> pBar;
    qint64 iCoun;
    int iSeen = -1;
    QElapsedTimer oPain;
};

// The messages of the bits of `note`, in the order of the bits.
QStringList fFileReadNote(int note);

// The problem-list messages of the bits of `note` for line `fileLine` of a plain-text
// file, each "|fileLine - message".
QString fFileReadMess(int fileLine, int note);

// The progress of a reading in percent: line `line` of `count`.
int fFileReadPerc(qint64 line, qint64 count);

// A plain-text title line cut at every backslash, empty parts kept.
QStringList fFileLineParts(const QString& line);

#endif
