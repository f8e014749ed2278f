// Settings writer: the whole settings file of the current source, in a fixed key order.
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

namespace {
QString fNumb(int valu) {
    return QString::number(valu);
}
} // namespace

QString winMain::fConfWritLine(const QString& keyv, const QString& comm) {
    return fConfLineForm(keyv, comm);
}

// The 17 lines of one display-line record; `numb` goes into the keys and the first comment.
// A key that `kept` holds keeps that value in place of the record's.
static QString fConfWritBloc(winMain& win, int numb, const winMain::objRows& row,
                             const QHash<QString, QString>& kept = {}) {
    const QString pref = QStringLiteral("Row") + QString::number(numb);
    auto line = [&](const QString& name, const QString& valu, const QString& comm) {
        const QString key = pref + name;
        return win.fConfWritLine(key + '=' + kept.value(key, valu), comm);
    };
    QString text;
    text +=
        line("BackColo", row.backColo.name(), QStringLiteral("line %1 background color").arg(numb));
    text += line("FontItal", fConfFlag(row.font.italic()), "     font italic");
    text += line("FontName", row.font.family(), "     font");
    text += line("FontSize", fNumb(row.font.pointSize()), "     font size");
    text += line("FontWeig", fNumb(fFontWeigGet(row.font)), "     font weight");
    text += line("Heig", fNumb(row.heig), "     height");
    text += line("Hori", fNumb(row.hori), "     alignment hori. (left=-1,center=0,right=1)");
    text += line("Outl", fNumb(row.outl), "     outline thickness");
    text += line("OutlColo", row.outlColo.name(), "     outline color");
    text += line("Rota", fConfRota(row.rota), "     rotation");
    text += line("Show", fConfFlag(row.show), "     shown");
    text += line("Spac", fNumb(row.spac), "     spacing");
    text += line("TextColo", row.textColo.name(), "     text colour");
    text += line("Vert", fNumb(row.vert), "     alignment vert. (top=1,center=0,bottom=-1)");
    text += line("Widt", fNumb(row.widt), "     width");
    text += line("-X", fNumb(row.left), "     left (always 0)");
    text += line("-Y", fNumb(row.topy), "     top");
    return text;
}

QString winMain::fConfWritRowx(int numb, const QHash<QString, QString>& kept) {
    const objRows* const rows[] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
    if (numb < 1 || numb > 4) return QString();
    // Lines the title file does not use keep what the file being written holds for them,
    // and carry the all-lines values where it holds nothing: their records were turned
    // off by the title file and no longer hold the operator's settings.
    if (iFileCols < numb) return fConfWritBloc(*this, numb, objRow0, kept);
    return fConfWritBloc(*this, numb, *rows[numb]);
}

QString winMain::fConfWritText(const QHash<QString, QString>& kept) {
    auto line = [this](const QString& key, const QString& valu, const QString& comm) {
        return fConfWritLine(key + '=' + valu, comm);
    };
    // A frame that is not made yet is written with its built-in place.
    const int menuHeig = fraMenu ? fraMenu->iHeig : 40;
    const int menuWidt = fraMenu ? fraMenu->iWidt : -1;
    const int menuLeft = fraMenu ? fraMenu->iLeft : -1;
    const int menuTopy = fraMenu ? fraMenu->iTopy : -1;
    const int rowsHeig = fraRows ? fraRows->iHeig : 120;
    const int rowsWidt = fraRows ? fraRows->iWidt : -1;
    const int rowsLeft = fraRows ? fraRows->iLeft : 1;
    const int rowsTopy = fraRows ? fraRows->iTopy : 1;
    const int gridHeig = diaGrid ? diaGrid->iHeig : 160;
    const int gridWidt = diaGrid ? diaGrid->iWidt : 1278;
    const int gridLeft = diaGrid ? diaGrid->iLeft : -1;
    const int gridTopy = diaGrid ? diaGrid->iTopy : -1;
    const bool gridLink = diaGrid ? diaGrid->bLink : true;

    QString text;
    text += line("Cent-H", fNumb(iRowsCentH), "center left");
    text += line("Cent-V", fNumb(iRowsCentV), "center top");
    text += line("Grid-H", fNumb(gridHeig), "grid frame height");
    text += line("Grid-W", fNumb(gridWidt), "grid frame width");
    text += line("Grid-X", fNumb(gridLeft), "grid frame left");
    text += line("Grid-Y", fNumb(gridTopy), "grid frame top");
    text += line("GridFontFami", oGridFont.family(), "grid font");
    text += line("GridFontSize", fNumb(oGridFont.pointSize()), "grid font size");
    text += line("JumpBase", fConfJump(dJumpBase), "jump base (1/10 sec.)");
    text += line("Lang", fNumb(iLang), "0=english,1=other (from PELun_Lang.txt)");
    text += line("MenuLink", fConfFlag(gridLink), "menu linked to grid");
    text += line("Menu-H", fNumb(menuHeig), "menu height");
    text += line("Menu-W", fNumb(menuWidt), "menu width");
    text += line("Menu-X", fNumb(menuLeft), "menu left");
    text += line("Menu-Y", fNumb(menuTopy), "menu top");
    text += fConfWritBloc(*this, 0, objRow0);
    for (int numb = 1; numb <= 4; ++numb)
        text += fConfWritRowx(numb, kept);
    text += line("RowsHone", fNumb(iRowsHoneCurr), "height of one line");
    text += line("RowsNumb", fNumb(iRowsNumbCurr), "number of lines (min=1,max=4)");
    text += line("RowsSpac", fNumb(iRowsSpacCurr), "space between lines");
    text += line("Rows-H", fNumb(rowsHeig), "display frame height");
    text += line("Rows-W", fNumb(rowsWidt), "display frame width");
    text += line("Rows-X", fNumb(rowsLeft), "display frame left");
    text += line("Rows-Y", fNumb(rowsTopy), "display frame top");
    text += line("TextSecoItal", fConfFlag(bTextSecoItal), "Second text line in italic");
    text +=
        line("TextSecoText", fConfFlag(bTextSecoText), "Single text line displayed on second line");
    text += line("WindBack", sWindBack, "screen background color");
    return text;
}

bool winMain::fConfWrit() {
    // Only the general file and a chosen title file's file are written, never the built-in.
    if (iConfSour != 1 && iConfSour != 2) return false;
    const QString path = fConfPath();
    if (path.isEmpty()) return false;
    bool& exis = iConfSour == 1 ? bSettGeneExis : bSettFileExis;
    exis = true;
    fSettAdapt();

    // The blocks of the lines the title file does not use keep what this file holds.
    QHash<QString, QString> kept;
    if (iFileCols < 4)
        fConfEach(path, [&kept](const QString& key, const QString& valu) { kept[key] = valu; });

    // Written whole or not at all, so a failed write never leaves a half-written or
    // emptied settings file behind.
    const bool done = fFileSaveText(path, fConfWritText(kept), &sFileWritErro);
    if (!done) {
        exis = QFile::exists(path);
        fSettAdapt();
    }

    messSkin mess;
    mess.fMess(this, fraMenu,
               done ? fL("msgConfWriteDone")
                    : fL("msgConfWriteFail") + "|" + path + "|" + sFileWritErro,
               fL("butOkOk"), QString());
    return done;
}
