// Small builders shared by the settings window's pages: every control is made the same
// way, at a fixed pixel place in its parent.
#ifndef PELUN_SETTKIT_H
#define PELUN_SETTKIT_H

#include "kit/PELun_diaButt.h"
#include "kit/PELun_kitDocu.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

// A built-in image as an icon, from Qt's pixmap cache: an image that many buttons of the
// window share is decoded once.
inline QIcon fSettIcon(const char* imag) {
    return QIcon(QPixmap(QString(":/Imag/") + imag));
}

// A caption: the text at (x, y) with a minimum width.
inline QLabel* fSettCapt(QWidget* pare, const QString& text, int left, int topy, int widt = 70) {
    auto* labe = fLabePlai(text, pare);
    labe->setMinimumWidth(widt);
    labe->move(left, topy);
    return labe;
}

// A push button with a built-in image; the style sheets size it.
inline QPushButton* fSettPush(QWidget* pare, const char* imag, const QString& text, int left,
                              int topy) {
    auto* butt = new QPushButton(fSettIcon(imag), text, pare);
    butt->move(left, topy);
    return butt;
}

// A small icon button whose text is its tool tip.
inline butToolX* fSettTool(QWidget* pare, const QString& text, const char* imag, int left,
                           int topy) {
    auto* butt = new butToolX(pare);
    butt->setText(text);
    butt->setIcon(fSettIcon(imag));
    butt->move(left, topy);
    return butt;
}

// The thin line between the upper and lower band of a page.
inline QLabel* fSettSepa(QWidget* pare) {
    auto* labe = new QLabel(pare);
    labe->setStyleSheet("background-color:#333333;");
    labe->setGeometry(10, 110, 665, 1);
    return labe;
}

#endif
