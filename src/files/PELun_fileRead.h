// Reading title files: byte decoding, line splitting and the reading frame.
//
// The reading frame (winMain::fFileReadFram) is shared by both readers:
//   fFileReadFram(srtx, line, last)
//     opens sFilePath (a file that cannot be opened is reported and nothing changes:
//     returns false), decodes it, resets the previous file's titles, problems,
//     statistics and flags, then calls line(trimmedLine, fileLineNumber, stray) for each
//     line (1 for the first; `stray` when bytes of it were not UTF-8 in a UTF-8 file;
//     return false to stop the reading there), then last(lineCount), which returns the
//     largest number of text lines of a title read; then the common finish-up (display
//     lines, grid layout, settings window, manual or timed mode) and, when a problem was
//     recorded, the reading stopped or lines were not read whole (iFileLeft, which the
//     readers raise), the end message. Returns true.
//   fFileTextMeas(stored, raw, row, place, column)
//     records one title line in the width statistics: `stored` as the grid holds it,
//     measured in the grid font, and as the display draws it, in the title font with
//     its tags' weight and slant; the characters counted are those of `raw` cleaned of
//     its style tags. Empty lines are not measured. Lines whose widths its bounds leave open may
//     wait: fFileTextMeasEnd() settles them, which the frame calls after the last line.
#ifndef PELUN_FILEREAD_H
#define PELUN_FILEREAD_H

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

// Encoding of a title file's bytes: true when it is read as ANSI (ISO-8859-1 with the
// Windows-1252 characters), false for UTF-8. A file is UTF-8 when it starts with the
// UTF-8 byte-order mark, or when it holds UTF-8 sequences of two or more bytes, at least
// as many as the bytes that are no UTF-8: a UTF-8 file with a stray Windows-1252 byte
// stays UTF-8, while a Windows-1252 file in which two letters happen to form a UTF-8
// sequence stays Windows-1252.
bool fFileAnsiDete(const QByteArray& bytes);

// The file's text: a UTF-16 byte-order mark decides UTF-16 whatever `ansi` says; a
// UTF-8 byte-order mark is not part of the text. Read as UTF-8, each byte that is no
// UTF-8 is read as its Windows-1252 character, and its place in the text is added to
// `stray` when given.
QString fFileDecode(const QByteArray& bytes, bool ansi, QList<qsizetype>* stray = nullptr);

// fFileAnsiDete and fFileDecode in one: sets `ansi` and returns the text. A file that is
// UTF-8 throughout, the usual case, is decoded once, its sequences not counted first.
QString fFileDecodeDete(const QByteArray& bytes, bool& ansi, QList<qsizetype>* stray = nullptr);

// The lines of a text, each without its line end. A line ends at "\n", at "\n\r", at a
// run of "\r" followed by "\n" (a "\r\n" file passed once more through a writer that
// turns "\n" into "\r\n"), at a lone "\r" (old Mac files) or at the end of the text. An
// empty text has no line. `start`, when given, gets the place in the text where each
// line starts.
QStringList fFileLines(const QString& text, QList<qsizetype>* start = nullptr);

// The same lines as views into `text`, which must outlive them: a reading makes a string
// of a line only when it comes to it.
QList<QStringView> fFileLineView(QStringView text, QList<qsizetype>* start = nullptr);

// The progress of a reading in percent: line `line` of `count`.
int fFileReadPerc(qint64 line, qint64 count);

// A plain-text title line cut at every backslash, empty parts kept.
QStringList fFileLineParts(const QString& line);

// The system's reason why a file cannot be read, or an empty text when it can.
QString fileUnreadable(const QString& path);

#endif
