#include "files/PELun_fileRead.h"
#include "app/PELun_winMain.h"
#include "files/PELun_srtxChck.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

// ---- Bytes to text ----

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

QStringList fFileReadNote(int note) {
    static const std::pair<int, const char*> text[] = {
        {eReadAnsi, "Bytes not UTF-8, read as Windows-1252"},
        {eReadMixe, "Bytes read as UTF-8 in a file of mixed encodings: check its letters"},
        {eReadWide, "Bytes not UTF-16, replaced by \xEF\xBF\xBD"},
        {eReadOddx, "Odd byte at the end of a UTF-16 file, not read"},
        {eReadLine, "Too many lines for one title file, the rest is not read"},
        {eReadTitl, "Too many titles for one title file, the rest is not read"},
    };
    QStringList mess;
    for (const auto& [bit, mean] : text)
        if (note & bit) mess << QString::fromUtf8(mean);
    return mess;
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

QStringView fFileLineNext(QStringView text, qsizetype& from) {
    const QChar* const p = text.constData();
    const qsizetype n = text.size();
    const qsizetype star = from;
    qsizetype i = star;
    while (i < n && p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r'))
        ++i;
    const QStringView line = text.mid(star, i - star);
    if (i == n) { // the end of the text ends the line
        from = n;
    } else if (p[i] == QLatin1Char('\n')) {
        from = i + 1 < n && p[i + 1] == QLatin1Char('\r') ? i + 2 : i + 1; // LF CR
    } else {
        qsizetype j = i; // the last CR of the run
        while (j + 1 < n && p[j + 1] == QLatin1Char('\r'))
            ++j;
        // CRs, then LF: one line end. Lone CRs: each ends a line, the next one empty.
        from = j + 1 < n && p[j + 1] == QLatin1Char('\n') ? j + 2 : i + 1;
    }
    return line;
}

QList<QStringView> fFileLineView(QStringView text, QList<qsizetype>* start) {
    QList<QStringView> lines;
    for (qsizetype from = 0; from < text.size();) {
        if (start) start->append(from);
        lines.append(fFileLineNext(text, from));
    }
    return lines;
}

QStringList fFileLines(const QString& text, QList<qsizetype>* start) {
    QStringList lines;
    for (const QStringView line : fFileLineView(text, start))
        lines.append(line.toString());
    return lines;
}

int fFileReadPerc(qint64 line, qint64 count) {
    return count > 0 ? int(line * 100 / count) : 0;
}

QStringList fFileLineParts(const QString& line) {
    return line.split(QLatin1Char('\\'), Qt::KeepEmptyParts);
}

// ---- The reading frame ----

namespace {
// A title file's text decoded whole, its lines split up to a bound.
struct fileText {
    QString text;
    bool ansi = true;
    QList<fileByte> faul;     // in text order
    QList<QStringView> lines; // at most the bound
    QList<qsizetype> star;    // where each of them starts
    qsizetype count = 0;      // the lines of the whole text
};

// Decodes `bytes` into `read`, up to `most` lines, and empties `bytes`; returns why it
// cannot, or an empty text. Memory running out is the one reason: the reading fails, the
// program goes on.
QString fFileTextRead(QByteArray& bytes, qsizetype most, fileText& read) {
    try {
        read.text = fFileDecodeDete(bytes, read.ansi, &read.faul);
        bytes = QByteArray();
        const QStringView text = read.text;
        qsizetype from = 0;
        while (from < text.size() && read.lines.size() < most) {
            read.star.append(from);
            read.lines.append(fFileLineNext(text, from));
        }
        // The lines past the bound are counted, not kept.
        for (read.count = read.lines.size(); from < text.size(); ++read.count)
            fFileLineNext(text, from);
    } catch (const std::bad_alloc&) {
        read = fileText();
        return qt_error_string(ENOMEM);
    }
    return QString();
}

bool fFileLineAsci(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80; });
}
} // namespace

