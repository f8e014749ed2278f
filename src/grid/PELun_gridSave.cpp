// "Save as" of the edited titles, in the loaded file's kind, and the save question asked
// before unsaved edits are left.
#include "app/PELun_winMain.h"
#include "files/PELun_fileStam.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

namespace {
// The toolkit's save dialog as its static function makes it, in the program's dark look:
// the column headers read light on dark, and the columns and the list of places are as
// wide as their texts.
QString fGridSaveDial(QWidget* pare, const QString& titl, const QString& path,
                      const QString& filt) {
    QFileDialog dial(pare, titl, path, filt);
    dial.setFileMode(QFileDialog::AnyFile);
    dial.setAcceptMode(QFileDialog::AcceptSave);
    // The application's sheet gives every horizontal header the grid's background for
    // text and ground alike, to hide the grid's thin header strip.
    dial.setStyleSheet("QHeaderView::section:horizontal {background-color:#202020;"
                       "color:#ffffff;border:none;border-right:1px solid #555555;"
                       "padding-left:2px;}");
    if (auto* view = dial.findChild<QTreeView*>())
        view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (auto* side = dial.findChild<QListView*>("sidebar")) {
        int widt = 0;
        for (int row = 0; row < side->model()->rowCount(); ++row)
            widt = qMax(widt, side->sizeHintForIndex(side->model()->index(row, 0)).width());
        side->setMinimumWidth(widt + 2 * side->frameWidth() + 4);
    }
    return dial.exec() == QDialog::Accepted ? dial.selectedFiles().value(0) : QString();
}
} // namespace

void winMain::fGridSave() {
    if (!bGridModi) return;
    if (bAutoMode && bAutoRunn) return;
    fGridSaveAs();
}

void winMain::fGridSaveAs() {
    // A title whose timecode line is only half corrected would stop the saved file from
    // loading there: it is completed first.
    const int faul =
        bFileSrtx ? fFileWritHourFaul(fFileTitlGrid(*griTitl, 1, iGridLast - 1, 1, 2)) : -1;
    if (faul >= 0) {
        messSkin mess;
        mess.fMess(this, fraMenu, fL("msgGridSaveTime").arg(faul + 1), fL("butOkOk"), QString());
        griTitl->setFocus();
        return;
    }
    const QString titl = fL("diaSaveFileTitl");
    const QString filt = fL("diaSaveFileExte");
    const QString path = pGridSavePath ? pGridSavePath(this, titl, sFilePath, filt)
                                       : fGridSaveDial(this, titl, sFilePath, filt);
    if (path.isEmpty()) {
        griTitl->setFocus();
        return;
    }
    // The grid lacks lines of the file it was read from: written over, they would be gone.
    if (iFileLeft > 0 && fFilePathSame(path, sFileReadPath)) {
        messSkin mess;
        mess.fMess(this, fraMenu, fL("msgGridSaveLeft").arg(iFileLeft), fL("butOkOk"), QString());
        griTitl->setFocus();
        return;
    }
    // Another program may have written to a file of these titles since it was read or
    // saved: written over without a word, its changes would be gone.
    if (!fFileStamAsk(path)) {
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
