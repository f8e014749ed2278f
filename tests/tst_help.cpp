#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_menuSkin.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {
// A mouse event on `w` at `local`, with the left button held from the press on.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local) {
    const QPoint glob = w->mapToGlobal(local);
    QMouseEvent ev(type, QPointF(local), QPointF(glob),
                   type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}
} // namespace

class tstHelp : public QObject {
    Q_OBJECT
  private slots:
    void init() { QFile::remove("PELun_Help.htm"); }

    void f1OpensAndClosesThePanel() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        QTest::keyClick(win.widBack, Qt::Key_F1);
        QVERIFY(win.bHelpDial);
        QVERIFY(win.diaHelp->isVisible());
        QCOMPARE(win.fraMenu->iHeig, 40);
        QCOMPARE(win.diaHelp->geometry(), QRect(1, 1, 740, 1039));
        QCOMPARE(win.texHelp->geometry(), QRect(5, 31, 734, 1004));
        QCOMPARE(win.diaHelp->labTitl->text(), QString::fromUtf8("Help  \u00b7  Pelun 2.9.6"));
        QVERIFY(win.texHelp->isReadOnly());
        QVERIFY(win.texHelp->toPlainText().contains("Supported file formats:"));

        // The page's own look: the dark face around the text, the logo drawn at its head.
        const QImage shot = win.diaHelp->grab().toImage();
        QCOMPARE(shot.pixelColor(600, 60).name(), QString("#151515"));
        int logo = 0;
        for (int x = 100; x < 200; ++x) // wider than any stand-in picture 64 high
            for (int y = 35; y < 100; ++y)
                if (shot.pixelColor(x, y).name() != "#151515") ++logo;
        QVERIFY2(logo > 200, "the product logo is drawn at the head of the page");

        QPointer<diaHelpSkin> first = win.diaHelp;
        QTest::keyClick(win.widBack, Qt::Key_F1);
        QVERIFY(!win.bHelpDial);
        QVERIFY(!first->isVisible());