QString fFileReadMess(int fileLine, int note) {
    QString mess;
    for (const QString& text : fFileReadNote(note))
        mess += QStringLiteral("|%1 - ").arg(fileLine) + text;
    return mess;
}

bool winMain::fFileReadFram(bool srtx, const std::function<bool(const QString&, int, int)>& line,
                            const std::function<int(int)>& last) {
    // Read the whole file first: a file that cannot be read changes nothing.
    fileText read;
    QString reason;
    {
        QByteArray bytes;
        reason = fFileByteTake(bytes);
        if (reason.isEmpty()) reason = fFileTextRead(bytes, qsizetype(iFileLineMost) + 1, read);
    }
    if (!reason.isEmpty()) {
        fFileReadWarn(sFilePath, reason);
        return false;
    }
    bFileAnsi = read.ansi;
    const QList<QStringView>& lines = read.lines;
    // A file that holds bytes that are no UTF-8 beside UTF-8 ones: a pair of Windows-1252
    // bytes may form a UTF-8 letter, so every line with a non-ASCII character is named.
    const bool mixe = std::any_of(read.faul.cbegin(), read.faul.cend(),
                                  [](const fileByte& faul) { return faul.kind == eReadAnsi; });

    const int menuLeft = fraMenu ? fraMenu->iLeft : fCalcPosX(226);
    const int menuWidt = fraMenu ? fraMenu->iWidt : 226;
    auto* bar = new QProgressBar(widBack);
    const std::unique_ptr<QProgressBar> barOwne(bar);
    bar->setGeometry(menuLeft, fCalcPosY(21, fraMenu), menuWidt, 20);
    bar->setRange(0, int(read.count));
    bar->show();

    bManuMode = !srtx;
    bAutoMode = srtx;
    bFileLoad = true;
    bGridModi = false;
    iGridNext = 0;
    iMemoNumb = 0;
    lMemoGone.clear();
    fGridSaveIcon();
    // The grid hidden with the focus in it would pass the focus on to the background, which
    // repaints the whole desktop when it gains the focus and again when it loses it to the
    // grid at the end of the reading; the menu bar holds it meanwhile.
    if (fraMenu && diaGrid->isAncestorOf(QApplication::focusWidget())) fraMenu->setFocus();
    fGridShow(false);
    fGridZero();

    sFileErro.clear();
    if (srtx) sTimeLast.clear();
    bFileProb = false;
    sFileReadPath = sFilePath;
    iFileLeft = 0;
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    fFileLineFormClear();

    bool stopped = false;
    bool full = false; // memory ran out
    // Each new value paints the bar at once, with all of the window that waits for a paint,
    // which costs more than reading many lines: it moves when its percentage changes, at
    // most every 40 ms (faster steps are not seen); the clock is read only when the
    // percentage changes. The last value waits for the window's next paint with the rest
    // of the finished reading: a short reading paints no bar of its own.
    const qint64 count = read.count;
    int seen = -1;
    QElapsedTimer paint;
    paint.start();
    auto faul = read.faul.cbegin();
    for (int k = 0; k < lines.size(); ++k) {
        const int percent = fFileReadPerc(k + 1, count);
        if (k + 1 == count) {
            bar->setUpdatesEnabled(false);
            bar->setValue(k + 1);
            bar->setUpdatesEnabled(true); // an update, no paint yet
        } else if (percent != seen && paint.elapsed() >= 40) {
            paint.start();
            bar->setValue(k + 1);
        }
        seen = percent;
        // The faults up to the next line's start; an odd byte at the end of the text
        // belongs to the last line.
        const qsizetype next = k + 1 < lines.size() ? read.star.at(k + 1) : read.text.size() + 1;
        int note = 0;
        for (; faul != read.faul.cend() && faul->at < next; ++faul)
            note |= faul->kind;
        if (mixe && !(note & eReadAnsi) && !fFileLineAsci(lines.at(k))) note |= eReadMixe;
        bool more = false;
        try {
            more = line(lines.at(k).trimmed().toString(), k + 1, note);
        } catch (const std::bad_alloc&) {
            full = true;
        }
        if (!more) {
            stopped = true;
            bar->setValue(k + 1); // the line reached stays on show behind the end message
            break;
        }
    }
    if (full) {
        // Memory ran out while the grid filled: its rows go again, which gives the memory
        // back, and no line of the file counts as read.
        read = fileText();
        fGridZero();
        sFileErro.clear();
        bFileProb = false;
        fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        iFileLeft = int(count);
    }
    // No line to name but the first: a UTF-16 file of its mark and an odd byte.
    if (lines.isEmpty() && !read.faul.isEmpty()) {
        int note = 0;
        for (const fileByte& each : read.faul)
            note |= each.kind;
        sFileErro += srtx ? fSrtxRead(1, 0, note).mess : fFileReadMess(1, note);
        bFileProb = true;
    }
    fFileLineFormClear();
    const int longest = last && !full ? last(int(count)) : 0;
    fFileTextMeasEnd();

    iGridLast = griTitl->rowCount() - 1;
    iFileCols = qBound(1, longest, 4);
    fFileReadShow(srtx);

    if (full) {
        fFileReadWarn(sFilePath, qt_error_string(ENOMEM));
    } else if (bFileProb || stopped || iFileLeft > 0) {
        bFileProb = false;
        messSkin mess;
        mess.fMess(this, fraMenu, fL("FileProbCritMess"), fL("butOkOk"), "");
    }
    return true;
}

