// Timed playback of a SubRip file: start and pause, the 100 ms tick that runs the clock
// and moves the timer row, speed, jumps and the timed-mode initialisation.
#include "app/PELun_winMain.h"
#include "display/PELun_autoClok.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPane.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QTimer>

namespace {
// Text of a grid cell; a missing row or item reads as empty.
QString fAutoCell(const QTableWidget* grid, int row, int column) {
    if (!grid) {
        return QString();
    }
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// A label repaints on every new text, even the same one; a tick sets most texts unchanged.
void fAutoLabe(QLabel* label, const QString& text) {
    if (label && label->text() != text) label->setText(text);
}
} // namespace

QTime winMain::fAutoTimeConv(const QString& timecode) {
    return fAutoTimeConvText(timecode);
}

void winMain::fAutoInit() {
    bAutoMode = true;
    bEmptLine = false;
    bStepForw = true;
    if (pAutoTimr) {
        pAutoTimr->stop();
    }
    bAutoRunn = false;
    bAutoTimr = false;
    iAutoRows = 0;
    iAutoPuls = 0;
    iAutoJump = 0;
    fMenuAdapt(2);
    if (diaGrid) {
        diaGrid->fRePosi();
    }
    griTitl->setFocus();
    griTitl->setCurrentCell(0, 1);
}

void winMain::fAutoStar() {
    // Only a SubRip file has times to run by; a pause is always possible.
    if (!bAutoMode && !bAutoRunn) {
        return;
    }
    bAutoRunn = !bAutoRunn;
    if (!bAutoRunn) {
        fAutoPaus();
        return;
    }
    if (bHelpDial) {
        if (diaHelp) {
            diaHelp->close();
        }
        bHelpDial = false;
    }
    if (bFileInfoDial) {
        if (diaInfo) {
            diaInfo->close();
        }
        bFileInfoDial = false;
    }
    fGridEditDisa();
    if (butProjPlay) {
        butProjPlay->setIcon(QIcon(":/Imag/PELun_paus.png"));
    }
    fRowsShow(1);
    if (!bAutoTimr) {
        fAutoStarInit();
        iAutoStop = fAutoNow();
        iAutoRest = 0;
        delete pAutoTimr;
        pAutoTimr = new QTimer(this);
        pAutoTimr->setTimerType(Qt::PreciseTimer);
        connect(pAutoTimr, &QTimer::timeout, this, &winMain::fAutoClok);
        pAutoTimr->start(iAutoTick);
        bAutoTimr = true;
    } else {
        // Time spent paused is not added: the stopwatch starts afresh.
        iAutoStop = fAutoNow();
        if (pAutoTimr) {
            pAutoTimr->start();
        }
    }
}

qint64 winMain::fAutoNow() {
    if (pAutoNow) return pAutoNow();
    if (!tAutoWatc.isValid()) tAutoWatc.start();
    return tAutoWatc.elapsed();
}

void winMain::fAutoPaus() {
    fGridEditEnab();
    if (butProjPlay) {
        butProjPlay->setIcon(QIcon(":/Imag/PELun_play.png"));
    }
    if (pAutoTimr) {
        pAutoTimr->stop();
    }
}

void winMain::fAutoStarInit() {
    iAutoRows = griTitl ? griTitl->currentRow() : 0;
    if (iAutoRows <= 0) {
        iAutoRows = 1;
    }
    fAutoTimeInit();
}

void winMain::fAutoTimeInit() {
    tAutoClok = QTime(0, 0);
    const QString timeIn = fAutoCell(griTitl, iAutoRows, 1);
    if (!timeIn.isEmpty()) {
        // A timecode that is no time of day gives the null time, counted as midnight.
        tAutoClok = fAutoClokAdva(fAutoTimeConv(timeIn), 0);
    }
    if (labTime) {
        labTime->setText(fAutoClokText(tAutoClok));
    }
}

void winMain::fAutoClok() {
    const double base = dJumpBase;
    const qint64 now = fAutoNow();
    const qint64 elapsed = now - iAutoStop;
    iAutoStop = now;
    tAutoClok =
        fAutoClokAdva(tAutoClok, fAutoScal(elapsed, iAutoTick, iAutoPuls, iAutoRest) + iAutoJump);
    fAutoLabe(labTime, fAutoClokText(tAutoClok));
    fAutoAcceShow();
    if (iAutoJump == 0) {
        if (iJumpShow == 0) {
            fAutoLabe(labJump, QString());
        } else {
            --iJumpShow;
        }
    } else {
        if (labJump) {
            labJump->setText(fAutoJumpText(base, iAutoJump > 0));
        }
        if (iAutoJump < 0) {
            fAutoJumpBack();
        }
        iJumpShow = 25;
    }
    iAutoJump = 0;
    fAutoGridShow();
}

void winMain::fAutoGridShow() {
    if (iAutoRows > iGridLast) {
        iAutoRows = iGridLast;
        griTitl->setCurrentCell(iGridLast, 1);
        fRowsClear();
        // As a step onto the end row: the next steps go on from there.
        bEmptLine = false;
        bStepForw = true;
        bAutoRunn = false;
        fAutoPaus();
        return;
    }
    tAutoHide = fAutoTimeConv(fAutoCell(griTitl, iAutoRows, 2));
    if (tAutoClok > tAutoHide) {
        fGridNext();
        fRowsClear();
        ++iAutoRows;
        // The timer's clearing counts as a step forward onto the empty line, so that
        // Previous shows the title just cleared and Next the one after it.
        bEmptLine = true;
        bStepForw = true;
        return;
    }
    tAutoShow = fAutoTimeConv(fAutoCell(griTitl, iAutoRows, 1));
    if (tAutoClok >= tAutoShow) {
        // The row is made current and centred again only when something moved it: a new
        // row, or the operator scrolled the grid since the last tick; else nothing repaints.
        QTableWidgetItem* item = griTitl->item(iAutoRows, 1);
        const bool still = griTitl->currentRow() == iAutoRows &&
                           griTitl->verticalScrollBar()->value() == iAutoScroV &&
                           griTitl->horizontalScrollBar()->value() == iAutoScroH && item &&
                           griTitl->viewport()->rect().contains(griTitl->visualItemRect(item));
        if (!still) {
            if (griTitl->currentRow() != iAutoRows) {
                // A title shown by the timer stands as one shown by a step.
                bEmptLine = false;
                bStepForw = true;
            }
            griTitl->setCurrentCell(iAutoRows, 1);
            if (item) griTitl->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            iAutoScroV = griTitl->verticalScrollBar()->value();
            iAutoScroH = griTitl->horizontalScrollBar()->value();
        }
    }
}

void winMain::fAutoJumpBack() {
    const int a = iAutoRows - 1;
    if (a < 1) {
        return;
    }
    tAutoShow = fAutoTimeConv(fAutoCell(griTitl, a, 1));
    tAutoHide = fAutoTimeConv(fAutoCell(griTitl, a, 2));
    if (tAutoShow <= tAutoClok && tAutoClok < tAutoHide) {
        iAutoRows = a;
        if (griTitl->currentRow() == a) {
            // Its title was cleared at its time out while the row stayed current.
            fGridRows(a);
            bEmptLine = false;
            bStepForw = true;
        }
    }
}

void winMain::fAutoJump() {
    if (bAutoRunn) {
        iAutoJump = int(dJumpBase * 1000);
    }
}

void winMain::fAutoBack() {
    if (bAutoRunn) {
        iAutoJump = int(dJumpBase * -1000);
    }
}

void winMain::fJumpBase(double seconds) {
    dJumpBase = seconds;
}

void winMain::fAutoAcce() {
    if (iAutoPuls <= 799) {
        ++iAutoPuls;
    }
    fAutoAcceShow();
}

void winMain::fAutoDece() {
    if (iAutoPuls > -50) {
        --iAutoPuls;
    }
    fAutoAcceShow();
}

void winMain::fAutoAcceShow() {
    fAutoLabe(labPuls, fAutoPulsText(iAutoTick, iAutoPuls));
}
