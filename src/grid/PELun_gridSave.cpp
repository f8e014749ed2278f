// "Save as" of the edited titles, in the loaded file's kind, and the save question asked
// before unsaved edits are left.
#include "app/PELun_winMain.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QFileDialog>

void winMain::fGridSave() {
    if (!bGridModi) return;
    if (bAutoMode && bAutoRunn) return;
    fGridSaveAs();
}

void winMain::fGridSaveAs() {
    // A title whose timecode line is only half corrected would stop the saved file from
    // loading there: it is completed first.
    const int faul = bFileSrtx ? fFileWritHourFaul(fFileRowsRead(*griTitl, 1, iGridLast - 1)) : -1;
    if (faul >= 0) {
        messSkin mess;
        mess.fMess(this, fraMenu, fL("msgGridSaveTime").arg(faul + 1), fL("butOkOk"), QString());
        griTitl->setFocus();
        return;
    }
    const QString titl = fL("diaSaveFileTitl");
    const QString filt = fL("diaSaveFileExte");
    const QString path = pGridSavePath ? pGridSavePath(this, titl, sFilePath, filt)
                                       : QFileDialog::getSaveFileName(this, titl, sFilePath, filt);
    if (path.isEmpty()) {
        griTitl->setFocus();
        return;
    }
    // The loaded file's kind decides, not the suffix of the chosen name.
    if (bFileSrtx)
        fFileWritSrtx(path);
    else
        fFileWrit(path);
    if (bGridModi) {
        // Nothing was written: the edits are still only in the grid.
        messSkin mess;
        mess.fMess(this, fraMenu, fL("msgGridSaveFail") + "|" + path + "|" + sFileWritErro,
                   fL("butOkOk"), QString());
    } else {
        bGridSaveDone = true;
        sFileSave = path;
    }
    fGridSaveIcon();
    griTitl->setFocus();
}

bool winMain::fGridModi() {
    if (!bGridModi) return true;
    messSkin mess;
    if (!mess.fMess(this, fraMenu, fL("GridTextModiMess"), fL("butYeYe"), fL("butNoNo")))
        return true; // the operator lets the edits go
    // The operator asked for the save: a running timer does not refuse it here, or the
    // edits would be dropped by the open or quit that follows.
    fGridSaveAs();
    // Save dialog cancelled or the write failed: the edits are still only in the grid.
    return !bGridModi;
}
