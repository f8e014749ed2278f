// The question, when a title file is chosen, which settings to use for it.
#include "app/PELun_winMain.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

void winMain::fFileConf() {
    fConfDial();
}

void winMain::fConfDial() {
    bSettGeneExis = QFile::exists(sConfFold + "pelun.cfg");
    const int sour = iConfSour;
    iConfSour = 2;
    const QString filePath = fConfPath();
    iConfSour = sour;
    bSettFileExis = !filePath.isEmpty() && QFile::exists(filePath);
    fSettAdapt();

    diaConf = new diaConfSkin(widBack, fraMenu, fL("diaConf"), 300, 170, -1, -1);
    const QString styl = QStringLiteral("background-color:transparent;color:#ffffff;border:none;");
    const QString stylDisa =
        QStringLiteral("background-color:transparent;color:#555555;border:none;");
    auto radi = [&](const QString& key, int topy, bool enab, bool chec) {
        auto* butt = new QRadioButton(fL(key), diaConf);
        butt->setStyleSheet(enab ? styl : stylDisa); // a disabled one in grey
        butt->move(10, topy);
        butt->setEnabled(enab);
        butt->setChecked(chec);
        return butt;
    };
    radConfFile = radi("radConfFile", 40, bSettFileExis, bSettFileExis);
    radConfGene = radi("radConfGene", 60, bSettGeneExis, bSettGeneExis && !bSettFileExis);
    radConfCurr = radi("radConfCurr", 80, true, !bSettGeneExis && !bSettFileExis);
    radConfDefa = radi("radConfDefa", 100, true, false);

    butConfOkok = new QPushButton(QIcon(":/Imag/PELun_okok.png"), fL("butConfOkok"), diaConf);
    butConfOkok->setIconSize(QSize(16, 16));
    butConfOkok->setGeometry(300 / 2 - 70 / 2, 130, 70, 20);
    connect(butConfOkok, &QPushButton::clicked, this, &winMain::fConfDialRepo);

    diaConf->exec();

    // A closed question is never used again; the next one is made anew.
    diaConf->deleteLater();
    diaConf = nullptr;
    radConfFile = radConfGene = radConfCurr = radConfDefa = nullptr;
    butConfOkok = nullptr;
}

void winMain::fConfDialRepo() {
    if (!diaConf) return;
    // "Current settings" reads nothing and keeps the source they came from; so does a file
    // that cannot be read, as it changed nothing: the frames are then laid out as for the
    // settings in use, not kept where a file that was never read would have put them.
    const int sour = radConfDefa->isChecked()   ? 0
                     : radConfGene->isChecked() ? 1
                     : radConfFile->isChecked() ? 2
                                                : -1;
    if (sour >= 0) {
        const int kept = iConfSour;
        iConfSour = sour;
        if (!fConfRead()) iConfSour = kept;
    }
    fWindBack();
    diaConf->accept();
}
