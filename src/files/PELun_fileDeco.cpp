#include "files/PELun_fileDeco.h"

#include <cstring>

QChar fFileAnsiChar(unsigned char byte) {
    // Windows-1252 in 0x80..0x9F; its five unassigned bytes stay what ISO-8859-1 says.
    static const char16_t cp1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F) return QChar(cp1252[byte - 0x80]);
    return QChar(byte);
}

int fFileUtf8Leng(const unsigned char* p, qsizetype left) {
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    int more = 0;
    unsigned char lo = 0x80, hi = 0xBF; // range of the first continuation byte
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
    } else if (c == 0xE0) {
        more = 2;
        lo = 0xA0; // no overlong forms
    } else if (c == 0xED) {
        more = 2;
        hi = 0x9F; // no surrogates
    } else if (c >= 0xE1 && c <= 0xEF) {
        more = 2;
    } else if (c == 0xF0) {
        more = 3;
        lo = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
        more = 3;
    } else if (c == 0xF4) {
        more = 3;
        hi = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (more >= left) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (int k = 2; k <= more; ++k)
        if ((p[k] & 0xC0) != 0x80) return 0;
    return more + 1;
}

namespace {

// ---- UTF-16 ----

constexpr int kScriNone = 0;  // Latin, Common and unknown: no script of its own here
constexpr int kScriJoin = -1; // a mark that takes the script of its letter

// The script of a character for the test of a UTF-16 unit's neighbours. Han, kana,
// Hangul and Bopomofo, the CJK punctuation and the full-width forms stand together in one
// text.
int fDecoScri(char32_t c) {
    if (c < 0x80) return kScriNone;
    if ((c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF)) return QChar::Script_Han;
    switch (const QChar::Script scri = QChar::script(c)) {
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return QChar::Script_Han;
    case QChar::Script_Inherited:
        return kScriJoin;
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Unknown:
        return kScriNone;
    default:
        return scri;
    }
}

// The units of a UTF-16 file in one byte order.
struct decoWide {
    const unsigned char* p;
    bool litt;
    char16_t operator()(qsizetype i) const {
        return litt ? char16_t(p[i] | p[i + 1] << 8) : char16_t(p[i] << 8 | p[i + 1]);
    }
};

// The units of ASCII characters (they hold the NULs of UTF-16 text: line ends, blanks,
// digits, punctuation) when every pair of bytes of the file is a character in this order,
// as fFileWideOrde says; -1 when one is not.
qsizetype fDecoWideFits(const QByteArray& bytes, bool litt) {
    const decoWide unit{reinterpret_cast<const unsigned char*>(bytes.constData()), litt};
    const qsizetype pair = bytes.size() & ~qsizetype(1);
    qsizetype asci = 0;
    for (qsizetype i = 0; i < pair; i += 2) {
        const char16_t u = unit(i);
        if (QChar::isSurrogate(u)) {
            if (!QChar::isHighSurrogate(u) || i + 2 >= pair || !QChar::isLowSurrogate(unit(i + 2)))
                return -1;
            i += 2;
            continue;
        }
        if (u <= 0xFF) {
            // No text holds a control character, nor a NUL: a NUL of eight-bit text beside
            // another or beside a control byte.
            if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || (u >= 0x7F && u <= 0x9F))
                return -1;
            asci += u < 0x80;
            continue;
        }
        if (QChar::category(u) == QChar::Other_NotAssigned) return -1;
        // An eight-bit line end paired with a letter makes a character of U+0A00-U+0AFF or
        // U+0D00-U+0DFF among others of no kin; in text these scripts come in words. The
        // nearest letter of a script on either side, past blanks, punctuation and line
        // ends, must be of its script.
        if (const int high = u >> 8; high == 0x0A || high == 0x0D) {
            const int scri = fDecoScri(u);
            const auto kin = [&](qsizetype step) {
                for (qsizetype j = i + step, most = 128; j >= 0 && j < pair && most > 0;
                     j += step, --most) {
                    const int near = fDecoScri(unit(j));
                    if (near > kScriNone) return near == scri;
                }
                return false;
            };
            if (scri != kScriJoin && !kin(-2) && !kin(2)) return -1;
        }
    }
    return asci;
}

