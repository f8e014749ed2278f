// Stand-ins for commands whose own code is not written yet: each does nothing, so that
// the key map and the buttons can reach it. A command moves out of here when it is built.
#include "app/PELun_winMain.h"
