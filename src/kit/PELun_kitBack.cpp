#include "kit/PELun_kitBack.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

void fBackPain(QWidget* widg) {
    QStyleOption opt;
    opt.initFrom(widg);
    QPainter painter(widg);
    widg->style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, widg);
}

kitBack::kitBack(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void kitBack::paintEvent(QPaintEvent*) {
    fBackPain(this);
}

kitBackLabe::kitBackLabe(const QString& text, QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTextFormat(Qt::PlainText);
    setText(text);
}

void kitBackLabe::paintEvent(QPaintEvent* event) {
    fBackPain(this);
    QLabel::paintEvent(event);
}
