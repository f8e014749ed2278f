#include "files/PELun_fileSrtx.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileRead.h"
#include "files/PELun_srtxChck.h"
#include "files/PELun_textNorm.h"

#include "grid/PELun_diaGrid.h"

#include <QSignalBlocker>

#include <utility>

srtxMach::srtxMach(srtxChckI& chck, std::function<void(const srtxTitl&, int)> store)
    : rChck(chck), fStore(std::move(store)) {}

void srtxMach::fStor() {
    if (!oPend.fPend()) {
        return;
    }
    const srtxTitl titl = oPend;
    oPend = srtxTitl();
    if (!titl.fHour()) {
        // A number alone: nothing of it reaches the grid.
        if (bStop) iStopLine = iPendLine;
        return;
    }
    ++iStor;
    if (fStore) {
        fStore(titl, iNumb);
    }
}

bool srtxMach::fLine(const QString& line) {
    if (bStop) {
        return false;
    }
    ++iFileLine;
    if (iFileLine > iLineMost) return fHalt(iFileLine, eReadLine);
    if (iBlanLine > 0) {
        if (line.isEmpty()) {
            return true;
        }
        // More follows: the number check reports the first empty line and stops.
        const int blan = iBlanLine;
        iBlanLine = 0;
        return fFeed(QString(), blan);
    }
    if (iHeldLine > 0) {
        const int held = iHeldLine;
        iHeldLine = 0;
        if (fSrtxTitlNext(sHeld, line)) {
            rChck.fVeriMiss(held, iNumb);
            iStat = eNumb;
            return fFeed(sHeld, held) && fFeed(line, iFileLine);
        }
        // A text line after all, or the line after a fourth text line, which must be empty.
        if (!fFeed(sHeld, held)) return false;
    }
    if (iStat >= eTex1 && iStat <= eBlan && fSrtxNumbForm(line)) {
        sHeld = line;
        iHeldLine = iFileLine;
        return true;
    }
    if (iStat == eNumb && line.isEmpty()) {
        iBlanLine = iFileLine;
        return true;
    }
    return fFeed(line, iFileLine);
}

bool srtxMach::fFeed(const QString& line, int fileLine) {
    if (iStat == eNumb) {
        fStor();
        if (iStor >= iTitlMost) {
            rChck.fVeriMost(fileLine, iNumb, eReadTitl);
            return fStop(fileLine);
        }
        const int numb = rChck.fVeriNumb(fileLine, line, iNumb);
        if (numb < 0) {
            return fStop(fileLine);
        }
        iNumb = numb;
        oPend.numb = line;
        iPendLine = fileLine;
        iStat = eHour;
    } else if (iStat == eHour) {
        if (!rChck.fVeriHour(fileLine, line, iNumb)) {
            return fStop(fileLine);
        }
        fSrtxHourSpli(line, oPend.timeInxx, oPend.timeOutx);
        iStat = eTex1;
    } else if (iStat >= eTex1 && iStat <= eTex4) {
        const int k = iStat - eTex1 + 1;
        if (line.isEmpty()) {
            iStat = eNumb;
        } else {
            const QString form = rChck.fLineForm(line);
            rChck.fVeriText(fileLine, form, iNumb);
            if (iLong < k) {
                iLong = k;
            }
            oPend.line[k - 1] = form;
            ++iStat;
        }
    } else {
        if (!rChck.fVeriBlan(fileLine, line, iNumb)) {
            return fStop(fileLine);
        }
        iStat = eNumb;
    }
    return true;
}

bool srtxMach::fHalt(int fileLine, int note) {
    fHeldEnd();
    if (bStop) return false;
    rChck.fVeriMost(fileLine, iNumb, note);
    return fStop(fileLine);
}

bool srtxMach::fStop(int fileLine) {
    bStop = true;
    iStopLine = fileLine;
    return false;
}

void srtxMach::fHeldEnd() {
    if (iHeldLine > 0) {
        const int held = iHeldLine;
        iHeldLine = 0;
        fFeed(sHeld, held);
    }
    iBlanLine = 0; // empty lines at the end of the file
}

void srtxMach::fEnd() {
    fHeldEnd();
    fStor();
}

