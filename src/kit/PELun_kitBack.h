// Widgets whose style-sheet background is an opaque colour.
#ifndef PELUN_KITBACK_H
#define PELUN_KITBACK_H

#include <QLabel>
#include <QWidget>

// A style sheet turns a widget's own filling off, so Qt paints every widget beneath a
// styled one under each of its repaints. These widgets paint their styled background
// themselves and tell Qt that they cover their whole rectangle: nothing beneath them is
// painted. Their sheet must give an opaque background colour and square corners.
class kitBack : public QWidget {
  public:
    explicit kitBack(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that shows its text as written (see fLabePlai): a new text, a clock's second,
// repaints the label alone. Under its own background it paints its parent's, so that
// round corners of its sheet show the parent as they would without it; the parent's sheet
// must give an opaque colour too.
class kitBackLabe : public QLabel {
  public:
    kitBackLabe(const QString& text, QWidget* parent);

  protected:
    // A sheet with round corners takes the covering off whenever it is applied.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Paints the style-sheet background of a widget that has Qt::WA_OpaquePaintEvent set: the
// first step of its own paint event.
void fBackPain(QWidget* widg);

#endif
