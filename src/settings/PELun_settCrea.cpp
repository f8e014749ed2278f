#include "app/PELun_winMain.h"

// Stand-in until the settings window is built.
void winMain::fSettCrea() {}

void winMain::fSettAdapt() {}
