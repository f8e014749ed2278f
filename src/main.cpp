/*
 * Sets Qt's scaling variable before the application object reads it, chooses the Fusion style,
 * lets pMemoTell show a notice over the main window, then shows that window and runs the event
 * loop.
 */
#include "app/PELun_applMain.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QStyleFactory>

int main(int argc, char* argv[]) {
    // The window, frames and lines are sized in screen pixels.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING") &&
        qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    applMain app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain win;
    // Set once win exists, since the callback keeps a reference to it.
    app.pMemoTell = [&win](const QString& reason) {
        messSkin box;
        box.fMess(&win, win.fraMenu, reason, win.fL("butOkOk"), "");
    };
    win.show();
    return QApplication::exec();
}