bool fSrtxTitlNext(const QString& line, const QString& next) {
    // The next line is judged as it would be stored as text: a line that only its blanks,
    // tabs or angles keep from the timecode form would be saved in that form, and the copy
    // would read it as the next title's timecode line.
    return fSrtxNumbForm(line) && (fSrtxHourForm(next) || fSrtxHourForm(fTextLineTidy(next)));
}

namespace {
// Where " --> " begins in `line` from `from` on, -1 where it does not: found by its ">",
// which a timecode line holds once.
qsizetype fSrtxHourSepa(QStringView line, qsizetype from) {
    for (qsizetype at = line.indexOf(u'>', from + 3); at >= 0; at = line.indexOf(u'>', at + 1))
        if (at + 1 < line.size() && line[at + 1] == u' ' && line[at - 1] == u'-' &&
            line[at - 2] == u'-' && line[at - 3] == u' ')
            return at - 3;
    return -1;
}
} // namespace

void fSrtxHourSpli(const QString& line, QString& timeIn, QString& timeOut) {
    const qsizetype at = fSrtxHourSepa(line, 0);
    if (at < 0) {
        timeIn = line;
        timeOut.clear();
        return;
    }
    timeIn = line.left(at);
    const qsizetype from = at + 5;
    const qsizetype next = fSrtxHourSepa(line, from);
    timeOut = line.mid(from, next < 0 ? -1 : next - from);
}

// ---- The SubRip reader of winMain ----

namespace {
// The reader's checks: winMain's tests, which record their findings in the problem list.
class srtxChckWin : public srtxChckI {
  public:
    explicit srtxChckWin(winMain* win) : pWin(win) {}
    int fVeriNumb(int fileLine, const QString& line, int numb) override {
        return pWin->fFileSrtxVeriNumb(fileLine, line, numb);
    }
    bool fVeriHour(int fileLine, const QString& line, int numb) override {
        return pWin->fFileSrtxVeriHour(fileLine, line, numb);
    }
    bool fVeriText(int fileLine, const QString& line, int numb) override {
        return pWin->fFileSrtxVeriText(fileLine, line, numb);
    }
    bool fVeriBlan(int fileLine, const QString& line, int numb) override {
        return pWin->fFileSrtxVeriBlan(fileLine, line, numb);
    }
    void fVeriMiss(int fileLine, int numb) override { pWin->fFileSrtxVeriMiss(fileLine, numb); }
    void fVeriMost(int fileLine, int numb, int note) override {
        pWin->fFileSrtxVeriRead(fileLine, numb, note);
    }
    QString fLineForm(const QString& line) override { return pWin->fFileLineForm(line); }

  private:
    winMain* pWin;
};
} // namespace

void winMain::fFileReadSrtx() {
    srtxChckWin chck(this);
    int row = 0;
    srtxMach mach(chck, [this, &row](const srtxTitl& titl, int numb) {
        ++row;
        griTitl->insertRow(row);
        // The grid is hidden and painted anew after the reading: no cell needs to tell it.
        const QSignalBlocker quiet(griTitl->model());
        fGridItemSetx(QString(), row, 0);
        fGridItemSetx(titl.timeInxx, row, 1);
        fGridItemSetx(titl.timeOutx, row, 2);
        for (int k = 0; k < 4; ++k) {
            fGridItemSetx(titl.line[k], row, 3 + k);
        }
        for (int k = 0; k < 4; ++k) {
            // Only the normalised line is kept, so it is measured for both fonts.
            fFileTextMeas(titl.line[k], titl.line[k], row, numb, 3 + k);
        }
        sTimeLast = titl.timeOutx;
    });
    mach.iLineMost = iFileLineMost;
    mach.iTitlMost = iFileTitlMost;
    // A new reading compares its first time in with 0, never with an earlier file.
    fFileSrtxVeriInit();
    fFileReadFram(
        true,
        [this, &mach](const QString& line, int lineNumb, int note) {
            // Memory ran out at this line: the machine stops at it as at a bound.
            if (note & eReadMemo) return mach.fHalt(lineNumb, eReadMemo);
            // A line past the bound of lines is not read: the machine stops at it.
            if (note && lineNumb <= iFileLineMost) fFileReadProb(true, lineNumb, mach.iNumb, note);
            return mach.fLine(line);
        },
        [this, &mach](int count) {
            mach.fEnd();
            // Every line from the one the reading stopped at is left out of the grid.
            if (mach.bStop) iFileLeft += count - mach.iStopLine + 1;
            return mach.iLong;
        });
}
