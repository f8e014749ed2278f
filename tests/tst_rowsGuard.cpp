// The display against outside input: the lines that a settings file turns on or off,
// lines taller or longer than their labels, markup that would stall the renderer and
// widths that would push the frame off the desktop.
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsMark.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_menuSkin.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <functional>

using namespace confTest;

namespace {

const QColor BACK("#102030");

void fStyle(winMain::objRows& row, const QString& text) {
    row.text = text;
    row.font = QFont("DejaVu Sans", 22);
    row.backColo = BACK;
    row.textColo = QColor("#ff0000");
    row.outlColo = QColor("#00ff00");
    row.hori = -1;
    row.vert = 0;
    row.outl = 0;
    row.rota = 0.0;
}

// The rows of a picture that hold any pixel other than the background.
QSet<int> fInkRows(const QImage& image) {
    QSet<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != BACK) {
                rows << y;
                break;
            }
    return rows;
}

// Draws line 1 on a label of the given size and returns its picture.
QImage fLine(winMain& win, int widt, int heig) {
    win.texRow1->setGeometry(0, 0, widt, heig);
    win.fRowsTextDraw(1);
    return win.texRow1->pixmap().toImage();
}

// The settings-window state of line `line`: label shown, radio on, cover shown.
QString fLineState(winMain& w, int line) {
    QLabel* labels[] = {w.texRow1, w.texRow2, w.texRow3, w.texRow4};
    QRadioButton* radios[] = {w.radShedSho1, w.radShedSho2, w.radShedSho3, w.radShedSho4};
    QFrame* covers[] = {w.fraShedCov1, w.fraShedCov2, w.fraShedCov3, w.fraShedCov4};
    return QString("label %1, radio %2, cover %3")
        .arg(labels[line - 1]->isHidden() ? "hidden" : "shown")
        .arg(radios[line - 1]->isChecked() ? "on" : "off")
        .arg(covers[line - 1]->isHidden() ? "hidden" : "shown");
}

} // namespace

