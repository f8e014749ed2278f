#include "files/PELun_fileRead.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileLine.h"
#include "files/PELun_srtxChck.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>

QStringList fFileReadNote(int note) {
    static const std::pair<int, const char*> text[] = {
        {eReadAnsi, "Bytes not UTF-8, read as Windows-1252"},
        {eReadPick, "Bytes read as Windows-1252 where UTF-8 was possible: check its letters"},
        {eReadNulx, "NUL bytes, not read"},
        {eReadWide, "Bytes not UTF-16, replaced by \xEF\xBF\xBD"},
        {eReadOddx, "Odd byte at the end of a UTF-16 file, not read"},
        {eReadLine, "Too many lines for one title file, the rest is not read"},
        {eReadTitl, "Too many titles for one title file, the rest is not read"},
        {eReadMemo, "Not enough memory, the rest is not read"},
    };
    QStringList mess;
    for (const auto& [bit, mean] : text)
        if (note & bit) mess << QString::fromUtf8(mean);
    return mess;
}

int fFileReadPerc(qint64 line, qint64 count) {
    return count > 0 ? int(line * 100 / count) : 0;
}

QStringList fFileLineParts(const QString& line) {
    return line.split(QLatin1Char('\\'), Qt::KeepEmptyParts);
}

QString fFileReadMess(int fileLine, int note) {
    QString mess;
    for (const QString& text : fFileReadNote(note))
        mess += QStringLiteral("|%1 - ").arg(fileLine) + text;
    return mess;
}

// ---- The reading frame ----

namespace {
// The eRead bits of line k: the faults up to the next line's start, from `faul` on, which
// moves past them; an odd byte or a NUL at the end of the text belongs to the last line.
int fFileLineNote(const fileText& read, int k, QList<fileByte>::const_iterator& faul) {
    const qsizetype next = k + 1 < read.lines.size() ? read.star.at(k + 1) : read.text.size() + 1;
    int note = 0;
    for (; faul != read.faul.cend() && faul->at < next; ++faul)
        note |= faul->kind;
    return note;
}
} // namespace

fileBar::fileBar(QWidget* back, const menuSkin* menu, int top, qint64 count)
    : pBar(std::make_unique<QProgressBar>(back)), iCoun(count) {
    pBar->setGeometry(menu ? menu->iLeft : fCalcPosX(226), top, menu ? menu->iWidt : 226, 20);
    pBar->setRange(0, int(count));
    pBar->show();
    oPain.start();
}

fileBar::~fileBar() = default;

void fileBar::fAt(qint64 line) {
    const int percent = fFileReadPerc(line, iCoun);
    if (line == iCoun) {
        pBar->setUpdatesEnabled(false);
        pBar->setValue(int(line));
        pBar->setUpdatesEnabled(true); // an update, no paint yet
    } else if (percent != iSeen && oPain.elapsed() >= 40) {
        oPain.start();
        pBar->setValue(int(line));
    }
    iSeen = percent;
}

void fileBar::fStop(qint64 line) {
    pBar->setValue(int(line));
}

QString winMain::fFileReadText(fileText& read) {
    QByteArray bytes;
    QString reason = fFileByteTake(bytes);
    if (!reason.isEmpty()) return reason;
    try {
        read.text = fFileDecodeDete(bytes, read.ansi, &read.faul, &read.wide);
        bytes = QByteArray();
        const QStringView text = read.text;
        const qsizetype most = qsizetype(iFileLineMost) + 1;
        qsizetype from = 0, lone = 0;
        while (from < text.size() && read.lines.size() < most) {
            read.star.append(from);
            read.lines.append(fFileLineNext(text, from, lone));
        }
        // The lines past the bound are counted, not kept.
        for (read.count = read.lines.size(); from < text.size(); ++read.count)
            fFileLineNext(text, from, lone);
    } catch (const std::bad_alloc&) {
        read = fileText();
        return qt_error_string(ENOMEM);
    }
    return QString();
}

void winMain::fFileReadInit(bool srtx) {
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
    fFileReadClea();
    if (srtx) sTimeLast.clear();
    sFileReadPath = sFilePath;
    fFileLineFormClear();
}

void winMain::fFileReadClea() {
    sFileErro.clear();
    bFileProb = false;
    iFileLeft = 0;
    fFileTextMaxi(-1, 0, 0, 0, 0, 0);
}