// The faults of a decoding, each kind once a line: the first place of it on the line names
// the line, and a file of many faults takes no more memory for them than for its lines.
class decoLine {
  public:
    explicit decoLine(QList<fileByte>* faul) : pFaul(faul) {}
    void fAdd(qsizetype at, int kind) {
        if (!pFaul || (iKind & kind)) return;
        iKind |= kind;
        pFaul->append({at, kind});
    }
    // A line end: the next line names its own faults.
    void fEnd() { iKind = 0; }

  private:
    QList<fileByte>* pFaul;
    int iKind = 0;
};

// UTF-16 in the given byte order, after its byte-order mark if it has one. Characters
// come whole or not at all: a lone surrogate is no character, and written back as UTF-8
// it would become "?". A NUL is no text: left out.
QString fFileDecodeWide(const QByteArray& bytes, bool litt, QList<fileByte>* faul) {
    const decoWide unit{reinterpret_cast<const unsigned char*>(bytes.constData()), litt};
    const qsizetype n = bytes.size();
    qsizetype i = bytes.startsWith(litt ? "\xFF\xFE" : "\xFE\xFF") ? 2 : 0;
    QString text((n - i) / 2, Qt::Uninitialized);
    QChar* const out = text.data();
    qsizetype size = 0;
    decoLine line(faul);
    for (; i + 1 < n; i += 2) {
        const char16_t u = unit(i);
        if (QChar::isHighSurrogate(u) && i + 3 < n && QChar::isLowSurrogate(unit(i + 2))) {
            out[size++] = QChar(u);
            out[size++] = QChar(unit(i + 2));
            i += 2;
        } else if (QChar::isSurrogate(u)) {
            line.fAdd(size, eReadWide);
            out[size++] = QChar(QChar::ReplacementCharacter);
        } else if (u == 0) {
            line.fAdd(size, eReadNulx);
        } else {
            if (u == '\n' || u == '\r') line.fEnd();
            out[size++] = QChar(u);
        }
    }
    text.truncate(size);
    if (i < n && faul) faul->append({size, eReadOddx});
    return text;
}

// ---- Eight-bit text: UTF-8 or Windows-1252, one for the whole file ----

char32_t fDecoUtf8Code(const unsigned char* p, int leng) {
    char32_t c = p[0] & (0x7F >> leng);
    for (int k = 1; k < leng; ++k)
        c = c << 6 | (p[k] & 0x3F);
    return c;
}

// What a file of eight-bit text holds, from `from` on: its well-formed UTF-8 sequences of
// two bytes or more, and its bytes that are no UTF-8.
struct decoCoun {
    qsizetype utf8 = 0;
    qsizetype badx = 0;
};

decoCoun fDecoCoun(const unsigned char* p, qsizetype n, qsizetype from) {
    decoCoun coun;
    for (qsizetype i = from; i < n;) {
        if (p[i] < 0x80) {
            // ASCII, eight bytes at a time.
            quint64 eight;
            for (++i; i + 8 <= n; i += 8) {
                std::memcpy(&eight, p + i, 8);
                if (eight & 0x8080808080808080u) break;
            }
            continue;
        }
        const int leng = fFileUtf8Leng(p + i, n - i);
        if (leng > 1) {
            ++coun.utf8;
            i += leng;
        } else {
            ++coun.badx;
            ++i;
        }
    }
    return coun;
}

// Whether a well-formed sequence is UTF-8 as Western text holds it: a Latin-1 letter or
// sign (Ã or Â before a continuation byte) or a quote, dash or ellipsis (â€ before one).
// Windows-1252 text hardly ever has these bytes side by side.
bool fDecoWest(const unsigned char* p, int leng) {
    return (leng == 2 && (p[0] == 0xC2 || p[0] == 0xC3)) ||
           (leng == 3 && p[0] == 0xE2 && p[1] == 0x80);
}

