// The Save / Load commands of the settings window and the reset to base before a load.
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "files/PELun_fileByte.h"
#include "files/PELun_fileWrit.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QLabel>

void winMain::fSettSaveGene() {
    iConfSour = 1;
    fConfWrit();
}

void winMain::fSettSaveFile() {
    iConfSour = 2;
    fConfWrit();
}

void winMain::fSettBaseDial() {
    fSettLoad(0, "msgSettBaseMess");
}

void winMain::fSettGeneDial() {
    fSettLoad(1, "msgSettGeneMess");
}

void winMain::fSettFileDial() {
    fSettLoad(2, "msgSettFileMess");
}

void winMain::fSettLoad(int sour, const QString& mess) {
    messSkin box;
    if (!box.fMess(this, fraMenu, fL(mess), fL("butSettSavY"), fL("butSettSavN"))) return;
    // The title file is read again below: unsaved edits get the save question first, and
    // edits wanted saved but not saved stop the load before anything changes.
    if (!fGridModi()) return;
    // A settings file gone since its button was enabled, or while the save question was up,
    // would leave the reset to base with nothing read over it: the operator is told, and
    // nothing changes. So is one far larger than any settings file, which the reading after
    // the reset would refuse; it is read no further than its bound, whatever size it says.
    const QString conf = fConfPath(sour);
    QByteArray bytes;
    QString confReason;
    fFileByteRead(conf, bytes, &confReason, fL("FileProbReguMess"), kConfSizeMost);
    if (!confReason.isEmpty()) {
        if (sour == 1) bSettGeneExis = QFile::exists(conf);
        if (sour == 2) bSettFileExis = QFile::exists(conf);
        fSettAdapt();
        fFileReadWarn(conf, confReason, QStringLiteral("msgSettLoadFail"));
        return;
    }
    // Before any title file has been chosen there is nothing to read again. A copy saved
    // under another name holds newer titles than the file first read: the grid never goes
    // back to an older text. Settings, log and caption stay with the loaded file.
    const bool chosen = sFilePath.size() >= 5;
    const QString read = sFileSave.isEmpty() ? sFilePath : sFileSave;
    // Its bytes are read before the reset, for the reading after the settings.
    const QString reason = chosen ? fFileByteGive(read) : QString();
    // The titles leave the grid: their flags and edits go into the log of their file.
    if (chosen && reason.isEmpty()) fFileLogx(true);
    // A file that cannot be read again leaves its titles in the grid, the only copy of
    // them: they keep their edits and the modified state, so that undo, the quit's save
    // question and the log still reach them, and are laid out anew for the settings read.
    const bool load = bFileLoad, modi = bGridModi;
    const int memo = iMemoNumb;
    const QVector<fileMemo> gone = lMemoGone;
    fSettBase();
    iConfSour = sour;
    fConfRead();
    if (!chosen) return;
    if (!reason.isEmpty()) {
        if (load) {
            bFileLoad = true;
            bGridModi = modi;
            iMemoNumb = memo;
            lMemoGone = gone;
            fGridSaveIcon();
            fFileReadShow(bFileSrtx);
        }
        fFileReadWarn(read, reason);
        return;
    }
    const QString path = sFilePath;
    const QString readPath = sFileReadPath;
    const int readLeft = iFileLeft;
    sFilePath = read;
    if (bFileSrtx)
        fFileReadSrtx();
    else
        fFileRead();
    sFilePath = path;
    // A copy read whole still lacks what an earlier reading left out of the file it came
    // from: saving over that file stays refused.
    if (iFileLeft == 0 && readLeft > 0 && !fFilePathSame(readPath, sFileReadPath)) {
        sFileReadPath = readPath;
        iFileLeft = readLeft;
    }
    if (bGridShow) fGridTitle();
}

void winMain::fSettBase() {
    if (bAutoMode && bAutoRunn) fAutoPaus();
    fSettClos();
    if (bFileInfoDial && diaInfo) diaInfo->close();
    if (bHelpDial && diaHelp) diaHelp->close();

    iLang = 0;
    bAutoTimr = false;
    bAutoRunn = false;
    bAutoMode = false;
    bManuMode = false;
    bFileLoad = false;
    bHelpDial = false;
    bFileInfoDial = false;
    bSettShow = false;
    bExitDial = false;
    iAutoTick = 100;
    iAutoJump = 0;
    iAutoPuls = 0;
    dJumpBase = 0.2;
    iRowsSpacCurr = iRowsSpacDefa;
    dRowsRotaCurr = dRowsRotaDefa;
    bTextSecoItal = false;
    bTextSecoText = false;
    bGridEditEnab = true;
    bGridModi = false;
    bGridDark = true;
    iRowsOutlCurr = 0;

    if (labTime) labTime->setText("00:00:00");
    if (labPuls) labPuls->clear();
    if (labJump) labJump->clear();
    iWindWidtMaxi = iWindWidt - 2;
    oRowsFont.setFamily(sApplFami);

    // The built-in texts come back for whatever is fetched anew; widgets keep their labels.
    fLangFileRead();
    fWindClear();
    fWindStyle();

    iMemoNumb = 0;
    lMemoGone.clear();
    iGridRowsHeig = 18;
    oGridFont = QFont(sApplFami, 9);
    fFontWeigSet(oGridFont, 50);
    oGridFont.setItalic(false);
    fGridEditEnab();
}
