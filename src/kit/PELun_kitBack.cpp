/*
 * Paints style-sheet backgrounds from within the widgets' own paint events, because a widget
 * marked as opaque gets nothing painted beneath it by Qt.
 */
#include "kit/PELun_kitBack.h"

#include <QEvent>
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

bool kitBackLabe::event(QEvent* event) {
    const bool done = QLabel::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return done;
}

void kitBackLabe::paintEvent(QPaintEvent* event) {
    if (QWidget* pare = parentWidget()) {
        QStyleOption opt;
        opt.initFrom(pare);
        // Shifts the parent's rectangle into the label's coordinates: for a label at (10, 5) it
        // starts at (-10, -5), so the parent's background lines up with what surrounds the label.
        opt.rect = pare->rect().translated(-pos());
        QPainter painter(this);
        pare->style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, pare);
    }
    fBackPain(this);
    // The text comes last, as both backgrounds would cover it.
    QLabel::paintEvent(event);
}
