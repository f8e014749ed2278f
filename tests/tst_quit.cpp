#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// Every file below a folder, as paths relative to it.
QStringList filesIn(const QString& fold) {
    QStringList list;
    QDirIterator it(fold, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(fold).relativeFilePath(it.next());
    return list;
}

// Runs the program's event loop as main() does; a watchdog ends a loop that nothing ends.
int runEventLoop(std::function<void()> start) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, []() { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QTimer::singleShot(0, start);
    return QApplication::exec();
}
} // namespace

class tstQuit : public QObject {
    Q_OBJECT
  private slots:
    void dialogPlacedAndPreset() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        QRect geom;
        bool presetN = false, fileOff = false, modal = false;
        QString title, colour;
        pelunTest::whenModal([&](QWidget* w) {
            geom = w->geometry();
            modal = w == win.diaExit && win.diaExit->isModal();
            title = win.diaExit->labTitl->text();
            presetN = win.radExitSavN->isChecked();
            fileOff = !win.radExitSavF->isEnabled();
            colour = w->grab().toImage().pixelColor(150, 100).name();
            win.fWindExitCanc();
        });
        QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(modal);
        // Centred, its bottom edge on the row just above the menu bar.
        QCOMPARE(geom.size(), QSize(300, 150));
        QCOMPARE(geom.x(), 810);
        QCOMPARE(geom.bottom(), win.fraMenu->geometry().top() - 1);
        QCOMPARE(title, QString("Quit / Save settings"));
        QVERIFY(presetN);
        QVERIFY(fileOff);
        QCOMPARE(colour, QString("#000000"));
        QVERIFY(!win.bExitDial);
    }

    void ctrlQTwiceClosesAndReopeningStartsAfresh() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.sFilePath = QDir::currentPath() + "/film.srt";
        bool fileOn = false, secondPresetN = false;
        int openings = 0;
        pelunTest::whenModal([&](QWidget* w) {
            ++openings;
            fileOn = win.radExitSavF->isEnabled();
            win.radExitSavG->setChecked(true);
            // The dialog re-sends the key; the key map finds the dialog open and cancels it.
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        });
        win.fWindExitDial();
        QCOMPARE(openings, 1);
        QVERIFY(fileOn);
        QVERIFY(!win.bExitDial);

        pelunTest::whenModal([&](QWidget* w) {
            ++openings;
            secondPresetN = win.radExitSavN->isChecked() && !win.radExitSavG->isChecked();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        win.butExit->click();
        QCOMPARE(openings, 2);
        QVERIFY(secondPresetN);
        QVERIFY(!win.bExitDial);
        QVERIFY(filesIn(QDir::homePath()).filter(".cfg").isEmpty());
    }

    void settingsCommandCancelsTheDialog() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        bool closed = false;
        pelunTest::whenModal([&](QWidget* w) {
            win.fWindExitCanc();
            closed = !w->isVisible();
        });
        win.fWindExitDial();
        QVERIFY(closed);
        QVERIFY(!win.bExitDial);
        win.fWindExitCanc(); // with no dialog open: nothing to do
        QVERIFY(!win.bExitDial);
    }

    void keysDuringTheSaveQuestionDoNotStackADialog() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        // While the save question runs the flag is set but no dialog exists yet: a
        // re-sent Ctrl+Q then neither cancels nothing nor opens a second dialog.
        win.bExitDial = true;
        win.fWindExitDial();
        QVERIFY(win.bExitDial);
        QVERIFY(!win.diaExit);
    }

    void confirmWithoutSavingEndsTheLoop() {
        const QStringList before = filesIn(QDir::homePath());
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        bool confirmed = false;
        const int rc = runEventLoop([&]() {
            pelunTest::whenModal([&](QWidget*) {
                confirmed = true;
                win.butExitExit->click();
            });
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        });
        QVERIFY(confirmed);
        QCOMPARE(rc, 0);
        QCOMPARE(filesIn(QDir::homePath()), before);
    }

    void confirmGeneralSettingsAfterTheNotice() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        QString notice;
        bool writtenBeforeAnswer = false;
        const QString general = QDir::homePath() + "/.pelun/pelun.cfg";
        const int rc = runEventLoop([&]() {
            pelunTest::whenModal([&](QWidget*) {
                win.radExitSavG->setChecked(true);
                pelunTest::whenModal([&](QWidget* box) {
                    auto* mess = qobject_cast<messSkin*>(box);
                    if (!mess) return;
                    notice = mess->findChildren<QLabel*>().last()->text();
                    writtenBeforeAnswer = QFile::exists(general);
                    mess->butY->click();
                });
                win.butExitExit->click();
            });
            win.fWindExitDial();
        });
        QCOMPARE(rc, 0);
        QCOMPARE(notice, QString("Settings saved."));
        QVERIFY(writtenBeforeAnswer);
        QCOMPARE(win.iConfSour, 1);
        QFile::remove(general);
    }

    // While one window's quit waits on its "Settings saved." notice, a second Confirm of
    // that window writes nothing more, and another window's quit is not held up by it.
    void secondConfirmIsHeldPerWindow() {
        winMain one, two;
        for (winMain* win : {&one, &two}) {
            win->pMenuTimr->stop();
            auto* gene = new QRadioButton(win);
            gene->setChecked(true);
            win->radExitSavG = gene;
        }
        QStringList notices;
        const int rc = runEventLoop([&]() {
            pelunTest::whenModal([&](QWidget* box) {
                notices << "one";
                one.fWindExit(); // no second notice
                pelunTest::whenModal([&](QWidget* boxTwo) {
                    notices << "two";
                    qobject_cast<messSkin*>(boxTwo)->butY->click();
                });
                two.fWindExit();
                qobject_cast<messSkin*>(box)->butY->click();
            });
            one.fWindExit();
        });
        QCOMPARE(rc, 0);
        QCOMPARE(notices, (QStringList{"one", "two"}));
        QFile::remove(QDir::homePath() + "/.pelun/pelun.cfg");
    }
};

PELUN_TEST_MAIN(tstQuit)
#include "tst_quit.moc"
