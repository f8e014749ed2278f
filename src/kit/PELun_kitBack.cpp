#include "kit/PELun_kitBack.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

kitBack::kitBack(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void kitBack::paintEvent(QPaintEvent*) {
    QStyleOption opt;
    opt.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, this);
}
