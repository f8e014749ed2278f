// The test card: a grid of one-pixel lines over the whole screen, and red captions with
// the place and size of the grid frame, the menu bar and the display.
#include "display/PELun_testCard.h"

#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_kitText.h"
#include "kit/PELun_menuSkin.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

int fTestCardStep(int size, int fallback) {
    if (size % 10 == 0) return 20;
    if (size % 8 == 0) return 16;
    return fallback;
}

namespace {
// Lines every `step` pixels across `size`; the last one a pixel higher, so that it sits
// on the last pixel row when the step divides the size. The middle one is lighter.
void fTestCardLines(QVector<QLabel*>& lines, QWidget* parent, int size, int step,
                    const std::function<void(QLabel*, int)>& place) {
    qDeleteAll(lines);
    lines.clear();
    const int numb = size / step + 1;
    for (int i = 0; i < numb; ++i) {
        auto* line = new QLabel(parent);
        line->hide();
        place(line, i == numb - 1 ? std::max(i * step - 1, 0) : i * step);
        line->setStyleSheet(i == numb / 2 ? "background-color:#888888;"
                                          : "background-color:#444444;");
        line->lower(); // under everything else on the background
        lines.append(line);
    }
}

// The caption grows from its frame's corner to show four-digit sizes whole.
void fTestCapt(QPushButton* butt, int x, int y, int widt, int heig) {
    butt->setText(QString("x:%1 y:%2\nw:%3 h:%4").arg(x).arg(y).arg(widt).arg(heig));
    fTextFit(butt, Qt::AlignLeft);
    butt->raise();
}
} // namespace

void winMain::fTestCard(bool create) {
    if (create) {
        // An odd screen size has no natural step; 20 keeps the grid and never divides by 0.
        const int stepH = fTestCardStep(iWindHeig, 20);
        const int stepV = fTestCardStep(iWindWidt, stepH);
        const int widt = iWindWidt, heig = iWindHeig;
        fTestCardLines(labTestHori, widBack, heig, stepH,
                       [widt](QLabel* line, int y) { line->setGeometry(0, y, widt, 1); });
        fTestCardLines(labTestVert, widBack, widt, stepV,
                       [heig](QLabel* line, int x) { line->setGeometry(x, 0, 1, heig); });
        return;
    }
    // The lines are many widgets: made when the card first shows, not at every start.
    if (bTestCard && labTestHori.isEmpty()) fTestCard(true);
    for (QLabel* line : labTestHori)
        line->setVisible(bTestCard);
    for (QLabel* line : labTestVert)
        line->setVisible(bTestCard);
}

void winMain::fTestShow() {
    fTestCard(false);
    if (!bTestCard) return;
    if (butTestGrid && diaGrid)
        fTestCapt(butTestGrid, diaGrid->iLeft, diaGrid->iTopy, diaGrid->iWidt, diaGrid->iHeig);
    if (butTestMenu && fraMenu)
        fTestCapt(butTestMenu, fraMenu->iLeft, fraMenu->iTopy, fraMenu->iWidt, fraMenu->iHeig);
    if (fraRows) {
        if (fraTestRows)
            fraTestRows->setGeometry(fraRows->iLeft - 1, fraRows->iTopy - 1, fraRows->iWidt + 2,
                                     fraRows->iHeig + 2);
        if (butTestRows)
            fTestCapt(butTestRows, fraRows->iLeft, fraRows->iTopy, fraRows->iWidt, fraRows->iHeig);
    }
}

void winMain::fTestTogg() {
    bTestCard = !bTestCard;
    QWidget* parts[4] = {butTestGrid, butTestMenu, fraTestRows, butTestRows};
    for (QWidget* part : parts)
        if (part) part->setVisible(bTestCard);
    fTestShow();
}
