#include "files/PELun_fileRead.h"
#include "app/PELun_winMain.h"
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
#include <memory>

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

bool fFileAnsiDete(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype utf8 = 0, stray = 0;
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int leng = fFileUtf8Leng(p + i, n - i);
        if (leng == 0) {
            ++stray;
            ++i;
        } else {
            ++utf8;
            i += leng;
        }
    }
    return utf8 == 0 || utf8 < stray;
}

QString fFileDecode(const QByteArray& bytes, bool ansi, QList<qsizetype>* stray) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16,
                             QStringDecoder::Flag::Stateless); // takes the byte order from the mark
        return utf16.decode(bytes);
    }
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
            if (stray) stray->append(text.size());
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

QString fFileDecodeDete(const QByteArray& bytes, bool& ansi, QList<qsizetype>* stray) {
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        // The quick decoder marks each bad sequence with U+FFFD; a text that holds one,
        // bad or the character itself, goes the long way, whose decoder tells them apart.
        QString text = QString::fromUtf8(bytes);
        if (!text.contains(QChar(0xFFFD))) {
            // Without a byte above 0x7F it counts as Windows-1252, which reads it alike.
            ansi = !bytes.startsWith("\xEF\xBB\xBF") && text.size() == bytes.size();
            return text;
        }
    }
    ansi = fFileAnsiDete(bytes);
    return fFileDecode(bytes, ansi, stray);
}

QList<QStringView> fFileLineView(QStringView text, QList<qsizetype>* start) {
    QList<QStringView> lines;
    const QChar* const p = text.constData();
    const qsizetype n = text.size();
    qsizetype from = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r')) continue;
        lines.append(text.mid(from, i - from));
        if (start) start->append(from);
        if (p[i] == QLatin1Char('\n')) {
            if (i + 1 < n && p[i + 1] == QLatin1Char('\r')) ++i; // LF CR
        } else {
            qsizetype j = i; // the last CR of the run
            while (j + 1 < n && p[j + 1] == QLatin1Char('\r'))
                ++j;
            if (j + 1 < n && p[j + 1] == QLatin1Char('\n')) {
                i = j + 1; // CRs, then LF: one line end
            } else {
                for (; i < j; ++i) { // lone CRs: one empty line after each
                    lines.append(QStringView());
                    if (start) start->append(i + 1);
                }
            }
        }
        from = i + 1;
    }
    if (from < n) { // the end of the text ends a line
        lines.append(text.mid(from));
        if (start) start->append(from);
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

bool winMain::fFileReadFram(bool srtx, const std::function<bool(const QString&, int, bool)>& line,
                            const std::function<int(int)>& last) {
    // Read the whole file first: a file that cannot be read changes nothing.
    hFile.setFileName(sFilePath);
    QByteArray bytes;
    bool good = hFile.open(QIODevice::ReadOnly);
    if (good) {
        bytes = hFile.readAll();
        good = hFile.error() == QFileDevice::NoError;
    }
    const QString reason = hFile.errorString();
    hFile.close();
    if (!good) {
        messSkin mess;
        mess.fMess(this, fraMenu, fL("FileProbWarnMess") + QString("|%1|%2").arg(sFilePath, reason),
                   fL("butOkOk"), "");
        return false;
    }

    QList<qsizetype> strayChar, lineStar;
    const QString text = fFileDecodeDete(bytes, bFileAnsi, &strayChar);
    bytes.clear();
    const QList<QStringView> lines = fFileLineView(text, &lineStar);
    // The lines that hold a byte read as Windows-1252, by index, in file order.
    QList<int> strayLine;
    for (const qsizetype at : strayChar) {
        const int k =
            int(std::upper_bound(lineStar.cbegin(), lineStar.cend(), at) - lineStar.cbegin()) - 1;
        if (k >= 0 && (strayLine.isEmpty() || strayLine.last() != k)) strayLine.append(k);
    }

    const int menuLeft = fraMenu ? fraMenu->iLeft : fCalcPosX(226);
    const int menuWidt = fraMenu ? fraMenu->iWidt : 226;
    auto* bar = new QProgressBar(widBack);
    const std::unique_ptr<QProgressBar> barOwne(bar);
    bar->setGeometry(menuLeft, fCalcPosY(21, fraMenu), menuWidt, 20);
    bar->setRange(0, int(lines.size()));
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
    // Each new value paints the bar at once, with all of the window that waits for a paint,
    // which costs more than reading many lines: it moves when its percentage changes, at
    // most every 40 ms (faster steps are not seen); the clock is read only when the
    // percentage changes. The last value waits for the window's next paint with the rest
    // of the finished reading: a short reading paints no bar of its own.
    const qint64 count = lines.size();
    int seen = -1;
    QElapsedTimer paint;
    paint.start();
    auto stray = strayLine.cbegin();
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
        const bool strayHere = stray != strayLine.cend() && *stray == k;
        if (strayHere) ++stray;
        if (!line(lines.at(k).trimmed().toString(), k + 1, strayHere)) {
            stopped = true;
            bar->setValue(k + 1); // the line reached stays on show behind the end message
            break;
        }
    }
    fFileLineFormClear();
    const int longest = last ? last(int(count)) : 0;
    fFileTextMeasEnd();

    iGridLast = griTitl->rowCount() - 1;
    iFileCols = qBound(1, longest, 4);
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

    if (bFileProb || stopped || iFileLeft > 0) {
        bFileProb = false;
        messSkin mess;
        mess.fMess(this, fraMenu, fL("FileProbCritMess"), fL("butOkOk"), "");
    }
    return true;
}

void winMain::fFileRead() {
    int row = 0;
    int longest = 0;
    fFileReadFram(
        false,
        [this, &row, &longest](const QString& text, int lineNumb, bool stray) {
            const QStringList parts = fFileLineParts(text);
            if (stray) {
                sFileErro +=
                    QStringLiteral("|%1 - Bytes not UTF-8, read as Windows-1252").arg(lineNumb);
                bFileProb = true;
            }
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
        [&longest](int) { return longest; });
}
