// Settings reader: lays one settings file over the state in memory, line by line, then
// brings the screen into line with it. Reading is lenient and silent: bad values fall
// back to defaults, unknown keys are ignored, a file that cannot be opened changes
// nothing (one that is no regular file is told, as it would never end or never answer,
// and so is one far too large to be a settings file).
// A settings file may come from anywhere (one beside a title file is offered first), so
// every number is brought into the range of its control before it is used: a value
// outside the range of a display quantity takes its default, an alignment its sign, a
// size the nearer bound, and a place the nearest one that keeps its frame on the
// desktop. A value that is no number reads as 0 and meets the same checks.
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "files/PELun_fileByte.h"
#include "files/PELun_fileLine.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>

#include <cerrno>
#include <new>

namespace {
// A name that passed the seven-character test but is no colour gives the invalid colour,
// without Qt's warning about an unknown name.
QColor fConfColoMake(const QString& name) {
    return QColor::isValidColorName(name) ? QColor(name) : QColor();
}

// The height the menu bar takes up: its own, or the one its next layout gives it.
int fConfMenuHeig(const menuSkin& menu) {
    return qMax(menu.height(), menu.iHeig);
}

// A grid frame bound to the menu bar takes the bar along, centred on it and above or
// below it by where the frame stands. So the frame keeps the bar's room on both sides,
// as its drags do, and the bar is no higher than half the height the frame leaves:
// wherever the bar then goes it lies on the desktop. A free frame only stays on it.
void fConfGridRoom(diaGridSkin& grid, menuSkin& menu, int deskWidt, int deskHeig) {
    grid.resize(grid.iWidt, grid.iHeig); // the size its limits allow
    int room = 0;
    if (grid.bLink) {
        const int maxi = qMax(1, (deskHeig - grid.height()) / 2);
        menu.iHeig = qMin(menu.iHeig, maxi);
        if (menu.height() > maxi) menu.resize(menu.width(), maxi);
        room = fConfMenuHeig(menu);
    }
    grid.iTopy = fConfClam(grid.iTopy, room, deskHeig - grid.height() - room);
    int mini = 0, maxi = deskWidt - grid.width();
    if (grid.bLink) {
        const int offs = (grid.iWidt - menu.width()) / 2; // the bar's left from the frame's
        mini = qMax(mini, -offs);
        maxi = qMin(maxi, deskWidt - menu.width() - offs);
    }
    grid.iLeft = fConfClam(grid.iLeft, mini, maxi);
}
} // namespace

QString winMain::fConfPath() const {
    return fConfPath(iConfSour);
}

QString winMain::fConfPath(int sour) const {
    if (sour == 1) return sConfFold + "pelun.cfg";
    if (sour == 2) {
        // No title file chosen: there is no per-file settings file to address.
        if (sFilePath.size() < 5) return QString();
        return fFilePathBesi(sFilePath, ".cfg");
    }
    return QStringLiteral(":/Help/PELun_Default.cfg");
}

bool winMain::fConfEach(const QString& path,
                        const std::function<void(const QString&, const QString&)>& take) {
    if (path.isEmpty()) return false;
    // Refused by its kind, before it is opened.
    if (!fFileRegu(path)) {
        fFileReadWarn(path, fL("FileProbReguMess"), QStringLiteral("FileProbSettMess"));
        return false;
    }
    hConf.setFileName(path);
    if (!hConf.open(QIODevice::ReadOnly)) return false;
    // A file far larger than any settings file is none: it is refused before its lines
    // could fill the memory, and told, as the operator chose it for its settings. So is
    // one that cannot be read whole, or not in the memory left.
    QByteArray bytes;
    QString reason = fFileByteMost(hConf, kConfSizeMost, bytes);
    hConf.close();
    QStringList lines;
    if (reason.isEmpty()) {
        try {
            // Line ends as in a title file: a file of lone CRs has lines too.
            lines = fFileLines(QString::fromUtf8(bytes));
        } catch (const std::bad_alloc&) {
            reason = qt_error_string(ENOMEM);
        }
    }
    if (!reason.isEmpty()) {
        fFileReadWarn(path, reason, QStringLiteral("FileProbSettMess"));
        return false;
    }
    for (const QString& read : lines) {
        const QString line = fFileLineForm(read);
        QString key, valu;
        if (line.isEmpty() || !fConfSplit(line, key, valu)) continue;
        take(key, valu);
    }
    return true;
}

bool winMain::fConfRead() {
    if (!fConfEach(fConfPath(),
                   [this](const QString& key, const QString& valu) { fConfConf(key, valu); }))
        return false;
    fConfSprd();
    return true;
}

