/*
 * Works out where the display lines stand and how large the frame around them is. Heights come
 * from the title font and widths from measured grid titles; both go into the line records, which
 * are then stacked from top to bottom, and the frame is fitted around them and kept on the
 * desktop. The records, the size held in fraRows and the centre point are shared by these methods.
 * Sizes must be stored before fRowsAdapt runs, since it turns them into geometry.
 */
#include "app/PELun_winMain.h"
#include "files/PELun_textDraw.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <memory>

void winMain::fRowsAdapt() {
    objRows* rows[5] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
    if (objRow1.show) texRow1->setGeometry(objRow1.left, objRow1.topy, objRow1.widt, objRow1.heig);
    for (int line = 2; line <= 4; ++line) {
        objRows& row = *rows[line];
        // Runs downwards because each top edge needs the one above already set: top 0, height 40
        // and spacing 5 put the next line at 45.
        const objRows& above = *rows[line - 1];
        // A hidden line above has height and spacing 0 and so takes no room.
        row.topy = above.topy + above.heig + above.spac;
        if (row.show) fRowsLabe(line)->setGeometry(row.left, row.topy, row.widt, row.heig);
    }

    int heig = objRow1.show ? objRow1.heig : 0;
    for (int line = 4; line >= 2; --line) {
        if (rows[line]->show) {
            heig = rows[line]->topy + rows[line]->heig;
            break;
        }
    }
    fraRows->iHeig = heig;

    fRowsFramPosi();
    fRowsTextForm();
}