QString winMain::fFileReadLine(fileText& read, bool srtx, const fileEach& line, fileBar& bar,
                               bool& stopped) {
    auto faul = read.faul.cbegin();
    int k = 0;
    int rows = griTitl->rowCount(); // before the line being read
    try {
        for (; k < read.lines.size(); ++k) {
            rows = griTitl->rowCount();
            bar.fAt(k + 1);
            const int note = fFileLineNote(read, k, faul);
            if (pFileLineTest) pFileLineTest(k + 1);
            if (!line(read.lines.at(k).trimmed().toString(), k + 1, note)) {
                stopped = true;
                bar.fStop(k + 1);
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        // Memory ran out at this line: the reading stops there, as at a bound. The titles
        // read so far stay, the operator having nothing else of either file; the text goes,
        // which gives memory back for the rest of the reading.
        read.text = QString();
        read.lines = QList<QStringView>();
        read.star = QList<qsizetype>();
        read.faul = QList<fileByte>();
        fFileReadMemo(line, k + 1, rows);
        stopped = true;
        bar.fStop(k + 1);
        return qt_error_string(ENOMEM);
    }
    // No line to name but the first: a UTF-16 file of its mark and an odd byte.
    if (read.lines.isEmpty() && !read.faul.isEmpty()) {
        int note = 0;
        for (const fileByte& each : read.faul)
            note |= each.kind;
        fFileReadProb(srtx, 1, 0, note);
    }
    return QString();
}

void winMain::fFileReadMemo(const fileEach& line, int fileLine, int rows) {
    // A row made in part would leave cells without items: the rows that line made go.
    const auto drop = [this, rows]() {
        while (griTitl->rowCount() > rows)
            griTitl->removeRow(rows - 1); // the end row stays last
    };
    drop();
    try {
        line(QString(), fileLine, eReadMemo);
    } catch (const std::bad_alloc&) {
        drop(); // the stop goes unrecorded; the rest still counts as not read
        iFileLeft = qMax(iFileLeft, 1);
    }
}

void winMain::fFileReadProb(bool srtx, int fileLine, int numb, int note) {
    // A line whose NULs were left out is not read whole: saved over, they would be gone.
    if (note & eReadNulx) ++iFileLeft;
    if (srtx) {
        fFileSrtxVeriRead(fileLine, numb, note);
        return;
    }
    sFileErro += fFileReadMess(fileLine, note);
    if (note & ~eReadStop) bFileProb = true;
}

void winMain::fFileReadEnd(bool srtx, const fileText& read, const fileLast& last) {
    fFileLineFormClear();
    const int longest = last ? last(int(read.count)) : 0;
    iGridLast = griTitl->rowCount() - 1;
    iFileCols = qBound(1, longest, 4);
    fFileReadShow(srtx);
}

bool winMain::fFileReadFram(bool srtx, const fileEach& line, const fileLast& last) {
    fileText read;
    // Read the whole file first: a file that cannot be read changes nothing.
    if (const QString reason = fFileReadText(read); !reason.isEmpty()) {
        fFileReadTell(reason, false);
        return false;
    }
    bFileAnsi = read.ansi;
    bFileWide = read.wide != eWideNone;
    fFileReadInit(srtx);
    // The bar stays on show behind the end message, at the line reached.
    fileBar bar(widBack, fraMenu, fCalcPosY(21, fraMenu), read.count);
    bool stopped = false;
    const QString reason = fFileReadLine(read, srtx, line, bar, stopped);
    fFileReadEnd(srtx, read, last);
    fFileReadTell(reason, stopped);
    return true;
}

void winMain::fFileReadTell(const QString& reason, bool stopped) {
    if (!reason.isEmpty()) {
        bFileProb = false;
        fFileReadWarn(sFilePath, reason);
    } else if (bFileProb || stopped || iFileLeft > 0) {
        bFileProb = false;
        messSkin mess;
        mess.fMess(this, fraMenu, fL("FileProbCritMess"), fL("butOkOk"), "");
    }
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
            if (note & eReadStop) {
                fFileReadProb(false, lineNumb, 0, note & eReadStop);
                stop = lineNumb;
                return false;
            }
            if (note) fFileReadProb(false, lineNumb, 0, note);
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
