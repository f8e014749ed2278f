// Display page: the frame and every display line at once. Each control only drives a
// setter or a picker of the display; the model keeps the values.
#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"
#include "settings/PELun_settKit.h"

#include <QLabel>
#include <QPushButton>

// Fills tabSett0 with two bands of captioned groups and a version label at the lower right.
// fSettCrea must have made the page first: it is the parent of the captions and groups, and Qt
// deletes them with it. A change in a control goes straight to a winMain slot. The way back is
// fRowsStat, which writes the model's values into the five spins with their signals blocked, so
// that a refresh is not taken for an edit. Start values are passed to the spins' constructors,
// ahead of each connect, so building the page runs no setter.
void winMain::fSettCreaDisp() {
    QWidget* page = tabSett0;

    texRowsFram = fSettCapt(page, fL("texRowsFram"), 10, 10);

    texRowsLoca = fSettCapt(page, fL("texRowsLoca"), 105, 10);
    // The group shares its caption's left edge, 105, and starts 20 pixels below it; moving one
    // means moving the other. The group pointers stay local because the page owns the groups.
    auto* grpLoca = new grpSkin(page, 75, 70, 105, 30);
    // The five buttons form a cross around (29, 27), each arrow 20 pixels from the centre one.
    butLocaUpup = fSettTool(grpLoca, fL("butLocaUpup"), "PELun_xupx.png", 29, 7);
    connect(butLocaUpup, &QToolButton::clicked, this, &winMain::fRowsLocU);
    butLocaLeft = fSettTool(grpLoca, fL("butLocaLeft"), "PELun_xlef.png", 9, 27);
    connect(butLocaLeft, &QToolButton::clicked, this, &winMain::fRowsLocL);
    butLocaCent = fSettTool(grpLoca, fL("butLocaCent"), "PELun_cent.png", 29, 27);
    connect(butLocaCent, &QToolButton::clicked, this, &winMain::fRowsLocC);
    butLocaRigh = fSettTool(grpLoca, fL("butLocaRigh"), "PELun_xrig.png", 49, 27);
    connect(butLocaRigh, &QToolButton::clicked, this, &winMain::fRowsLocR);
    butLocaDown = fSettTool(grpLoca, fL("butLocaDown"), "PELun_xdow.png", 29, 47);
    connect(butLocaDown, &QToolButton::clicked, this, &winMain::fRowsLocD);

    texRowsDime = fSettCapt(page, fL("texRowsDime"), 205, 10);
    auto* grpDime = new grpSkin(page, 75, 70, 205, 30);
    labRowsDimH = new QLabel("H.", grpDime);
    labRowsDimH->setMaximumWidth(20);
    labRowsDimH->move(54, 7);
    // The width moves in steps of 2 and starts at its maximum, where the other spins of this page
    // start at a default. The next full fRowsStat replaces it with fraRows->iWidt.
    spiRowsDimH = new butSpin(grpDime, 6, 7, iRowsWidtMini, iRowsWidtMaxi, 2, iRowsWidtMaxi);
    connect(spiRowsDimH, &QSpinBox::valueChanged, this, &winMain::fRowsDimH);
    labRowsDimV = new QLabel("V.", grpDime);
    labRowsDimV->setMaximumWidth(20);
    labRowsDimV->move(54, 32);
    // After a refresh this shows the height of objRow0 alone, even when the lines differ;
    // spiShedHei0 to spiShedHei4 hold the height of each line. Spacing, rotation and outline below
    // work the same way.
    spiRowsDimV = new butSpin(grpDime, 6, 32, iRowsHoneMini, iRowsHoneMaxi, 1, iRowsHoneDefa);
    connect(spiRowsDimV, &QSpinBox::valueChanged, this, &winMain::fRowsDimV);

    texRowsSpac = fSettCapt(page, fL("texRowsSpac"), 305, 10);
    auto* grpSpac = new grpSkin(page, 75, 40, 305, 30);
    spiRowsSpac = new butSpin(grpSpac, 6, 7, iRowsSpacMini, iRowsSpacMaxi, 1, iRowsSpacDefa);
    connect(spiRowsSpac, &QSpinBox::valueChanged, this, &winMain::fRowsSpac);

    texRowsBack = fSettCapt(page, fL("texRowsBack"), 405, 10);
    auto* grpBack = new grpSkin(page, 75, 40, 405, 30);
    butTextBack = fSettPush(grpBack, "PELun_colo.png", " " + fL("butTextBack"), 3, 3);
    connect(butTextBack, &QPushButton::clicked, this, &winMain::fRowsBack);

    // Wide enough for "Test card" in DejaVu Sans, the default font of Debian; the right
    // edge stays in line with the rest of the page.
    labWindBack = fSettCapt(page, fL("labWindBack"), 585, 10);
    // Left 585 plus width 90 gives 675, the right end of the separator (10 + 665). A wider group
    // has to start further left to keep that edge.
    auto* grpWind = new grpSkin(page, 90, 70, 585, 30);
    butWindBack = fSettPush(grpWind, "PELun_colo.png", " " + fL("butWindBack"), 3, 3);
    // From x = 3 the button reaches at least 85 of the group's 90 pixels. Both buttons get the
    // same minimum, so they line up whatever the length of their texts.
    butWindBack->setMinimumWidth(82);
    connect(butWindBack, &QPushButton::clicked, this, &winMain::fWindBackDial);
    butTestCard = fSettPush(grpWind, "PELun_test.png", " " + fL("butTestCard"), 3, 28);
    butTestCard->setMinimumWidth(82);
    connect(butTestCard, &QPushButton::clicked, this, &winMain::fTestTogg);

    // The line lies at y = 110, between the upper groups, which end at 100 at the lowest, and the
    // captions at 120.
    labSepaDisp = fSettSepa(page);

    texRowsText = fSettCapt(page, fL("texRowsText"), 10, 120);

    labTextFont = fSettCapt(page, fL("labTextFont"), 105, 120);
    auto* grpText = new grpSkin(page, 75, 70, 105, 140);
    butFont = fSettPush(grpText, "PELun_font.png", " " + fL("butFont"), 3, 4);
    connect(butFont, &QPushButton::clicked, this, &winMain::fRowsFont);
    butTextColo = fSettPush(grpText, "PELun_colo.png", " " + fL("butTextColo"), 3, 28);
    connect(butTextColo, &QPushButton::clicked, this, &winMain::fRowsColo);

    labRowsOutl = fSettCapt(page, fL("labRowsOutl"), 205, 120);
    auto* grpOutl = new grpSkin(page, 75, 70, 205, 140);
    spiRowsOutl = new butSpin(grpOutl, 6, 7, iRowsOutlMini, iRowsOutlMaxi, 1, iRowsOutlDefa);
    connect(spiRowsOutl, &QSpinBox::valueChanged, this, &winMain::fRowsOutlThik);
    butRowsOutl = fSettPush(grpOutl, "PELun_colo.png", " " + fL("butRowsOutl"), 3, 28);
    connect(butRowsOutl, &QPushButton::clicked, this, &winMain::fRowsOutl);

    texRowsRota = fSettCapt(page, fL("texRowsRota"), 305, 120);
    auto* grpRota = new grpSkin(page, 75, 40, 305, 140);
    // The last argument allows one decimal. The degree sign is only a suffix, so fRowsRota still
    // receives a plain number.
    dspRowsRota =
        new butDspi(grpRota, 6, 7, dRowsRotaMini, dRowsRotaMaxi, dRowsRotaStep, dRowsRotaDefa, 1);
    dspRowsRota->setSuffix("°");
    connect(dspRowsRota, &QDoubleSpinBox::valueChanged, this, &winMain::fRowsRota);

    // This caption asks for 80 pixels instead of the usual 70. It then ends at 485, still clear of
    // the next one at 505.
    labTextAliH = fSettCapt(page, fL("labTextAliH"), 405, 120, 80);
    auto* grpHori = new grpSkin(page, 75, 40, 405, 140);
    butHoriLeft = fSettTool(grpHori, fL("butHoriLeft"), "PELun_hori_left.png", 7, 7);
    connect(butHoriLeft, &QToolButton::clicked, this, &winMain::fRowsHoriLef0);
    butHoriCent = fSettTool(grpHori, fL("butHoriCent"), "PELun_hori_cent.png", 29, 7);
    connect(butHoriCent, &QToolButton::clicked, this, &winMain::fRowsHoriCen0);
    butHoriRigh = fSettTool(grpHori, fL("butHoriRigh"), "PELun_hori_righ.png", 51, 7);
    connect(butHoriRigh, &QToolButton::clicked, this, &winMain::fRowsHoriRig0);

    labTextAliV = fSettCapt(page, fL("labTextAliV"), 505, 120, 80);
    auto* grpVert = new grpSkin(page, 75, 40, 505, 140);
    butVertTopy = fSettTool(grpVert, fL("butVertTopy"), "PELun_vert_topy.png", 7, 7);
    connect(butVertTopy, &QToolButton::clicked, this, &winMain::fRowsVertTop0);
    butVertCent = fSettTool(grpVert, fL("butVertCent"), "PELun_vert_cent.png", 29, 7);
    connect(butVertCent, &QToolButton::clicked, this, &winMain::fRowsVertCen0);
    butVertBott = fSettTool(grpVert, fL("butVertBott"), "PELun_vert_bott.png", 51, 7);
    connect(butVertBott, &QToolButton::clicked, this, &winMain::fRowsVertBot0);

    // Nothing updates this label after it is built, so no member keeps it. Its right edge is 590 +
    // 85 = 675 as well.
    auto* labVers = new QLabel("Version " + sApplVers, page);
    labVers->setStyleSheet("color:#0055aa;border:1px solid #0055aa;");
    labVers->setAlignment(Qt::AlignCenter);
    labVers->setGeometry(590, 217, 85, 25);
}
