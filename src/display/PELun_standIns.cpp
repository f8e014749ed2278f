// Stand-ins for commands whose own code is not written yet: each does nothing, so that
// the key map and the buttons can reach it. A command moves out of here when it is built.
#include "app/PELun_winMain.h"

void winMain::fRowsShow(int) {}
void winMain::fRowsShowSlot() {}
void winMain::fRowsLocL() {}
void winMain::fRowsLocR() {}
void winMain::fRowsLocU() {}
void winMain::fRowsLocD() {}
void winMain::fRowsLocLFast() {}
void winMain::fRowsLocRFast() {}
void winMain::fRowsLocUFast() {}
void winMain::fRowsLocDFast() {}
void winMain::fManuInit() {}
void winMain::fAutoInit() {}
void winMain::fButtNext() {}
void winMain::fButtPrev() {}
void winMain::fAutoStar() {}
void winMain::fAutoAcce() {}
void winMain::fAutoDece() {}
void winMain::fAutoJump() {}
void winMain::fAutoBack() {}
void winMain::fTestTogg() {}
bool winMain::fClearGrid() { return false; }
