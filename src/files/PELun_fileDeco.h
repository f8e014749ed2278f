// Decoding a title file's bytes: UTF-8, Windows-1252 and UTF-16, told apart by the bytes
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
    eReadAnsi = 1,  // bytes that are no UTF-8, in a file read in part as UTF-8: Windows-1252
    eReadPick = 2,  // a UTF-8 sequence read as Windows-1252, which made more sense there
    eReadMixe = 4,  // UTF-8 read in a file read in part as Windows-1252
    eReadNulx = 8,  // NUL bytes, which no text holds: left out of the text
    eReadWide = 16, // a UTF-16 unit that is no character: replaced by U+FFFD
    eReadOddx = 32, // the odd byte at the end of a UTF-16 file: not read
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

// The file's text: UTF-16 (fFileWideOrde), where a unit that is no character becomes
// U+FFFD, a NUL is left out and an odd byte at the end is not read; else eight-bit text,
// each NUL left out. A UTF-8 byte-order mark is not part of the text, and makes every
// well-formed UTF-8 sequence UTF-8. Without it each byte that is no UTF-8 is read as its
// Windows-1252 character, and a well-formed sequence is weighed by what either reading
// makes where it stands:
// - read as Windows-1252 it must make a letter followed by closing typography: a
//   no-break space before ! ? : ; % » › …, a closing quote (” “ ’ ‘ » ›) or … not followed
//   by a letter or digit, or × followed by ² ³ ¹; not an upper-case letter right after a
//   lower-case one, nor Â;
// - its UTF-8 reading makes no sense when it is a C1 control, a rare Latin letter, IPA,
//   a modifier letter, a combining mark away from its letters, a private-use or
//   unassigned character, or a lone character of a script (not next to another of its
//   script) of which the file holds no word of two, Greek apart (π, Δ, Ω are signs of
//   science in Latin text); or, in a file with bytes read as Windows-1252 for sure, a lone
//   character of any script other than Latin next to a Latin letter;
// - both readings making sense, the file's leaning decides: Windows-1252 when more bytes
//   are read so for sure (bytes that are no UTF-8, sequences whose UTF-8 reading makes no
//   sense) than sequences make sense as UTF-8 alone.
// `ansi` is set when every byte was read as Windows-1252 (no UTF-8 character, no UTF-8
// mark), and for UTF-16. A file that is UTF-8 throughout, the usual case, is decoded once
// and then only looked through. The faults are added to `faul` when given, in text order:
// eReadAnsi only in a file read in part as UTF-8, eReadMixe only in a file read in part
// as Windows-1252. `wide`, when given, gets the byte order of a UTF-16 file (fFileWideOrde).
QString fFileDecodeDete(const QByteArray& bytes, bool& ansi, QList<fileByte>* faul = nullptr,
                        int* wide = nullptr);

#endif
