/*
 * Drives the help page and the panels through a main window or under a plain parent widget, then
 * reads back flags, geometry, text and message boxes. The first tests open and close the panel,
 * the middle ones settle which page it shows and which pages are refused, and the last ones resize
 * and drag panels inside a 1920 by 1080 area. The tests that need a page on disk share one file
 * name, PELun_Help.htm, so it is removed before each test and again once it has been read. No
 * window outlives its test.
 */
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_helpMark.h"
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
// F1 with the other language in force, "./PELun_Help.htm" removed once read; the boxes
// it showed.
QStringList openOtherHelp(winMain& win) {
    win.pMenuTimr->stop();
    win.show();
    win.iLang = 1;
    // The page is read while fHelpDial runs, so the file can be deleted as soon as this returns.
    // Running the call through answerBoxes keeps a message box from holding the test up.
    const QStringList boxes = pelunTest::answerBoxes([&win]() { win.fHelpDial(); });
    QFile::remove("PELun_Help.htm");
    return boxes;
}

// A mouse event on `w` at `local`, with the left button held from the press on.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local) {
    // Worked out afresh for each event, because the same local point lies elsewhere on the screen
    // once the panel has moved.
    const QPoint glob = w->mapToGlobal(local);
    // Qt reports a move with no causing button; the held button appears only in the second
    // argument, the state of the buttons. A press names the left button in both.
    QMouseEvent ev(type, QPointF(local), QPointF(glob),
                   type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

// Joins `times` copies with one allocation: "ab" three times gives "ababab", and zero times gives
// an empty string.
QString repeat(const QString& text, int times) {
    QString all;
    all.reserve(text.size() * times);
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// `deep` tables, each in the one cell of the one around it.
QString nestTables(int deep) {
    // Each level adds 16 characters of opening markup and 18 of closing, so 5000 levels make
    // 170000 characters, far below the 1 MiB limit on the page's size.
    return repeat("<table><tr><td>x", deep) + repeat("</td></tr></table>", deep);
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and fetches the columns by name and type.
class tstHelp : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test and every data row, so a page left by a failed check cannot change
    // the next result. A missing file is no error here.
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
        // The view starts at 5, 31 and is 6 narrower and 35 lower than the panel: 740 - 6 = 734
        // and 1039 - 35 = 1004.
        QCOMPARE(win.texHelp->geometry(), QRect(5, 31, 734, 1004));
        QCOMPARE(win.diaHelp->labTitl->text(), QString::fromUtf8("Help  \u00b7  Pelun 2.9.6"));
        QVERIFY(win.texHelp->isReadOnly());
        QVERIFY(win.texHelp->toPlainText().contains("Supported file formats:"));

        // The page's own look: the dark face around the text, the logo drawn at its head.
        const QImage shot = win.diaHelp->grab().toImage();
        // The point lies inside the text view and right of the area searched for the logo, so it
        // shows the page's background.
        QCOMPARE(shot.pixelColor(600, 60).name(), QString("#151515"));
        int logo = 0;
        for (int x = 100; x < 200; ++x) // wider than any stand-in picture 64 high
            for (int y = 35; y < 100; ++y)
                if (shot.pixelColor(x, y).name() != "#151515") ++logo;
        QVERIFY2(logo > 200, "the product logo is drawn at the head of the page");

        // A QPointer turns null if the panel is deleted. With a plain pointer, a new panel placed
        // at the old address would look like the same one in the comparison below.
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
        // Counts the signal over the whole Escape key click, press and release, so closing twice
        // would show as 2.
        QSignalSpy spy(win.diaHelp, &diaPane::sClosed);
        QTest::keyClick(win.diaHelp, Qt::Key_Escape);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!win.bHelpDial);
        QVERIFY(!win.diaHelp->isVisible());

        // This opening builds another panel, so win.diaHelp must be read again; the spy above
        // still belongs to the first one.
        win.fHelpDial();
        QVERIFY(win.bHelpDial);
        // Without a name, findChild returns the first tool button it meets. A second tool button
        // in the panel could make this click the wrong one.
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
        // The refusal comes before a panel is built: the pointer is still null, not merely the
        // panel hidden.
        QVERIFY(!win.diaHelp);
        // bAutoMode stays true, so it is the running timer and not the timed mode that blocks the
        // help.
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
        // The QFile goes out of scope with this block, which closes the file and puts the text on
        // disk before the window reads it.
        if (external == "file") {
            QFile page("PELun_Help.htm");
            QVERIFY(page.open(QIODevice::WriteOnly));
            // The page names no encoding, and its umlauts come out right only when its bytes are
            // read as UTF-8.
            page.write(
                QString::fromUtf8("<html><body><p>Hilfe für Übertitel</p></body></html>").toUtf8());
        }
        pelunTest::makeOther(pelunTest::work("PELun_Help.htm"), external);
        winMain win;
        win.pMenuTimr->stop();
        win.iLang = lang;
        win.fHelpDial();
        // Done before the comparisons, since a failing one returns at once and would leave the
        // pipe or link behind.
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
        // Size 0 stands for the endless file, which must be linked rather than written; a platform
        // without one skips the row.
        if (size == 0) {
            if (!pelunTest::linkEndless(pelunTest::work("PELun_Help.htm")))
                QSKIP("no file here reports 0 and never ends");
        } else {
            // The markup takes 12 bytes and spaces fill the rest: 1048564 of them at the bound,
            // one more in the row above it. Trailing spaces add nothing to lay out, so only the
            // size can refuse the page.
            const QByteArray page = "<p>Hilfe</p>";
            pelunTest::writeFile("PELun_Help.htm", page + QByteArray(size - page.size(), ' '));
        }
        winMain win;
        const QStringList boxes = openOtherHelp(win);
        QVERIFY(win.bHelpDial);
        QVERIFY(win.diaHelp->isVisible());
        const QString text = win.texHelp->toPlainText();
        QCOMPARE(text.startsWith("Hilfe"), showsExternal);
        QCOMPARE(text.contains("Supported file formats:"), !showsExternal);
        if (showsExternal) {
            QCOMPARE(boxes, QStringList());
        } else {
            // One box with three lines: the warning, the path as the program gives it and the
            // reason.
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(
                boxes.first().split('\n'),
                (QStringList{win.fL("FileProbWarnMess"), "./PELun_Help.htm", "File too large"}));
        }
    }

    // A page Qt would take seconds or minutes to read or lay out, or whose nesting would
    // overflow the stack, is refused before Qt reads or lays it out; each bound is tens of
    // times what the built-in page holds.
    void pageBounds_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("markOnly"); // the markup alone: the document is never read
        // The column holds int, and Qt Test insists on the exact type, so the rows below put a
        // plus before each enum value to turn it into one.
        QTest::addColumn<int>("fail");
        QFile own(":/Help/PELun_Help_En.htm");
        QVERIFY(own.open(QIODevice::ReadOnly));
        const QString p = "<p>%1</p>";
        QTest::newRow("built-in page") << QString::fromUtf8(own.readAll()) << false << +helpTame;
        QTest::newRow("paragraphs left open do not nest")
            << repeat("<p>x", 1000) << false << +helpTame;
        QTest::newRow("terms and definitions left open do not nest")
            << "<dl>" + repeat("<dt>key<dd>what it does", 500) + "</dl>" << false << +helpTame;
        // Without end tags, each div lies inside the one before it, so the number of repeats is
        // the depth.
        QTest::newRow("elements 64 deep") << repeat("<div>x", 64) << false << +helpTame;
        QTest::newRow("elements 65 deep") << repeat("<div>x", 65) << false << +helpNest;
        // Each list counts twice, once for ul and once for li: 32 lists reach 64 elements, 33
        // reach 66.
        QTest::newRow("lists 32 deep") << repeat("<ul><li>x", 32) << false << +helpTame;
        QTest::newRow("lists 33 deep") << repeat("<ul><li>x", 33) << false << +helpNest;
        // A table level is three elements, so 64 is passed within the 22nd table. The nesting must
        // be reported, although the page also holds more than 16384 tags.
        QTest::newRow("5000 tables deep") << nestTables(5000) << false << +helpNest;
        // The b elements are closed; it is font that stays open. Forty p and forty font would make
        // 80 levels if a new paragraph did not end what the last one left open.
        QTest::newRow("paragraphs with bold left open")
            << repeat("<p><b>Note:</b> <font color=red>x", 40) << false << +helpTame;
        // A scan that ended the tag at the first ">" would take each div for a closed one and
        // count no depth. The next two rows hide an end tag in the same way.
        QTest::newRow("\"/>\" in a quoted value")
            << repeat("<div title=\"/>\">x", 65) << false << +helpNest;
        QTest::newRow("an end tag in a quoted value")
            << repeat("<div title=\"></div>\">x", 65) << false << +helpNest;
        QTest::newRow("an end tag in a comment")
            << repeat("<div><!-- > </div> -->x", 65) << false << +helpNest;
        // Every cell reaches down over the later rows, so each new row starts 300 columns further
        // right. The last one ends at column 30000, which is under the 32768 allowed for a single
        // row, so the width alone does not refuse this table.
        QTest::newRow("rows pushed by row spans")
            << "<table>" + repeat("<tr><td rowspan=100 colspan=300>x</td></tr>", 100) + "</table>"
            << true << +helpLays;
        // Character 100 is "d", so the tag names a td, and its 40000 columns exceed the 32768 that
        // pass.
        QTest::newRow("a cell named by character references")
            << "<table><tr><t&#100; colspan=40000>x</table>" << true << +helpLays;
        const QString css = "div.c%1 span {color:red}\n";
        QString rules;
        for (int r = 0; r < 1024; ++r)
            rules += css.arg(r);
        // The 512 repeats hold four tags each, far fewer than the 16384 that pass alone, so the
        // rules must weigh too. No div has a class, so none of the rules matches: trying them is
        // the cost.
        QTest::newRow("1024 style rules and 2048 tags")
            << "<style>" + rules + "</style>" + repeat("<div><span>x</span></div>", 512) << false
            << +helpLays;
        QTest::newRow("16384 tags") << repeat("<br>", 16384) << false << +helpTame;
        QTest::newRow("16385 tags") << repeat("<br>", 16385) << false << +helpTags;
        QTest::newRow("512 images") << p.arg(repeat("<img src=x>", 512)) << false << +helpTame;
        QTest::newRow("513 images") << p.arg(repeat("<img src=x>", 513)) << false << +helpImag;
        QTest::newRow("tables 11 deep") << nestTables(11) << false << +helpTame;
        // Twelve tables are only 36 elements deep, so it is the layout bound that refuses them,
        // not the nesting bound.
        QTest::newRow("tables 12 deep") << nestTables(12) << false << +helpLays;
        const QString span = "<table><tr><td colspan=%1>x</td></tr></table>";
        QTest::newRow("3905 columns") << span.arg(3905) << false << +helpTame;
        QTest::newRow("3906 columns") << span.arg(3906) << false << +helpLays;
        // The check of the markup alone allows far more columns than the full check, which stops
        // at 3906. A page between the two passes the first and fails the second.
        QTest::newRow("32768 columns, markup") << span.arg(32768) << true << +helpTame;
        QTest::newRow("32769 columns, markup") << span.arg(32769) << true << +helpLays;
        QTest::newRow("a million columns") << span.arg(1000000) << false << +helpLays;
        QTest::newRow("99996 words") << p.arg(repeat("abcd ", 99996)) << false << +helpTame;
        QTest::newRow("99997 words") << p.arg(repeat("abcd ", 99997)) << false << +helpLays;
        QTest::newRow("a word of 10000 letters")
            << p.arg(QString(10000, 'a')) << false << +helpTame;
        QTest::newRow("a word of 10001 letters")
            << p.arg(QString(10001, 'a')) << false << +helpLays;
        // No-break spaces do not end a word: 5000 pairs and a last letter make one word of 10001
        // characters.
        QTest::newRow("a word of 10001 letters and no-break spaces")
            << p.arg(repeat("a&nbsp;", 5000) + "a") << false << +helpLays;
        const QString word = QString(100, 'a') + ' ';
        // About 62400 characters, against almost 500000 in the largest page of short words that
        // passes: long words use up the bound sooner.
        QTest::newRow("618 words of 100 letters") << p.arg(repeat(word, 618)) << false << +helpTame;
        QTest::newRow("619 words of 100 letters") << p.arg(repeat(word, 619)) << false << +helpLays;
        const QString huge = "<p style=\"font-size:200px\">%1</p>";
        QTest::newRow("4826 words of 200 pixels")
            << huge.arg(repeat("abcd ", 4826)) << false << +helpTame;
        QTest::newRow("4827 words of 200 pixels")
            << huge.arg(repeat("abcd ", 4827)) << false << +helpLays;
        const QString tall = "<p style=\"line-height:2000px\">%1</p>";
        // There is hardly any text here, so the height decides: 1720 lines of 2000 pixels are
        // 3440000 pixels.
        QTest::newRow("1720 lines of 2000 pixels")
            << tall.arg(repeat("x<br>", 1720)) << false << +helpTame;
        QTest::newRow("1721 lines of 2000 pixels")
            << tall.arg(repeat("x<br>", 1721)) << false << +helpLays;
        const QString indent = "<p style=\"margin-left:%1px\">x</p>";
        QTest::newRow("a length of 2000") << indent.arg(2000) << false << +helpTame;
        QTest::newRow("a length of 2001") << indent.arg(2001) << false << +helpLong;
        // Each length is allowed by itself, but they also count together: 494 make 988000, and 495
        // make 990000, which is refused.
        QTest::newRow("494 lengths of 2000") << repeat(indent.arg(2000), 494) << false << +helpTame;
        QTest::newRow("495 lengths of 2000") << repeat(indent.arg(2000), 495) << false << +helpLong;
    }
    void pageBounds() {
        QFETCH(QString, page);
        QFETCH(bool, markOnly);
        QFETCH(int, fail);
        // An empty family takes the default font, at 22 points. The full check is given this font,
        // so the exact counts in the layout rows belong to it.
        const QFont font(QString(), 22);
        QCOMPARE(int(markOnly ? fHelpMarkTame(page) : fHelpPageTame(page, font)), fail);
    }

    // F1 with such a page as the other language's: the built-in page opens, and the
    // operator is told which file and why.
    void pageRefused_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("most"); // the bound the reason names, or 0
        const QString tables = nestTables(5000);
        // Padded with spaces to exactly 1048576 bytes, the largest size that is read, so the
        // nesting and not the size is what refuses it.
        QTest::newRow("5000 tables deep") << tables + QString(1024 * 1024 - tables.size(), ' ')
                                          << "FileProbNestMess" << iHelpNestMost;
        // The tags take 7 bytes, which brings this page to the same 1048576.
        QTest::newRow("a word of a million letters")
            << "<p>" + QString(1024 * 1024 - 7, 'a') + "</p>"
            << "FileProbLaysMess" << 0;
    }
    void pageRefused() {
        QFETCH(QString, page);
        QFETCH(QString, reason);
        QFETCH(int, most);
        pelunTest::writeFile("PELun_Help.htm", page.toUtf8());
        winMain win;
        const QStringList boxes = openOtherHelp(win);
        QVERIFY(win.bHelpDial);
        QVERIFY(win.diaHelp->isVisible());
        QVERIFY(win.texHelp->toPlainText().contains("Supported file formats:"));
        QCOMPARE(boxes.size(), 1);
        // Only the nesting message has a place for a number. Calling arg on a text without one
        // makes Qt print a warning.
        const QString said = most ? win.fL(reason).arg(most) : win.fL(reason);
        QCOMPARE(boxes.first().split('\n'),
                 (QStringList{win.fL("FileProbWarnMess"), "./PELun_Help.htm", said}));
    }

    void panelHeightLimits_data() {
        QTest::addColumn<bool>("help");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<QList<int>>("moves"); // cursor steps down (+) or up (-)
        QTest::addColumn<QRect>("result");
        const QRect help(1, 1, 740, 1039);
        // The bottom grip is the last 5 rows, 1034 to 1038 here, so a press at 1036 takes hold of
        // it.
        QTest::newRow("bottom grip shrinks")
            << true << help << 1036 << QList<int>{-100} << QRect(1, 1, 740, 939);
        QTest::newRow("bottom grip cannot pass the first height")
            << true << help << 1036 << QList<int>{10} << help;
        // The height goes from 1039 to 939, refuses 1089 and then takes the last step from where
        // the cursor is: 939 + 60 = 999. Clamping would have ended at 1039.
        QTest::newRow("step past a limit is dropped, not clamped")
            << true << help << 1036 << QList<int>{-100, 150, 60} << QRect(1, 1, 740, 999);
        // The lower edge stays put while the top moves: 804 + 236 is 1040, as 1 + 1039 was.
        QTest::newRow("top grip down to the minimum")
            << true << help << 2 << QList<int>{803, 1} << QRect(1, 804, 740, 236);
        QTest::newRow("row 5 is still the top grip")
            << true << help << 5 << QList<int>{100} << QRect(1, 101, 740, 939);
        // The panel starts lower than full height to leave room below for the move; its height
        // must not change.
        QTest::newRow("row 6 drags")
            << true << QRect(1, 1, 740, 900) << 6 << QList<int>{30} << QRect(1, 31, 740, 900);
        QTest::newRow("info top grip grows upward") << false << QRect(100, 300, 574, 200) << 1
                                                    << QList<int>{-50} << QRect(100, 250, 574, 250);
        // From 200 the first step reaches 164 exactly. The next two would give 163 and 364, both
        // outside the limits, and are dropped.
        QTest::newRow("info limits 164 to 308")
            << false << QRect(100, 300, 574, 200) << 198 << QList<int>{-36, -1, 200}
            << QRect(100, 300, 574, 164);
        // The lower edge is already at 1079, one pixel inside the area. The 40 added rows
        // therefore go on top: 1079 - 240 = 839.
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
            // Being its child is the only link between the view and the panel, and the view must
            // still follow the panel's height.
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
        // A resized panel gives its view the panel's height less 33, for example 906 at 939. An
        // untouched view keeps the 35 set above, so it is left out.
        if (result.height() != start.height()) QCOMPARE(view->height(), result.height() - 33);
    }

    void infoPanelHeightIsBounded() {
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        // Declared after its parent, the panel is destroyed first. In the other order the parent
        // would try to delete an object on the stack.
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
        // Row 100 lies between the grips, so this drags. The panel would go from 100, 300 to -400,
        // -400 and stops at 1, 1: a drag is clamped, unlike a height step.
        sendMouse(&pane, QEvent::MouseMove, QPoint(300 - 500, 100 - 700));
        QCOMPARE(pane.pos(), QPoint(1, 1));
        sendMouse(&pane, QEvent::MouseMove, QPoint(300 + 3000, 100 + 3000));
        // The far corner keeps one pixel as well: 1919 - 574 = 1345 and 1079 - 200 = 879.
        QCOMPARE(pane.pos(), QPoint(1919 - 574, 1079 - 200));
    }
};

PELUN_TEST_MAIN(tstHelp)
#include "tst_help.moc"
