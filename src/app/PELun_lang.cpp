// Interface language: every text of the interface is looked up by key in a language
// file, the built-in English one or "./PELun_Lang.txt" in the working folder.
#include "app/PELun_winMain.h"
#include "files/PELun_fileByte.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_kitText.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

#include <cerrno>
#include <new>

namespace {
// Fixed columns of an entry line: the key in columns 1 to 19, column 20 unread, the text
// from column 21 on.
constexpr int iLangKeyxWidt = 19;
constexpr int iLangTextLeft = 20;
constexpr int iLangTextMaxi = 99;
// Some hundred times the size of a language file: a larger one is none, and is not read.
constexpr qint64 kLangSizeMost = 1024 * 1024;
} // namespace

void winMain::fLangFileParse(QIODevice& file, QString& name, QStringList& keys, QStringList& text) {
    // The bytes in one pass: a line ends at LF; a CR before it goes with the trimming.
    const QByteArray bytes = file.readAll();
    const QByteArrayView all(bytes);
    qsizetype from = 0;
    auto next = [&]() {
        qsizetype end = all.indexOf('\n', from);
        if (end < 0) end = all.size();
        const QString line = QString::fromUtf8(all.sliced(from, end - from)).trimmed();
        from = end + 1;
        return line;
    };
    // Header "[Name]": cut to 19 characters, then the first and last characters go.
    QString head = next().left(iLangKeyxWidt).trimmed();
    name = head.size() >= 2 ? head.mid(1, head.size() - 2) : QString();

    keys.clear();
    text.clear();
    while (from < all.size()) {
        const QString line = next();
        if (line.isEmpty()) continue;
        keys.append(line.left(iLangKeyxWidt).trimmed());
        text.append(line.mid(iLangTextLeft, iLangTextMaxi).trimmed());
    }
}

void winMain::fLangFileRead() {
    hLang.setFileName(iLang == 1 ? QStringLiteral("./PELun_Lang.txt")
                                 : QStringLiteral(":/Help/PELun_Lang_En.txt"));
    // A device or a pipe would never end or never answer: refused by its kind. A regular
    // file may still say less than it holds: no more than the bound is read of it.
    QString reason;
    QByteArray bytes;
    if (!fFileRegu(hLang.fileName()))
        reason = fL("FileProbReguMess");
    else if (!hLang.open(QIODevice::ReadOnly))
        reason = hLang.errorString();
    else
        reason = fFileByteMost(hLang, kLangSizeMost, bytes);
    hLang.close();
    // The lists are replaced only once the whole file is parsed.
    QString name;
    QStringList keys, text;
    if (reason.isEmpty()) {
        try {
            QBuffer file(&bytes);
            file.open(QIODevice::ReadOnly | QIODevice::Text);
            fLangFileParse(file, name, keys, text);
        } catch (const std::bad_alloc&) {
            reason = qt_error_string(ENOMEM);
        }
    }
    if (!reason.isEmpty()) {
        // The lists stay as they are, so the message speaks the language still in force.
        fFileReadWarn(hLang.fileName(), reason);
        return;
    }
    lLangKeys.swap(keys);
    lLangText.swap(text);
    if (iLang == 1) radLangOthe->setText(name);
}

QString winMain::fL(const QString& key) const {
    const int i = lLangKeys.indexOf(key);
    return i >= 0 && i < lLangText.size() ? lLangText.at(i) : key;
}

