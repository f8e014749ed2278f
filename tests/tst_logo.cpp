#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_fadShow.h"
#include "kit/PELun_menuSkin.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {
void writeGeneral(const QString& screen) {
    QDir().mkpath(QDir::homePath() + "/.pelun");
    QFile file(QDir::homePath() + "/.pelun/pelun.cfg");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        ("WindBack=" + screen + "                       ' screen background color\n").toUtf8());
}

QString pixelAt(QWidget* w, QPoint p) {
    return w->grab().toImage().pixelColor(p).name();
}
} // namespace

class tstLogo : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QFile::remove(QDir::homePath() + "/.pelun/pelun.cfg"); }

    void logoCentredOnBlack() {
        writeGeneral("#123456");
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        QVERIFY(win.bWindLogo);
        QVERIFY(win.labLogo->isVisible());
        QCOMPARE(win.labLogo->geometry(), QRect((1920 - 250) / 2, (1080 - 300) / 2, 250, 300));
        // Made last, it lies above every frame.
        QCOMPARE(win.widBack->childAt(960, 540), static_cast<QWidget*>(win.labLogo));
        // The built-in settings are applied, but the screen stays black under the logo.
        QCOMPARE(pixelAt(win.widBack, QPoint(100, 600)), QString("#000000"));
        QVERIFY(!win.pLogoFade);
    }

    // The only test that runs the menu clock: its tick counter lives as long as the program.
    void clockTicksFadeThenRemoveTheLogo() {
        writeGeneral("#123456");
        winMain win;
        win.pMenuTimr->stop();
        win.show();

        win.fMenuClok();
        QVERIFY(win.pLogoFade);
        QVERIFY(win.pLogoFade->isVisible());
        QCOMPARE(win.pLogoFade->parentWidget(), static_cast<QWidget*>(win.labLogo));
        QCOMPARE(win.pLogoFade->geometry(), QRect(QPoint(0, 0), win.labLogo->size()));
        QCOMPARE(win.pLogoFade->fadeColor(), QColor("#000000"));
        QVERIFY(win.bWindLogo);

        win.fMenuClok();
        QVERIFY(win.bWindLogo);
        QVERIFY(win.labLogo->isVisible());
        QCOMPARE(pixelAt(win.widBack, QPoint(100, 600)), QString("#000000"));

        QPointer<QTimer> fade = win.pLogoFade->fadeTimer;
        QVERIFY(fade->isActive());
        win.fMenuClok();
        QVERIFY(!win.bWindLogo);
        QVERIFY(!win.labLogo->isVisible());
        // The fade had not ended; its timer must not wake the program for the whole show.
        QVERIFY(fade.isNull() || !fade->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!win.pLogoFade);
        QCOMPARE(win.iConfSour, 1);
        QCOMPARE(win.sWindBack, QString("#123456"));
        QCOMPARE(pixelAt(win.widBack, QPoint(100, 600)), QString("#123456"));

        // Later ticks only run the clock.
        writeGeneral("#654321");
        win.fMenuClok();
        QCOMPARE(win.sWindBack, QString("#123456"));
    }

    // With a black screen the logo goes without a new sheet on the background: a new one
    // would polish every widget of the window again, at the first open of a file.
    void blackScreenKeepsItsSheet() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        const QString sheet = win.widBack->styleSheet();
        struct styleSeen : QObject {
            int iSeen = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::StyleChange) ++iSeen;
                return false;
            }
        } seen;
        win.fraMenu->installEventFilter(&seen);
        win.fWindLogoHide();
        QCOMPARE(win.sWindBack, QString("#000000"));
        QCOMPARE(win.widBack->styleSheet(), sheet);
        QCOMPARE(seen.iSeen, 0);
        QCOMPARE(pixelAt(win.widBack, QPoint(100, 600)), QString("#000000"));
    }

    void openFileRemovesTheLogoAtOnce() {
        writeGeneral("#123456");
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        QTest::keyClick(win.widBack, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!win.bWindLogo);
        QVERIFY(!win.labLogo->isVisible());
        QCOMPARE(win.sWindBack, QString("#123456"));

        // The fade of the first tick runs unseen; the third tick reads the general
        // settings a second time while no title file is loaded.
        win.fWindLogoFade();
        QVERIFY(!win.labLogo->isVisible());
        writeGeneral("#654321");
        win.fWindLogoHide();
        QVERIFY(!win.labLogo->isVisible());
        QVERIFY(!win.bWindLogo);
        QCOMPARE(win.sWindBack, QString("#654321"));
    }

    void loadedFileKeepsItsSettingsAtTheThirdTick() {
        writeGeneral("#123456");
        winMain win;
        win.pMenuTimr->stop();
        win.bFileLoad = true;
        win.fWindLogoHide();
        QVERIFY(!win.bWindLogo);
        QCOMPARE(win.sWindBack, QString("#000000"));
        QCOMPARE(win.iConfSour, 0);
    }

    void secondFadeReplacesTheFirst() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.fWindLogoFade();
        QPointer<FaderWidget> first = win.pLogoFade;
        win.fWindLogoFade();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(win.pLogoFade);
    }
};

PELUN_TEST_MAIN(tstLogo)
#include "tst_logo.moc"
