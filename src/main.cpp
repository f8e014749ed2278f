#include "app/PELun_winMain.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    // The window, frames and lines are sized in screen pixels.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING") &&
        qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain win;
    win.show();
    return QApplication::exec();
}
