// The quit dialog: after the save question for unsaved edits, a modal dialog asks
// whether the settings are saved (not at all, as general settings, for this title file)
// before the program ends. Confirming writes the log, then the chosen settings file.
#include "app/PELun_winMain.h"
#include "files/PELun_fileWrit.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

void winMain::fWindExitDial() {
    if (bExitDial) {
        // Re-sent keys reach here while the save question is still open: no dialog
        // exists yet to cancel, and a second one must not be stacked.
        if (diaExit) fWindExitCanc();
        return;
    }
    bExitDial = true;

    // Edits wanted saved but not saved: the program stays as it was.
    if (!fGridModi()) {
        bExitDial = false;
        return;
    }
    iExitChan = iGridChan;

    diaExit = new diaExitSkin(widBack, fraMenu, fL("diaExit"), 300, 150, -1, -1);
    connect(diaExit, &diaExitSkin::sClosed, this, &winMain::fWindExitClos);

    const QString white = "background-color:transparent;color:#ffffff;border:none;";
    radExitSavN = new QRadioButton(fL("radExitSavN"), diaExit);
    radExitSavN->setStyleSheet(white);
    radExitSavN->move(10, 40);
    radExitSavN->setChecked(true);
    radExitSavG = new QRadioButton(fL("radExitSavG"), diaExit);
    radExitSavG->setStyleSheet(white);
    radExitSavG->move(10, 60);
    radExitSavF = new QRadioButton(fL("radExitSavF"), diaExit);
    radExitSavF->setStyleSheet(white);
    radExitSavF->move(10, 80);
    if (sFilePath.length() < 5) {
        radExitSavF->setStyleSheet("background-color:transparent;color:#555555;border:none;");
        radExitSavF->setEnabled(false);
    }

    butExitExit = new QPushButton(QIcon(":/Imag/PELun_okok.png"), fL("butExitExit"), diaExit);
    butExitExit->setIconSize(QSize(16, 16));
    butExitExit->resize(70, 20);
    butExitExit->move(300 / 2 - 77, 110);
    connect(butExitExit, &QPushButton::clicked, this, &winMain::fWindExit);

    butExitCanc = new QPushButton(QIcon(":/Imag/PELun_canc.png"), fL("butExitCanc"), diaExit);
    butExitCanc->setIconSize(QSize(16, 16));
    butExitCanc->resize(70, 20);
    butExitCanc->move(300 / 2 + 7, 110);
    connect(butExitCanc, &QPushButton::clicked, this, &winMain::fWindExitCanc);

    diaExit->exec();

    // However it ended (its buttons, Escape, a close by the window manager), the dialog is
    // closed, or the application was told to quit: this instance is never used again.
    bExitDial = false;
    diaExit->deleteLater();
    diaExit = nullptr;
    radExitSavN = radExitSavG = radExitSavF = nullptr;
    butExitExit = butExitCanc = nullptr;
}

void winMain::fWindExit() {
    // A second Confirm while "Settings saved." is still open must not write twice.
    if (bExitRunn) return;
    bExitRunn = true;

    // The dialog passes keys on: edits made while it was open get the save question too.
    if (iGridChan != iExitChan) {
        if (!fGridModi()) {
            bExitRunn = false;
            return;
        }
        iExitChan = iGridChan;
    }

    // Nothing else is written before the log: going back after its failure leaves the
    // program as it was, the quit dialog closed, and the operator can free space and quit
    // again.
    if (!fFileLogx() && !fWindExitFlog()) {
        bExitRunn = false;
        fWindExitCanc();
        return;
    }
    bool done = true;
    if (radExitSavG && radExitSavG->isChecked()) {
        iConfSour = 1;
        done = fConfWrit();
    } else if (radExitSavF && radExitSavF->isChecked()) {
        iConfSour = 2;
        done = fConfWrit();
    }
    bExitRunn = false;
    // A settings file that could not be written has been told: the dialog stays open to
    // try again or to quit without saving.
    if (done) QCoreApplication::exit(0);
}

bool winMain::fWindExitFlog() {
    // Its file, the system's reason, and what is lost by quitting now. Going back is the
    // answer that keeps everything, so it holds the focus.
    messSkin mess;
    return mess.fMess(this, fraMenu,
                      fL("msgFlogWriteFail") + "|" + fFileLogxPath(sFilePath) + "|" +
                          sFileWritErro + "|" + fL("msgFlogWriteQuit"),
                      fL("butFlogQuit"), fL("butFlogBack"));
}

void winMain::fWindExitCanc() {
    bExitDial = false;
    if (diaExit) diaExit->close();
}

void winMain::fWindExitClos() {
    bExitDial = false;
}

void winMain::closeEvent(QCloseEvent* event) {
    // A close request of the window manager (Alt+F4, the task bar) takes the quit road:
    // the save question, then the quit dialog with the log and the settings.
    event->ignore();
    if (!bExitDial) fWindExitDial();
}