void winMain::fConfConf(const QString& key, const QString& valu) {
    // Display-line records: "Row" + record number + field name.
    if (key.size() > 4 && key.startsWith(QLatin1String("Row")) && key.at(3) >= '0' &&
        key.at(3) <= '4') {
        objRows* const rows[] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
        const int numb = key.at(3).digitValue();
        fConfRowx(*rows[numb], numb, key.mid(4), valu);
        return;
    }

    const int valI = fConfInt(valu);
    if (key == QLatin1String("Lang")) {
        iLang = valI == 0 || valI == 1 ? valI : 0;
        // Only the radio moves; the interface is switched after the whole file.
        (iLang == 1 ? radLangOthe : radLangEngl)->setChecked(true);
    } else if (key == QLatin1String("MenuLink")) {
        const bool link = fConfBool(valu);
        if (diaGrid) diaGrid->bLink = link;
        // The menu bar stays free until a title file has been chosen.
        if (fraMenu && !bApplStar) fraMenu->bLink = link;
        if (butLink)
            butLink->setIcon(QIcon(link ? QStringLiteral(":/Imag/PELun_link_none.png")
                                        : QStringLiteral(":/Imag/PELun_link_done.png")));
    } else if (key == QLatin1String("Grid-H")) {
        // At least the grid frame's own minimum; its maximum follows the title file read,
        // which may come after these settings, so the desktop bounds the height here.
        if (diaGrid) diaGrid->iHeig = fConfClam(valI, diaGrid->minimumHeight(), iWindHeig);
    } else if (key == QLatin1String("Grid-W")) {
        // The grid frame's own limits, which its edge drags keep too.
        if (diaGrid)
            diaGrid->iWidt = fConfClam(valI, diaGrid->minimumWidth(), diaGrid->maximumWidth());
    } else if (key == QLatin1String("Grid-X")) {
        if (diaGrid)
            diaGrid->iLeft = fConfPlac(valI < 0 ? (iWindWidt - diaGrid->iWidt) / 2 : valI,
                                       diaGrid->iWidt, iWindWidt);
    } else if (key == QLatin1String("Grid-Y")) {
        // Uses the menu bar height from before this file: Menu-H comes later.
        if (diaGrid)
            diaGrid->iTopy = fConfPlac(
                valI < 0 ? iWindHeig - (fraMenu ? fraMenu->iHeig : 0) - diaGrid->iHeig : valI,
                diaGrid->iHeig, iWindHeig);
    } else if (key == QLatin1String("GridFontFami")) {
        oGridFont.setFamily(fConfFami(valu, sApplFami));
    } else if (key == QLatin1String("GridFontSize")) {
        if (valI > 0) oGridFont.setPointSize(fConfClam(valI, kConfGridFontMini, kConfGridFontMaxi));
    } else if (key == QLatin1String("Menu-H")) {
        if (fraMenu) fraMenu->iHeig = fConfClam(valI, 1, iWindHeig);
    } else if (key == QLatin1String("Menu-W")) {
        if (!bFileLoad && (iConfSour == 0 || iConfSour == 1))
            fMenuAdapt(0);
        else if (bFileLoad && iConfSour == 1)
            fMenuAdapt(bFileSrtx ? 2 : 1);
        else if (fraMenu)
            fraMenu->iWidt = fConfClam(valI, 1, iWindWidt);
    } else if (key == QLatin1String("Menu-X")) {
        if (fraMenu)
            fraMenu->iLeft = fConfPlac(valI < 0 || iConfSour == 0 || iConfSour == 1
                                           ? (iWindWidt - fraMenu->iWidt) / 2
                                           : valI,
                                       fraMenu->iWidt, iWindWidt);
    } else if (key == QLatin1String("Menu-Y")) {
        if (fraMenu)
            fraMenu->iTopy =
                fConfPlac(valI < 0 ? iWindHeig - fraMenu->iHeig : valI, fraMenu->iHeig, iWindHeig);
    } else if (key == QLatin1String("RowsNumb")) {
        iRowsNumbCurr = fConfRang(valI, iRowsNumbMini, iRowsNumbMaxi, iRowsNumbDefa);
    } else if (key == QLatin1String("RowsSpac")) {
        iRowsSpacCurr = fConfRang(valI, iRowsSpacMini, iRowsSpacMaxi, iRowsSpacDefa);
    } else if (key == QLatin1String("RowsHone")) {
        iRowsHoneCurr = fConfRang(valI, iRowsHoneMini, iRowsHoneMaxi, iRowsHoneDefa);
    } else if (key == QLatin1String("Rows-H")) {
        if (fraRows) fraRows->iHeig = fConfClam(valI, 0, iWindHeig);
    } else if (key == QLatin1String("Rows-W")) {
        if (fraRows) fraRows->iWidt = fConfRang(valI, iRowsWidtMini, iRowsWidtMaxi, iRowsWidtDefa);
    } else if (key == QLatin1String("Rows-X")) {
        if (fraRows) fraRows->iLeft = fConfPlac(valI, fraRows->iWidt, iWindWidt);
    } else if (key == QLatin1String("Rows-Y")) {
        if (fraRows) fraRows->iTopy = fConfPlac(valI, fraRows->iHeig, iWindHeig);
    } else if (key == QLatin1String("TextSecoText")) {
        bTextSecoText = fConfBool(valu);
        chkSecoText->setChecked(bTextSecoText);
    } else if (key == QLatin1String("TextSecoItal")) {
        bTextSecoItal = fConfBool(valu);
        chkSecoItal->setChecked(bTextSecoItal);
    } else if (key == QLatin1String("JumpBase")) {
        // The step its spin box shows, so that the jump is the one the operator sees.
        dJumpBase = fConfJumpRang(fConfDoub(valu));
        dspJumpBase->setValue(dJumpBase);
    } else if (key == QLatin1String("WindBack")) {
        sWindBack = fConfColo(valu, QStringLiteral("#000000"));
    } else if (key == QLatin1String("test")) {
        QMessageBox::information(
            this, QStringLiteral("test"),
            QStringLiteral("objRow1.spac %1, objRow2.spac %2").arg(objRow1.spac).arg(objRow2.spac));
    }
    // Cent-H, Cent-V and every other key: nothing to apply.
}

