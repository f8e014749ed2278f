#include "app/PELun_winMain.h"
#include "files/PELun_fileRead.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QFile>
#include <QFileInfo>

QString fileUnreadable(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        file.read(1);
        if (file.error() == QFileDevice::NoError) return QString();
    }
    return file.errorString();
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
    // No choice, or a file that cannot be read: the file shown so far stays, with its
    // path and kind.
    if (path.isEmpty()) {
        if (!bGridShow) diaGrid->hide();
        return;
    }
    const QString reason = fileUnreadable(path);
    if (!reason.isEmpty()) {
        messSkin mess;
        mess.fMess(this, fraMenu, fL("FileProbWarnMess") + QString("|%1|%2").arg(path, reason),
                   fL("butOkOk"), "");
        return;
    }
    // The picker passes keys on: edits made while it was open get the save question too.
    // Edits wanted saved but not saved keep the file open.
    if (iGridChan != iFileChan && !fGridModi()) return;
    // The titles leave the grid: their flags and edits go into the log of their file.
    fFileLogx(true);
    sFilePath = path;
    sFileSave.clear();
    // The grid is painted behind the settings question as the reset leaves it: where the
    // picker stood, nothing else would paint.
    fClearAll(false);
    bFileSrtx = QFileInfo(sFilePath).suffix().toLower() == "srt";
    fFileConf();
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
