// Settings reader: lays one settings file over the state in memory, line by line, then
// brings the screen into line with it. Reading is lenient and silent: bad values fall
// back to defaults, unknown keys are ignored, a file that cannot be opened changes
// nothing.
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>

namespace {
// A name that passed the seven-character test but is no colour gives the invalid colour,
// without Qt's warning about an unknown name.
QColor fConfColoMake(const QString& name) {
    return QColor::isValidColorName(name) ? QColor(name) : QColor();
}
} // namespace

QString winMain::fConfPath() const {
    if (iConfSour == 1) return sConfFold + "pelun.cfg";
    if (iConfSour == 2) {
        // No title file chosen: there is no per-file settings file to address.
        if (sFilePath.size() < 5) return QString();
        const QString path = sFilePath.left(sFilePath.size() - 4) + ".cfg";
        // A title file that itself ends in ".cfg" must never be taken for its settings.
        return path == sFilePath ? QString() : path;
    }
    return QStringLiteral(":/Help/PELun_Default.cfg");
}

bool winMain::fConfRead() {
    const QString path = fConfPath();
    if (path.isEmpty()) return false;
    hConf.setFileName(path);
    if (!hConf.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    while (!hConf.atEnd()) {
        const QString line = fFileLineForm(QString::fromUtf8(hConf.readLine()));
        QString key, valu;
        if (line.isEmpty() || !fConfSplit(line, key, valu)) continue;
        fConfConf(key, valu);
    }
    hConf.close();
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
        if (radLangOthe && iLang == 1) radLangOthe->setChecked(true);
        if (radLangEngl && iLang == 0) radLangEngl->setChecked(true);
    } else if (key == QLatin1String("MenuLink")) {
        const bool link = fConfBool(valu);
        if (diaGrid) diaGrid->bLink = link;
        // The menu bar stays free until a title file has been chosen.
        if (fraMenu && !bApplStar) fraMenu->bLink = link;
        if (butLink)
            butLink->setIcon(QIcon(QPixmap(link ? QStringLiteral(":/Imag/PELun_link_none.png")
                                                : QStringLiteral(":/Imag/PELun_link_done.png"))));
    } else if (key == QLatin1String("Grid-H")) {
        if (diaGrid) diaGrid->iHeig = valI;
    } else if (key == QLatin1String("Grid-W")) {
        if (diaGrid) diaGrid->iWidt = valI;
    } else if (key == QLatin1String("Grid-X")) {
        if (diaGrid) diaGrid->iLeft = valI < 0 ? (iWindWidt - diaGrid->iWidt) / 2 : valI;
    } else if (key == QLatin1String("Grid-Y")) {
        // Uses the menu bar height from before this file: Menu-H comes later.
        if (diaGrid)
            diaGrid->iTopy =
                valI < 0 ? iWindHeig - (fraMenu ? fraMenu->iHeig : 0) - diaGrid->iHeig : valI;
    } else if (key == QLatin1String("GridFontFami")) {
        oGridFont.setFamily(fConfFami(valu, sApplFami));
    } else if (key == QLatin1String("GridFontSize")) {
        if (valI > 0) oGridFont.setPointSize(valI);
    } else if (key == QLatin1String("Menu-H")) {
        if (fraMenu) fraMenu->iHeig = valI;
    } else if (key == QLatin1String("Menu-W")) {
        if (!bFileLoad && (iConfSour == 0 || iConfSour == 1))
            fMenuAdapt(0);
        else if (bFileLoad && iConfSour == 1)
            fMenuAdapt(bFileSrtx ? 2 : 1);
        else if (fraMenu)
            fraMenu->iWidt = valI;
    } else if (key == QLatin1String("Menu-X")) {
        if (fraMenu)
            fraMenu->iLeft = valI < 0 || iConfSour == 0 || iConfSour == 1
                                 ? (iWindWidt - fraMenu->iWidt) / 2
                                 : valI;
    } else if (key == QLatin1String("Menu-Y")) {
        if (fraMenu) fraMenu->iTopy = valI < 0 ? iWindHeig - fraMenu->iHeig : valI;
    } else if (key == QLatin1String("RowsNumb")) {
        iRowsNumbCurr = fConfRang(valI, iRowsNumbMini, iRowsNumbMaxi, iRowsNumbDefa);
    } else if (key == QLatin1String("RowsSpac")) {
        iRowsSpacCurr = fConfRang(valI, iRowsSpacMini, iRowsSpacMaxi, iRowsSpacDefa);
    } else if (key == QLatin1String("RowsHone")) {
        iRowsHoneCurr = fConfRang(valI, iRowsHoneMini, iRowsHoneMaxi, iRowsHoneDefa);
    } else if (key == QLatin1String("Rows-H")) {
        if (fraRows) fraRows->iHeig = valI;
    } else if (key == QLatin1String("Rows-W")) {
        if (fraRows) fraRows->iWidt = fConfRang(valI, iRowsWidtMini, iRowsWidtMaxi, iRowsWidtDefa);
    } else if (key == QLatin1String("Rows-X")) {
        if (fraRows) fraRows->iLeft = valI;
    } else if (key == QLatin1String("Rows-Y")) {
        if (fraRows) fraRows->iTopy = valI;
    } else if (key == QLatin1String("TextSecoText")) {
        bTextSecoText = fConfBool(valu);
        if (chkSecoText) chkSecoText->setChecked(bTextSecoText);
    } else if (key == QLatin1String("TextSecoItal")) {
        bTextSecoItal = fConfBool(valu);
        if (chkSecoItal) chkSecoItal->setChecked(bTextSecoItal);
    } else if (key == QLatin1String("JumpBase")) {
        dJumpBase = fConfDoub(valu);
        if (dspJumpBase) dspJumpBase->setValue(dJumpBase);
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
        if (valI > 0) row.font.setPointSize(valI);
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
        row.left = valI;
    } else if (name == QLatin1String("-Y")) {
        row.topy = valI;
    } else if (name == QLatin1String("Rota")) {
        row.rota = fConfDoub(valu);
    } else if (name == QLatin1String("Hori")) {
        row.hori = valI;
    } else if (name == QLatin1String("Vert")) {
        row.vert = valI;
    } else if (name == QLatin1String("Outl")) {
        row.outl = valI;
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
    if (diaGrid)
        diaGrid->setGeometry(diaGrid->iLeft, diaGrid->iTopy, diaGrid->iWidt, diaGrid->iHeig);
}
