#include "files/PELun_fileDeco.h"

#include <QStringDecoder>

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

int fFileWideOrde(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) return eWideLitt;
    if (bytes.startsWith("\xFE\xFF")) return eWideBigx;
    const qsizetype pair = bytes.size() & ~qsizetype(1);
    // Text in eight-bit characters holds no NUL: without one it is no UTF-16.
    if (pair == 0 || !std::memchr(bytes.constData(), 0, size_t(pair))) return eWideNone;
    bool litt = true, bigx = true;
    for (qsizetype i = 0; i < pair && (litt || bigx); i += 2) {
        bigx = bigx && bytes[i] == '\0';
        litt = litt && bytes[i + 1] == '\0';
    }
    if (litt || bigx) return litt ? eWideLitt : eWideBigx;
    // A letter beyond Latin-1 has no NUL in its pair, a line end has: when most of the
    // bytes of line ends stand as whole UTF-16 units, the file is UTF-16 all the same.
    const char* p = bytes.constData();
    qsizetype ends = 0, littEnds = 0, bigxEnds = 0;
    for (qsizetype i = 0; i < pair; i += 2) {
        const bool one = p[i] == '\n' || p[i] == '\r';
        const bool two = p[i + 1] == '\n' || p[i + 1] == '\r';
        ends += one + two;
        littEnds += one && p[i + 1] == '\0';
        bigxEnds += two && p[i] == '\0';
    }
    return 2 * littEnds > ends ? eWideLitt : 2 * bigxEnds > ends ? eWideBigx : eWideNone;
}

bool fFileAnsiDete(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] >= 0x80 && fFileUtf8Leng(p + i, n - i) > 1) return false;
    return true;
}

namespace {
// UTF-16 in the given byte order, after its byte-order mark if it has one. Characters
// come whole or not at all: a lone surrogate is no character, and written back as UTF-8
// it would become "?".
QString fFileDecodeWide(const QByteArray& bytes, bool litt, QList<fileByte>* faul) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto unit = [p, litt](qsizetype i) {
        return litt ? char16_t(p[i] | p[i + 1] << 8) : char16_t(p[i] << 8 | p[i + 1]);
    };
    qsizetype i = bytes.startsWith(litt ? "\xFF\xFE" : "\xFE\xFF") ? 2 : 0;
    QString text((n - i) / 2, Qt::Uninitialized);
    QChar* const out = text.data();
    qsizetype size = 0;
    for (; i + 1 < n; i += 2) {
        const char16_t u = unit(i);
        if (QChar::isHighSurrogate(u) && i + 3 < n && QChar::isLowSurrogate(unit(i + 2))) {
            out[size++] = QChar(u);
            out[size++] = QChar(unit(i + 2));
            i += 2;
        } else if (QChar::isSurrogate(u)) {
            if (faul) faul->append({size, eReadWide});
            out[size++] = QChar(QChar::ReplacementCharacter);
        } else {
            out[size++] = QChar(u);
        }
    }
    text.truncate(size);
    if (i < n && faul) faul->append({size, eReadOddx});
    return text;
}
} // namespace

QString fFileDecode(const QByteArray& bytes, bool ansi, QList<fileByte>* faul) {
    if (const int wide = fFileWideOrde(bytes); wide != eWideNone)
        return fFileDecodeWide(bytes, wide == eWideLitt, faul);
    if (!ansi) {
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless); // drops a leading byte-order mark
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
        // Bytes that are no UTF-8 are read one by one; each run of UTF-8 between them at once.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        const qsizetype n = bytes.size();
        text.clear();
        text.reserve(n);
        qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        qsizetype from = i; // the run of UTF-8 not added yet
        // A zero-width no-break space that starts a run is text, not a byte-order mark.
        QStringDecoder runs(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        const auto run = [&]() { text += runs.decode(QByteArrayView(p + from, i - from)); };
        while (i < n) {
            const int leng = fFileUtf8Leng(p + i, n - i);
            if (leng > 0) {
                i += leng;
                continue;
            }
            run();
            if (faul) faul->append({text.size(), eReadAnsi});
            text += fFileAnsiChar(p[i]);
            from = ++i;
        }
        run();
        return text;
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = fFileAnsiChar(static_cast<unsigned char>(c));
    return text;
}

QString fFileDecodeDete(const QByteArray& bytes, bool& ansi, QList<fileByte>* faul) {
    if (fFileWideOrde(bytes) != eWideNone) {
        ansi = true;
        return fFileDecode(bytes, ansi, faul);
    }
    // The quick decoder marks each bad sequence with U+FFFD; a text that holds one, bad or
    // the character itself, goes the long way, whose decoder tells them apart.
    QString text = QString::fromUtf8(bytes);
    if (!text.contains(QChar(0xFFFD))) {
        // Without a byte above 0x7F it counts as Windows-1252, which reads it alike.
        ansi = !bytes.startsWith("\xEF\xBB\xBF") && text.size() == bytes.size();
        return text;
    }
    text.clear();
    ansi = fFileAnsiDete(bytes);
    return fFileDecode(bytes, ansi, faul);
}
