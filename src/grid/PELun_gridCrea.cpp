#include "app/PELun_winMain.h"

// Stand-in until the title grid is built.
void winMain::fGridCrea() {}
