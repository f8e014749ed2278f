#include "PELun_testMain.h"
#include "app/PELun_winMain.h"

#include <QMainWindow>

class tstStartup : public QObject {
    Q_OBJECT
private slots:
    void windowCoversDesktop() {
        winMain win;
        QCOMPARE(win.geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(win.iWindWidt, 1920);
        QCOMPARE(win.iWindHeig, 1080);
        QCOMPARE(win.iWindCentH, 960);
        QCOMPARE(win.iRowsWidtMaxi, 1918);
        QVERIFY(win.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(win.widBack->geometry(), QRect(0, 0, 1920, 1080));
        QVERIFY(QDir(QDir::homePath() + "/.pelun").exists());
        QCOMPARE(win.sConfFold, QDir::homePath() + "/.pelun/");
    }
};

PELUN_TEST_MAIN(tstStartup)
#include "tst_startup.moc"
