/*
 * Drives the dialog frames and the fading overlay and compares exact numbers: where a frame lands
 * beside a reference widget, how it closes, which keys it hands on to its parent, how it follows
 * the mouse and how far a fade gets with each paint. Mouse and key events go straight to a widget.
 * Modal frames block in exec(), so runModal() takes the test's action beforehand, has it applied
 * once the dialog is open, and returns the result code. Where re-sent keys matter, a keyCatcher is
 * the parent and the test reads its list afterwards.
 */
#include "PELun_testMain.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_fadShow.h"
#include "kit/PELun_kitStyl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {
// Stands in for the main window: records the keys re-sent to it.
class keyCatcher : public QWidget {
  public:
    // Values copied out of a key event, because the event itself is gone once the handler returns.
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
    };
    // In order of arrival; the tests read entries by index, so an extra key would shift every
    // later check.
    QList<Key> keys;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // QTest presses the modifier keys themselves first; those are re-sent as well.
        const int key = event->key();
        // Without this return, Ctrl+Q would leave two entries, Key_Control and then Key_Q, and the
        // size checks would fail.
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt) return;
        keys.append({event->key(), event->modifiers(), event->text()});
    }
};

void sendMouse(QWidget* w, QEvent::Type type, QPoint glob) {
    // Worked out anew for each event: once the frame has moved, the same global place is a
    // different local one.
    const QPoint local = w->mapFromGlobal(glob);
    QMouseEvent ev(type, QPointF(local), QPointF(glob),
                   type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

// The drag counter of a class outlives each frame: move by one pixel until a step acts,
// after which the counter is known to be 0.
void primeDrag(QWidget* w, QPoint& glob) {
    const QPoint start = w->pos();
    // Two moves are enough when every second one acts: the step comes on the first or the second,
    // depending on where the count stood. The caller's `glob` advances too, so the travel it
    // measures next starts from the real pointer place.
    for (int i = 0; i < 2 && w->pos() == start; ++i) {
        glob += QPoint(1, 0);
        sendMouse(w, QEvent::MouseMove, glob);
    }
    // A failure returns from this helper only; the calling test runs on, already marked as failed.
    QVERIFY(w->pos() != start);
}

// Runs `dia` modally; `act` is applied once it is open. Returns the dialog's result, 99 when
// the act left the dialog open.
int runModal(QDialog* dia, std::function<void(QWidget*)> act) {
    // Must come before exec(), which does not return until the dialog is closed.
    pelunTest::whenModal(act);
    QTimer watchdog;
    // Keeps a test from hanging: if the act leaves the dialog open, done(99) ends exec() after
    // about three seconds, and 99 matches no result that the tests expect.
    QObject::connect(&watchdog, &QTimer::timeout, dia, [dia]() {
        if (pelunTest::unanswered() == dia) dia->done(99);
    });
    watchdog.start(3000);
    return dia->exec();
}
} // namespace

class tstDialogs : public QObject {
    Q_OBJECT
  private slots:
    void placementByReference_data() {
        QTest::addColumn<int>("refeTopy");
        QTest::addColumn<int>("topy");
        QTest::newRow("reference in the lower half: just above it") << 1039 << 1039 - 150;
        QTest::newRow("reference in the upper half: just under it") << 100 << 140;
        // The lower half starts after row 540 of 1080, so 540 itself still puts the frame
        // underneath: 540 + 40 = 580.
        QTest::newRow("reference on the middle row counts as upper") << 540 << 580;
    }
    void placementByReference() {
        QFETCH(int, refeTopy);
        QFETCH(int, topy);
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        QFrame menu(&back);
        menu.setGeometry(842, refeTopy, 236, 40);
        diaExitSkin exit(&back, &menu, "Quit", 300, 150, -1, -1);
        // The reference's centre is at 842 + 236 / 2 = 960, so a frame 300 wide starts at 960 -
        // 150 = 810.
        QCOMPARE(exit.geometry(), QRect(810, topy, 300, 150));
        diaSkin sett(&back, &menu, "Settings", 690, 310, -1, -1);
        // The same centre gives x = 960 - 345 = 615. For the three rows y is 1039 - 310 = 729, 100
        // + 40 = 140 and 540 + 40 = 580.
        QCOMPARE(sett.geometry(),
                 QRect(615, refeTopy > 540 ? refeTopy - 310 : refeTopy + 40, 690, 310));
        QVERIFY(sett.isHidden());
        QCOMPARE(sett.minimumSize(), QSize(690, 310));
        QCOMPARE(sett.maximumSize(), QSize(690, 310));

        // Given places are kept; fRePosi() centres next to the reference again.
        diaSkin given(&back, &menu, "Given", 200, 100, 7, 9);
        QCOMPARE(given.pos(), QPoint(7, 9));
        // Moving the reference makes the outcome the same for every data row: x = 960 - 100 = 860,
        // y = 100 + 40 = 140.
        menu.move(842, 100);
        given.fRePosi();
        QCOMPARE(given.pos(), QPoint(860, 140));
    }

    void titleAndCloseBox() {
        QWidget back;
        diaExitSkin exit(&back, nullptr, "Quit / Save settings", 300, 150, 10, 10);
        QCOMPARE(exit.labTitl->text(), QString("Quit / Save settings"));
        QCOMPARE(exit.labTitl->pos(), QPoint(0, 0));
        QCOMPARE(exit.labTitl->minimumSize(), QSize(300, 30));
        auto* clos = exit.findChild<QToolButton*>();
        QVERIFY(clos);
        // The box ends at 278 + 16 = 294, six pixels short of the right edge, and 7 centres its 16
        // pixels in the title's height of 30.
        QCOMPARE(clos->geometry(), QRect(278, 7, 16, 16));
        QVERIFY(exit.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(exit.isModal());
        // The question frame offers no close box, just as it ignores Escape in
        // confQuestionIgnoresEscape().
        diaConfSkin conf(&back, nullptr, "Settings", 300, 150, 10, 10);
        QVERIFY(!conf.findChild<QToolButton*>());
    }

    void escapeClosesOnce_data() {
        QTest::addColumn<int>("mods");
        QTest::newRow("Escape") << int(Qt::NoModifier);
        QTest::newRow("Shift+Escape") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Escape") << int(Qt::ControlModifier);
    }
    void escapeClosesOnce() {
        QFETCH(int, mods);
        keyCatcher back;
        back.setGeometry(0, 0, 1920, 1080);
        back.show();

        diaSkin sett(&back, nullptr, "Settings", 690, 310, 10, 10);
        sett.show();
        QSignalSpy spySett(&sett, &diaSkin::sClosed);
        bool visibleAtSignal = false;
        // The slot runs during the emit itself, so it records that sClosed is sent before the
        // frame hides. A receiver can still find the frame on show.
        connect(&sett, &diaSkin::sClosed, this, [&]() { visibleAtSignal = sett.isVisible(); });
        QTest::keyClick(&sett, Qt::Key_Escape, Qt::KeyboardModifiers(mods));
        QCOMPARE(spySett.count(), 1);
        QVERIFY(visibleAtSignal);
        QVERIFY(!sett.isVisible());
        // Escape is used up by the frame: the parent must not get it as well.
        QVERIFY(back.keys.isEmpty());

        diaExitSkin exit(&back, nullptr, "Quit", 300, 150, 10, 10);
        QSignalSpy spyExit(&exit, &diaExitSkin::sClosed);
        const int result = runModal(&exit, [mods](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Escape, Qt::KeyboardModifiers(mods));
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(spyExit.count(), 1);
        QVERIFY(back.keys.isEmpty());
    }

    void closeBoxCloses() {
        QWidget back;
        diaExitSkin exit(&back, nullptr, "Quit", 300, 150, 10, 10);
        QSignalSpy spy(&exit, &diaExitSkin::sClosed);
        const int result =
            runModal(&exit, [](QWidget* w) { w->findChild<QToolButton*>()->click(); });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(spy.count(), 1);
    }

    void confQuestionIgnoresEscape() {
        keyCatcher back;
        diaConfSkin conf(&back, nullptr, "Settings", 300, 150, 10, 10);
        bool stillOpen = false;
        const int result = runModal(&conf, [&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Escape);
            // Read before done(7), since that call closes the dialog whatever Escape did.
            stillOpen = w->isVisible();
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
            static_cast<QDialog*>(w)->done(7);
        });
        QVERIFY(stillOpen);
        QCOMPARE(result, 7);
        // Only Ctrl+Q arrives: the ignored Escape is swallowed, not passed on to the parent.
        QCOMPARE(back.keys.size(), 1);
        QCOMPARE(back.keys[0].key, int(Qt::Key_Q));
        QCOMPARE(back.keys[0].mods, Qt::KeyboardModifiers(Qt::ControlModifier));
    }

    void otherKeysAreResent() {
        keyCatcher back;
        diaExitSkin exit(&back, nullptr, "Quit", 300, 150, 10, 10);
        auto* radio = new QRadioButton("choice", &exit);
        // Radio buttons with the same parent exclude each other, so an arrow key handled by Qt
        // would move the check to the second one.
        radio->setChecked(true);
        (new QRadioButton("other", &exit))->move(0, 20);
        bool open = false, kept = false;
        runModal(&exit, [&](QWidget* w) {
            // Return on a radio button presses no default button: it rises and is re-sent.
            // The arrows, which would check the other choice, are re-sent too.
            QApplication::setActiveWindow(w);
            // Keyboard focus needs an active window. A failure here leaves the lambda with the
            // dialog open; the watchdog then closes it and the check of `open` fails.
            QVERIFY(QTest::qWaitForWindowActive(w));
            radio->setFocus();
            QTest::keyClick(radio, Qt::Key_Return);
            QTest::keyClick(radio, Qt::Key_Down);
            QTest::keyClick(radio, Qt::Key_Up, Qt::ControlModifier);
            kept = radio->isChecked() && radio->hasFocus();
            QTest::keyClick(w, Qt::Key_F1);
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
            open = w->isVisible();
            static_cast<QDialog*>(w)->done(0);
        });
        QVERIFY(open);
        QVERIFY(kept);
        // Return, Down, Ctrl+Up, F1 and Ctrl+Q, in the order they were pressed.
        QCOMPARE(back.keys.size(), 5);
        QCOMPARE(back.keys[0].key, int(Qt::Key_Return));
        QCOMPARE(back.keys[1].key, int(Qt::Key_Down));
        QCOMPARE(back.keys[2].key, int(Qt::Key_Up));
        QCOMPARE(back.keys[2].mods, Qt::KeyboardModifiers(Qt::ControlModifier));
        QCOMPARE(back.keys[3].key, int(Qt::Key_F1));
        QCOMPARE(back.keys[4].key, int(Qt::Key_Q));
        QCOMPARE(back.keys[4].mods, Qt::KeyboardModifiers(Qt::ControlModifier));
        QVERIFY(back.keys[4].text.isEmpty());
    }

    void dragEverySecondEventWithinLimits() {
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        back.show();
        diaSkin sett(&back, nullptr, "Settings", 690, 310, 600, 400);
        sett.show();

        QPoint glob(900, 410);
        sendMouse(&sett, QEvent::MouseButtonPress, glob);
        primeDrag(&sett, glob);
        const QPoint at = sett.pos();

        // The first event is skipped, the second applies the whole travel.
        glob += QPoint(30, 20);
        sendMouse(&sett, QEvent::MouseMove, glob);
        QCOMPARE(sett.pos(), at);
        glob += QPoint(10, 5);
        sendMouse(&sett, QEvent::MouseMove, glob);
        // The travel counts from the last applied step, so the skipped event loses nothing: 30 +
        // 10 = 40 and 20 + 5 = 25.
        QCOMPARE(sett.pos(), at + QPoint(40, 25));

        // One free pixel on every side of the desktop.
        glob += QPoint(-5000, -5000);
        // Sent twice from the same place, because the first event of a pair is only counted.
        sendMouse(&sett, QEvent::MouseMove, glob);
        sendMouse(&sett, QEvent::MouseMove, glob);
        QCOMPARE(sett.pos(), QPoint(1, 1));
        glob += QPoint(9000, 9000);
        sendMouse(&sett, QEvent::MouseMove, glob);
        sendMouse(&sett, QEvent::MouseMove, glob);
        // The right edge stops at 1919 and the lower one at 1079, which gives 1229 and 769 as the
        // largest position.
        QCOMPARE(sett.pos(), QPoint(1919 - 690, 1079 - 310));
    }

    void dialogJumpsInsideWithItsFirstStep() {
        // A -1 placement above a reference near the top gives a negative y.
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        QFrame menu(&back);
        menu.setGeometry(842, 600, 236, 40);
        diaConfSkin conf(&back, &menu, "Settings", 300, 700, -1, -1);
        // Row 600 is in the lower half, so the frame goes above it: 600 - 700 = -100. Placement
        // does not clamp; only dragging does.
        QCOMPARE(conf.pos(), QPoint(810, -100));
        runModal(&conf, [&](QWidget* w) {
            QPoint glob(900, 10);
            sendMouse(w, QEvent::MouseButtonPress, glob);
            primeDrag(w, glob);
            static_cast<QDialog*>(w)->done(0);
        });
        // The drag went sideways only, yet the applied step also brought y from -100 to the limit
        // of 1.
        QCOMPARE(conf.pos().y(), 1);
    }

    void faderPaintsUntilOpaque() {
        QLabel logo;
        logo.setStyleSheet("background-color:#000000;");
        logo.resize(250, 300);
        logo.show();
        // The fader deletes itself when done, so a QPointer is needed to notice that without
        // touching a dead object.
        QPointer<FaderWidget> fader = new FaderWidget(&logo);
        QCOMPARE(fader->size(), QSize(250, 300));
        QCOMPARE(fader->fadeColor(), QColor("#000000"));
        QCOMPARE(fader->fadeDuration(), 2000);
        QVERIFY(!fader->isVisible());
        fader->start();
        QVERIFY(fader->isVisible());
        QVERIFY(fader->fadeTimer->isActive());
        QCOMPARE(fader->fadeTimer->interval(), 50);

        // Each paint lays the colour at the current alpha, then raises it by 6.
        QList<int> alphas;
        // The limit of 60 ends the loop even if the fader never hides.
        for (int i = 0; i < 60 && fader && fader->isVisible(); ++i) {
            alphas.append(fader->paintAlpha);
            // grab() paints at once and no event loop runs in between, so the timer adds no paints
            // and the count is exact.
            logo.grab(); // one paint of the label with the fader over it
        }
        // Alphas 0, 6, 12 up to 252 make 252 / 6 + 1 = 43 paints; the next value, 258, would be
        // past 255.
        QCOMPARE(alphas.size(), 43);
        QCOMPARE(alphas.first(), 0);
        QCOMPARE(alphas[1], 6);
        QCOMPARE(alphas.last(), 252);
        QVERIFY(fader);
        QVERIFY(!fader->isVisible());
        QVERIFY(!fader->fadeTimer->isActive());
        // Deferred deletion waits for an event loop, so it is delivered by hand here; until then
        // the hidden fader still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fader.isNull());
    }

    void faderRestartsAndPaintsItsColour() {
        QWidget page;
        page.resize(100, 80);
        page.show();
        auto* fader = new FaderWidget(&page);
        fader->setFadeColor(QColor("#ff0000"));
        fader->start();
        page.setStyleSheet("background-color:#ffffff;");
        QImage shot = page.grab().toImage();
        QCOMPARE(shot.pixelColor(50, 40), QColor("#ffffff")); // alpha 0: nothing yet
        for (int i = 0; i < 19; ++i)
            shot = page.grab().toImage();
        // Twenty paints so far, the first one included: 20 * 6 = 120. The value is raised after
        // painting, so the last one used 114.
        QCOMPARE(fader->paintAlpha, 120);
        // The last paint laid red at alpha 114 over white.
        QCOMPARE(shot.pixelColor(50, 40).red(), 255);
        // Red over white lowers only green and blue: 255 - 114 = 141, with 2 allowed for rounding
        // in the blend.
        QVERIFY(qAbs(shot.pixelColor(50, 40).green() - (255 - 114)) <= 2);

        QPointer<FaderWidget> again = new FaderWidget(&page);
        again->start();
        page.grab();
        page.grab();
        QCOMPARE(again->paintAlpha, 12);
        // Starting a running fader begins the fade again from transparent rather than carrying on
        // from 12.
        again->start();
        QCOMPARE(again->paintAlpha, 0);
        QVERIFY(again->isVisible());

        // Without a parent: white at its own default size; a zero duration is refused.
        FaderWidget alone(nullptr);
        QCOMPARE(alone.fadeColor(), QColor(Qt::white));
        alone.setFadeDuration(0);
        QCOMPARE(alone.fadeDuration(), 2000);
        QCOMPARE(FaderWidget::fFadeStep(50, 2000), 6);
        // 255 * 50 / 20000 is about 0.6; a step of 0 would never raise the alpha, and the fade
        // would not end.
        QCOMPARE(FaderWidget::fFadeStep(50, 20000), 1);
    }
};

PELUN_TEST_MAIN(tstDialogs)
#include "tst_dialogs.moc"
