// The application object. An event whose handler runs out of memory ends there, not the
// program: the handlers that read input catch it themselves and keep what was loaded, and
// this is the last resort for the rest.
#ifndef PELUN_APPLMAIN_H
#define PELUN_APPLMAIN_H

#include <QApplication>

#include <functional>

class applMain : public QApplication {
  public:
    applMain(int& argc, char** argv);
    // Tells the operator why an event was dropped (the system's "Cannot allocate memory").
    // Memory that runs out again while it tells is not told once more.
    std::function<void(const QString& reason)> pMemoTell;
    // Any other exception passes on, as it would without this object.
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    bool bMemoTell = false;
};

#endif
