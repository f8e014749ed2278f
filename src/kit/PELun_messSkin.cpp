#include "kit/PELun_messSkin.h"
#include "kit/PELun_kitStyl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

messSkin::messSkin() : QDialog(nullptr) {}

QStringList messSkin::fMessLines(const QString& text) {
    const QStringList parts = text.split('|', Qt::KeepEmptyParts, Qt::CaseSensitive);
    QStringList lines;
    for (int i = 0; i < parts.size() && i < 5; ++i)
        lines << parts.at(i).trimmed();
    return lines;
}

messSkin::Size messSkin::fMessSize(const QString& text) {
    const QStringList lines = fMessLines(text);
    Size size;
    size.textHeig = 18 * int(lines.size());
    // The first line with the most characters is the one measured.
    QString meas = lines.value(0);
    for (const QString& line : lines)
        if (line.size() > meas.size()) meas = line;
    QFont font(QApplication::font().family(), 11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    int widt = QFontMetrics(font).horizontalAdvance(meas);
    if (widt % 2) ++widt;
    size.textWidt = widt;
    size.boxxWidt = qMax(widt + 20, 180);
    size.boxxHeig = size.textHeig + 50;
    return size;
}

bool messSkin::fMess(QWidget* pare, QFrame* refe, const QString& text, const QString& yesx,
                     const QString& noxx) {
    widPare = pare;
    fraRefe = refe;
    QApplication::beep();

    const QString fami = QApplication::font().family();
    const Size size = fMessSize(text);
    const int boxW = size.boxxWidt;
    const int boxH = size.boxxHeig;

    setParent(widPare);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setModal(true);
    setMinimumSize(boxW, boxH);
    setMaximumSize(boxW, boxH);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setStyleSheet("QDialog {font:normal 11px " + fami +
                  ";color:#000000;background-color:#151515;border:1px solid "
                  "#33ff33;border-radius:3px;}"
                  "QLabel {font:normal 11px " +
                  fami +
                  ";color:#000000;background-color:#33ff33;border:none;text-align:left;"
                  "padding-left:5px;}"
                  "QPushButton {font:normal 11px " +
                  fami +
                  ";height:20px;;width:70px;background-color:#202020;color:#ffffff;border:1px "
                  "solid #555555;border-radius:3px;text-align:left;padding-left:2px;}"
                  "QPushButton:hover {border-color:#cccccc;}");

    auto* face = new QLabel(this);
    face->setGeometry(1, 1, boxW - 2, boxH - 2);

    auto* labText = new QLabel(fMessLines(text).join("\n"), this);
    labText->setObjectName("labMessText");
    labText->setGeometry((boxW - size.textWidt) / 2, 10, size.textWidt, size.textHeig);

    butY = new QPushButton(QIcon(":/Imag/PELun_okok.png"), yesx, this);
    butY->setIconSize(QSize(16, 16));
    butY->resize(70, 20);
    butY->move(noxx.isEmpty() ? boxW / 2 - 35 : boxW / 2 - 80, boxH - 30);
    butY->setFocus();
    connect(butY, &QPushButton::clicked, this, &messSkin::fButY);

    if (!noxx.isEmpty()) {
        butN = new QPushButton(QIcon(":/Imag/PELun_canc.png"), noxx, this);
        butN->setIconSize(QSize(16, 16));
        butN->resize(70, 20);
        butN->move(boxW / 2 + 7, boxH - 30);
        butN->setFocus();
        connect(butN, &QPushButton::clicked, this, &messSkin::fButN);
    }

    move(fCalcPosX(boxW), fCalcPosY(boxH, fraRefe));
    exec();
    return bAnsw;
}

void messSkin::fButY() {
    bAnsw = true;
    done(0);
}

void messSkin::fButN() {
    bAnsw = false;
    done(0);
}
