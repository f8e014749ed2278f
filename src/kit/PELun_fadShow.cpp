/*
 * Fades by repainting: start() resets the opacity and runs a 50 ms timer that only requests
 * updates, and each paint draws the current opacity, then raises it for the next one. Progress
 * therefore counts paints, not elapsed time, and an extra repaint from elsewhere shortens the
 * fade.
 */
#include "kit/PELun_fadShow.h"

#include <QPainter>
#include <QTimer>

FaderWidget::FaderWidget(QWidget* parent) : QWidget(parent) {
    if (parent) {
        // A style sheet reaches the palette only once the widget is polished.
        parent->ensurePolished();
        paintColor = parent->palette().window().color();
    } else {
        paintColor = Qt::white;
    }
    paintAlpha = 0;
    fadeLength = 2000;

    fadeTimer = new QTimer(this);
    fadeTimer->setInterval(50);
    connect(fadeTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));

    setAttribute(Qt::WA_DeleteOnClose);
    if (parent) resize(parent->size());
}

void FaderWidget::setFadeDuration(int milliseconds) {
    if (milliseconds > 0) fadeLength = milliseconds;
}

int FaderWidget::fFadeStep(int interval, int length) {
    if (length <= 0) return 255;
    // With 50 ms and 2000 ms this is 12750 / 2000 = 6, so the 43rd paint brings paintAlpha to 258
    // and ends the fade. Lengths above 12750 would round to 0 and never finish.
    const int step = interval * 255 / length;
    return step < 1 ? 1 : step;
}

void FaderWidget::start() {
    paintAlpha = 0;
    fadeTimer->start();
    show();
}

void FaderWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor color = paintColor;
    color.setAlpha(qBound(0, paintAlpha, 255));
    painter.fillRect(rect(), color);
    painter.end();

    paintAlpha += fFadeStep(fadeTimer->interval(), fadeLength);
    if (paintAlpha >= 255) {
        fadeTimer->stop();
        hide();
        close();
    }
}
