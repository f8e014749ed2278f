#include "app/PELun_winMain.h"

#include <QKeyEvent>

void winMain::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