void winMain::fFileReadShow(bool srtx) {
    iRowsNumbCurr = iFileCols;
    fRowsChck();
    fRowsNumb();
    fRowsFramInit();
    if (iConfSour <= 1) fRowsFontChan();
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fSettEnab();
    if (srtx)
        fAutoInit();
    else
        fManuInit();
}

void winMain::fFileRead() {
    int row = 0;
    int longest = 0;
    int stop = 0; // the line the reading stopped at
    fFileReadFram(
        false,
        [this, &row, &longest, &stop](const QString& text, int lineNumb, int note) {
            // A line is a title: the bound of titles comes before the bound of lines.
            if (row >= iFileTitlMost)
                note |= eReadTitl;
            else if (lineNumb > iFileLineMost)
                note |= eReadLine;
            if (note & (eReadTitl | eReadLine)) {
                sFileErro += fFileReadMess(lineNumb, note & (eReadTitl | eReadLine));
                stop = lineNumb;
                return false;
            }
            if (note) {
                sFileErro += fFileReadMess(lineNumb, note);
                bFileProb = true;
            }
            const QStringList parts = fFileLineParts(text);
            if (parts.size() > 4) {
                // A title holds four lines: the rest is in neither the grid nor a save.
                sFileErro +=
                    QStringLiteral("|%1 - More than 4 parts, the rest is not read").arg(lineNumb);
                bFileProb = true;
                ++iFileLeft;
            }
            ++row;
            griTitl->insertRow(row);
            // The grid is hidden and painted anew after the reading: no cell needs to tell it.
            const QSignalBlocker quiet(griTitl->model());
            fGridItemSetx(QString(), row, 0);
            fGridItemSetx(QString(), row, 1);
            fGridItemSetx(QString(), row, 2);
            for (int i = 0; i < 4; ++i) {
                const int column = 3 + i;
                if (i < parts.size()) {
                    const QString form = fFileLineForm(parts.at(i));
                    fGridItemSetx(form, row, column);
                    fFileTextMeas(form, parts.at(i), row, lineNumb, column);
                } else {
                    fGridItemSetx(QString(), row, column);
                }
            }
            longest = qMax(longest, int(parts.size()));
            return true;
        },
        [this, &longest, &stop](int count) {
            // Every line from the one the reading stopped at is left out of the grid.
            if (stop > 0) iFileLeft += count - stop + 1;
            return longest;
        });
}
