#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

void winMain::fRowsCrea() {
    oRowsFont = QFont(sApplFami, 22);
    fFontWeigSet(oRowsFont, 50);
    oRowsFont.setItalic(false);
    sBackColo = "#000000";
    sTextColo = "#ffffff";

    // Everything fRowsBase copies has to be set here first; a value changed in record 0 later
    // reaches the four lines only through another copy.
    objRow0.show = true;
    objRow0.text.clear();
    objRow0.font = oRowsFont;
    objRow0.backColo = QColor(sBackColo);
    objRow0.textColo = QColor(sTextColo);
    objRow0.outlColo = QColor(sOutlColo);
    objRow0.left = 0;
    objRow0.topy = 0;
    objRow0.widt = iWindWidt - 2;
    objRow0.heig = iRowsHoneDefa;
    objRow0.heigSave = iRowsHoneDefa;
    objRow0.spac = iRowsSpacDefa;
    objRow0.spacSave = iRowsSpacDefa;
    objRow0.hori = 0;
    objRow0.vert = 0;
    objRow0.outl = iRowsOutlDefa;
    objRow0.rota = dRowsRotaDefa;
    // The start lines stand 30 pixels apart whatever their height.
    fRowsBase(1, 0);
    fRowsBase(2, 30);
    fRowsBase(3, 60);
    fRowsBase(4, 90);

    fraRows = new rowSkin(widBack, iWindWidtMaxi, objRow4.topy + objRow4.heig);
    if (fraMenu) fraRows->stackUnder(fraMenu);
    connect(fraRows, &rowSkin::sMoved, this, &winMain::fRowsStatMove);

    butTestRows = new QPushButton("x-y-w-h", fraRows);
    butTestRows->setGeometry(0, 0, 60, 30);
    butTestRows->setStyleSheet(sStylTestButt);
    butTestRows->setCursor(Qt::ArrowCursor);
    butTestRows->hide();
    connect(butTestRows, &QPushButton::clicked, this, &winMain::fTestTogg);

    fraTestRows = new QFrame(widBack);
    fraTestRows->setGeometry(0, 0, 60, 30);
    fraTestRows->setStyleSheet(sStylTestFram);
    fraTestRows->stackUnder(fraRows);
    fraTestRows->hide();

    // The addresses of the members let the loop store each new label where fRowsLabe looks it up.
    QLabel** labels[4] = {&texRow1, &texRow2, &texRow3, &texRow4};
    for (int line = 1; line <= 4; ++line) {
        const objRows& row = fRowsObje(line);
        QLabel* label = new QLabel(fraRows);
        label->setGeometry(row.left, row.topy, row.widt, row.heig);
        label->setStyleSheet("border:none;");
        label->show();
        *labels[line - 1] = label;
    }

    iRowsCentH = iWindCentH;
    iRowsCentV = 61;

    butRowsCent = new QToolButton(widBack);
    butRowsCent->resize(16, 16);
    butRowsCent->setIcon(QIcon(":/Imag/PELun_cent.png"));
    butRowsCent->setStyleSheet("background-color:transparent;border:none;");
    butRowsCent->setContentsMargins(0, 0, 0, 0);
    butRowsCent->setIconSize(QSize(16, 16));
    butRowsCent->setAutoRepeat(false);
    butRowsCent->hide();
    connect(butRowsCent, &QToolButton::clicked, this, &winMain::fRowsLocC);

    fRowsTextForm();
}

void winMain::fRowsBase(int line, int topy) {
    objRows& row = fRowsObje(line >= 2 && line <= 4 ? line : 1);
    row.text = objRow0.text;
    row.show = objRow0.show;
    row.font = objRow0.font;
    row.backColo = objRow0.backColo;
    row.textColo = objRow0.textColo;
    row.outlColo = objRow0.outlColo;
    row.widt = objRow0.widt;
    row.heig = objRow0.heig;
    row.rota = objRow0.rota;
    row.outl = objRow0.outl;
    row.heigSave = objRow0.heigSave;
    row.hori = objRow0.hori;
    row.vert = objRow0.vert;
    // The last line has no spacing below it.
    row.spac = line == 4 ? 0 : objRow0.spac;
    row.spacSave = line == 4 ? 0 : objRow0.spacSave;
    row.left = 0;
    row.topy = topy;
}

void winMain::fRowsChck() {
    QRadioButton* buttons[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    for (QRadioButton* button : buttons)
        if (button) button->setChecked(false);
    // Button k is set when the count is at least k: a count of 2 sets the first two. Buttons that
    // do not exist are passed over.
    for (int k = 1; k <= 3; ++k)
        if (buttons[k - 1] && iRowsNumbCurr > k - 1) buttons[k - 1]->setChecked(true);
    if (buttons[3] && iRowsNumbCurr == 4) buttons[3]->setChecked(true);
}

// A state of -1 flips the stored one, and other values are stored as given. Only 1 shows the
// frame.
void winMain::fRowsShow(int state) {
    if (state == -1)
        sShow = sShow == 0 ? 1 : 0;
    else
        sShow = state;
    // The state is already stored at this point, so a call without a frame still changes what the
    // next flip starts from.
    if (!fraRows) return;
    if (sShow == 1) {
        fraRows->show();
        if (butRoll) butRoll->setIcon(QIcon(":/Imag/PELun_roll_open.png"));
    } else {
        fraRows->hide();
        if (butRoll) butRoll->setIcon(QIcon(":/Imag/PELun_roll_clos.png"));
    }
}

void winMain::fRowsShowSlot() {
    fRowsShow(-1);
}