void winMain::fLAll() {
    iLang = radLangOthe->isChecked() ? 1 : 0;
    fLangFileRead();

    // Each key and the widgets that show its text: as their text, the kit's tool buttons
    // as their tool tip.
    using butts = QList<QAbstractButton*>;
    const std::pair<const char*, butts> butt[] = {
        {"butExit", {butExit}},
        {"butHelp", {butHelp}},
        {"butFile", {butFile}},
        {"butSett", {butSett}},
        {"butRoll", {butRoll}},
        {"butProjUpup", {butProjUpup}},
        {"butProjDown", {butProjDown}},
        {"butProjPlay", {butProjPlay}},
        {"butProjDece", {butProjDece}},
        {"butProjAcce", {butProjAcce}},
        {"butProjBack", {butProjBack}},
        {"butProjJump", {butProjJump}},
        {"butGridClea", {butGridClea}},
        {"butGridEdit", {butGridEdit}},
        {"butGridFind", {butGridFind}},
        {"butGridGoto", {butGridGoto}},
        {"butGridInfo", {butGridInfo}},
        {"butLink", {butLink}},
        {"butGridSave", {butGridSave}},
        {"butGridUndo", {butGridUndo}},
        {"butLocaUpup", {butLocaUpup}},
        {"butLocaLeft", {butLocaLeft}},
        {"butLocaCent", {butLocaCent}},
        {"butLocaRigh", {butLocaRigh}},
        {"butLocaDown", {butLocaDown}},
        {"butTextBack", {butTextBack}},
        {"butWindBack", {butWindBack}},
        {"butTestCard", {butTestCard}},
        {"butFont", {butFont, butGridFont}},
        {"butTextColo", {butTextColo}},
        {"butRowsOutl", {butRowsOutl}},
        // The Display page's alignment buttons and those of every column of the Advanced page.
        {"butHoriLeft",
         {butHoriLeft, butShedHoriLef0, butShedHoriLef1, butShedHoriLef2, butShedHoriLef3,
          butShedHoriLef4}},
        {"butHoriCent",
         {butHoriCent, butShedHoriCen0, butShedHoriCen1, butShedHoriCen2, butShedHoriCen3,
          butShedHoriCen4}},
        {"butHoriRigh",
         {butHoriRigh, butShedHoriRig0, butShedHoriRig1, butShedHoriRig2, butShedHoriRig3,
          butShedHoriRig4}},
        {"butVertTopy",
         {butVertTopy, butShedVertTop0, butShedVertTop1, butShedVertTop2, butShedVertTop3,
          butShedVertTop4}},
        {"butVertCent",
         {butVertCent, butShedVertCen0, butShedVertCen1, butShedVertCen2, butShedVertCen3,
          butShedVertCen4}},
        {"butVertBott",
         {butVertBott, butShedVertBot0, butShedVertBot1, butShedVertBot2, butShedVertBot3,
          butShedVertBot4}},
        {"radShedStat", {radShedStat}},
        {"radGridDark", {radGridDark}},
        {"radGridWhit", {radGridWhit}},
        {"chkSecoText", {chkSecoText}},
        {"chkSecoItal", {chkSecoItal}},
        {"butSettSavG", {butSettSavG}},
        {"butSettSavF", {butSettSavF}},
        {"butSettLoaG", {butSettLoaG}},
        {"butSettLoaF", {butSettLoaF}},
        {"butSettLoaB", {butSettLoaB}},
    };
    using labes = QList<QLabel*>;
    const std::pair<const char*, labes> labe[] = {
        {"texPuls", {texPuls}},
        {"texJump", {texJump}},
        {"texRowsFram", {texRowsFram}},
        {"texRowsLoca", {texRowsLoca}},
        {"texRowsDime", {texRowsDime}},
        {"texRowsSpac", {texRowsSpac}},
        {"texRowsBack", {texRowsBack}},
        {"labWindBack", {labWindBack}},
        {"texRowsText", {texRowsText}},
        {"labTextFont", {labTextFont}},
        {"labRowsOutl", {labRowsOutl, labShedOutl}},
        {"texRowsRota", {texRowsRota}},
        {"labTextAliH", {labTextAliH, labShedHori}},
        {"labTextAliV", {labTextAliV, labShedVert}},
        {"labShedShow", {labShedShow}},
        {"labShedText", {labShedText}},
        {"labShedBack", {labShedBack}},
        {"labShedHeig", {labShedHeig}},
        {"labShedSpac", {labShedSpac}},
        {"labShedRota", {labShedRota}},
        {"labShedTit0", {labShedTit0}},
        {"labShedTit1", {labShedTit1}},
        {"labShedTit2", {labShedTit2}},
        {"labShedTit3", {labShedTit3}},
        {"labShedTit4", {labShedTit4}},
        {"labGridFont", {labGridFont}},
        {"labGridColo", {labGridColo}},
        {"labWorkLang", {labWorkLang}},
        {"labJumpBase", {labJumpBase}},
    };
    // Exactly the key's text: the settings window's push buttons lose the blank they were
    // made with before it. Sizes that follow the text follow the new one; a group box grows
    // with its controls.
    QSet<QWidget*> grps;
    const auto fit = [&grps](QWidget* widg) {
        fTextFit(widg);
        if (auto* grp = qobject_cast<grpSkin*>(widg->parentWidget())) grps.insert(grp);
    };
    for (const auto& [key, widgs] : butt)
        for (QAbstractButton* widg : widgs) {
            widg->setText(fL(key));
            fit(widg);
        }
    for (const auto& [key, widgs] : labe)
        for (QLabel* widg : widgs) {
            widg->setText(fL(key));
            fit(widg);
        }
    for (QWidget* grp : grps)
        fTextGrow(grp, fTextRoom(grp, 3), Qt::AlignLeft);
    // The captions over the groups of the Display and General pages, in their bands
    // above and below the separator.
    fTextFlow(tabSett0, 10, 110);
    fTextFlow(tabSett0, 120, 215);
    fTextFlow(tabSett2, 10, 110);

    // The clocks keep showing the time; their key gives the tool tip.
    labClok->setToolTip(fTipsPlai(fL("labClok")));
    labTime->setToolTip(fTipsPlai(fL("labTime")));
    diaSett->labTitl->setText(fL("diaSett"));
    for (int i = 0; i < 4; ++i)
        tabSett->setTabText(i, fL("tabSett" + QString::number(i)));

    if (bGridShow) fGridTitle();
    diaGrid->fWorkLang(lLangKeys, lLangText);
    griTitl->fWorkLang(lLangKeys, lLangText);
    fRowsInit();
}
