// The key map of the main window: keyboard and numeric keypad.
#include "app/PELun_winMain.h"

#include <QKeyEvent>

// Turns a key into a command from the arguments alone and runs nothing; keyPressEvent passes the
// result to fKeyLoad and fKeyRun. The modifiers are compared whole, so Ctrl+Shift+C matches none
// of the four blocks and ends as KeyNone, not as Ctrl+C.
winMain::keyComm winMain::fKeyComm(int key, Qt::KeyboardModifiers mods, bool autoMode,
                                   bool gridShow) {
    // Space and keypad 0 start or pause the timer in timed mode, else they step.
    const keyComm step = autoMode ? KeyStar : KeyNext;
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Space:
            return step;
        case Qt::Key_Down:
            // Down gives KeyNext in both modes, while Space turns into KeyStar in timed mode.
            return KeyNext;
        case Qt::Key_Up:
            return KeyPrev;
        case Qt::Key_Left:
            return KeyBack;
        case Qt::Key_Right:
            return KeyJump;
        case Qt::Key_Plus:
        case Qt::Key_P:
            return KeyAcce;
        case Qt::Key_Minus:
        case Qt::Key_M:
            return KeyDece;
        case Qt::Key_X:
            return KeyShow;
        case Qt::Key_Home:
            return KeyLocL;
        case Qt::Key_End:
            return KeyLocR;
        case Qt::Key_PageUp:
            return KeyLocU;
        case Qt::Key_PageDown:
            return KeyLocD;
        case Qt::Key_F1:
            return KeyHelp;
        case Qt::Key_F3:
            // Without the grid the key is swallowed rather than left as KeyNone: fKeyRun then
            // returns true and the event goes no further. Ctrl+F, Ctrl+G and the keypad slash
            // follow the same rule.
            return gridShow ? KeyFindNext : KeySwal;
        default:
            return KeyNone;
        }
    }
    if (mods == Qt::ShiftModifier) {
        switch (key) {
        // On layouts where plus is a shifted key it arrives with Shift set, so it needs an entry
        // here beside the one without modifiers.
        case Qt::Key_Plus:
            return KeyAcce;
        case Qt::Key_Home:
            return KeyLocLFast;
        case Qt::Key_End:
            return KeyLocRFast;
        case Qt::Key_PageUp:
            return KeyLocUFast;
        case Qt::Key_PageDown:
            return KeyLocDFast;
        default:
            return KeyNone;
        }
    }
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_C:
            return KeyClea;
        case Qt::Key_E:
            return KeyEdit;
        case Qt::Key_F:
            return gridShow ? KeyFind : KeySwal;
        case Qt::Key_G:
            return gridShow ? KeyGoto : KeySwal;
        case Qt::Key_I:
            return KeyInfo;
        case Qt::Key_O:
            return KeyFile;
        case Qt::Key_Q:
            return KeyExit;
        case Qt::Key_S:
            return KeySett;
        case Qt::Key_T:
            return KeyTest;
        case Qt::Key_Z:
            return KeyUndo;
        // Ctrl with an arrow gives the same commands as Home, End, Page Up and Page Down alone;
        // the fast variants come only from those four keys with Shift.
        case Qt::Key_Left:
            return KeyLocL;
        case Qt::Key_Up:
            return KeyLocU;
        case Qt::Key_Right:
            return KeyLocR;
        case Qt::Key_Down:
            return KeyLocD;
        default:
            return KeyNone;
        }
    }
    // Qt marks keypad keys with this modifier, which is how the keypad 8 becomes KeyPrev while the
    // 8 of the main row stays KeyNone. Shift or Ctrl held together with it no longer matches this
    // block.
    if (mods == Qt::KeypadModifier) {
        // Each digit and the key it gives with Num Lock off do the same.
        switch (key) {
        case Qt::Key_Plus:
            return KeyAcce;
        case Qt::Key_Minus:
            return KeyDece;
        case Qt::Key_Period:
        case Qt::Key_Delete:
            return KeyShow;
        case Qt::Key_Slash:
            return gridShow ? KeyMark : KeySwal;
        case Qt::Key_0:
        case Qt::Key_Insert:
            return step;
        case Qt::Key_2:
        case Qt::Key_Down:
            return KeyNext;
        case Qt::Key_8:
        case Qt::Key_Up:
            return KeyPrev;
        case Qt::Key_4:
        case Qt::Key_Left:
            return KeyBack;
        case Qt::Key_6:
        case Qt::Key_Right:
            return KeyJump;
        case Qt::Key_7:
        case Qt::Key_Home:
            return KeyLocL;
        case Qt::Key_1:
        case Qt::Key_End:
            return KeyLocR;
        case Qt::Key_9:
        case Qt::Key_PageUp:
            return KeyLocU;
        case Qt::Key_3:
        case Qt::Key_PageDown:
            return KeyLocD;
        default:
            return KeyNone;
        }
    }
    // Any other modifier set: keep Tab, Return and Enter from moving or confirming anything.
    if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter) return KeySwal;
    // Each block above returns for its own modifier, so only other combinations get this far:
    // Alt+Return is swallowed, while plain Return has already left as KeyNone.
    return KeyNone;
}