void winMain::fRowsHeigCalc() {
    // A size of 20 gives 40 / 1.3 = 30.77, cut to 30.
    int heig = static_cast<int>((oRowsFont.pointSize() * 2) / 1.3);
    // A font set in pixels reports a point size of -1, which the lower bound turns into height 0.
    heig = std::clamp(heig, 0, iRowsHoneMaxi);
    QRadioButton* buttons[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    if (iRowsSele == 0) {
        objRow0.heig = heig;
        for (int line = 1; line <= 4; ++line) {
            // Before the settings window exists the records say which lines are on.
            const bool on =
                buttons[line - 1] ? buttons[line - 1]->isChecked() : fRowsObje(line).show;
            if (on) fRowsObje(line).heig = heig;
        }
    } else if (iRowsSele >= 1 && iRowsSele <= 4) {
        fRowsObje(iRowsSele).heig = heig;
    }
    iRowsHoneCurr = heig;
}

int winMain::fRowsWidtMeas(textDraw& meas, int row, int column) const {
    if (!griTitl || row < 0 || column < 0 || row >= griTitl->rowCount() ||
        column >= griTitl->columnCount())
        return 0;
    // A cell that was never filled has no item and measures 0.
    const QTableWidgetItem* item = griTitl->item(row, column);
    return item ? meas.fExac(item->text()) : 0;
}

textDraw& winMain::fRowsWidtDraw() {
    // The widest face of the display lines: the largest size, and of one size the boldest,
    // then an italic one, so that a bolder line of the title font's size is not measured
    // narrower than it is drawn.
    const auto wider = [](const QFont& a, const QFont& b) {
        if (a.pointSize() != b.pointSize()) return a.pointSize() > b.pointSize();
        if (a.weight() != b.weight()) return a.weight() > b.weight();
        return a.italic() && !b.italic();
    };
    // Starts from the title font, so the result is never narrower by this ordering, even if every
    // line has a smaller font.
    QFont font = oRowsFont;
    for (int line = 0; line <= 4; ++line)
        if (wider(fRowsObje(line).font, font)) font = fRowsObje(line).font;
    return fTextDrawKept(font);
}

void winMain::fRowsWidtCalc() {
    textDraw& meas = fRowsWidtDraw();
    // Adds 5 per cent to each width: 401 becomes 421. Only entry 0 sets the frame width.
    for (int i = 0; i < 9; ++i)
        iMaxiDisp[i] = static_cast<int>(fRowsWidtMeas(meas, iMaxiRows[i], iMaxiCols[i]) * 1.05);
    fRowsWidtTake(iMaxiDisp[0]);
}

void winMain::fRowsWidtTake(int widt) {
    // An even width halves exactly around the centre: 421 becomes 422. The limits below are taken
    // as they are.
    if (widt % 2 != 0) ++widt;
    if (widt < iRowsWidtMini) widt = iRowsWidtMini;
    if (widt > iWindWidtMaxi) {
        widt = iWindWidtMaxi;
        // While a reading problem is pending, the reader's own report points to it.
        if (!bFileProb) {
            messSkin mess;
            mess.fMess(this, fraMenu, fL("msgFontWideMess"), fL("butOkOk"), "");
        }
    }
    // Stores the width only; the labels get it at the next fRowsAdapt.
    fraRows->iWidt = widt;
    for (int line = 0; line <= 4; ++line)
        fRowsObje(line).widt = widt;
}

void winMain::fRowsWidtGrow(int disp) {
    // A title file's own settings keep their frame, as after a reading.
    if (iConfSour > 1 || disp <= fraRows->iWidt) return;
    fRowsWidtTake(disp);
    fRowsAdapt();
}

void winMain::fRowsNumbAdap(bool read) {
    for (int line = 1; line <= 4; ++line) {
        objRows& row = fRowsObje(line);
        fRowsLabe(line)->setVisible(row.show);

        if (row.show) {
            if (!read) {
                iRowsNumbCurr = line;
                row.heig = std::max(row.heig, objRow0.heig);
            }
            // Applies to lines that were already visible too, so a changed spac must also reach
            // spacSave or it is lost here.
            if (line <= 3) row.spac = row.spacSave;
        } else {
            // A line already hidden has height 0; saving again would overwrite its kept spacing
            // with 0.
            if (row.heig != 0) {
                row.heigSave = row.heig;
                if (line <= 3) row.spacSave = row.spac;
            }
            row.heig = 0;
            if (line <= 3) row.spac = 0;
        }
    }
    fRowsNumbCtrl();
    fGridInitRows();
    fRowsAdapt();
}

void winMain::fRowsNumbCtrl() {
    QRadioButton* buttons[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    QSpinBox* heights[4] = {spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    QSpinBox* spacings[3] = {spiShedSpa1, spiShedSpa2, spiShedSpa3};
    QFrame* covers[4] = {fraShedCov1, fraShedCov2, fraShedCov3, fraShedCov4};
    for (int line = 1; line <= 4; ++line) {
        const objRows& row = fRowsObje(line);
        if (QRadioButton* button = buttons[line - 1]) {
            // With signals blocked, showing the records does not set off the handlers of the
            // controls. The former state is put back, in case they were already blocked.
            const bool block = button->blockSignals(true);
            button->setChecked(row.show);
            button->blockSignals(block);
        }
        if (QSpinBox* spin = heights[line - 1]) {
            const bool block = spin->blockSignals(true);
            spin->setValue(row.heig);
            spin->blockSignals(block);
        }
        if (line <= 3 && spacings[line - 1]) {
            QSpinBox* spin = spacings[line - 1];
            const bool block = spin->blockSignals(true);
            spin->setValue(row.spac);
            spin->blockSignals(block);
        }
        if (QFrame* cover = covers[line - 1]) {
            // Columns are 90 pixels apart, from 249 to 519. Both cover shapes end at 233; the
            // shorter starts 20 lower.
            const int left = 249 + 90 * (line - 1);
            // While the file allows the line its visibility button stays free.
            if (iFileCols >= line)
                cover->setGeometry(left, 48, 73, 185);
            else
                cover->setGeometry(left, 28, 73, 205);
            cover->setVisible(!row.show);
        }
    }
}

void winMain::fShedNumb() {
    QRadioButton* buttons[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    for (int line = 1; line <= 4; ++line)
        if (buttons[line - 1]) fRowsObje(line).show = buttons[line - 1]->isChecked();
    if (bGridShow) fGridInit();
    fRowsNumbAdap();
}

void winMain::fRowsNumb() {
    for (int line = 1; line <= 4; ++line)
        fRowsObje(line).show = iFileCols > line - 1;
    fRowsNumbAdap();
    if (bGridShow) fGridInit();
}

void winMain::fRowsFramCent() {
    iRowsCentH = fraRows->iLeft + fraRows->iWidt / 2;
    iRowsCentV = fraRows->iTopy + fraRows->iHeig / 2;
    butRowsCent->move(iRowsCentH - 8, iRowsCentV - 8);
}

void winMain::fRowsLocC() {
    fRowsFramCent();
    butRowsCent->setHidden(!butRowsCent->isHidden());
}

void winMain::fRowsFramPosi() {
    rowSkin& fram = *fraRows;
    // The frame never outgrows the desktop, whatever the titles or the settings ask.
    fram.iWidt = std::clamp(fram.iWidt, 0, iWindWidtMaxi);
    // Leaves at least one pixel above and below, so the bounds for iTopy further down cannot
    // cross.
    fram.iHeig = std::clamp(fram.iHeig, 0, iWindHeig - 2);
    // Without a settings file the centre is kept and the corner derived from it.
    if (iConfSour == 0) {
        fram.iLeft = iRowsCentH - fram.iWidt / 2;
        if (fram.iLeft <= 0) {
            fram.iLeft = 1;
            // This also derives iRowsCentV from the old top edge and the new height: top 10 and
            // height 50 give 35, and 35 - 25 is 10 again.
            fRowsFramCent();
        }
        if (fram.iLeft + fram.iWidt >= iWindWidt) {
            // One pixel stays free: a desktop 1000 wide and a frame of 300 give left 699.
            fram.iLeft = iWindWidt - fram.iWidt - 1;
            fRowsFramCent();
        }
        // After a clamp the centre follows the frame, so the frame keeps its top edge.
        fram.iTopy = iRowsCentV - fram.iHeig / 2;
        if (fram.iTopy <= 0) {
            fram.iTopy = 1;
            fRowsFramCent();
        }
        if (fram.iTopy + fram.iHeig >= iWindHeig) {
            fram.iTopy = iWindHeig - fram.iHeig - 1;
            fRowsFramCent();
        }
    } else {
        // A settings file keeps the frame's corner as far as the desktop allows.
        fram.iLeft = std::clamp(fram.iLeft, 1, iWindWidt - fram.iWidt - 1);
        fram.iTopy = std::clamp(fram.iTopy, 1, iWindHeig - fram.iHeig - 1);
    }
    fRowsFramCent();
    fRowsFram();
}

void winMain::fRowsFramInit() {
    if (iConfSour != 0) return;
    fraRows->iWidt = iMaxiDisp[0];
    fraRows->iHeig = objRow4.topy + objRow4.heig;
    fRowsFramPosi();
}

void winMain::fRowsFram() {
    fraRows->setGeometry(fraRows->iLeft, fraRows->iTopy, fraRows->iWidt, fraRows->iHeig);
    fRowsStat();
}

void winMain::fRowsFontChan() {
    fRowsHeigCalc();
    fRowsWidtCalc();
    fRowsAdapt();
}
