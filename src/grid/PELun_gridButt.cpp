// The grid frame's eight tool buttons and the icons that show what is available.
// No button is ever disabled: each slot tests the state itself when clicked.
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"

#include <QIcon>
#include <QPixmap>

void winMain::fButtIcon(butToolC* butt, const char* path) {
    butt->setIcon(fIconKept(QString::fromLatin1(path)));
}

void winMain::fGridButtCrea() {
    const int widt = iWindWidt - 2;
    struct buttDefi {
        butToolC** butt;
        const char* key;
        const char* icon;
        int left, topy;
        void (winMain::*slot)();
    };
    // Rows top to bottom, left button first; the frame keeps this order when it moves
    // the buttons along with its right edge.
    const buttDefi defi[] = {
        {&butGridInfo, "butGridInfo", ":/Imag/PELun_info_enab.png", widt - 69, 36,
         &winMain::fFileInfoDial},
        {&butGridSave, "butGridSave", ":/Imag/PELun_save_disa.png", widt - 39, 36,
         &winMain::fGridSave},
        {&butGridEdit, "butGridEdit", ":/Imag/PELun_edit_enab.png", widt - 69, 66,
         &winMain::fGridEditButt},
        {&butGridUndo, "butGridUndo", ":/Imag/PELun_undo_disa.png", widt - 39, 66,
         &winMain::fGridUndo},
        {&butGridGoto, "butGridGoto", ":/Imag/PELun_goto_enab.png", widt - 69, 96,
         &winMain::fGridGoto},
        {&butGridFind, "butGridFind", ":/Imag/PELun_find_enab.png", widt - 39, 96,
         &winMain::fGridFind},
        {&butGridClea, "butGridClea", ":/Imag/PELun_clea.png", widt - 69, 126, nullptr},
        {&butLink, "butLink", ":/Imag/PELun_link_none.png", widt - 39, 126, &winMain::fGridLink},
    };
    for (const buttDefi& d : defi) {
        auto* butt = new butToolC(diaGrid, QIcon(QString::fromLatin1(d.icon)),
                                  QStringLiteral("M") + fL(QString::fromLatin1(d.key)), false);
        butt->move(d.left, d.topy);
        if (d.slot) {
            connect(butt, &QToolButton::clicked, this, d.slot);
        }
        *d.butt = butt;
    }
    // The reset returns whether it was confirmed, so it does not fit the table's slots.
    connect(butGridClea, &QToolButton::clicked, this, &winMain::fClearGrid);
}

void winMain::fGridSaveIcon() {
    const bool edit = iMemoNumb >= 1;
    // Edits beyond undo (the memo overflowed, or undone after a save) are still unsaved.
    const bool save = edit || bGridModi;
    fButtIcon(butGridSave, save ? ":/Imag/PELun_save_enab.png" : ":/Imag/PELun_save_disa.png");
    fButtIcon(butGridUndo, edit ? ":/Imag/PELun_undo_enab.png" : ":/Imag/PELun_undo_disa.png");
}

void winMain::fGridEditDisa() {
    bGridEditEnab = false;
    fButtIcon(butGridEdit, ":/Imag/PELun_edit_disa.png");
    fButtIcon(butGridFind, ":/Imag/PELun_find_disa.png");
    fButtIcon(butGridGoto, ":/Imag/PELun_goto_disa.png");
    fButtIcon(butGridInfo, ":/Imag/PELun_info_disa.png");
    fButtIcon(butHelp, ":/Imag/PELun_help_disa.png");
}

void winMain::fGridEditEnab() {
    bGridEditEnab = true;
    fButtIcon(butGridEdit, ":/Imag/PELun_edit_enab.png");
    fButtIcon(butGridFind, ":/Imag/PELun_find_enab.png");
    fButtIcon(butGridGoto, ":/Imag/PELun_goto_enab.png");
    fButtIcon(butGridInfo, ":/Imag/PELun_info_enab.png");
    fButtIcon(butHelp, ":/Imag/PELun_help_enab.png");
}
