// Title-file writers and the log: their texts are built from plain row data, so they can
// be checked without a window, and fFileSaveByte puts them on disk whole or not at all.
#ifndef PELUN_FILEWRIT_H
#define PELUN_FILEWRIT_H

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

class QTableWidget;

// One grid row as the writers and the log read it.
struct fileRowx {
    QString mark;               // column 0: "I" flagged, "E" edited, "IE" both
    QString timeInxx, timeOutx; // columns 1 and 2 (SubRip)
    QString line[4];            // columns 3 to 6
};

// One confirmed edit of the edit memo.
struct fileMemo {
    int rows = 0, cols = 0;
    QString oldx, newx;
};

// Rows first to last of the grid table; a missing cell reads as empty.
QVector<fileRowx> fFileRowsRead(const QTableWidget& grid, int first, int last);

// The titles a writer goes through, one at a time: `count` of them, and `take(n, row)`
// fills `row` with title n (0 for the first), at least with the parts that writer reads.
struct fileTitl {
    int count = 0;
    std::function<void(int n, fileRowx& row)> take;
};

// The titles in rows first to last of the grid table, with the cells of columns `from` to
// `to` (1 and 2 the times, 3 to 6 the lines); a missing cell reads as empty. The cells are
// read as the titles are gone through, so the table must outlive the result.
fileTitl fFileTitlGrid(const QTableWidget& grid, int first, int last, int from, int to);

// A plain-text title file of the titles, in UTF-8: line 1 always, each further line up to
// the last one with text after a backslash, "\n" at the end. With `secoText` an empty line
// 1 takes line 2's text. Every line with text is written, whatever number of display lines
// is in use: a display setting must not cut the operator's titles. A byte-order mark comes
// first only when the first title starts with a zero-width no-break space. Reads the lines.
QByteArray fFileWritText(const fileTitl& titl, bool secoText);

// A SubRip file of the titles, in UTF-8, numbered 1 to N: number, timecode line (time in,
// " --> ", time out; the time in alone when there is no time out, as a line read without
// its separator is held whole in the time in), the text lines that are not empty and a
// blank line. Reads the times and the lines.
QByteArray fFileWritSrtxText(const fileTitl& titl, bool secoText);

// The index of the first title whose timecode line would stop the next reading (not 29
// characters long, or missing), or -1. Reads the times.
int fFileWritHourFaul(const fileTitl& titl);

// The log of a run: an error line per problem of `erro` (messages each starting with
// "|"), then per row (index = grid row) a flag line for "I" and its memo's edit lines for
// "E". Columns of a plain-text file are counted from its first text line. Empty when
// there is nothing to record.
QString fFileLogxText(const QString& erro, const QVector<fileRowx>& rows,
                      const QVector<fileMemo>& memo, bool srtx);

// A file beside a title file, named after it with the suffix `suff` (".cfg", ".log"): the
// title path with its own suffix of a dot and three characters replaced, or with `suff`
// appended when it has no such suffix or the result would name the title file itself.
QString fFilePathBesi(const QString& titlPath, const QString& suff);

// True when both paths name the same file (links followed where the files exist).
bool fFilePathSame(const QString& one, const QString& two);

// The log beside a title file.
QString fFileLogxPath(const QString& titlPath);

// Writes the bytes through a temporary file that replaces the target only once it is
// complete. False when anything failed; the old file is then untouched and `erro`, when
// given, gets the system's reason.
bool fFileSaveByte(const QString& path, const QByteArray& bytes, QString* erro = nullptr);

// fFileSaveByte of the text in UTF-8.
bool fFileSaveText(const QString& path, const QString& text, QString* erro = nullptr);

#endif
