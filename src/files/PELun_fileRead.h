// Reading title files: byte decoding, line splitting and the reading frame.
//
// The reading frame (winMain::fFileReadFram) is shared by both readers:
//   fFileReadFram(srtx, line, last)
//     reads sFilePath whole, or takes the bytes the Open or a settings Load read of it
//     (fFileByteTake; a file that cannot be read, is larger than kFileSizeMost or does not
//     fit in memory is reported and nothing changes: returns false), decodes them, resets
//     the previous file's titles, problems, statistics and flags, then calls
//     line(trimmedLine, fileLineNumber, note) for each line (1 for the first; `note` holds
//     the eRead bits of what the decoding found on it; return false to stop the reading
//     there), up to line iFileLineMost + 1: a reader stops at that line and at the title
//     past iFileTitlMost. Then last(lineCount), which returns the largest number of text
//     lines of a title read; then the common finish-up (display lines, grid layout,
//     settings window, manual or timed mode) and, when a problem was recorded, the reading
//     stopped or lines were not read whole (iFileLeft, which the readers raise), the end
//     message. Returns true.
//   fFileReadShow(srtx)
//     the common finish-up alone, for the titles the grid holds (iFileCols lines at most):
//     also after a settings load that could not read the title file again.
//   fFileTextMeas(stored, raw, row, place, column)
//     records one title line in the width statistics: `stored` as the grid holds it,
//     measured in the grid font, and as the display draws it, in the title font with
//     its tags' weight and slant; the characters counted are those of `raw` cleaned of
//     its style tags. Empty lines are not measured. Lines whose widths its bounds leave open may
//     wait: fFileTextMeasEnd() settles them, which the frame calls after the last line.
#ifndef PELUN_FILEREAD_H
#define PELUN_FILEREAD_H

#include "files/PELun_fileByte.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The character of a byte in a file that is not UTF-8: ISO-8859-1, except that 0x80 to
// 0x9F (control characters there) are taken as the Windows-1252 characters that real
// subtitle files mean by them.
QChar fFileAnsiChar(unsigned char byte);

// The length of the well-formed UTF-8 sequence that starts at p (no overlong forms,
// surrogates or values beyond U+10FFFF), 1 for an ASCII byte; 0 when none starts there.
int fFileUtf8Leng(const unsigned char* p, qsizetype left);

// Bounds of a reading, far above any real film: a reading stops, with a problem recorded,
// at the line or title past its bound (a larger file than kFileSizeMost is not read).
constexpr int kFileLineMost = 5'000'000;
constexpr int kFileTitlMost = 500'000;

// What the decoding or the bounds found on a line, as bits; fFileReadNote gives their
// messages.
enum {
    eReadAnsi = 1,  // bytes that are no UTF-8, in a UTF-8 file: read as Windows-1252
    eReadMixe = 2,  // read as UTF-8 in such a file: two bytes of Windows-1252 may look alike
    eReadWide = 4,  // a UTF-16 unit that is no character: replaced by U+FFFD
    eReadOddx = 8,  // the odd byte at the end of a UTF-16 file: not read
    eReadLine = 16, // the line past the bound of lines: the rest is not read
    eReadTitl = 32, // the first line of the title past the bound of titles: the same
};

// A place in a decoded text where the file's bytes were not read as they stand: `kind` is
// eReadAnsi, eReadWide or eReadOddx.
struct fileByte {
    qsizetype at;
    int kind;
};

// The messages of the bits of `note`, in the order of the bits.
QStringList fFileReadNote(int note);

// The problem-list messages of the bits of `note` for line `fileLine` of a plain-text
// file, each "|fileLine - message".
QString fFileReadMess(int fileLine, int note);

// The byte order of a UTF-16 file: eWideLitt or eWideBigx by its byte-order mark, else by
// a NUL in every other byte (the second of each pair: little-endian; the first:
// big-endian; an odd byte at the end does not count), else by its line ends, more than
// half of whose bytes stand as whole units of that order ("\n" or "\r" and a NUL);
// eWideNone for a file of one byte or of no such form.
enum { eWideNone, eWideLitt, eWideBigx };
int fFileWideOrde(const QByteArray& bytes);

// Encoding of a title file's bytes, apart from UTF-16: true when it is read as ANSI
// (ISO-8859-1 with the Windows-1252 characters), false for UTF-8. A file is UTF-8 when it
// starts with the UTF-8 byte-order mark or holds a UTF-8 sequence of two or more bytes,
// however many bytes that are no UTF-8 stand beside it.
bool fFileAnsiDete(const QByteArray& bytes);

// The file's text. UTF-16 (fFileWideOrde) whatever `ansi` says: a unit that is no
// character becomes U+FFFD and an odd byte at the end is left out. A UTF-8 byte-order mark
// is not part of the text. Read as UTF-8, each byte that is no UTF-8 is read as its
// Windows-1252 character. Each such place is added to `faul` when given, in text order.
QString fFileDecode(const QByteArray& bytes, bool ansi, QList<fileByte>* faul = nullptr);

// fFileAnsiDete and fFileDecode in one: sets `ansi` (true for UTF-16) and returns the
// text. A file that is UTF-8 throughout, the usual case, is decoded once, its sequences
// not counted first.
QString fFileDecodeDete(const QByteArray& bytes, bool& ansi, QList<fileByte>* faul = nullptr);

// The lines of a text, each without its line end. A line ends at "\n", at "\n\r", at a
// run of "\r" followed by "\n" (a "\r\n" file passed once more through a writer that
// turns "\n" into "\r\n"), at a lone "\r" (old Mac files) or at the end of the text. An
// empty text has no line. `start`, when given, gets the place in the text where each
// line starts.
QStringList fFileLines(const QString& text, QList<qsizetype>* start = nullptr);

// The same lines as views into `text`, which must outlive them: a reading makes a string
// of a line only when it comes to it.
QList<QStringView> fFileLineView(QStringView text, QList<qsizetype>* start = nullptr);

// One line of the same: the line that starts at `from` (less than the text's size), as a
// view; `from` moves on to the start of the next line, or to the end of the text.
QStringView fFileLineNext(QStringView text, qsizetype& from);

// The progress of a reading in percent: line `line` of `count`.
int fFileReadPerc(qint64 line, qint64 count);

// A plain-text title line cut at every backslash, empty parts kept.
QStringList fFileLineParts(const QString& line);

#endif
