#include "app/PELun_winMain.h"

void winMain::fWindStyle() {}

void winMain::fWindBack() {
    if (widBack) widBack->setStyleSheet("background-color:" + sWindBack + ";");
}
