// Moves of the display frame by one or five pixels, always one pixel clear of every
// screen edge. A move that changes nothing applies nothing.
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <algorithm>

void winMain::fRowsLocU() {
    // Row 0 stays clear: the last move that passes goes from 2 to 1.
    if (fraRows->iTopy < 2) return;
    fraRows->iTopy -= 1;
    fRowsFram();
}

void winMain::fRowsLocD() {
    // With a window 1080 high and a frame 200 high the last allowed top is 879: the frame then
    // covers rows 879 to 1078, and row 1079 stays clear.
    if (fraRows->iTopy >= iWindHeig - fraRows->iHeig - 1) return;
    fraRows->iTopy += 1;
    fRowsFram();
}

void winMain::fRowsLocL() {
    if (fraRows->iLeft < 2) return;
    fraRows->iLeft -= 1;
    fRowsFram();
}

void winMain::fRowsLocR() {
    if (fraRows->iLeft + fraRows->iWidt >= iWindWidt - 1) return;
    fraRows->iLeft += 1;
    fRowsFram();
}

void winMain::fRowsLocUFast() {
    if (fraRows->iTopy < 2) return;
    // A full step from 4 would give -1, so the step is cut short at 1.
    fraRows->iTopy = std::max(fraRows->iTopy - 5, 1);
    fRowsFram();
}

void winMain::fRowsLocDFast() {
    const int last = iWindHeig - fraRows->iHeig - 1;
    if (fraRows->iTopy >= last) return;
    fraRows->iTopy = std::min(fraRows->iTopy + 5, last);
    fRowsFram();
}

void winMain::fRowsLocLFast() {
    if (fraRows->iLeft < 2) return;
    fraRows->iLeft = std::max(fraRows->iLeft - 5, 1);
    fRowsFram();
}

void winMain::fRowsLocRFast() {
    const int last = iWindWidt - fraRows->iWidt - 1;
    // The same test as iLeft >= last. A frame already past `last` stays put, where std::min alone
    // would pull it back.
    if (fraRows->iLeft + fraRows->iWidt >= iWindWidt - 1) return;
    fraRows->iLeft = std::min(fraRows->iLeft + 5, last);
    fRowsFram();
}
