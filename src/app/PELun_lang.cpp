#include "app/PELun_winMain.h"

void winMain::fLangFileRead() {}

QString winMain::fL(const QString& key) const {
    const int i = lLangKeys.indexOf(key);
    return i >= 0 && i < lLangText.size() ? lLangText.at(i) : key;
}
