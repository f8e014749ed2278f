#include "app/PELun_winMain.h"

// Stand-in until the display lines are built.
void winMain::fRowsCrea() {}

void winMain::fRowsFramCent() {}