class tstRowsGuard : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QFile::remove(general()); }

    // ---- Lines a settings file turns on or off ----

    // After every kind of settings read the display shows exactly the lines that are on,
    // stacked without gaps, and the Advanced tab covers the hidden ones.
    void visibilityAfterRead_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("start-up") << "start";
        QTest::newRow("settings question") << "question";
        QTest::newRow("load of the general settings") << "load";
    }
    void visibilityAfterRead() {
        QFETCH(QString, how);
        winMain w; // makes the settings folder
        w.pMenuTimr->stop();
        writeFile(general(), "Row3Show=false\nRow2Spac=4\n");
        if (how == "start") {
            w.fWindLogoHide(); // the third clock tick: the general settings are read
        } else if (how == "load") {
            w.fWindLogoHide();
            w.objRow3.show = true; // as if the operator had turned it on again
            w.fRowsNumbAdap();
            ModalGuard guard;
            w.fSettGeneDial();
            QCOMPARE(guard.texts.size(), 1);
        } else {
            w.iConfSour = 1;
            QVERIFY(w.fConfRead());
        }
        QCOMPARE(fLineState(w, 1), QString("label shown, radio on, cover hidden"));
        QCOMPARE(fLineState(w, 2), QString("label shown, radio on, cover hidden"));
        QCOMPARE(fLineState(w, 3), QString("label hidden, radio off, cover shown"));
        QCOMPARE(fLineState(w, 4), QString("label shown, radio on, cover hidden"));
        // Line 4 stands directly under line 2 and its spacing; nothing overlaps.
        QCOMPARE(w.texRow2->geometry(), QRect(0, 30, w.objRow2.widt, 30));
        QCOMPARE(w.texRow4->geometry().top(), 64);
        QCOMPARE(w.fraRows->height(), 94);
        QCOMPARE(w.spiShedHei3->value(), 0);

        // A later file that turns the line on again puts it back in its place.
        writeFile(general(), "Row3Show=true\nRow3Heig=40\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(fLineState(w, 3), QString("label shown, radio on, cover hidden"));
        QCOMPARE(w.texRow3->geometry(), QRect(0, 64, w.objRow3.widt, 40));
        QCOMPARE(w.texRow4->geometry().top(), 104);
    }

    // A line's own height, lower than the all-lines height, is kept as the file says.
    void lineHeightsKeptByRead() {
        winMain w;
        writeFile(general(), "Row0Heig=40\nRow1Heig=40\nRow2Heig=20\nRow3Heig=40\n"
                             "Row4Show=false\nRow4Heig=0\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(w.texRow2->height(), 20);
        QCOMPARE(w.texRow3->geometry().top(), 60);
        QVERIFY(w.texRow4->isHidden());
        QCOMPARE(w.fraRows->height(), 100);
    }

    // ---- Lines taller than their labels ----

    // A line whose text wraps to more rows than its label holds shows the part of the text
    // that its alignment puts inside the label: the first row at the top, the middle of
    // the text when centred, the last row at the bottom.
    void wrappedLineClip_data() {
        QTest::addColumn<int>("vert");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("outl");
        for (int rows : {2, 4})
            for (int vert : {1, 0, -1})
                QTest::addRow("%s, %d rows",
                              vert > 0    ? "top"
                              : vert == 0 ? "centre"
                                          : "bottom",
                              rows)
                    << vert << rows << 0;
        QTest::newRow("centre, 4 rows, outline") << 0 << 4 << 2;
        QTest::newRow("bottom, 4 rows, outline") << -1 << 4 << 3;
    }
    void wrappedLineClip() {
        QFETCH(int, vert);
        QFETCH(int, rows);
        QFETCH(int, outl);
        // Words of solid blocks, two to a row, so that each row is ink from top to bottom.
        const QString word = QString(8, QChar(0x2588));
        const QString text = QStringList(2 * rows, word).join(' ');
        QFont font("DejaVu Sans");
        font.setPixelSize(22);
        const int widt = QFontMetrics(font).horizontalAdvance(word + ' ') * 5 / 2;
        const int heig = 30;
        winMain win;
        fStyle(win.objRow1, text);
        win.objRow1.vert = vert;
        win.objRow1.outl = outl;
        const QImage image = fLine(win, widt, heig);
        QCOMPARE(image.size(), QSize(widt, heig));

        // The whole text, drawn uncut on a picture as tall as the document.
        QTextDocument docu;
        docu.setDocumentMargin(0);
        docu.setTextWidth(widt);
        docu.setHtml(fRowsTextHtml(win.objRow1));
        const qreal docuHeig = docu.size().height();
        QVERIFY2(docuHeig > (rows - 0.5) * heig * 0.8 && docuHeig < (rows + 0.5) * heig,
                 qPrintable(QString::number(docuHeig)));
        QImage whole(widt, qCeil(docuHeig), QImage::Format_RGB32);
        whole.fill(BACK);
        {
            QPainter painter(&whole);
            docu.drawContents(&painter);
        }
        const QSet<int> wholeInk = fInkRows(whole);

        // The label shows the rows of the whole text that its alignment puts inside it.
        const qreal shift = vert > 0 ? 0 : vert == 0 ? heig / 2 - docuHeig / 2 : heig - docuHeig;
        const QSet<int> ink = fInkRows(image);
        int wrong = 0;
        for (int y = 0; y < heig; ++y)
            if (ink.contains(y) != wholeInk.contains(qRound(y - shift))) ++wrong;
        // An outline widens the ink by its reach; a fractional shift blurs one row.
        QVERIFY2(wrong <= 1 + outl, qPrintable(QString("%1 rows differ").arg(wrong)));
        QVERIFY(ink.size() > heig / 2);
        // Ink in the top and the bottom part of the label for a centred or bottom line.
        if (vert <= 0) QVERIFY(ink.contains(heig - 8) && ink.contains(8));
    }

    // Turned, a wrapped centred line still shows its middle rows inside the label.
    void wrappedLineTurned() {
        winMain win;
        fStyle(win.objRow1, QStringList(8, QString(8, QChar(0x2588))).join(' '));
        win.objRow1.rota = 2.0;
        const QSet<int> ink = fInkRows(fLine(win, 500, 30));
        QVERIFY(ink.contains(5) && ink.contains(15) && ink.contains(24));
    }

    // ---- Text the renderer must not choke on ----

    // Markup within the bounds is rendered as it stands; past them the line is put in as
    // its plain words.
    void textBounds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asIs");
        QTest::newRow("plain title") << "Where were you?" << true;
        QTest::newRow("style tags, a lone < and >") << "<i>Hi</i> <b>a</b> < <u>b</u> > c" << true;
        QTest::newRow("colour, size, image, breaks")
            << "<font color=\"#123456\">A</font><br><span style=\"font-size:40px\">B</span>"
               "<br/><img src=\":/Imag/PELun_cent.png\" width=16>"
            << true;
        QTest::newRow("16 open elements") << QString("<span>").repeated(16) + "x" << true;
        QTest::newRow("16 nested, closed, then more")
            << QString("<i>").repeated(16) + "x" + QString("</i>").repeated(16) + "<b>y</b>"
            << true;
        QTest::newRow("17 nested spans, which Qt lays out flat")
            << QString("<span>").repeated(17) + "x" << true;
        QTest::newRow("5000 nested lists") << QString("<ul><li>").repeated(5000) + "x" << false;
        QTest::newRow("20 nested tables") << QString("<table><tr><td>").repeated(20) + "x" << false;
        QTest::newRow("60 closing tags, then 20 nested tables")
            << QString("</b>").repeated(60) + QString("<table><tr><td>").repeated(20) + "x"
            << false;
        QTest::newRow("lengths within the bound, colours no number")
            << "<table cellpadding=9000><tr><td><font color=\"#999999\">x</font></td></tr></table>"
            << true;
        QTest::newRow("lengths past the bound")
            << "<table cellpadding=9000 cellspacing=1000><tr><td>x</td></tr></table>" << false;
        QTest::newRow("upper-case colour codes")
            << "<font color=\"#E6194B\">Yes</font>, <font color=\"#E6194B\">sir</font>, "
               "<font color=\"#3CB44B\">at 9999</font>"
            << true;
        QTest::newRow("padding of 100000000")
            << "<table cellpadding=100000000><tr><td>x</td></tr></table>" << false;
        QTest::newRow("number behind a quoted >")
            << "<table><tr><td title=\">\" colspan=50000>x</td></tr></table>" << false;
        QTest::newRow("style block that reaches no paragraph")
            << "<style>p{margin-top:99999px}</style>x" << true;
        QTest::newRow("style of a paragraph") << "<p style=\"margin-top:99999px\">x" << false;
        QTest::newRow("a 4 x 4 table")
            << "<table>" + QString("<tr>" + QString("<td>x</td>").repeated(4)).repeated(4) +
                   "</table>"
            << true;
        QTest::newRow("a 10 x 10 table")
            << "<table>" + QString("<tr>" + QString("<td>x").repeated(10)).repeated(10) << false;
        QTest::newRow("column span of 999 in character references")
            << "<table><tr><td colspan=&#57;&#57;&#x39;>x</td></tr></table>" << false;
        QTest::newRow("column span of 999, quoted and spaced")
            << "<table><tr><td COLSPAN = \" +999\">x</td></tr></table>" << false;
        QTest::newRow("a row of 100 cells") << "<table>" + QString("<td>x").repeated(100) << true;
        QTest::newRow("a row of 101 cells") << "<table>" + QString("<td>x").repeated(101) << false;
        // With the 24 pixels of the paragraphs' own margins, the lengths reach the bound.
        QTest::newRow("lengths at the bound") << "<img src=\":/x\" width=9975>" << true;
        QTest::newRow("lengths one past the bound") << "<img src=\":/x\" width=9976>" << false;
        QTest::newRow("32 images") << QString("<img src=\":/x\">").repeated(32) << true;
        QTest::newRow("33 images") << QString("<img src=\":/x\">").repeated(33) << false;
        QTest::newRow("longest") << QString(iRowsTextMost, 'a') << true;
        QTest::newRow("one character longer") << QString(iRowsTextMost + 1, 'a') << false;
        QTest::newRow("longest, every character a <") << QString(iRowsTextMost, '<') << true;
        QTest::newRow("longest, with style tags")
            << "<i>" + QString(iRowsTextMost - 7, 'a') + "</i>" << true;
        QTest::newRow("one character longer, with style tags")
            << "<i>" + QString(iRowsTextMost - 6, 'a') + "</i>" << false;
        QTest::newRow("longest, with cue tags")
            << "<v Bob>" + QString(iRowsTextMost - 11, 'a') + "</v>" << true;
        QTest::newRow("one character longer, with cue tags")
            << "<v Bob>" + QString(iRowsTextMost - 10, 'a') + "</v>" << false;
        QTest::newRow("1 MB of words") << QString("lorem ipsum ").repeated(90000) << false;
    }
    void textBounds() {
        QFETCH(QString, text);
        QFETCH(bool, asIs);
        winMain::objRows row;
        fStyle(row, text);
        const QString html = fRowsTextHtml(row);
        const QString body = html.mid(html.indexOf("<p align=left>") + 14).chopped(4);
        QVERIFY(html.endsWith("</p>"));
        if (asIs) {
            QCOMPARE(body, fRowsTextMark(text));
        } else {
            QCOMPARE(body, fRowsTextPlai(text));
            QVERIFY(!body.contains('<'));
        }
    }

    // A span is refused before Qt's reader makes a cell for each column it names, however
    // its number is written: the document's own check would come after that work.
    void spansRefusedUnread() {
        for (const QString& text :
             {QString("<td colspan=&#57;&#57;&#x39;>x"), QString("<td COLSPAN = \" +999\">x"),
              QString("< td rowspan='999'>x"), QString("<t&#x64; colspan=999>x")})
            QVERIFY2(!fRowsMarkTame(text), qPrintable(text));
        QVERIFY(fRowsMarkTame("<table><tr><td colspan=40>x</td></tr></table>"));
    }

    void plainWords() {
        QCOMPARE(fRowsTextPlai("I <3 <b>you</b> & <img src=x>d <never closed"),
                 QString("I &lt;3 you &amp; d &lt;never closed"));
        QCOMPARE(fRowsTextPlai(QString(1000000, 'x')), QString(iRowsTextMost, 'x'));
        QCOMPARE(fRowsTextPlai(QString("<i>").repeated(5000) + "y"), QString("y"));
        // Markup the audience is not to see is left out as well.
        QCOMPARE(fRowsTextPlai("<c.yellow>Hello</c> <v Bob>there <blink>x</blink> <00:00:01.000>!"),
                 QString("Hello there x !"));
        QCOMPARE(fRowsTextPlai("<Bonjour> a <b x> </blink> <c est>"),
                 QString("&lt;Bonjour&gt; a &lt;b x&gt; &lt;/blink&gt; &lt;c est&gt;"));
        // The words are cut after their 1000th character, a "<" drawn as one of them.
        const QString most(iRowsTextMost - 1, 'a');
        QCOMPARE(fRowsTextPlai(most + "<<b>x"), most + "&lt;");
        QCOMPARE(fRowsTextPlai(most + "<b><3"), most + "&lt;");
        QCOMPARE(fRowsTextPlai(most + "b<c>d"), most + "b");
        QCOMPARE(fRowsTextPlai("<v Bob>" + most + "bc</v>"), most + "b");
    }

    // The nesting bound follows the tables Qt's reader builds of the line's markup, however
    // the tags are written: the line keeps its markup exactly when Qt nests no more tables
    // than the bound.
    void boundFollowsQt_data() {
        QTest::addColumn<QString>("text");
        const QString cell = "<table><tr><td>";
        QTest::newRow("5 nested tables") << cell.repeated(5) + "x";
        QTest::newRow("6 nested tables") << cell.repeated(6) + "x";
        QTest::newRow("6 tables in capitals") << QString("<TABLE><TR><TD>").repeated(6) + "x";
        QTest::newRow("stray closing tags inside 6 tables")
            << QString("<table><tr><td></a></b></i>").repeated(6) + "x";
        QTest::newRow("60 closing tags, then 6 tables")
            << QString("</b>").repeated(60) + cell.repeated(6) + "x";
        QTest::newRow("a quote inside a tag, then 6 tables") << "<b x\">" + cell.repeated(6) + "x";
        QTest::newRow("table names in character references, which are text")
            << QString("<t&#97;ble><t&#x72;><td>").repeated(6) + "x";
        QTest::newRow("8 tables, each closed before the next")
            << QString("<table><tr><td>x</td></tr></table>").repeated(8);
        QTest::newRow("5 tables closed by tags that close nothing")
            << cell.repeated(3) + "</td></tr></table>" + QString("</ul></li>").repeated(9) +
                   cell.repeated(3) + "x";
    }
    void boundFollowsQt() {
        QFETCH(QString, text);
        QTextDocument built;
        built.setHtml(fRowsTextMark(text));
        std::function<int(QTextFrame*)> nest = [&nest](QTextFrame* frame) {
            int most = 0;
            for (QTextFrame* child : frame->childFrames())
                most = std::max(most, nest(child) + (qobject_cast<QTextTable*>(child) ? 1 : 0));
            return most;
        };
        const int tables = nest(built.rootFrame());
        QVERIFY(tables >= 1);
        winMain::objRows row;
        fStyle(row, text);
        const QString html = fRowsTextHtml(row);
        const bool asIs = html.endsWith(fRowsTextMark(text) + "</p>");
        QVERIFY(asIs || html.endsWith(fRowsTextPlai(text) + "</p>"));
        QVERIFY2(asIs == (tables <= iRowsNestMost),
                 qPrintable(QString("%1 tables, %2").arg(tables).arg(asIs ? "as is" : "plain")));
    }

    // Built-in images are read once: a line of 5 nested tables and 28 images, drawn
    // twice, reads each of its 4 images at most once, and the next title none.
    void imagesReadOnce() {
        const QStringList names = {"PELun_logo", "PELun_cent", "PELun_flag", "PELun_jump"};
        QString images;
        for (int k = 0; k < 28; ++k)
            images += "<img src=\":/Imag/" + names.at(k % 4) + ".png\">";
        const QString text = QString("<table><tr><td>").repeated(5) + images;
        winMain win;
        fStyle(win.objRow1, text);
        QVERIFY(fRowsTextHtml(win.objRow1).endsWith(text + "</p>"));
        const int before = fResoImagRead();
        const QImage image = fLine(win, 1200, 300);
        QVERIFY(fResoImagRead() - before <= 4);
        // The logo is drawn, in colours that are neither the background nor the text.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).saturation() > 80 &&
                    image.pixelColor(x, y) != QColor("#ff0000"))
                    ++drawn;
        QVERIFY2(drawn > 500, qPrintable(QString::number(drawn)));
        const int read = fResoImagRead();
        fStyle(win.objRow1, "<b>Next</b> " + images.left(images.size() / 2));
        fLine(win, 1200, 300);
        QCOMPARE(fResoImagRead(), read);
    }

    // A font name from a settings file is a name in the line's style, whatever it holds:
    // the title keeps its own text and markup, and the name ends nothing.
    void fontNameStaysAName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("used"); // the family the document asks for
        QTest::newRow("plain name") << "DejaVu Sans"
                                    << "DejaVu Sans";
        QTest::newRow("end of the style, then 20 tables")
            << "x}</style>" + QString("<table><tr><td>").repeated(20) + "y"
            << "x}</style>" + QString("<table><tr><td>").repeated(20) + "y";
        QTest::newRow("quotes and a semicolon") << "A \"B\" 'C';color:red"
                                                << "A \"B\" 'C';color:red";
        QTest::newRow("entities") << "M&amp;S &lt;b&gt;"
                                  << "M&amp;S &lt;b&gt;";
        QTest::newRow("backslash and line break") << "Back\\slash\nx"
                                                  << "Backslashx";
    }
    void fontNameStaysAName() {
        QFETCH(QString, name);
        QFETCH(QString, used);
        winMain::objRows row;
        fStyle(row, "<i>Title</i> & end");
        row.font.setFamily(name);
        QCOMPARE(row.font.family(), name);
        QTextDocument built;
        built.setHtml(fRowsTextHtml(row));
        QCOMPARE(built.toPlainText(), QString("Title & end"));
        QCOMPARE(built.rootFrame()->childFrames().size(), 0);
        QTextCursor cursor(&built);
        cursor.setPosition(2);
        QVERIFY(cursor.charFormat().fontItalic());
        QCOMPARE(cursor.charFormat().fontFamilies().toStringList(), QStringList(used));
        QCOMPARE(cursor.charFormat().foreground().color(), QColor("#ff0000"));
    }

    // Huge and deeply nested titles show on their label at once: the picture is the
    // label's size and the text's first words stand at its top.
    void hugeTitlesShow_data() {
        QTest::addColumn<QString>("text");
        const QString blocks = QString(8, QChar(0x2588)) + " ";
        QTest::newRow("1 MB of words") << blocks.repeated(100000);
        QTest::newRow("1 MB without a blank") << QString(1000000, QChar(0x2588));
        QTest::newRow("5000 nested lists") << QString("<ul><li>").repeated(5000) + blocks;
        QTest::newRow("20 nested tables") << QString("<table><tr><td>").repeated(20) + blocks;
        QTest::newRow("wide column spans")
            << "<table><tr>" + QString("<td colspan=99999>" + blocks + "</td>").repeated(60);
    }
    void hugeTitlesShow() {
        QFETCH(QString, text);
        winMain win;
        fStyle(win.objRow1, text);
        win.objRow1.vert = 1;
        const QImage image = fLine(win, 600, 60);
        QCOMPARE(image.size(), QSize(600, 60));
        const QSet<int> ink = fInkRows(image);
        QVERIFY(ink.contains(5) && ink.contains(20));
    }

    // ---- Frame within the desktop ----

    // A title far wider than the screen: the reading records the problem, and the frame
    // and its lines still stay on the desktop; the long title shows on a label no wider.
    void hugeLineKeepsFrameOnDesktop_data() {
        QTest::addColumn<int>("sour");
        QTest::newRow("built-in settings") << 0;
        QTest::newRow("general settings") << 1;
    }
    void hugeLineKeepsFrameOnDesktop() {
        QFETCH(int, sour);
        winMain w;
        w.pMenuTimr->stop();
        const QString path = pelunTest::work("wide.txt");
        writeFile(path, "Short\n" + QByteArray(20000, 'W') + "\nLast\n");
        w.iConfSour = sour;
        w.fraRows->iLeft = 700; // kept by a settings file, as far as the desktop allows
        ModalGuard guard;
        pelunTest::readFile(w, path);
        const QRect desk(0, 0, 1920, 1080);
        const QRect frame = w.fraRows->geometry();
        QVERIFY2(desk.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        QCOMPARE(w.fraRows->width(), 1918);
        QCOMPARE(w.fraRows->x(), 1);
        for (int k = 0; k <= 4; ++k)
            QCOMPARE(w.fRowsObje(k).widt, 1918);
        // The reader's own report, no width warning.
        QCOMPARE(guard.texts, QStringList(w.fL("FileProbCritMess")));

        QTest::keyClick(w.widBack, Qt::Key_Down);
        QTest::keyClick(w.widBack, Qt::Key_Down);
        QTest::keyClick(w.widBack, Qt::Key_Down);
        QCOMPARE(w.objRow1.text.size(), 20000);
        QCOMPARE(w.texRow1->pixmap().size(), w.texRow1->size());
        QVERIFY(!fInkRows(w.texRow1->pixmap().toImage()).isEmpty());
    }

    // A line of millions of characters is measured as the display draws it: its first
    // 1,000 characters, as plain words, its "<", "&" and quotes as characters.
    void hugeLineMeasure() {
        winMain w;
        const QString line = QString("lorem <i>ipsum</i> a < b & \"c\" > d ").repeated(1000000);
        w.griTitl->setRowCount(2);
        w.griTitl->setItem(1, 3, new QTableWidgetItem(line));
        w.iMaxiRows[0] = 1;
        w.iMaxiCols[0] = 3;
        w.bFileProb = true;
        w.fRowsWidtCalc();
        const QString drawn = fTextClean(line).left(iRowsTextMost);
        QCOMPARE(w.iMaxiDisp[0], int(pelunTest::drawnWidth(w.oRowsFont, drawn) * 1.05));
        QVERIFY(w.iMaxiDisp[0] > w.iWindWidtMaxi);
        QCOMPARE(w.fraRows->iWidt, 1918);
    }

    // With a settings file the frame keeps its corner until it would leave the desktop.
    void settingsFrameWithinDesktop_data() {
        QTest::addColumn<QRect>("before"); // corner, and the width set
        QTest::addColumn<QRect>("after");
        QTest::newRow("room enough") << QRect(300, 200, 800, 0) << QRect(300, 200, 800, 120);
        QTest::newRow("wider than the room right of it")
            << QRect(1500, 200, 1000, 0) << QRect(919, 200, 1000, 120);
        QTest::newRow("below the bottom") << QRect(10, 1070, 500, 0) << QRect(10, 959, 500, 120);
        QTest::newRow("left of and above the desktop")
            << QRect(-50, -9, 500, 0) << QRect(1, 1, 500, 120);
    }
    void settingsFrameWithinDesktop() {
        QFETCH(QRect, before);
        QFETCH(QRect, after);
        winMain w;
        w.iConfSour = 1;
        w.fraRows->iLeft = before.x();
        w.fraRows->iTopy = before.y();
        w.spiRowsDimH->setValue(before.width());
        QCOMPARE(w.fraRows->geometry(), after);
    }
};

PELUN_TEST_MAIN(tstRowsGuard)
#include "tst_rowsGuard.moc"
