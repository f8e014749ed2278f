// FaderWidget: an overlay that lies over its parent and paints one colour over it with
// rising opacity; once the colour is opaque it hides, closes and deletes itself.
// Keep a QPointer to it: the pointer turns null when the fader is gone.
#ifndef PELUN_FADSHOW_H
#define PELUN_FADSHOW_H

#include <QColor>
#include <QWidget>

class QTimer;

class FaderWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fadeColor READ fadeColor WRITE setFadeColor)
    Q_PROPERTY(int fadeDuration READ fadeDuration WRITE setFadeDuration)

  public:
    explicit FaderWidget(QWidget* parent);

    QColor fadeColor() const { return paintColor; }
    void setFadeColor(const QColor& color) { paintColor = color; }
    int fadeDuration() const { return fadeLength; }
    // A duration below 1 ms is refused: the step divides by it.
    void setFadeDuration(int milliseconds);

    // Starts the fade from fully transparent and shows the fader.
    void start();

    // Opacity added by each paint: interval x 255 / duration, at least 1 so a fade
    // always ends.
    static int fFadeStep(int interval, int length);

    QTimer* fadeTimer = nullptr;
    QColor paintColor;
    int paintAlpha = 0;
    int fadeLength = 2000;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