void winMain::fConfRowx(objRows& row, int numb, const QString& name, const QString& valu) {
    const int valI = fConfInt(valu);
    if (name == QLatin1String("Show")) {
        row.show = fConfBool(valu);
        QRadioButton* const radi[] = {nullptr, radShedSho1, radShedSho2, radShedSho3, radShedSho4};
        if (radi[numb]) radi[numb]->setChecked(row.show);
    } else if (name == QLatin1String("Spac")) {
        if (numb == 4) return; // written for symmetry; line 4 has no spacing below it
        row.spac = fConfRang(valI, iRowsSpacMini, iRowsSpacMaxi, iRowsSpacDefa);
        row.spacSave = row.spac;
    } else if (name == QLatin1String("Heig")) {
        row.heig = fConfRang(valI, iRowsHoneMini, iRowsHoneMaxi, iRowsHoneDefa);
        row.heigSave = row.heig;
    } else if (name == QLatin1String("Widt")) {
        row.widt = fConfRang(valI, iRowsWidtMini, iRowsWidtMaxi, iRowsWidtDefa);
    } else if (name == QLatin1String("FontName")) {
        row.font.setFamily(fConfFami(valu, sApplFami));
    } else if (name == QLatin1String("FontSize")) {
        if (valI > 0) row.font.setPointSize(fConfClam(valI, kConfFontMini, kConfFontMaxi));
    } else if (name == QLatin1String("FontWeig")) {
        fFontWeigSet(row.font, valI);
    } else if (name == QLatin1String("FontItal")) {
        row.font.setItalic(fConfBool(valu));
    } else if (name == QLatin1String("TextColo")) {
        row.textColo = fConfColoMake(fConfColo(valu, sTextColo));
    } else if (name == QLatin1String("BackColo")) {
        row.backColo = fConfColoMake(fConfColo(valu, sBackColo));
    } else if (name == QLatin1String("OutlColo")) {
        row.outlColo = fConfColoMake(fConfColo(valu, sOutlColo));
    } else if (name == QLatin1String("-X")) {
        // A line lies within the display frame, at most as wide as the usable width.
        row.left = fConfPlac(valI, row.widt, iWindWidtMaxi);
    } else if (name == QLatin1String("-Y")) {
        row.topy = fConfPlac(valI, row.heig, iWindHeig);
    } else if (name == QLatin1String("Rota")) {
        row.rota = fConfRang(fConfDoub(valu), dRowsRotaMini, dRowsRotaMaxi, dRowsRotaDefa);
    } else if (name == QLatin1String("Hori")) {
        // By its sign: a stored 2 still means right, -3 bottom.
        row.hori = fConfClam(valI, kConfAligMini, kConfAligMaxi);
    } else if (name == QLatin1String("Vert")) {
        row.vert = fConfClam(valI, kConfAligMini, kConfAligMaxi);
    } else if (name == QLatin1String("Outl")) {
        row.outl = fConfRang(valI, iRowsOutlMini, iRowsOutlMaxi, iRowsOutlDefa);
    }
}

void winMain::fConfSprd() {
    if (iLang == 1) fLAll();
    // Under the start logo the screen stays black.
    if (!bWindLogo) fWindBack();
    oRowsFont = objRow0.font;
    fRowsFramCent();
    // The lines a file turns off leave the display; the layout follows.
    fRowsNumbAdap(true);
    if (fraMenu) fraMenu->move(fraMenu->iLeft, fraMenu->iTopy);
    if (diaGrid) {
        if (fraMenu) fConfGridRoom(*diaGrid, *fraMenu, iWindWidt, iWindHeig);
        diaGrid->setGeometry(diaGrid->iLeft, diaGrid->iTopy, diaGrid->iWidt, diaGrid->iHeig);
    }
    // Whatever the file held, and in whatever order, the bar lies wholly on the desktop.
    if (fraMenu) {
        fraMenu->iLeft = fConfPlac(fraMenu->x(), fraMenu->width(), iWindWidt);
        fraMenu->iTopy = fConfPlac(fraMenu->y(), fConfMenuHeig(*fraMenu), iWindHeig);
        fraMenu->move(fraMenu->iLeft, fraMenu->iTopy);
    }
}
