// Decoding a title file's bytes: UTF-8, Windows-1252 and UTF-16, told apart by the bytes
// themselves, and each place where bytes were not read as they stand.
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
    eReadAnsi = 1, // bytes that are no UTF-8, in a UTF-8 file: read as Windows-1252
    eReadMixe = 2, // read as UTF-8 in such a file: two bytes of Windows-1252 may look alike
    eReadWide = 4, // a UTF-16 unit that is no character: replaced by U+FFFD
    eReadOddx = 8, // the odd byte at the end of a UTF-16 file: not read
};

// A place in a decoded text where the file's bytes were not read as they stand: `kind` is
// eReadAnsi, eReadWide or eReadOddx.
struct fileByte {
    qsizetype at;
    int kind;
};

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

#endif
