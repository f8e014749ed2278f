#include "files/PELun_fileDeco.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <initializer_list>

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

// ---- Scripts: what a character stands beside ----

constexpr int kScriNone = 0;  // Latin, Common and unknown: no script of its own here
constexpr int kScriJoin = -1; // a mark that takes the script of its letter

// The script of a character for the tests of its neighbours. Han, kana, Hangul and
// Bopomofo, the CJK punctuation and the full-width forms stand together in one text.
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

bool fDecoLati(char32_t c) {
    if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

// ---- UTF-16 ----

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

// ---- Eight-bit text: UTF-8 or Windows-1252, sequence by sequence ----

char32_t fDecoUtf8Code(const unsigned char* p, int leng) {
    char32_t c = p[0] & (0x7F >> leng);
    for (int k = 1; k < leng; ++k)
        c = c << 6 | (p[k] & 0x3F);
    return c;
}

// A no-break space of French typography stands before these.
bool fDecoNbspBefore(int byte) {
    return byte == '!' || byte == '?' || byte == ':' || byte == ';' || byte == '%' ||
           byte == 0xBB || byte == 0x9B || byte == 0x85;
}

// The continuation bytes that are closing typography in Windows-1252, as bits of their
// value less 0x80: … ‘ ’ “ ” › no-break space »; and ² ³ ¹, which follow ×.
constexpr quint64 fDecoBits(std::initializer_list<int> bytes) {
    quint64 bits = 0;
    for (const int b : bytes)
        bits |= quint64(1) << (b - 0x80);
    return bits;
}
constexpr quint64 kDecoTypo = fDecoBits({0x85, 0x91, 0x92, 0x93, 0x94, 0x9B, 0xA0, 0xBB});
constexpr quint64 kDecoPowe = fDecoBits({0xB2, 0xB3, 0xB9});

// Whether the continuation bytes of a sequence are all typography: the most of UTF-8
// text is told by this alone.
bool fDecoTypo(const unsigned char* p, int leng) {
    const quint64 bits = p[0] == 0xD7 ? kDecoPowe : kDecoTypo;
    for (int k = 1; k < leng; ++k)
        if (!(bits >> (p[k] - 0x80) & 1)) return false;
    return true;
}

// Whether a byte of Windows-1252 is a letter or digit, and a lower-case letter: told at
// once for ASCII and the letters of 0xC0 to 0xFF, which UTF-8 text is full of.
bool fDecoAlnu(unsigned char b) {
    if (b < 0x80) return (b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
    if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
    return fFileAnsiChar(b).isLetterOrNumber();
}

bool fDecoLowe(unsigned char b) {
    if (b < 0x80) return b >= 'a' && b <= 'z';
    if (b >= 0xC0) return b >= 0xDF && b != 0xF7;
    return fFileAnsiChar(b).isLower();
}

// Whether the Windows-1252 reading of a well-formed UTF-8 sequence at p makes a letter
// followed by closing typography, as the end of a word does: `left` and `right` are the
// bytes beside it, -1 for none.
bool fDecoAnsiFits(const unsigned char* p, int leng, int left, int right) {
    if (!fDecoTypo(p, leng)) return false;
    const unsigned char lead = p[0];
    if (lead == 0xC2) return false;     // Â ends no word
    if (lead == 0xD7) return leng == 2; // ×²
    for (int k = 1; k < leng; ++k) {
        const int next = k + 1 < leng ? p[k + 1] : right;
        switch (p[k]) {
        case 0x92: // ’, an apostrophe too
            break;
        case 0x85: // …
        case 0x91: // ‘
        case 0x93: // “
        case 0x94: // ”
        case 0x9B: // ›
        case 0xBB: // »
            if (next >= 0 && fDecoAlnu(uchar(next))) return false;
            break;
        case 0xA0: // no-break space
            if (next < 0 || !fDecoNbspBefore(next)) return false;
            break;
        }
    }
    // An upper-case letter right after a lower-case one: a UTF-8 letter of Latin-1 in a word.
    return lead > 0xDE || left < 0 || !fDecoLowe(uchar(left));
}

// A combining mark where decomposed text puts it: a Latin or Vietnamese accent after a
// letter, a Greek breathing or accent after a Greek letter, or one after another.
bool fDecoMark(char32_t u, char32_t left) {
    const bool stack = QChar::category(left) == QChar::Mark_NonSpacing;
    if (u == 0x0313 || u == 0x0314 || (u >= 0x0342 && u <= 0x0345))
        return stack || QChar::script(left) == QChar::Script_Greek;
    const bool latn = u <= 0x0304 || (u >= 0x0306 && u <= 0x030C) || u == 0x030F || u == 0x0311 ||
                      u == 0x031B || (u >= 0x0323 && u <= 0x0328) || u == 0x032D || u == 0x032E ||
                      u == 0x0330 || u == 0x0331;
    return latn && (stack || QChar::isLetter(left));
}

// A UTF-8 character that no title holds where it stands: a C1 control, a rare Latin
// letter, IPA, a modifier letter, a combining mark away from its letters, a private-use
// or unassigned character. Romanian ș and ț stand among the rare Latin letters: kept.
bool fDecoRare(char32_t u, char32_t left) {
    if (u <= 0x9F) return true;
    if (u >= 0x0200 && u <= 0x02FF) return u < 0x0218 || u > 0x021B;
    if (u >= 0x0300 && u <= 0x036F) return !fDecoMark(u, left);
    if ((u >= 0xE000 && u <= 0xF8FF) || u >= 0x40000) return true;
    return u >= 0x800 && QChar::category(u) == QChar::Other_NotAssigned;
}

// A character of the file, or a well-formed UTF-8 sequence and how it reads either way.
struct decoSeqx {
    int leng = 0;         // bytes of the sequence; 0 for a byte that is no UTF-8
    char32_t code = 0;    // its UTF-8 character; the Windows-1252 one for a byte of no UTF-8
    bool fits = false;    // read as Windows-1252 it makes a letter and closing typography
    bool rare = false;    // its UTF-8 character makes no sense where it stands
    int scri = kScriNone; // the script of its UTF-8 character when it stands alone
    bool glue = false;    // alone beside a Latin letter
};

class decoWeig {
  public:
    explicit decoWeig(const QByteArray& bytes)
        : p(reinterpret_cast<const unsigned char*>(bytes.constData())), n(bytes.size()),
          bMark(bytes.startsWith("\xEF\xBB\xBF")) {}

    bool fMark() const { return bMark; }

    // Looks through the whole file for what decides each sequence. Most sequences are
    // told by their bytes alone; only those that fit typography are decoded.
    void fFact() {
        aLone.fill(0);
        qsizetype i = bMark ? 3 : 0;
        bool lone = false; // a lone character of a script besides Greek
        while (i < n) {
            if (p[i] < 0x80) {
                // ASCII, eight bytes at a time.
                quint64 eight;
                for (++i; i + 8 <= n; i += 8) {
                    std::memcpy(&eight, p + i, 8);
                    if (eight & 0x8080808080808080u) break;
                }
                continue;
            }
            // Two bytes, the most of UTF-8 text in a script besides Latin, told at once.
            const bool pair =
                p[i] >= 0xC2 && p[i] <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80;
            if (const int leng = pair ? 2 : fFileUtf8Leng(p + i, n - i);
                leng > 1 && !fDecoTypo(p + i, leng)) {
                ++iUtf8;
                i += leng;
                continue;
            }
            const decoSeqx s = fSeqx(i);
            if (s.leng == 0)
                ++iBadx;
            else if (!s.fits)
                ++iUtf8;
            else if (s.rare)
                ++iRare;
            else if (s.scri > kScriNone && s.scri != QChar::Script_Greek)
                lone = ++aLone[s.scri] > 0;
            i += qMax(s.leng, 1);
        }
        if (lone) fWord();
        iEvid = iBadx + iRare;
        for (size_t scri = 0; scri < aLone.size(); ++scri)
            if (!oWord.test(scri)) iEvid += aLone[scri];
    }

    // For a file of well-formed UTF-8 throughout, without a byte-order mark: whether a
    // sequence reads better as Windows-1252, as fFact and fText would weigh it. Only a
    // continuation byte of typography begins such a doubt: the bytes are screened for
    // those, and only their sequences are looked at.
    bool fDoub() {
        static const std::array<bool, 256> typo = [] {
            std::array<bool, 256> bits{};
            for (int b = 0x80; b < 0xC0; ++b)
                bits[size_t(b)] = ((kDecoTypo | kDecoPowe) >> (b - 0x80)) & 1;
            return bits;
        }();
        bool lone = false; // a lone character of a script besides Greek
        for (qsizetype j = 1; j < n; ++j) {
            if (!typo[p[j]]) continue;
            qsizetype i = j - 1; // the first byte of its sequence
            while (i > 0 && (p[i] & 0xC0) == 0x80)
                --i;
            const int leng = p[i] < 0xE0 ? 2 : p[i] < 0xF0 ? 3 : 4;
            j = i + leng - 1;
            if (!fDecoAnsiFits(p + i, leng, i > 0 ? p[i - 1] : -1, i + leng < n ? p[i + leng] : -1))
                continue;
            const decoSeqx s = fSeqx(i);
            if (s.rare) return true;
            if (s.scri > kScriNone && s.scri != QChar::Script_Greek) lone = ++aLone[s.scri] > 0;
        }
        if (!lone) return false;
        fWord();
        for (size_t scri = 0; scri < aLone.size(); ++scri)
            if (aLone[scri] > 0 && !oWord.test(scri)) return true;
        return false;
    }

    // The bytes read as Windows-1252 for sure, once fFact has looked: bytes that are no
    // UTF-8 and sequences whose UTF-8 reading makes no sense.
    qsizetype fEvid() const { return iEvid; }

    QString fText(bool& ansi, QList<fileByte>* faul) const {
        QString text;
        text.reserve(n);
        const qsizetype from = faul ? faul->size() : 0;
        const bool lean = iEvid > iUtf8; // the file leans towards Windows-1252
        bool utf8 = bMark, cp1252 = false;
        decoLine line(faul);
        qsizetype i = bMark ? 3 : 0;
        while (i < n) {
            const unsigned char b = p[i];
            if (b < 0x80) {
                if (b == 0) {
                    line.fAdd(text.size(), eReadNulx);
                } else {
                    text += QLatin1Char(char(b));
                    if (b == '\n' || b == '\r') line.fEnd();
                }
                ++i;
                continue;
            }
            const decoSeqx s = fSeqx(i);
            if (s.leng == 0) {
                cp1252 = true;
                line.fAdd(text.size(), eReadAnsi);
                text += QChar(char16_t(s.code));
                ++i;
            } else if (fAnsi(s, lean)) {
                cp1252 = true;
                line.fAdd(text.size(), eReadPick);
                for (int k = 0; k < s.leng; ++k)
                    text += fFileAnsiChar(p[i + k]);
                i += s.leng;
            } else {
                utf8 = true;
                line.fAdd(text.size(), eReadMixe);
                if (QChar::requiresSurrogates(s.code)) {
                    text += QChar(QChar::highSurrogate(s.code));
                    text += QChar(QChar::lowSurrogate(s.code));
                } else {
                    text += QChar(char16_t(s.code));
                }
                i += s.leng;
            }
        }
        // Bytes of no UTF-8 in a file of Windows-1252 are as they should be, and so is
        // UTF-8 in a file of UTF-8.
        if (faul)
            faul->erase(std::remove_if(faul->begin() + from, faul->end(),
                                       [utf8, cp1252](const fileByte& each) {
                                           return (each.kind == eReadAnsi && !utf8) ||
                                                  (each.kind == eReadMixe && !cp1252);
                                       }),
                        faul->end());
        ansi = !utf8;
        return text;
    }

  private:
    // The character that starts at j as UTF-8 reads it, with its length (0 for a byte of
    // no UTF-8, read as Windows-1252); 0 past the end.
    char32_t fCode(qsizetype j, int& leng) const {
        leng = 1;
        if (j >= n) return 0;
        if (p[j] < 0x80) return p[j];
        leng = fFileUtf8Leng(p + j, n - j);
        return leng > 1 ? fDecoUtf8Code(p + j, leng) : fFileAnsiChar(p[j]).unicode();
    }

    // The character that ends before i as UTF-8 reads it; 0 at the start.
    char32_t fPrev(qsizetype i) const {
        const qsizetype first = bMark ? 3 : 0;
        if (i <= first) return 0;
        if (p[i - 1] < 0x80) return p[i - 1];
        for (int k = 2; k <= 4 && i - k >= first; ++k)
            if (fFileUtf8Leng(p + i - k, n - i + k) == k) return fDecoUtf8Code(p + i - k, k);
        return fFileAnsiChar(p[i - 1]).unicode();
    }

    // The scripts of which the file holds words of two characters or more: their lone
    // characters make sense. Only those of the lone characters are looked for, until each
    // is found.
    void fWord() {
        std::bitset<QChar::ScriptCount> need;
        for (size_t scri = 0; scri < aLone.size(); ++scri)
            need.set(scri, aLone[scri] > 0);
        qsizetype i = bMark ? 3 : 0;
        int runScri = kScriNone, runLeng = 0; // the script of the characters before
        while (i < n && (need & ~oWord).any()) {
            if (p[i] < 0x80) {
                runScri = kScriNone;
                ++i;
                continue;
            }
            int leng;
            const int scri = fDecoScri(fCode(i, leng));
            i += qMax(leng, 1);
            if (scri == kScriJoin) continue;
            if (scri > kScriNone && scri == runScri) {
                if (++runLeng == 2) oWord.set(size_t(scri));
            } else {
                runScri = scri;
                runLeng = 1;
            }
        }
    }

    // The non-ASCII byte at i and what follows of its sequence.
    decoSeqx fSeqx(qsizetype i) const {
        decoSeqx s;
        const int leng = fFileUtf8Leng(p + i, n - i);
        if (leng < 2) {
            s.code = fFileAnsiChar(p[i]).unicode();
            return s;
        }
        s.leng = leng;
        s.code = fDecoUtf8Code(p + i, leng);
        if (bMark) return s; // the mark says UTF-8
        s.fits = fDecoAnsiFits(p + i, leng, i > 0 ? p[i - 1] : -1, i + leng < n ? p[i + leng] : -1);
        if (!s.fits) return s;
        const char32_t prev = fPrev(i);
        s.rare = fDecoRare(s.code, prev);
        const int scri = fDecoScri(s.code);
        if (scri > kScriNone) {
            int skip;
            const char32_t next = fCode(i + leng, skip);
            const int before = fDecoScri(prev), after = fDecoScri(next);
            if (before != scri && after != scri && before != kScriJoin && after != kScriJoin) {
                s.scri = scri;
                s.glue = fDecoLati(prev) || fDecoLati(next);
            }
        }
        return s;
    }

    // Whether a sequence is read as Windows-1252.
    bool fAnsi(const decoSeqx& s, bool lean) const {
        if (!s.fits) return false;
        if (s.rare) return true;
        if (s.scri > kScriNone) {
            // A lone character of a script the file holds no word of; a Greek letter is a
            // sign of science (π, Δ, Ω) in Latin text.
            if (s.scri != QChar::Script_Greek && !oWord.test(size_t(s.scri))) return true;
            // Beside a Latin letter, in a file that has Windows-1252 in it.
            if (s.glue && iEvid > 0) return true;
        }
        return lean;
    }

    const unsigned char* const p;
    const qsizetype n;
    const bool bMark;
    qsizetype iBadx = 0; // bytes that are no UTF-8
    qsizetype iUtf8 = 0; // sequences that only UTF-8 makes sense of
    qsizetype iRare = 0; // sequences of typography whose UTF-8 reading makes no sense
    qsizetype iEvid = 0;
    std::array<qsizetype, QChar::ScriptCount> aLone{}; // lone sequences of typography
    std::bitset<QChar::ScriptCount> oWord;             // scripts with words in the file
};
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
    decoWeig weig(bytes);
    // A NUL is no text: such a file goes the long way, which leaves it out.
    if (!std::memchr(bytes.constData(), 0, size_t(bytes.size()))) {
        // The quick decoder marks each bad sequence with U+FFFD; a text that holds one, bad
        // or the character itself, goes the long way, whose decoder tells them apart.
        QString text = QString::fromUtf8(bytes); // without a leading byte-order mark
        if (!text.contains(QChar(0xFFFD))) {
            // Without a byte above 0x7F it counts as Windows-1252, which reads it alike.
            ansi = !weig.fMark() && text.size() == bytes.size();
            if (ansi || weig.fMark() || !weig.fDoub()) return text;
        }
    }
    weig.fFact();
    return weig.fText(ansi, faul);
}
