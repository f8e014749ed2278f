// The X screen that the step figure is read from: a key pressed as the keyboard does, and
// the pixels of a rectangle read back from the screen. The X headers stay in the source:
// their macros clash with Qt's names.
#ifndef PELUN_BENCHXSCR_H
#define PELUN_BENCHXSCR_H

#include <QByteArray>
#include <QRect>
#include <QVector>

#include <memory>

class benchXscr {
  public:
    // Connects to the X display `name`; fOpen() tells whether that worked and the display
    // can fake keys (the XTEST extension).
    explicit benchXscr(const QByteArray& name);
    ~benchXscr();
    bool fOpen() const;

    // Gives the keys to the window under the pointer, the one in front: a window of a
    // client can only take them with a time later than the last taker's.
    void fKeysFront();

    // Presses and releases the keypad key "2" (Down while Num Lock is off), as the
    // keyboard would, and hands both to the server at once.
    void fKeyDown();

    // The pixels of `rect` on the screen, as the server holds them now.
    QVector<quint32> fGrab(const QRect& rect);

  private:
    struct benchXscrData;
    std::unique_ptr<benchXscrData> pData;
};

#endif
