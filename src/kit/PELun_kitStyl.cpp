/*
 * Works out frame positions from the size of the whole virtual desktop and builds the style-sheet
 * texts that frames share.
 */
#include "kit/PELun_kitStyl.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

QRect pelunDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, a fixed size keeps the position sums usable.
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

int fCalcPosX(int width) {
    return (pelunDesktop().width() - width) / 2;
}

int fCalcPosY(int height, const QFrame* refe) {
    const int midd = pelunDesktop().height() / 2;
    if (!refe) return midd - height / 2; // no reference: centred vertically
    const QRect geom = refe->frameGeometry();
    // On a desktop 1080 high the middle is 540: a reference with top 900 puts a frame 100 high at
    // 800, while one with top 40 and height 30 puts it at 70.
    if (geom.top() > midd) return geom.top() - height;
    return geom.top() + geom.height();
}

QString fStylFram() {
    return "font:normal 11px " + QApplication::font().family() +
           ";background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;";
}

QString fStylTitl() {
    return "font:bold;color:#0055aa;padding-left:10px;";
}

QString fStylClos() {
    return "QToolButton {image:url(:/Imag/PELun_clos.png);border:none;background-color:"
           "transparent;} QToolButton:hover {image:url(:/Imag/"
           "PELun_clos_over.png);background-color:transparent;}";
}
