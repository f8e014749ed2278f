// The start logo: centred on a black screen at start-up, faded to black from the first
// clock tick and removed at the third, which completes start-up (fWindInit).
#include "app/PELun_winMain.h"
#include "kit/PELun_fadShow.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

// A black screen's own sheet: a sheet changed on the background polishes every widget on it
// again, so the logo's going leaves a black screen as it is.
const char* const winMain::kWindLogoBack = "background-color:#000000;color:#ffffff;border:none;";

void winMain::fWindLogo() {
    bWindLogo = true;
    fWindBackStyl(kWindLogoBack); // set when the background was made, before its children

    // Made after every frame on the background, so it lies above them all.
    labLogo = new QLabel(widBack);
    labLogo->setStyleSheet("background-color:#000000;");
    const QPixmap logo(":/Imag/PELun_logo.png");
    labLogo->setPixmap(logo);
    labLogo->resize(logo.size());
    labLogo->move((iWindWidt - logo.width()) / 2, (iWindHeig - logo.height()) / 2);
    labLogo->show();
}

void winMain::fWindLogoFade() {
    if (pLogoFade) pLogoFade->close();
    // The label's black style sheet gives the fader its colour.
    pLogoFade = new FaderWidget(labLogo);
    pLogoFade->start();
}

void winMain::fWindLogoHide() {
    labLogo->hide();
    labLogo->clear(); // never shown again: its picture's memory goes to the reading
    // A hidden fader gets no paints and would never end: its timer would wake the program
    // twenty times a second for the whole show.
    if (pLogoFade) {
        pLogoFade->fadeTimer->stop();
        pLogoFade->close();
    }
    bWindLogo = false;
    fWindInit();
}
