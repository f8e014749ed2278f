#include "app/PELun_winMain.h"

// Stand-in until the settings reader is built: the built-in values stay as the
// constructor and the creators left them.
bool winMain::fConfRead() { return iConfSour == 0; }
