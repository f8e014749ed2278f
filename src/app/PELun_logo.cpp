#include "app/PELun_winMain.h"

void winMain::fWindLogo() {}
