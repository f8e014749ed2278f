// The title-font and colour pickers of the display and of the screen background. Each
// opens and closes as a toggle; a choice goes to the lines of the current selection.
#include "app/PELun_winMain.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_menuSkin.h"

namespace {
// The picker a member held before is closed for good; let it go before a new one
// takes its place.
template <typename Pick> void fPickDrop(Pick*& pick) {
    // deleteLater leaves the deletion to the event loop, so a picker with a signal still being
    // handled is not destroyed under its own call. The pointer is taken by reference so that the
    // caller's member is null until the new picker is stored in it.
    if (pick) pick->deleteLater();
    pick = nullptr;
}
} // namespace

void winMain::fRowsFontDial() {
    // The flag, not the pointer, tells whether a picker is open: diaFont keeps pointing at a
    // closed picker until fPickDrop replaces it. The toggle takes no account of the line, so with
    // the picker open, the font button of another line closes it rather than opening a second one,
    // though the selection has already moved to that line.
    if (bFontDial) {
        if (diaFont) diaFont->close();
        bFontDial = false;
        return;
    }
    bFontDial = true;
    // The picker starts from the font of the selected line. Selection 0, or a value outside 1 to
    // 4, starts from record 0, so fRowsObje gets an index from 0 to 4 here.
    const QFont font = fRowsObje(iRowsSele >= 1 && iRowsSele <= 4 ? iRowsSele : 0).font;
    fPickDrop(diaFont);
    diaFont = new diaFontSkin(widBack, fraMenu, fL("diaTextFont"), font);
    connect(diaFont, &diaFontSkin::sClosed, this, &winMain::fFontDialClos);
    // Two ways lead back from the picker: sClosed only clears the flag, while sFontGet brings a
    // font, which fRowsFontGet stores before it clears the flag too.
    connect(diaFont, &diaFontSkin::sFontGet, this, &winMain::fRowsFontGet);
}

void winMain::fRowsBackDial() {
    if (bBackDial) {
        if (diaRowsBack) diaRowsBack->close();
        bBackDial = false;
        return;
    }
    bBackDial = true;
    // The picker is handed the colour as text; QColor::name() gives "#rrggbb", so an alpha value
    // does not reach it.
    const QString colo =
        fRowsObje(iRowsSele >= 1 && iRowsSele <= 4 ? iRowsSele : 0).backColo.name();
    fPickDrop(diaRowsBack);
    diaRowsBack = new diaColoSkin(widBack, fraMenu, fL("diaRowsBack"), colo);
    connect(diaRowsBack, &diaColoSkin::sClosed, this, &winMain::fBackDialClos);
    connect(diaRowsBack, &diaColoSkin::sColorGet, this, &winMain::fRowsBackGet);
}

void winMain::fRowsColoDial() {
    if (bColoDial) {
        if (diaTextColo) diaTextColo->close();
        bColoDial = false;
        return;
    }
    bColoDial = true;
    const QString colo =
        fRowsObje(iRowsSele >= 1 && iRowsSele <= 4 ? iRowsSele : 0).textColo.name();
    fPickDrop(diaTextColo);
    diaTextColo = new diaColoSkin(widBack, fraMenu, fL("diaTextColo"), colo);
    connect(diaTextColo, &diaColoSkin::sClosed, this, &winMain::fColoDialClos);
    connect(diaTextColo, &diaColoSkin::sColorGet, this, &winMain::fRowsColoGet);
}

void winMain::fRowsOutlDial() {
    if (bOutlDial) {
        if (diaColoOutl) diaColoOutl->close();
        bOutlDial = false;
        return;
    }
    bOutlDial = true;
    const QString colo =
        fRowsObje(iRowsSele >= 1 && iRowsSele <= 4 ? iRowsSele : 0).outlColo.name();
    fPickDrop(diaColoOutl);
    diaColoOutl = new diaColoSkin(widBack, fraMenu, fL("diaColoOutl"), colo);
    connect(diaColoOutl, &diaColoSkin::sClosed, this, &winMain::fOutlDialClos);
    connect(diaColoOutl, &diaColoSkin::sColorGet, this, &winMain::fRowsOutlGet);
}

