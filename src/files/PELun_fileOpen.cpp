// The Open command: the question before the file picker, the picker as a toggle, and the
// chosen file's reading, which replaces the file shown only once the new one has been read.
#include "app/PELun_winMain.h"
#include "files/PELun_fileByte.h"
#include "files/PELun_fileStam.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QCoreApplication>
#include <QFileInfo>

QString winMain::fFileByteGive(const QString& path) {
    QString reason;
    const bool read =
        fFileByteRead(path, sFileByte, &reason, fL("FileProbReguMess"), iFileSizeMost);
    sFileBytePath = read ? path : QString();
    return read ? QString() : reason;
}

QString winMain::fFileByteTake(QByteArray& bytes) {
    QString reason;
    bool read = true;
    if (!sFileBytePath.isEmpty() && sFileBytePath == sFilePath)
        bytes.swap(sFileByte);
    else
        read = fFileByteRead(sFilePath, bytes, &reason, fL("FileProbReguMess"), iFileSizeMost);
    // Given once: a later reading of the path reads the file as it is then.
    sFileBytePath.clear();
    sFileByte.clear();
    if (!read) return reason;
    // The reading goes on with these bytes: they are what the grid now holds of the file.
    sFileHold = sFilePath;
    fFileStamKeep(sFilePath, fFileStam(bytes));
    return QString();
}

void winMain::fFileReadWarn(const QString& path, const QString& reason, const QString& mess) {
    messSkin box;
    box.fMess(this, fraMenu, fL(mess) + QString("|%1|%2").arg(path, reason), fL("butOkOk"), "");
}

void winMain::fFileDial() {
    if (bFileDial) {
        if (diaFile) diaFile->close(); // closed from outside: it answers nothing
        bFileDial = false;
        return;
    }
    fWindLogoHide();
    if (bGridModi) {
        // No lets the edits go; edits wanted saved but not saved keep the file open.
        if (!fGridModi()) return;
    } else if (bGridShow) {
        messSkin mess;
        if (!mess.fMess(this, fraMenu, fL("FileProbOpenMess"), fL("butYeYe"), fL("butNoNo")))
            return;
    }
    iFileChan = iGridChan;
    bFileDial = true;
    diaFile = new diaFileSkin(widBack, fraMenu, fL("diaFile"), fL("diaFileFolder"),
                              fL("diaFileName"), fL("diaFileType"));
    connect(diaFile, &diaFileSkin::sFileGet, this, &winMain::fFileDialRepo);
    connect(diaFile, &diaFileSkin::sClosed, this, &winMain::fFileDialCanc);
}

void winMain::fFileDialRepo(QString path) {
    bApplStar = false;
    bFileDial = false;
    if (fraMenu) fraMenu->setFocus();
    // No choice: the file shown so far stays, with its path and kind.
    if (path.isEmpty()) {
        if (!bGridShow) diaGrid->hide();
        return;
    }
    // The picker passes keys on: edits made while it was open get the save question too.
    // Edits wanted saved but not saved keep the file open.
    if (iGridChan != iFileChan && !fGridModi()) return;
    // The chosen file is read before anything of the shown one is replaced: one that cannot
    // be read (gone, a share dropped, no regular file) leaves path, kind, titles, flags,
    // memo, caption and log as they were. The reading below takes these bytes, so a file
    // that goes while the settings question is up is still the one opened.
    const QString reason = fFileByteGive(path);
    if (!reason.isEmpty()) {
        fFileReadWarn(path, reason);
        return;
    }
    // The titles leave the grid: their flags and edits go into the log of their file.
    fFileLogx(true);
    sFilePath = path;
    sFileSave.clear();
    lFileStam.clear();
    // Where the picker stood, the grid is painted now, as it stands; then it is held still
    // through the reset and the settings question. The reset scrolls it to its top, and
    // painting all of it anew for titles about to be replaced cost a fifth of a small open.
    QCoreApplication::sendPostedEvents(diaGrid->window(), QEvent::UpdateRequest);
    diaGrid->setUpdatesEnabled(false);
    fClearAll(false);
    bFileSrtx = QFileInfo(sFilePath).suffix().toLower() == "srt";
    fFileConf();
    diaGrid->setUpdatesEnabled(true);
    fSettAdapt();
    if (bFileSrtx)
        fFileReadSrtx();
    else
        fFileRead();
}

void winMain::fFileDialCanc() {
    bFileDial = false;
    if (fraMenu) fraMenu->setFocus();
}
