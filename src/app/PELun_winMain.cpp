#include "app/PELun_winMain.h"
#include "app/PELun_fontWeig.h"
#include "kit/PELun_kitBack.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

static void pelunInitResources() {
    Q_INIT_RESOURCE(PELun);
}

winMain::winMain() : QWidget(nullptr) {
    pelunInitResources();

    sConfFold = QDir::homePath() + "/.pelun";
    if (!QDir(sConfFold).exists()) QDir().mkdir(sConfFold); // a failure shows later, silently
    sConfFold += "/";

    sApplFami = QApplication::font().family();
    oRowsFont = QFont(sApplFami, 22);
    fFontWeigSet(oRowsFont, 50);
    oRowsFont.setItalic(false);
    oGridFont = QFont(sApplFami, 9);
    fFontWeigSet(oGridFont, 50);
    oGridFont.setItalic(false);

    // The order fixes what each step can rely on and how the frames are stacked.
    fApplInit();
    fWindStyle();
    fLangFileRead();
    fWindCrea();
    fMenuCrea();
    fRowsCrea();
    fRowsFramCent();
    fSettCrea();
    fGridCrea();
    fWindLogo();
    fConfRead();
}

winMain::~winMain() = default;

void winMain::fApplInit() {
    const QRect desk = pelunDesktop();
    iWindWidt = desk.width();
    iWindHeig = desk.height();
    iWindCentH = iWindWidt / 2;
    iWindWidtMaxi = iWindWidt - 2;

    iRowsNumbMini = 1;
    iRowsNumbMaxi = 4;
    iRowsNumbDefa = 4;
    iRowsNumbCurr = 4;
    iRowsWidtMini = 100;
    iRowsWidtMaxi = iWindWidtMaxi;
    iRowsWidtDefa = iWindWidtMaxi;
    iRowsWidtCurr = iWindWidtMaxi;
    iRowsHoneMini = 0;
    iRowsHoneMaxi = 100;
    iRowsHoneDefa = 30;
    iRowsHoneCurr = 30;
    iRowsSpacMini = -20;
    iRowsSpacMaxi = 200;
    iRowsSpacDefa = 0;
    iRowsSpacCurr = 0;
    dRowsRotaMini = -5.0;
    dRowsRotaMaxi = 5.0;
    dRowsRotaDefa = 0.0;
    dRowsRotaCurr = 0.0;
    dRowsRotaStep = 0.1;
    iRowsOutlMini = 0;
    iRowsOutlMaxi = 30;
    iRowsOutlDefa = 0;
    iRowsOutlCurr = 0;

    // The desktop's origin can lie left of or above the primary screen.
    setGeometry(desk.x(), desk.y(), iWindWidt, iWindHeig);
    setWindowFlags(Qt::FramelessWindowHint);
}

void winMain::fWindCrea() {
    widWind = new QMainWindow(this);
    // widWind stays a child of winMain: the program has one window, so these hints do nothing.
    widWind->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::X11BypassWindowManagerHint);
    widWind->setGeometry(0, 0, iWindWidt, iWindHeig);
    widWind->showFullScreen();

    widBack = new kitBack(widWind); // its colours are opaque: nothing beneath is painted
    // The logo's black, given before any child exists so that no child is polished twice.
    widBack->setStyleSheet(kWindLogoBack);
    widBack->setGeometry(0, 0, iWindWidt, iWindHeig);
    widBack->setContentsMargins(0, 0, 0, 0);
    // Under X a pixmap cursor holds the first frame back by several milliseconds: the
    // background takes its cursor once it has painted.
    widBack->installEventFilter(this);
    widBack->setFocusPolicy(Qt::StrongFocus);
    widWind->setCentralWidget(widBack);
}

bool winMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widBack && event->type() == QEvent::Paint) {
        widBack->removeEventFilter(this);
        QTimer::singleShot(0, this, [this]() {
            fWindCurs();
            if (fStarDone) fStarDone();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void winMain::fWindCurs() {
    const QPixmap cross(":/Imag/PELun_curV.png");
    if (!cross.isNull()) widBack->setCursor(QCursor(cross, -1, -1));
}

void winMain::fWindInit() {
    if (bFileLoad) return;
    if (QFile::exists(sConfFold + "pelun.cfg")) {
        iConfSour = 1;
        bSettGeneExis = true;
        fConfRead();
    }
    fWindBack();
    fSettAdapt();
}
