#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QCloseEvent>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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

// A modal widget as the tests name it: a message box by its last line, others by class.
QString modalName(QWidget* w) {
    if (auto* box = qobject_cast<messSkin*>(w))
        return box->findChild<QLabel*>("labMessText")->text().section('\n', -1);
    return w->metaObject()->className();
}

// Answers the next edit dialog with `text` in place of the field's text.
void answerEdit(QObject* context, const QString& text) {
    pelunTest::whenModal(context, [text](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Edits line 1 of the first title to "Uno" through Ctrl+E.
void editFirstTitle(winMain& win) {
    win.griTitl->setCurrentCell(1, 3);
    answerEdit(&win, "Uno");
    QTest::keyClick(win.griTitl, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(win.bGridModi);
}

// The log line of editFirstTitle.
const QByteArray kEditLog = "[Edit] Row 1 Col 1 : [One]? [Uno]\n";

// Reads the plain-text file `name` ("One", "Two") in the working folder and edits its first
// title; returns the file's path.
QString readAndEdit(winMain& win, const QString& name) {
    const QString film = pelunTest::work(name);
    pelunTest::writeFile(film, "One\nTwo\n");
    pelunTest::readFile(win, film);
    editFirstTitle(win);
    return film;
}

// Answers the next save question No, then runs `act` on the quit dialog that follows;
// both are recorded in `seen`.
void noThenQuitDialog(QObject* context, QStringList& seen, std::function<void()> act) {
    pelunTest::whenModal(context, [context, &seen, act](QWidget* box) {
        seen << modalName(box);
        pelunTest::whenModal(context, [&seen, act](QWidget* dial) {
            seen << modalName(dial);
            act();
        });
        qobject_cast<messSkin*>(box)->butN->click();
    });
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
        pelunTest::whenModal(&win, [&](QWidget* w) {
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
        // The settings files and what they hold, those of earlier tests included.
        const auto settings = []() {
            QStringList seen;
            for (const QString& name : filesIn(QDir::homePath()).filter(".cfg"))
                seen << name + ":" + pelunTest::fileBytes(QDir::homePath() + "/" + name);
            return seen;
        };
        const QStringList before = settings();
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.sFilePath = pelunTest::work("film.srt");
        bool fileOn = false, secondPresetN = false;
        int openings = 0;
        pelunTest::whenModal(&win, [&](QWidget* w) {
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

        pelunTest::whenModal(&win, [&](QWidget* w) {
            ++openings;
            secondPresetN = win.radExitSavN->isChecked() && !win.radExitSavG->isChecked();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        win.butExit->click();
        QCOMPARE(openings, 2);
        QVERIFY(secondPresetN);
        QVERIFY(!win.bExitDial);
        QCOMPARE(settings(), before); // nothing saved
    }

    // Ctrl+S while the quit dialog is open: the dialog re-sends the key to the key map,
    // whose settings command closes the dialog before it opens the settings window.
    void settingsCommandCancelsTheDialog() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        bool closed = false, settingsShown = false;
        pelunTest::whenModal(&win, [&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            closed = !w->isVisible();
            settingsShown = win.bSettShow;
            if (!closed) win.fWindExitCanc(); // a failing check must not leave it open
        });
        win.fWindExitDial();
        QVERIFY(closed);
        QVERIFY(settingsShown);
        QVERIFY(!win.bExitDial);
        win.fWindExitCanc(); // with no dialog open: nothing to do
        QVERIFY(!win.bExitDial);
    }

    // With unsaved edits the save question comes first; answering No still opens the quit
    // dialog, and cancelling that keeps the edits and the program running.
    void saveQuestionComesFirst() {
        const QString film = pelunTest::work("edited.txt");
        pelunTest::writeFile(film, "One\n");
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        pelunTest::readFile(win, film);
        win.bGridModi = true;
        QStringList order;
        pelunTest::whenModal(&win, [&](QWidget* first) {
            auto* mess = qobject_cast<messSkin*>(first);
            if (!mess) {
                order << "quit dialog";
                win.butExitCanc->click();
                return;
            }
            order << mess->findChild<QLabel*>("labMessText")->text();
            pelunTest::whenModal(&win, [&](QWidget* second) {
                if (second == win.diaExit) {
                    order << "quit dialog";
                    win.butExitCanc->click();
                } else {
                    order << "something else";
                    second->close();
                }
            });
            mess->butN->click();
        });
        win.fWindExitDial();
        QCOMPARE(order,
                 QStringList({"The title file has been edited.\nSave changes?", "quit dialog"}));
        QVERIFY(win.bGridModi);
        QVERIFY(!win.bExitDial);
        QCOMPARE(pelunTest::fileBytes(film), QByteArray("One\n"));
    }

    // A file whose reading dropped text cannot be saved over on the way out: Yes, then the
    // proposed path, is refused with the number of lines not read, and the program stays
    // with its edits.
    void savingOverAFileNotReadWholeKeepsTheProgram() {
        const QString film = pelunTest::work("parts.txt");
        const QByteArray held = "One\na\\b\\c\\d\\e\\f\nTwo\n";
        pelunTest::writeFile(film, held);
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        pelunTest::readFile(win, film);
        editFirstTitle(win);
        win.pGridSavePath = [](QWidget*, const QString&, const QString& proposed, const QString&) {
            return proposed;
        };
        QStringList seen;
        // A quit dialog opened by mistake after the refusal is cancelled, so that the test
        // fails instead of hanging.
        QTimer more;
        QObject::connect(&more, &QTimer::timeout, [&]() {
            QWidget* modal = pelunTest::unanswered();
            if (!modal) return;
            seen << modalName(modal);
            if (modal == win.diaExit)
                win.butExitCanc->click();
            else
                modal->close();
        });
        pelunTest::whenModal(&win, [&](QWidget* question) {
            seen << modalName(question);
            pelunTest::whenModal(&win, [&](QWidget* refusal) {
                more.start(20);
                auto* box = qobject_cast<messSkin*>(refusal);
                if (!box) return; // the timer above sees to it
                seen << box->findChild<QLabel*>("labMessText")->text().section('\n', 0, 0);
                box->butY->click();
            });
            qobject_cast<messSkin*>(question)->butY->click();
        });
        QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(seen, (QStringList{"Save changes?", "Lines of this file not read in full: 1."}));
        QVERIFY(!win.bExitDial);
        QVERIFY(win.bGridModi);
        QCOMPARE(pelunTest::fileBytes(film), held);
    }

    void keysDuringTheSaveQuestionDoNotStackADialog() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        readAndEdit(win, "asked.txt");
        // While the save question runs the flag is set but no dialog exists yet: a Ctrl+Q
        // reaching the key map then neither cancels nothing nor opens a second dialog.
        QStringList seen;
        pelunTest::whenModal(&win, [&](QWidget* box) {
            seen << modalName(box);
            // Boxes and dialogs opened here by mistake are closed again, so that the test
            // fails instead of hanging.
            QTimer stacked;
            QObject::connect(&stacked, &QTimer::timeout, [box]() {
                QWidget* modal = pelunTest::unanswered();
                if (modal && modal != box) modal->close();
            });
            stacked.start(200);
            win.fWindExitDial();
            seen << (win.bExitDial && !win.diaExit ? "guarded" : "stacked");
            pelunTest::whenModal(&win, [&](QWidget* dial) {
                seen << modalName(dial);
                QTest::keyClick(dial, Qt::Key_Escape);
            });
            qobject_cast<messSkin*>(box)->butN->click();
        });
        QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(seen, (QStringList{"Save changes?", "guarded", "diaExitSkin"}));
        // Once the dialog has ended, the flag no longer blocks the next Ctrl+Q.
        QVERIFY(!win.bExitDial);
        noThenQuitDialog(&win, seen, [&win]() { win.butExitCanc->click(); });
        QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(seen, (QStringList{"Save changes?", "guarded", "diaExitSkin", "Save changes?",
                                    "diaExitSkin"}));
    }

    void confirmWithoutSavingEndsTheLoop() {
        const QStringList before = filesIn(QDir::homePath());
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        bool confirmed = false;
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&win, [&](QWidget*) {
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
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&win, [&](QWidget*) {
                win.radExitSavG->setChecked(true);
                pelunTest::whenModal(&win, [&](QWidget* box) {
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

    // The window manager's close request (Alt+F4) asks about unsaved edits and opens the
    // quit dialog; Cancel keeps the program, Confirm ends it with the log.
    void windowCloseRequestTakesTheQuitRoad() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        readAndEdit(win, "closed.txt");
        const auto closeRequest = [&win]() {
            QCloseEvent close;
            QApplication::sendEvent(win.windowHandle(), &close);
            return close.isAccepted();
        };

        QStringList seen;
        noThenQuitDialog(&win, seen, [&win]() { win.butExitCanc->click(); });
        QVERIFY(!closeRequest());
        QCOMPARE(seen, (QStringList{"Save changes?", "diaExitSkin"}));
        QVERIFY(win.isVisible());
        QVERIFY(!win.bExitDial);
        QVERIFY(!QFile::exists(pelunTest::work("closed.log")));

        seen.clear();
        const int rc = pelunTest::runEventLoop([&]() {
            noThenQuitDialog(&win, seen, [&win]() { win.butExitExit->click(); });
            closeRequest();
        });
        QCOMPARE(rc, 0);
        QCOMPARE(seen, (QStringList{"Save changes?", "diaExitSkin"}));
        QCOMPARE(pelunTest::fileBytes(pelunTest::work("closed.log")), kEditLog);
    }

    // However the quit dialog ends, a close by the window manager included, the next
    // Ctrl+Q opens it again.
    void dialogClosedByTheWindowManagerOpensAgain() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        int openings = 0;
        pelunTest::whenModal(&win, [&](QWidget* w) {
            ++openings;
            QCloseEvent close;
            QApplication::sendEvent(w->windowHandle(), &close);
            if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape); // not closed: fail, not hang
        });
        QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!win.bExitDial);
        pelunTest::whenModal(&win, [&](QWidget* w) {
            ++openings;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(openings, 2);
        QVERIFY(!win.bExitDial);
    }

    // The dialog passes keys on, so a title can be edited while it is open: Confirm then
    // asks about the edit. Yes with the save cancelled keeps the dialog; No quits.
    void editsWhileTheDialogIsOpenAreAskedAbout() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        const QString film = pelunTest::work("during.txt");
        pelunTest::writeFile(film, "One\nTwo\n");
        pelunTest::readFile(win, film);
        win.pGridSavePath = [](QWidget*, const QString&, const QString&, const QString&) {
            return QString(); // the save dialog is cancelled
        };
        win.griTitl->setCurrentCell(1, 3);
        QStringList seen;
        bool keptOpen = false;
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&win, [&](QWidget* dial) {
                answerEdit(&win, "Uno");
                QTest::keyClick(dial, Qt::Key_E, Qt::ControlModifier);
                QVERIFY(win.bGridModi);

                pelunTest::whenModal(&win, [&](QWidget* box) {
                    seen << modalName(box);
                    // The dialog is still there for the next Confirm, unless the program
                    // ended.
                    pelunTest::whenModal(&win, [&](QWidget* again) {
                        keptOpen = again == win.diaExit && win.bExitDial;
                        pelunTest::whenModal(&win, [&](QWidget* box) {
                            seen << modalName(box);
                            qobject_cast<messSkin*>(box)->butN->click();
                        });
                        win.butExitExit->click();
                    });
                    qobject_cast<messSkin*>(box)->butY->click();
                });
                win.butExitExit->click();
            });
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(rc, 0);
        QVERIFY(keptOpen);
        QCOMPARE(seen, (QStringList{"Save changes?", "Save changes?"}));
        QCOMPARE(pelunTest::fileBytes(pelunTest::work("during.log")), kEditLog);
    }

    // An undo while the dialog is open, after the edit was saved, leaves the grid unlike the
    // saved copy: Confirm asks about it.
    void undoWhileTheDialogIsOpenIsAskedAbout() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        readAndEdit(win, "undone.txt");
        win.pGridSavePath = [](QWidget*, const QString&, const QString&, const QString&) {
            return pelunTest::work("undone copy.txt");
        };
        QStringList seen;
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&win, [&](QWidget* box) {
                seen << modalName(box);
                pelunTest::whenModal(&win, [&](QWidget* dial) {
                    seen << modalName(dial);
                    QTest::keyClick(dial, Qt::Key_Z, Qt::ControlModifier);
                    pelunTest::whenModal(&win, [&](QWidget* again) {
                        seen << modalName(again);
                        qobject_cast<messSkin*>(again)->butN->click();
                    });
                    win.butExitExit->click();
                });
                qobject_cast<messSkin*>(box)->butY->click();
            });
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(rc, 0);
        QCOMPARE(seen, (QStringList{"Save changes?", "diaExitSkin", "Save changes?"}));
        QCOMPARE(pelunTest::fileBytes(pelunTest::work("undone copy.txt")),
                 QByteArray("Uno\nTwo\n"));
    }

    // Settings that cannot be saved at quit are told with the file and the reason; the
    // dialog stays, and quitting without saving then ends the program.
    void settingsThatCannotBeSavedKeepTheDialog() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.sConfFold = QDir::homePath() + "/missing/";
        QString told;
        bool keptOpen = false;
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&win, [&](QWidget*) {
                win.radExitSavG->setChecked(true);
                pelunTest::whenModal(&win, [&](QWidget* box) {
                    told = box->findChild<QLabel*>("labMessText")->text();
                    // The dialog is still there for another choice, unless the program
                    // ended.
                    pelunTest::whenModal(&win, [&](QWidget* again) {
                        keptOpen = again == win.diaExit && win.bExitDial;
                        win.radExitSavN->setChecked(true);
                        win.butExitExit->click();
                    });
                    qobject_cast<messSkin*>(box)->butY->click();
                });
                win.butExitExit->click();
            });
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(rc, 0);
        QVERIFY(keptOpen);
        const QStringList lines = told.split('\n');
        QCOMPARE(lines.value(0), win.fL("msgConfWriteFail"));
        QCOMPARE(lines.value(1), win.sConfFold + "pelun.cfg");
        QVERIFY2(!lines.value(2).isEmpty(), qPrintable(told));
    }

    // Confirming with a title file read writes its log and, by the per-file choice, the
    // settings file beside it; the general settings file is not written.
    void confirmPerFileWritesLogAndFileSettings() {
        const QString film = pelunTest::work("film.txt");
        pelunTest::writeFile(film, "One\nTwo\n");
        const QString general = QDir::homePath() + "/.pelun/pelun.cfg";
        QFile::remove(general);
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        pelunTest::readFile(win, film);
        win.fGridMarkRows(1);
        win.dJumpBase = 0.7;
        QStringList notices;
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&win, [&](QWidget*) {
                win.radExitSavF->click();
                pelunTest::whenModal(&win, [&](QWidget* box) {
                    if (auto* mess = qobject_cast<messSkin*>(box)) {
                        notices << mess->findChild<QLabel*>("labMessText")->text();
                        mess->butY->click();
                    }
                });
                win.butExitExit->click();
            });
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(rc, 0);
        QCOMPARE(notices, QStringList{"Settings saved."});
        QCOMPARE(pelunTest::fileBytes(pelunTest::work("film.log")),
                 QByteArray("[Flag] Row 1 Col 1 : Text [One...]\n"));
        // The settings in force, the step set above among them.
        winMain back;
        back.iConfSour = 2;
        back.sFilePath = film;
        QVERIFY(back.fConfRead());
        QCOMPARE(back.dJumpBase, 0.7);
        QVERIFY(!QFile::exists(general));
        QCOMPARE(win.iConfSour, 2);
    }

    // film.srt and film.txt share film.log: the quit with film.txt shown keeps the flags
    // that film.srt recorded when film.txt was opened.
    void sharedLogKeepsEveryFileAtQuit() {
        const QString srt = pelunTest::work("film.srt"), txt = pelunTest::work("film.txt");
        pelunTest::writeFile(srt, "1\n00:00:01,000 --> 00:00:02,000\nsrt one\n\n"
                                  "2\n00:00:03,000 --> 00:00:04,000\nsrt two\n\n");
        pelunTest::writeFile(txt, "txt one\ntxt two\n");
        QFile::remove(pelunTest::work("film.log"));
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        pelunTest::openFile(win, srt);
        win.fGridMarkRows(2);
        pelunTest::openFile(win, txt);
        QCOMPARE(win.sFilePath, txt);
        win.fGridMarkRows(1);
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&win, [&](QWidget*) { win.butExitExit->click(); });
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(rc, 0);
        QCOMPARE(pelunTest::fileBytes(pelunTest::work("film.log")),
                 QByteArray("[Flag] Row 2 Col 1 : Text [srt two...]\n"
                            "[Flag] Row 1 Col 1 : Text [txt one...]\n"));
    }

    // A log that cannot be written at quit (its place taken, as by a full disk) is told
    // with its file and the reason, and asks. Back cancels the quit before anything of it
    // is written, the chosen settings included; once there is room, the next quit writes
    // the log. Quit ends the program all the same, with the chosen settings.
    void logThatCannotBeWrittenAtQuit_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("back, then quit again with room") << false;
        QTest::newRow("quit all the same") << true;
    }
    void logThatCannotBeWrittenAtQuit() {
        QFETCH(bool, quit);
        const QString film = pelunTest::work("full.txt"), log = pelunTest::work("full.log");
        const QString general = QDir::homePath() + "/.pelun/pelun.cfg";
        QFile::remove(general);
        pelunTest::writeFile(film, "One\nTwo\n");
        QFile::remove(log);
        QVERIFY(QDir().mkpath(log));
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        pelunTest::readFile(win, film);
        win.fGridMarkRows(1);

        QString told;
        QStringList buttons;   // the buttons of the box on the log, by their labels
        QStringList afterBack; // what the program held after Back
        // Ctrl+Q, general settings chosen, Confirm; the box after a failed log answered
        // `back` by Return on its focused button, else by the button marked "Quit";
        // "Settings saved." confirmed.
        const auto quitWith = [&win, &told, &buttons](bool back) {
            pelunTest::whenModal(&win, [&win, &told, &buttons, back](QWidget*) {
                win.radExitSavG->setChecked(true);
                pelunTest::whenModal(&win, [&win, &told, &buttons, back](QWidget* box) {
                    auto* mess = qobject_cast<messSkin*>(box);
                    if (!mess) return; // not a box: the watchdog ends the test
                    const QString text = mess->findChild<QLabel*>("labMessText")->text();
                    QAbstractButton* answer = mess->butY;
                    if (text != "Settings saved.") {
                        told = text;
                        QStringList marks;
                        for (QPushButton* each : mess->findChildren<QPushButton*>()) {
                            const bool focus = each == mess->focusWidget();
                            marks << each->text() + (focus ? " (focused)" : "");
                            if (!back && each->text() == "Quit") answer = each;
                        }
                        marks.sort();
                        buttons << marks.join(", ");
                        if (back) {
                            // Enter takes the answer that keeps everything.
                            QTest::keyClick(mess->focusWidget(), Qt::Key_Return);
                            return;
                        }
                    }
                    pelunTest::whenModal(&win, [](QWidget* next) {
                        if (auto* notice = qobject_cast<messSkin*>(next)) notice->butY->click();
                    });
                    answer->click();
                });
                win.butExitExit->click();
            });
            QTest::keyClick(win.widBack, Qt::Key_Q, Qt::ControlModifier);
        };
        const int rc = pelunTest::runEventLoop([&]() {
            if (!quit) {
                quitWith(true);
                afterBack << (win.bExitDial || win.diaExit ? "quit dialog open" : "")
                          << (win.bExitRunn ? "quit running" : "")
                          << (QFile::exists(general) ? "settings written" : "");
                afterBack.removeAll("");
                QVERIFY(QDir(log).removeRecursively()); // room again
            }
            quitWith(false);
        });
        QCOMPARE(rc, 0);
        QCOMPARE(buttons, QStringList{"Back (focused), Quit"});
        QCOMPARE(afterBack, QStringList());
        const QStringList lines = told.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], win.fL("msgFlogWriteFail"));
        QCOMPARE(lines[1], log);
        QVERIFY2(!lines[2].isEmpty(), qPrintable(told));
        QCOMPARE(lines[3], win.fL("msgFlogWriteQuit"));
        QCOMPARE(pelunTest::fileBytes(log),
                 quit ? QByteArray("<missing>")
                      : QByteArray("[Flag] Row 1 Col 1 : Text [One...]\n"));
        QVERIFY(QFile::exists(general));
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
        const int rc = pelunTest::runEventLoop([&]() {
            pelunTest::whenModal(&one, [&](QWidget* box) {
                notices << "one";
                one.fWindExit(); // no second notice
                pelunTest::whenModal(&two, [&](QWidget* boxTwo) {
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
