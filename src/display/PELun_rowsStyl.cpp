// Style setters of the display lines. Alignment follows the line selection and only
// redraws; sizes, spacing, rotation and outline re-lay the lines out.
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

QVector<winMain::objRows*> winMain::fRowsSeleList() {
    QVector<objRows*> rows;
    if (iRowsSele == 0) rows.append(&objRow0);
    for (int line = 1; line <= 4; ++line)
        if (iRowsSele == 0 || iRowsSele == line) rows.append(&fRowsObje(line));
    return rows;
}

void winMain::fRowsVertTopy() {
    // Vertical codes fall from top to bottom: 1 top, 0 centre, -1 bottom.
    for (objRows* row : fRowsSeleList())
        row->vert = 1;
    fRowsTextForm();
}

void winMain::fRowsVertCent() {
    for (objRows* row : fRowsSeleList())
        row->vert = 0;
    fRowsTextForm();
}

void winMain::fRowsVertBott() {
    for (objRows* row : fRowsSeleList())
        row->vert = -1;
    fRowsTextForm();
}

void winMain::fRowsHoriLeft() {
    // Horizontal codes rise from left to right: -1 left, 0 centre, 1 right, so the two scales must
    // not be mixed up.
    for (objRows* row : fRowsSeleList())
        row->hori = -1;
    fRowsTextForm();
}

void winMain::fRowsHoriCent() {
    for (objRows* row : fRowsSeleList())
        row->hori = 0;
    fRowsTextForm();
}

void winMain::fRowsHoriRigh() {
    for (objRows* row : fRowsSeleList())
        row->hori = 1;
    fRowsTextForm();
}

// One wrapper per alignment button: the digit names the line, 0 all lines.
#define PELUN_ROWS_ALIGN(WRAP, WORK)                                                               \
    void winMain::WRAP##0() {                                                                      \
        iRowsSele = 0;                                                                             \
        WORK();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##1() {                                                                      \
        iRowsSele = 1;                                                                             \
        WORK();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##2() {                                                                      \
        iRowsSele = 2;                                                                             \
        WORK();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##3() {                                                                      \
        iRowsSele = 3;                                                                             \
        WORK();                                                                                    \
    }                                                                                              \
    void winMain::WRAP##4() {                                                                      \
        iRowsSele = 4;                                                                             \
        WORK();                                                                                    \
    }

// Makes fRowsVertTop0() to fRowsVertTop4(). Each leaves its line selected after the call, and the
// pickers' choices follow that same iRowsSele.
PELUN_ROWS_ALIGN(fRowsVertTop, fRowsVertTopy)
PELUN_ROWS_ALIGN(fRowsVertCen, fRowsVertCent)
PELUN_ROWS_ALIGN(fRowsVertBot, fRowsVertBott)
PELUN_ROWS_ALIGN(fRowsHoriLef, fRowsHoriLeft)
PELUN_ROWS_ALIGN(fRowsHoriCen, fRowsHoriCent)
PELUN_ROWS_ALIGN(fRowsHoriRig, fRowsHoriRigh)

#undef PELUN_ROWS_ALIGN

void winMain::fRowsDimH(int width) {
    // The all-lines record keeps its width: only the frame and the drawn lines change.
    fraRows->iWidt = width;
    // The width goes to all four lines whatever iRowsSele says; the same holds for the other size,
    // spacing, rotation and outline setters below.
    for (int line = 1; line <= 4; ++line)
        fRowsObje(line).widt = width;
    fRowsAdapt();
}

void winMain::fRowsDimV(int height) {
    for (int line = 0; line <= 4; ++line) {
        fRowsObje(line).heig = height;
        // The saved height moves along with the height here, whereas fShedHeig changes heig alone.
        fRowsObje(line).heigSave = height;
    }
    iRowsHoneCurr = height;
    fRowsAdapt();
}

void winMain::fRowsSpac(int spacing) {
    objRow0.spac = spacing;
    objRow0.spacSave = spacing;
    // A hidden line keeps spacing 0 and gets its own spacing back when shown again.
    for (int line = 1; line <= 3; ++line) {
        objRows& row = fRowsObje(line);
        if (!row.show) continue;
        row.spac = spacing;
        row.spacSave = spacing;
    }
    QSpinBox* spins[4] = {spiShedSpa0, spiShedSpa1, spiShedSpa2, spiShedSpa3};
    for (int line = 0; line <= 3; ++line) {
        if (!spins[line]) continue;
        // Blocked because a handler such as fShedSpac reads all the spins at once. Going from 4 to
        // 10, it would run after the first spin changed and write the 4 still shown by the others
        // back into their records. The earlier blocking state is put back afterwards rather than
        // simply switched off.
        const bool block = spins[line]->blockSignals(true);
        // Shows the record's value rather than `spacing`, so the spin of a hidden line shows 0.
        // fShedSpac copies spins to records without looking at `show`, and thus writes the same 0
        // back.
        spins[line]->setValue(fRowsObje(line).spac);
        spins[line]->blockSignals(block);
    }
    iRowsSpacCurr = spacing;
    fRowsAdapt();
}

void winMain::fRowsRota(double degrees) {
    for (int line = 0; line <= 4; ++line)
        fRowsObje(line).rota = degrees;
    dRowsRotaCurr = degrees;
    fRowsAdapt();
}

void winMain::fRowsOutlThik(int thickness) {
    for (int line = 0; line <= 4; ++line)
        fRowsObje(line).outl = thickness;
    // The spins stay live: each one that changes runs its own setter, and the last of
    // them leaves every record at the new thickness.
    QSpinBox* spins[5] = {spiShedOut0, spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4};
    // With fShedOutl as the setter, going from 2 to 6: after the first spin the five read 6, 2, 2,
    // 2, 2 and records 1 to 4 fall back to 2; once the fifth is set all read 6 and so do the
    // records. The lines can therefore be laid out several times in one call.
    for (QSpinBox* spin : spins)
        if (spin) spin->setValue(thickness);
    iRowsOutlCurr = thickness;
    fRowsAdapt();
}

// The passed value is ignored, as it does not tell which spin changed: all five are read again. A
// spin that is null leaves its record as it was, so this also works when only some of them exist.
// The three setters below follow the same pattern.
void winMain::fShedHeig(int) {
    QSpinBox* spins[5] = {spiShedHei0, spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    for (int line = 0; line <= 4; ++line)
        if (spins[line]) fRowsObje(line).heig = spins[line]->value();
    fRowsAdapt();
}

void winMain::fShedSpac(int) {
    QSpinBox* spins[4] = {spiShedSpa0, spiShedSpa1, spiShedSpa2, spiShedSpa3};
    // Only spac is written; spacSave keeps the value it had.
    for (int line = 0; line <= 3; ++line)
        if (spins[line]) fRowsObje(line).spac = spins[line]->value();
    fRowsAdapt();
}

void winMain::fShedRota(double) {
    QDoubleSpinBox* spins[5] = {dspShedRot0, dspShedRot1, dspShedRot2, dspShedRot3, dspShedRot4};
    for (int line = 0; line <= 4; ++line)
        if (spins[line]) fRowsObje(line).rota = spins[line]->value();
    fRowsAdapt();
}

void winMain::fShedOutl(int) {
    QSpinBox* spins[5] = {spiShedOut0, spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4};
    for (int line = 0; line <= 4; ++line)
        if (spins[line]) fRowsObje(line).outl = spins[line]->value();
    fRowsAdapt();
}
