// A widget whose style-sheet background is an opaque colour.
#ifndef PELUN_KITBACK_H
#define PELUN_KITBACK_H

#include <QWidget>

// A style sheet turns a widget's own filling off, so Qt paints every widget beneath a
// styled one under each of its repaints. This widget paints its styled background itself
// and tells Qt that it covers its whole rectangle: nothing beneath it is painted. Its
// sheet must give an opaque background colour.
class kitBack : public QWidget {
  public:
    explicit kitBack(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
