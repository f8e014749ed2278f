// Decoding a title file's bytes: UTF-8, Windows-1252 or UTF-16, told apart by the bytes
// themselves, and each place where bytes were not read as they stand or could have been
// read otherwise.
#ifndef PELUN_FILEDECO_H
#define PELUN_FILEDECO_H

#include <QByteArray>
#include <QList>
#include <QString>

// The character of a byte in a file that is not UTF-8: ISO-8859-1, except that 0x80 to
// 0x9F (control characters there) are taken as the Windows-1252 characters that real
// subtitle files mean by them.
QChar fFileAnsiChar(unsigned char byte);

// The length of the well-formed UTF-8 sequence that starts at p (no overlong forms,
// surrogates or values beyond U+10FFFF), 1 for an ASCII byte; 0 when none starts there.
int fFileUtf8Leng(const unsigned char* p, qsizetype left);

// What the decoding found on a line, as bits; the reading adds bits of its own after these
// (files/PELun_fileRead.h), and fFileReadNote gives their messages.
enum {
    eReadAnsi = 1,  // bytes that are no UTF-8, in a file read as UTF-8: read as Windows-1252
    eReadPick = 2,  // UTF-8 of Western text, in a file read as Windows-1252: read so
    eReadNulx = 4,  // NUL bytes, which no text holds: left out of the text
    eReadWide = 8,  // a UTF-16 unit that is no character: replaced by U+FFFD
    eReadOddx = 16, // the odd byte at the end of a UTF-16 file: not read
};

// A place in a decoded text where the file's bytes were not read as they stand, or where
// they could have been read otherwise: `kind` is one of the bits above. Each kind stands
// once a line, at its first place there.
struct fileByte {
    qsizetype at;
    int kind;
};

// The byte order of a UTF-16 file: eWideLitt or eWideBigx by its byte-order mark. Without
// one, a file that holds a NUL (no eight-bit text does) is UTF-16 of the order in which
// every pair of bytes is a character (no lone surrogate, NUL, control character other than
// tab and line ends, or unassigned code point), where a character of U+0A00 to U+0AFF or
// U+0D00 to U+0DFF, which hold a line-end byte, has a letter of its own script as the
// nearest letter on one side (eight-bit line ends paired with letters make them among Han
// characters), and where at least two units are ASCII characters, with their NUL, as line
// ends and blanks are: a stray NUL makes no UTF-16. Of two such orders, the one of more
// ASCII units. eWideNone for a file of one byte or of no such form. An odd byte at the
// end does not count.
enum { eWideNone, eWideLitt, eWideBigx };
int fFileWideOrde(const QByteArray& bytes);

// The file's text, in one encoding: UTF-16 (fFileWideOrde), where a unit that is no
// character becomes U+FFFD, a NUL is left out and an odd byte at the end is not read; else
// eight-bit text, each NUL left out, in UTF-8 or in Windows-1252:
// - a UTF-8 byte-order mark (not part of the text) says UTF-8;
// - a file of well-formed UTF-8 throughout is UTF-8;
// - else it is Windows-1252, unless it is plainly UTF-8 with a few stray bytes: more than
//   four times as many well-formed sequences of two bytes or more as bytes that are no
//   UTF-8.
// In a file read as UTF-8 each byte that is no UTF-8 is read as its Windows-1252 character
// (fFileAnsiChar) and its line named: eReadAnsi. In a file read as Windows-1252 a line that
// looks like UTF-8 is named, since a file joined from both would have such lines:
// eReadPick for a Latin-1 letter or sign (Ã or Â before a byte of 0x80 to 0xBF), a quote,
// dash or ellipsis (â€ before one), or two well-formed sequences in a row (a word beyond
// Latin); a capital letter before other typography is taken as it stands. `ansi` is set for
// Windows-1252 (also for a file without a byte above 0x7F and without a mark, which reads alike)
// and for UTF-16. The faults are added to `faul` when given, in text order. `wide`, when given,
// gets the byte order of a UTF-16 file (fFileWideOrde).
QString fFileDecodeDete(const QByteArray& bytes, bool& ansi, QList<fileByte>* faul = nullptr,
                        int* wide = nullptr);

#endif