void winMain::fWindBackDial() {
    // The screen background is one colour for the whole window, kept as the text sWindBack, so
    // neither this picker nor fWindBackGet looks at iRowsSele.
    if (bWindBackDial) {
        if (diaWindBack) diaWindBack->close();
        bWindBackDial = false;
        return;
    }
    bWindBackDial = true;
    fPickDrop(diaWindBack);
    diaWindBack = new diaColoSkin(widBack, fraMenu, fL("diaWindBack"), sWindBack);
    connect(diaWindBack, &diaColoSkin::sClosed, this, &winMain::fWindBackClos);
    connect(diaWindBack, &diaColoSkin::sColorGet, this, &winMain::fWindBackGet);
}

// One wrapper per picker button: the digit names the line, none all lines.
#define PELUN_ROWS_PICK(WRAP0, WRAP, OPEN)                                                         \
    void winMain::WRAP0() {                                                                        \
        iRowsSele = 0;                                                                             \
        OPEN();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##1() {                                                                      \
        iRowsSele = 1;                                                                             \
        OPEN();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##2() {                                                                      \
        iRowsSele = 2;                                                                             \
        OPEN();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##3() {                                                                      \
        iRowsSele = 3;                                                                             \
        OPEN();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##4() {                                                                      \
        iRowsSele = 4;                                                                             \
        OPEN();                                                                                    \
    }

// This line makes fRowsFont() for all lines and fRowsFon1() to fRowsFon4() for single ones. The
// selection has to be set before the opener runs, as the opener reads it for the starting font. It
// also outlasts the call: if another line's picker or alignment button is pressed while this
// picker is open, iRowsSele changes and the font chosen afterwards goes to that other line.
PELUN_ROWS_PICK(fRowsFont, fRowsFon, fRowsFontDial)
PELUN_ROWS_PICK(fRowsBack, fRowsBac, fRowsBackDial)
PELUN_ROWS_PICK(fRowsColo, fRowsCol, fRowsColoDial)
PELUN_ROWS_PICK(fRowsOutl, fRowsOut, fRowsOutlDial)

#undef PELUN_ROWS_PICK

// The selection is read when the choice arrives, not when the picker opened.
void winMain::fRowsFontGet(QFont font) {
    // A pixel-sized font has no point size; too small a size is unreadable on screen.
    if (font.pointSize() <= 7) font.setPointSize(8);
    for (objRows* row : fRowsSeleList())
        row->font = font;
    // Takes the latest choice whichever line it was made for, so it can differ from the font of
    // the other lines.
    oRowsFont = font;
    fRowsFontChan();
    bFontDial = false;
}

void winMain::fRowsBackGet(QColor colour) {
    bBackDial = false;
    // The records take the QColor whole, while the window-wide sBackColo below takes its name and
    // so loses any alpha. That name follows the last choice even when only one line was selected.
    for (objRows* row : fRowsSeleList())
        row->backColo = colour;
    sBackColo = colour.name();
    fRowsTextForm();
}

void winMain::fRowsColoGet(QColor colour) {
    bColoDial = false;
    for (objRows* row : fRowsSeleList())
        row->textColo = colour;
    sTextColo = colour.name();
    // The redraw comes last because it has to find the new colour in the records.
    fRowsTextForm();
}

void winMain::fRowsOutlGet(QColor colour) {
    bOutlDial = false;
    for (objRows* row : fRowsSeleList())
        row->outlColo = colour;
    fRowsTextForm();
}

void winMain::fWindBackGet(QColor colour) {
    bWindBackDial = false;
    // The text is stored before fWindBack is called, and the next opening of the picker starts
    // from it.
    sWindBack = colour.name();
    fWindBack();
}

// Without this reset a picker that was closed by its own means would still count as open, and the
// next press of its button would only clear the flag instead of opening a new one. The pointer is
// left alone here; the next opening disposes of the old picker. The four slots below do the same
// for their pickers.
void winMain::fFontDialClos() {
    bFontDial = false;
}
void winMain::fBackDialClos() {
    bBackDial = false;
}
void winMain::fColoDialClos() {
    bColoDial = false;
}
void winMain::fOutlDialClos() {
    bOutlDial = false;
}
void winMain::fWindBackClos() {
    bWindBackDial = false;
}
