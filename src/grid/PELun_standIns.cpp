// Stand-ins for commands whose own code is not written yet: each does nothing, so that
// the key map and the buttons can reach it. A command moves out of here when it is built.
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"

void winMain::fGridUndo() {}
void winMain::fGridMarkRows() {}
void winMain::fGridEditButt() {}
void winMain::fGridInitRows() {}
void winMain::fGridTitle() {}
void winMain::fGridModi() {}
void diaGridC::fGridFind() {}
void diaGridC::fGridGoto() {}
void diaGridC::fGridFindLoop(const QString&, int) {}
void diaGridC::fGridMarkRows() {}
void diaGridC::fGridGotoCanc() {}
void diaGridC::fGridGotoLine() {}
void diaGridC::fGridFindCanc() {}
void diaGridC::fGridFindWord() {}
void winMain::fGridSave() {}
void winMain::fGridFind() {}
void winMain::fGridGoto() {}
