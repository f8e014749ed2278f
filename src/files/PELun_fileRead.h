// Reading title files: byte decoding, line splitting and the reading frame.
//
// The reading frame (winMain::fFileReadFram) is shared by both readers:
//   fFileReadFram(srtx, line, last)
//     opens sFilePath (a file that cannot be opened is reported and nothing changes:
//     returns false), decodes it, resets the previous file's titles, problems,
//     statistics and flags, then calls line(trimmedLine, fileLineNumber) for each line
//     (1 for the first; return false to stop the reading there), then last(), which
//     returns the largest number of text lines of a title read; then the common
//     finish-up (display lines, grid layout, settings window, manual or timed mode) and,
//     when a problem was recorded or the reading stopped, the end message. Returns true.
//   fFileTextMeas(stored, raw, row, place, column)
//     records one title line in the width statistics: `stored` as the grid holds it,
//     measured in the grid font; `raw` cleaned of its style tags, in the title font.
//     Empty lines are not measured.
#ifndef PELUN_FILEREAD_H
#define PELUN_FILEREAD_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The character of a byte in a file that is not UTF-8: ISO-8859-1, except that 0x80 to
// 0x9F (control characters there) are taken as the Windows-1252 characters that real
// subtitle files mean by them.
QChar fFileAnsiChar(unsigned char byte);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values
// beyond U+10FFFF).
bool fFileUtf8Valid(const QByteArray& bytes);

// Encoding of a title file's bytes: true when it is read as ANSI (ISO-8859-1 with the
// Windows-1252 characters), false for UTF-8. A file is UTF-8 when it starts with the
// UTF-8 byte-order mark, or when it is valid UTF-8 and holds a byte of 0x80 or above.
bool fFileAnsiDete(const QByteArray& bytes);

// The file's text: a UTF-16 byte-order mark decides UTF-16 whatever `ansi` says; a
// UTF-8 byte-order mark is not part of the text.
QString fFileDecode(const QByteArray& bytes, bool ansi);

// The lines of a text: each ended by "\r\n", "\n", a lone "\r" (old Mac files) or the
// end of the text; the line end is not part of the line. An empty text has no line.
QStringList fFileLines(const QString& text);

// A plain-text title line cut at every backslash, empty parts kept.
QStringList fFileLineParts(const QString& line);

#endif
