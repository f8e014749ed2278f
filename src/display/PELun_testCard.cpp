#include "app/PELun_winMain.h"

#include <QLabel>

// Grid step for one screen dimension: 20 on a multiple of 10, 16 on a multiple of 8,
// otherwise the fallback (20, so that an odd dimension never divides by zero).
int fTestCardStep(int size, int fallback) {
    if (size % 10 == 0) return 20;
    if (size % 8 == 0) return 16;
    return fallback;
}

void winMain::fTestCard(bool create) {
    if (create) {
        const int stepH = fTestCardStep(iWindHeig, 20);
        const int stepV = fTestCardStep(iWindWidt, stepH);
        const int numbH = iWindHeig / stepH + 1;
        const int numbV = iWindWidt / stepV + 1;
        labTestHori.clear();
        labTestVert.clear();
        for (int i = 0; i < numbH && i * stepH < iWindHeig; ++i) {
            auto* line = new QLabel(widBack);
            line->setGeometry(0, i * stepH, iWindWidt, 1);
            line->hide();
            labTestHori.append(line);
        }
        for (int i = 0; i < numbV && i * stepV < iWindWidt; ++i) {
            auto* line = new QLabel(widBack);
            line->setGeometry(i * stepV, 0, 1, iWindHeig);
            line->hide();
            labTestVert.append(line);
        }
        const int midH = labTestHori.size() / 2;
        const int midV = labTestVert.size() / 2;
        for (int i = 0; i < labTestHori.size(); ++i)
            labTestHori[i]->setStyleSheet(i == midH ? "background-color:#888888;"
                                                    : "background-color:#444444;");
        for (int i = 0; i < labTestVert.size(); ++i)
            labTestVert[i]->setStyleSheet(i == midV ? "background-color:#888888;"
                                                    : "background-color:#444444;");
        return;
    }
    for (QLabel* line : labTestHori) line->setVisible(bTestCard);
    for (QLabel* line : labTestVert) line->setVisible(bTestCard);
}
