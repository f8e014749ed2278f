// Advanced page: one column per display line and one for all lines, one row per setting,
// and the layout statistics at the left edge.
#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "settings/PELun_settKit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Left edge of the column of a line (1 to 4), or of all lines (0).
int fShedLeft(int line) {
    return line == 0 ? 609 : 249 + 90 * (line - 1);
}

// An icon button of the table: no text, no tool tip.
QPushButton* fShedIcon(QWidget* pare, const char* imag, int left, int topy) {
    return fSettPush(pare, imag, QString(), left, topy);
}
} // namespace

// Fills the page from tables: arrays hold the addresses of the window's member pointers, so one
// loop can create a control and store it under its own member name. tabSett1 must exist before the
// call, and bShedStat and the rows behind fRowsObje must already hold their values, since the
// controls start with them. The page owns what is made here; a second call would add a second set
// and point the members to it.
void winMain::fSettCreaShed() {
    QWidget* page = tabSett1;
    using slot = void (winMain::*)();

    QLabel** stat[12] = {&labScreSize, &labRowsCent, &labRowsLoca, &labRowsSize,
                         &labMenuLoca, &labMenuSize, &labGridLoca, &labGridSize,
                         &labGridWid1, &labGridWid2, &labGridWid3, &labGridWid4};
    // The order in stat is the order on screen: entry 0 stands at height 25 and entry 11 at 190,
    // above the radio button at 213.
    for (int k = 0; k < 12; ++k) {
        auto* labe = new QLabel(page);
        labe->setMinimumWidth(120);
        labe->setStyleSheet(sStylCapt);
        labe->move(10, 25 + 15 * k);
        *stat[k] = labe;
    }

    radShedStat = new QRadioButton(fL("radShedStat"), page);
    radShedStat->move(10, 213);
    // Radio buttons of one parent are exclusive by default. This one shares the page with the
    // lines' show buttons, so without this call checking one would clear the others, and a click
    // could not clear a checked one.
    radShedStat->setAutoExclusive(false);
    radShedStat->setChecked(bShedStat);
    connect(radShedStat, &QRadioButton::clicked, this, &winMain::fShedStatShow);

    // The heights follow the control rows made in the loop below: 28 for the show buttons,
    // otherwise two pixels under the top of the controls, such as 50 for the icons at 48. A row
    // that moves must be changed in both places.
    const struct {
        QLabel** labe;
        const char* key;
        int topy;
    } rowsLabe[9] = {
        {&labShedShow, "labShedShow", 28},  {&labShedText, "labShedText", 50},
        {&labShedBack, "labShedBack", 72},  {&labShedHeig, "labShedHeig", 96},
        {&labShedSpac, "labShedSpac", 120}, {&labShedRota, "labShedRota", 144},
        {&labShedHori, "labTextAliH", 169}, {&labShedVert, "labTextAliV", 191},
        {&labShedOutl, "labRowsOutl", 214},
    };
    for (const auto& rowx : rowsLabe) {
        auto* labe = fLabePlai(fL(rowx.key), page);
        labe->setGeometry(140, rowx.topy, 92, 20);
        // Right-aligned, the captions end beside the first column. fTextFit without a named edge
        // keeps the aligned side, so a longer text would grow to the left, away from the controls.
        labe->setAlignment(Qt::AlignRight);
        *rowx.labe = labe;
    }

    // Per column, indexed by the column's digit (0 all lines, 1 to 4 one line).
    QLabel** seps[5] = {&labShedSep0, &labShedSep1, &labShedSep2, &labShedSep3, &labShedSep4};
    QLabel** tits[5] = {&labShedTit0, &labShedTit1, &labShedTit2, &labShedTit3, &labShedTit4};
    QRadioButton** shos[5] = {nullptr, &radShedSho1, &radShedSho2, &radShedSho3, &radShedSho4};
    QPushButton** fons[5] = {&butShedFon0, &butShedFon1, &butShedFon2, &butShedFon3, &butShedFon4};
    QPushButton** cols[5] = {&butShedCol0, &butShedCol1, &butShedCol2, &butShedCol3, &butShedCol4};
    QPushButton** bacs[5] = {&butShedBac0, &butShedBac1, &butShedBac2, &butShedBac3, &butShedBac4};
    QPushButton** outs[5] = {&butShedOut0, &butShedOut1, &butShedOut2, &butShedOut3, &butShedOut4};
    QSpinBox** heis[5] = {&spiShedHei0, &spiShedHei1, &spiShedHei2, &spiShedHei3, &spiShedHei4};
    QSpinBox** spas[5] = {&spiShedSpa0, &spiShedSpa1, &spiShedSpa2, &spiShedSpa3, nullptr};
    QDoubleSpinBox** rots[5] = {&dspShedRot0, &dspShedRot1, &dspShedRot2, &dspShedRot3,
                                &dspShedRot4};
    QSpinBox** outl[5] = {&spiShedOut0, &spiShedOut1, &spiShedOut2, &spiShedOut3, &spiShedOut4};
    QFrame** covs[5] = {nullptr, &fraShedCov1, &fraShedCov2, &fraShedCov3, &fraShedCov4};
    // Indexed like the button tables, so fonSlot[2] belongs to the button stored in butShedFon2; a
    // changed order in one needs the same change in the other.
    const slot fonSlot[5] = {&winMain::fRowsFont, &winMain::fRowsFon1, &winMain::fRowsFon2,
                             &winMain::fRowsFon3, &winMain::fRowsFon4};
    const slot colSlot[5] = {&winMain::fRowsColo, &winMain::fRowsCol1, &winMain::fRowsCol2,
                             &winMain::fRowsCol3, &winMain::fRowsCol4};
    const slot bacSlot[5] = {&winMain::fRowsBack, &winMain::fRowsBac1, &winMain::fRowsBac2,
                             &winMain::fRowsBac3, &winMain::fRowsBac4};
    const slot outSlot[5] = {&winMain::fRowsOutl, &winMain::fRowsOut1, &winMain::fRowsOut2,
                             &winMain::fRowsOut3, &winMain::fRowsOut4};

    // The alignment buttons of a row: left to right, with their key, image and slots.
    struct alig {
        butToolX** butt[5];
        const char* key;
        const char* imag;
        slot call[5];
    };
    // The order here is the order on screen, 22 pixels apart: in column 1 the buttons start at
    // 249, 271 and 293.
    const alig hori[3] = {
        {{&butShedHoriLef0, &butShedHoriLef1, &butShedHoriLef2, &butShedHoriLef3, &butShedHoriLef4},
         "butHoriLeft",
         "PELun_hori_left.png",
         {&winMain::fRowsHoriLef0, &winMain::fRowsHoriLef1, &winMain::fRowsHoriLef2,
          &winMain::fRowsHoriLef3, &winMain::fRowsHoriLef4}},
        {{&butShedHoriCen0, &butShedHoriCen1, &butShedHoriCen2, &butShedHoriCen3, &butShedHoriCen4},
         "butHoriCent",
         "PELun_hori_cent.png",
         {&winMain::fRowsHoriCen0, &winMain::fRowsHoriCen1, &winMain::fRowsHoriCen2,
          &winMain::fRowsHoriCen3, &winMain::fRowsHoriCen4}},
        {{&butShedHoriRig0, &butShedHoriRig1, &butShedHoriRig2, &butShedHoriRig3, &butShedHoriRig4},
         "butHoriRigh",
         "PELun_hori_righ.png",
         {&winMain::fRowsHoriRig0, &winMain::fRowsHoriRig1, &winMain::fRowsHoriRig2,
          &winMain::fRowsHoriRig3, &winMain::fRowsHoriRig4}},
    };
    const alig vert[3] = {
        {{&butShedVertTop0, &butShedVertTop1, &butShedVertTop2, &butShedVertTop3, &butShedVertTop4},
         "butVertTopy",
         "PELun_vert_topy.png",
         {&winMain::fRowsVertTop0, &winMain::fRowsVertTop1, &winMain::fRowsVertTop2,
          &winMain::fRowsVertTop3, &winMain::fRowsVertTop4}},
        {{&butShedVertCen0, &butShedVertCen1, &butShedVertCen2, &butShedVertCen3, &butShedVertCen4},
         "butVertCent",
         "PELun_vert_cent.png",
         {&winMain::fRowsVertCen0, &winMain::fRowsVertCen1, &winMain::fRowsVertCen2,
          &winMain::fRowsVertCen3, &winMain::fRowsVertCen4}},
        {{&butShedVertBot0, &butShedVertBot1, &butShedVertBot2, &butShedVertBot3, &butShedVertBot4},
         "butVertBott",
         "PELun_vert_bott.png",
         {&winMain::fRowsVertBot0, &winMain::fRowsVertBot1, &winMain::fRowsVertBot2,
          &winMain::fRowsVertBot3, &winMain::fRowsVertBot4}},
    };

    // Lines 1 to 4, then all lines. Each cover is made after its column's controls, so
    // that it lies above them.
    for (int line : {1, 2, 3, 4, 0}) {
        // Qt's default tab order follows creation, so Tab goes through the controls of one column
        // before it enters the next.
        const int left = fShedLeft(line);
        const objRows& rowx = fRowsObje(line);

        auto* sepa = new QLabel(page);
        sepa->setStyleSheet("background-color:#333333;");
        sepa->setGeometry(left - 9, 10, 1, 230);
        *seps[line] = sepa;

        *tits[line] = fSettCapt(page, fL("labShedTit" + QString::number(line)), left, 10, 80);

        if (shos[line]) {
            auto* radi = new QRadioButton(page);
            radi->move(left, 28);
            // Not exclusive, so that several lines can be checked at once.
            radi->setAutoExclusive(false);
            radi->setChecked(rowx.show);
            connect(radi, &QRadioButton::clicked, this, &winMain::fShedNumb);
            *shos[line] = radi;
        }

        *fons[line] = fShedIcon(page, "PELun_font.png", left - 1, 48);
        connect(*fons[line], &QPushButton::clicked, this, fonSlot[line]);
        *cols[line] = fShedIcon(page, "PELun_colo.png", left + 42, 48);
        connect(*cols[line], &QPushButton::clicked, this, colSlot[line]);
        *bacs[line] = fShedIcon(page, "PELun_colo.png", left - 1, 70);
        connect(*bacs[line], &QPushButton::clicked, this, bacSlot[line]);

        // Connected only after construction, so the start value passed here cannot reach the slot.
        // The same holds for spacing, rotation and outline.
        auto* hei = new butSpin(page, left, 94, iRowsHoneMini, iRowsHoneMaxi, 1, rowx.heig);
        if (line == 0)
            connect(hei, &QSpinBox::valueChanged, this, &winMain::fRowsDimV);
        else
            connect(hei, &QSpinBox::valueChanged, this, &winMain::fShedHeig);
        *heis[line] = hei;

        if (spas[line]) {
            auto* spa = new butSpin(page, left, 118, iRowsSpacMini, iRowsSpacMaxi, 1, rowx.spac);
            if (line == 0)
                connect(spa, &QSpinBox::valueChanged, this, &winMain::fRowsSpac);
            else
                connect(spa, &QSpinBox::valueChanged, this, &winMain::fShedSpac);
            *spas[line] = spa;
        }

        auto* rot =
            new butDspi(page, left, 142, dRowsRotaMini, dRowsRotaMaxi, dRowsRotaStep, rowx.rota, 1);
        // The suffix is only shown: value() and valueChanged still give the bare number.
        rot->setSuffix("°");
        if (line == 0)
            connect(rot, &QDoubleSpinBox::valueChanged, this, &winMain::fRowsRota);
        else
            connect(rot, &QDoubleSpinBox::valueChanged, this, &winMain::fShedRota);
        *rots[line] = rot;

        for (int k = 0; k < 3; ++k) {
            butToolX* butt = fSettTool(page, fL(hori[k].key), hori[k].imag, left + 22 * k, 167);
            connect(butt, &QToolButton::clicked, this, hori[k].call[line]);
            *hori[k].butt[line] = butt;
        }
        for (int k = 0; k < 3; ++k) {
            butToolX* butt = fSettTool(page, fL(vert[k].key), vert[k].imag, left + 22 * k, 189);
            connect(butt, &QToolButton::clicked, this, vert[k].call[line]);
            *vert[k].butt[line] = butt;
        }

        // The outline row holds two controls: the thickness at the column's left edge and the
        // colour button at left + 42, straight below the text colour button.
        auto* out = new butSpin(page, left, 212, iRowsOutlMini, iRowsOutlMaxi, 1, rowx.outl);
        if (line == 0)
            connect(out, &QSpinBox::valueChanged, this, &winMain::fRowsOutlThik);
        else
            connect(out, &QSpinBox::valueChanged, this, &winMain::fShedOutl);
        *outl[line] = out;
        *outs[line] = fShedIcon(page, "PELun_colo.png", left + 42, 212);
        connect(*outs[line], &QPushButton::clicked, this, outSlot[line]);

        if (covs[line]) {
            auto* cove = new QFrame(page);
            cove->setStyleSheet(sStylCove);
            // Reaches from height 28 to 232, so the title at 10 stays in view.
            cove->setGeometry(left, 28, 73, 205);
            // A child hidden explicitly stays hidden when the page is shown, so the cover appears
            // only once it is shown itself. While visible it keeps mouse clicks from the controls
            // beneath.
            cove->hide();
            *covs[line] = cove;
        }
    }
}