// Eight-bit text from `from` on, in UTF-8 when `utf8` is set, else in Windows-1252. In
// UTF-8 a byte that is no UTF-8 is read as its Windows-1252 character and its line named
// (eReadAnsi). In Windows-1252 a line that looks like UTF-8 is named (eReadPick): one
// that holds UTF-8 of Western text, or a word beyond Latin (two sequences in a row, which
// Windows-1252 forms only of a capital letter and typography twice over). A NUL is no
// text: left out, its line named.
QString fDecoEigh(const unsigned char* p, qsizetype n, qsizetype from, bool utf8,
                  QList<fileByte>* faul) {
    QString text(n - from, Qt::Uninitialized); // no byte gives more than one unit
    QChar* const out = text.data();
    qsizetype size = 0;
    decoLine line(faul);
    qsizetype after = -1; // the end of the last well-formed sequence
    for (qsizetype i = from; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            if (b == 0) {
                line.fAdd(size, eReadNulx);
            } else {
                if (b == '\n' || b == '\r') line.fEnd();
                out[size++] = QLatin1Char(char(b));
            }
            ++i;
            continue;
        }
        const int leng = fFileUtf8Leng(p + i, n - i);
        if (!utf8) {
            if (leng > 1) {
                if (i == after || fDecoWest(p + i, leng)) line.fAdd(size, eReadPick);
                after = i + leng;
            }
            for (const qsizetype end = i + qMax(leng, 1); i < end; ++i)
                out[size++] = fFileAnsiChar(p[i]);
        } else if (leng < 2) {
            line.fAdd(size, eReadAnsi);
            out[size++] = fFileAnsiChar(b);
            ++i;
        } else {
            const char32_t code = fDecoUtf8Code(p + i, leng);
            if (QChar::requiresSurrogates(code)) {
                out[size++] = QChar(QChar::highSurrogate(code));
                out[size++] = QChar(QChar::lowSurrogate(code));
            } else {
                out[size++] = QChar(char16_t(code));
            }
            i += leng;
        }
    }
    text.truncate(size);
    return text;
}
} // namespace

int fFileWideOrde(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) return eWideLitt;
    if (bytes.startsWith("\xFE\xFF")) return eWideBigx;
    const qsizetype pair = bytes.size() & ~qsizetype(1);
    // Text in eight-bit characters holds no NUL: without one it is no UTF-16.
    if (pair == 0 || !std::memchr(bytes.constData(), 0, size_t(pair))) return eWideNone;
    const qsizetype litt = fDecoWideFits(bytes, true);
    const qsizetype bigx = fDecoWideFits(bytes, false);
    if (qMax(litt, bigx) < 2) return eWideNone;
    return litt >= bigx ? eWideLitt : eWideBigx;
}

QString fFileDecodeDete(const QByteArray& bytes, bool& ansi, QList<fileByte>* faul, int* wide) {
    const int orde = fFileWideOrde(bytes);
    if (wide) *wide = orde;
    if (orde != eWideNone) {
        ansi = true;
        return fFileDecodeWide(bytes, orde == eWideLitt, faul);
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const bool mark = bytes.startsWith("\xEF\xBB\xBF");
    const bool nulx = std::memchr(p, 0, size_t(n)) != nullptr;
    if (!nulx) {
        // The usual file, UTF-8 throughout, is decoded at once. The quick decoder marks each
        // bad sequence with U+FFFD: a text that holds one, bad or the character itself,
        // goes the long way, which tells them apart.
        QString text = QString::fromUtf8(bytes); // without a leading byte-order mark
        if (!text.contains(QChar(QChar::ReplacementCharacter))) {
            // Without a byte above 0x7F it counts as Windows-1252, which reads it alike.
            ansi = !mark && text.size() == n;
            return text;
        }
    }
    const qsizetype from = mark ? 3 : 0;
    const decoCoun coun = fDecoCoun(p, n, from);
    // A byte-order mark says UTF-8, and so does a file of well-formed UTF-8. Else it is
    // Windows-1252, unless it is plainly UTF-8 with a few stray bytes: more than four times
    // as many well-formed sequences as bytes that are no UTF-8. Windows-1252 text makes a
    // sequence only of a capital letter before typography (and of a small one before two
    // such bytes), and its other letters and typography are no UTF-8: an opening quote
    // stands before a closing one, a capital letter inside a word before a letter. A file
    // joined from both is Windows-1252 unless its Windows-1252 is a small part: there, its
    // lines of UTF-8 are named, as a line of Windows-1252 made only of such sequences in
    // UTF-8 could not be.
    const bool utf8 = mark || coun.badx == 0 || coun.utf8 > 4 * coun.badx;
    ansi = !mark && (!utf8 || coun.utf8 == 0);
    return fDecoEigh(p, n, from, utf8, faul);
}