        // Each opening builds a fresh panel at the full height again.
        QTest::keyClick(win.widBack, Qt::Key_F1);
        QVERIFY(win.bHelpDial);
        QVERIFY(win.diaHelp != first);
        QCOMPARE(win.diaHelp->height(), 1039);
    }

    void helpButtonAndKeysInsideThePanel() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.butHelp->click();
        QVERIFY(win.bHelpDial);
        // F1 with the focus in the text view rises through the panel to the key map.
        win.texHelp->setFocus();
        QTest::keyClick(win.texHelp, Qt::Key_F1);
        QVERIFY(!win.bHelpDial);
        QVERIFY(!win.diaHelp->isVisible());
    }

    void escapeAndCloseBoxCloseOnce() {
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.fHelpDial();
        QSignalSpy spy(win.diaHelp, &diaPane::sClosed);
        QTest::keyClick(win.diaHelp, Qt::Key_Escape);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!win.bHelpDial);
        QVERIFY(!win.diaHelp->isVisible());

        win.fHelpDial();
        QVERIFY(win.bHelpDial);
        auto* clos = win.diaHelp->findChild<QToolButton*>();
        QVERIFY(clos);
        clos->click();
        QVERIFY(!win.bHelpDial);
        QVERIFY(!win.diaHelp->isVisible());
    }

    void noHelpWhileTheTimerRuns() {
        winMain win;
        win.pMenuTimr->stop();
        win.bAutoMode = true;
        win.bAutoRunn = true;
        win.fHelpDial();
        QVERIFY(!win.bHelpDial);
        QVERIFY(!win.diaHelp);
        win.bAutoRunn = false; // paused
        win.fHelpDial();
        QVERIFY(win.bHelpDial);
    }

    // The other language's page is read only when it is a regular file: a named pipe or a
    // device would hold the program, so the built-in page shows instead.
    void pageByLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("external"); // "file", none, or what makeOther puts there
        QTest::addColumn<bool>("showsExternal");
        QTest::newRow("built-in language, file present") << 0 << "file" << false;
        QTest::newRow("other language, file present") << 1 << "file" << true;
        QTest::newRow("other language, no file") << 1 << "" << false;
        QTest::newRow("other language, a named pipe") << 1 << "pipe" << false;
        QTest::newRow("other language, a link to a device") << 1 << "device" << false;
    }
    void pageByLanguage() {
        QFETCH(int, lang);
        QFETCH(QString, external);
        QFETCH(bool, showsExternal);
        if (external == "file") {
            QFile page("PELun_Help.htm");
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write(
                QString::fromUtf8("<html><body><p>Hilfe für Übertitel</p></body></html>").toUtf8());
        }
        pelunTest::makeOther(pelunTest::work("PELun_Help.htm"), external);
        winMain win;
        win.pMenuTimr->stop();
        win.iLang = lang;
        win.fHelpDial();
        pelunTest::dropOther(pelunTest::work("PELun_Help.htm"));
        const QString text = win.texHelp->toPlainText();
        QCOMPARE(text.contains(QString::fromUtf8("Hilfe für Übertitel")), showsExternal);
        QCOMPARE(text.contains("Supported file formats:"), !showsExternal);
    }

    // The other language's page is read to its bound and no further, whatever size it
    // reports: one larger than any help page opens the built-in page instead, and the
    // operator is told which file and why.
    void pageTooLarge_data() {
        QTest::addColumn<int>("size"); // 0: a file that reports 0 and never ends
        QTest::addColumn<bool>("showsExternal");
        QTest::newRow("at the bound") << 1024 * 1024 << true;
        QTest::newRow("one byte over the bound") << 1024 * 1024 + 1 << false;
        QTest::newRow("reports 0, never ends") << 0 << false;
    }
    void pageTooLarge() {
        QFETCH(int, size);
        QFETCH(bool, showsExternal);
        if (size == 0) {
            if (!pelunTest::linkEndless(pelunTest::work("PELun_Help.htm")))
                QSKIP("no file here reports 0 and never ends");
        } else {
            const QByteArray page = "<p>Hilfe</p>";
            pelunTest::writeFile("PELun_Help.htm", page + QByteArray(size - page.size(), ' '));
        }
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.iLang = 1;
        const QStringList boxes = pelunTest::answerBoxes([&win]() { win.fHelpDial(); });
        QFile::remove("PELun_Help.htm");
        QVERIFY(win.bHelpDial);
        QVERIFY(win.diaHelp->isVisible());
        const QString text = win.texHelp->toPlainText();
        QCOMPARE(text.startsWith("Hilfe"), showsExternal);
        QCOMPARE(text.contains("Supported file formats:"), !showsExternal);
        if (showsExternal) {
            QCOMPARE(boxes, QStringList());
        } else {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(
                boxes.first().split('\n'),
                (QStringList{win.fL("FileProbWarnMess"), "./PELun_Help.htm", "File too large"}));
        }
    }

    void panelHeightLimits_data() {
        QTest::addColumn<bool>("help");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<QList<int>>("moves"); // cursor steps down (+) or up (-)
        QTest::addColumn<QRect>("result");
        const QRect help(1, 1, 740, 1039);
        QTest::newRow("bottom grip shrinks")
            << true << help << 1036 << QList<int>{-100} << QRect(1, 1, 740, 939);
        QTest::newRow("bottom grip cannot pass the first height")
            << true << help << 1036 << QList<int>{10} << help;
        QTest::newRow("step past a limit is dropped, not clamped")
            << true << help << 1036 << QList<int>{-100, 150, 60} << QRect(1, 1, 740, 999);
        QTest::newRow("top grip down to the minimum")
            << true << help << 2 << QList<int>{803, 1} << QRect(1, 804, 740, 236);
        QTest::newRow("row 5 is still the top grip")
            << true << help << 5 << QList<int>{100} << QRect(1, 101, 740, 939);
        QTest::newRow("row 6 drags")
            << true << QRect(1, 1, 740, 900) << 6 << QList<int>{30} << QRect(1, 31, 740, 900);
        QTest::newRow("info top grip grows upward") << false << QRect(100, 300, 574, 200) << 1
                                                    << QList<int>{-50} << QRect(100, 250, 574, 250);
        QTest::newRow("info limits 164 to 308")
            << false << QRect(100, 300, 574, 200) << 198 << QList<int>{-36, -1, 200}
            << QRect(100, 300, 574, 164);
        QTest::newRow("bottom grip at the desktop's foot pushes the panel up")
            << false << QRect(100, 879, 574, 200) << 198 << QList<int>{40}
            << QRect(100, 839, 574, 240);
    }
    void panelHeightLimits() {
        QFETCH(bool, help);
        QFETCH(QRect, start);
        QFETCH(int, pressRow);
        QFETCH(QList<int>, moves);
        QFETCH(QRect, result);

        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        diaPane* pane = nullptr;
        QWidget* view = nullptr;
        if (help) {
            pane = new diaHelpSkin(&back, nullptr, "Help", start.width(), start.height(), start.x(),
                                   start.y());
            view = new QTextEdit(pane);
        } else {
            pane = new diaInfoSkin(&back, nullptr, "Info", start.width(), start.height(), start.x(),
                                   start.y());
            view = new QTableWidget(pane);
        }
        view->setGeometry(5, 31, start.width() - 6, start.height() - 35);
        back.show();
        pane->show();
        QCOMPARE(pane->geometry(), start);

        QPoint at(300, pressRow);
        sendMouse(pane, QEvent::MouseButtonPress, at);
        for (int dy : moves) {
            // Local positions follow the panel as it moves; the global ones are what count.
            const QPoint glob = pane->mapToGlobal(at) + QPoint(0, dy);
            at = pane->mapFromGlobal(glob);
            sendMouse(pane, QEvent::MouseMove, at);
        }
        QCOMPARE(pane->geometry(), result);
        QCOMPARE(pane->iHeig, result.height());
        QCOMPARE(pane->fraBordBott->geometry(), QRect(0, result.height() - 5, start.width(), 5));
        if (result.height() != start.height()) QCOMPARE(view->height(), result.height() - 33);
    }

    void infoPanelHeightIsBounded() {
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        diaInfoSkin tall(&back, nullptr, "Info", 574, 500, 10, 10);
        QCOMPARE(tall.height(), 308);
        QCOMPARE(tall.fraBordBott->geometry(), QRect(0, 303, 574, 5));
        diaInfoSkin low(&back, nullptr, "Info", 574, 100, 10, 10);
        QCOMPARE(low.height(), 164);
    }

    void dragKeepsOnePixelInside() {
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        diaInfoSkin pane(&back, nullptr, "Info", 574, 200, 100, 300);
        back.show();
        pane.show();
        sendMouse(&pane, QEvent::MouseButtonPress, QPoint(300, 100));
        sendMouse(&pane, QEvent::MouseMove, QPoint(300 - 500, 100 - 700));
        QCOMPARE(pane.pos(), QPoint(1, 1));
        sendMouse(&pane, QEvent::MouseMove, QPoint(300 + 3000, 100 + 3000));
        QCOMPARE(pane.pos(), QPoint(1919 - 574, 1079 - 200));
    }
};

PELUN_TEST_MAIN(tstHelp)
#include "tst_help.moc"