// Tells which commands keyPressEvent must drop while the settings question of an Open is up. The
// switch has no default, so a compiler that warns about unhandled enumerators points out a new
// command; one listed in neither group would return false and be let through.
bool winMain::fKeyLoad(keyComm comm) {
    switch (comm) {
    case KeyStar:
    case KeyNext:
    case KeyPrev:
    case KeyBack:
    case KeyJump:
    case KeyAcce:
    case KeyDece:
    case KeyClea:
    case KeyEdit:
    case KeyInfo:
    case KeyFile:
    case KeyExit:
    case KeySett:
    case KeyUndo:
    case KeyMark:
    case KeyFind:
    case KeyGoto:
    case KeyFindNext:
        return true;
    case KeyNone:
    case KeySwal:
    case KeyShow:
    case KeyLocL:
    case KeyLocR:
    case KeyLocU:
    case KeyLocD:
    case KeyLocLFast:
    case KeyLocRFast:
    case KeyLocUFast:
    case KeyLocDFast:
    case KeyHelp:
    case KeyTest:
        break;
    }
    return false;
}

// The result says whether the key was consumed, not whether the command did anything: F1 during a
// running playback returns true although fHelpDial leaves at once. Only KeyNone returns false.
bool winMain::fKeyRun(keyComm comm) {
    switch (comm) {
    case KeyNone:
        return false;
    case KeySwal:
        break;
    case KeyStar:
        fAutoStar();
        break;
    case KeyNext:
        fButtNext();
        break;
    case KeyPrev:
        fButtPrev();
        break;
    case KeyBack:
        fAutoBack();
        break;
    case KeyJump:
        fAutoJump();
        break;
    case KeyAcce:
        fAutoAcce();
        break;
    case KeyDece:
        fAutoDece();
        break;
    case KeyShow:
        fRowsShow(-1);
        break;
    case KeyLocL:
        fRowsLocL();
        break;
    case KeyLocR:
        fRowsLocR();
        break;
    case KeyLocU:
        fRowsLocU();
        break;
    case KeyLocD:
        fRowsLocD();
        break;
    case KeyLocLFast:
        fRowsLocLFast();
        break;
    case KeyLocRFast:
        fRowsLocRFast();
        break;
    case KeyLocUFast:
        fRowsLocUFast();
        break;
    case KeyLocDFast:
        fRowsLocDFast();
        break;
    case KeyHelp:
        fHelpDial();
        break;
    case KeyClea:
        fClearGrid();
        break;
    case KeyEdit:
        fGridEditButt();
        break;
    case KeyInfo:
        fFileInfoDial();
        break;
    case KeyFile:
        fFileDial();
        break;
    case KeyExit:
        // The quit dialog runs its own event loop inside this call, and keys it passes on can
        // enter keyPressEvent again before the call returns. A second Ctrl+Q arriving that way
        // closes the dialog.
        fWindExitDial();
        break;
    case KeySett:
        // Ctrl+S opens the settings window even before a title file has been read.
        bSettEnab = true;
        fSettShow();
        break;
    case KeyTest:
        fTestTogg();
        break;
    case KeyUndo:
        fGridUndo();
        break;
    case KeyMark:
        fGridMarkRows();
        break;
    case KeyFind:
        // The three find and goto commands are handed on as the key combinations they stand for.
        // fKeyComm yields them only while the grid is shown.
        fGridKeys(Qt::Key_F, Qt::ControlModifier);
        break;
    case KeyGoto:
        fGridKeys(Qt::Key_G, Qt::ControlModifier);
        break;
    case KeyFindNext:
        fGridKeys(Qt::Key_F3, Qt::NoModifier);
        break;
    }
    return true;
}

void winMain::keyPressEvent(QKeyEvent* event) {
    const keyComm comm = fKeyComm(event->key(), event->modifiers(), bAutoMode, bGridShow);
    // The settings question of an Open passes keys on, while the grid still holds the old
    // titles and the path already names the new file: no command may act on either. The
    // display, its place, the help and the test card are the operator's still.
    if (diaConf && fKeyLoad(comm)) {
        // Accepting the event without running it keeps the key from travelling on to a parent
        // widget. With the question open, Space is dropped here as KeyStar or KeyNext, while F1
        // goes on to fKeyRun and toggles the help.
        event->accept();
        return;
    }
    if (fKeyRun(comm)) {
        event->accept();
        return;
    }
    // Only KeyNone gets here; the base class ignores a key it has no use for, which lets Qt offer
    // it to the parent widget.
    QWidget::keyPressEvent(event);
}
