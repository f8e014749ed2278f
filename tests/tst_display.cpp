/*
 * Checks how title lines become pictures and how the frame holding them is laid out. Stored text
 * goes through fRowsTextHtml into a document, a rowsDraw paints that document, and the window puts
 * the picture on a label; the tests step in at each of these stages and read back markup, document
 * text or pixels. Layout tests set the records fRowsObje returns, call one layout method and
 * compare the geometry it leaves. Tests that need the window build their own winMain, so settings
 * changed in one do not reach the next. Within a test the order matters: records and label sizes
 * are set before the call that draws or lays out.
 */
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "display/PELun_rowsMark.h"
#include "display/PELun_rowsOutl.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

const QString BLOCKS = QString(8, QChar(0x2588)); // full blocks: solid, easy to find

using pelunTest::fInk;

// Matches exactly, alpha included, so an anti-aliased edge pixel blended with its neighbour does
// not count: a colour is found only where it covers a pixel in full. A null image has no pixels
// and gives false, which lets "colour absent" checks pass on a line that was never drawn; pair
// them with a check that something was.
bool fHasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// Draws line 1 on a label of the given size and returns its picture.
QImage fLine(winMain& win, int widt, int heig) {
    // The size must be set before the draw, because the picture is made to the label's size: 600
    // by 40 here gives a 600 by 40 image. A side of 0 gives a null image.
    win.texRow1->setGeometry(0, 0, widt, heig);
    win.fRowsTextDraw(1);
    return win.texRow1->pixmap().toImage();
}

// The three colours keep to separate channels so that a pixel tells what covers it: text is pure
// red, outline pure green, and the background is low in both (red 0x10, green 0x20). Fields such
// as show, heig, spac and widt stay as they were, so a test that depends on them sets them itself.
void fStyle(winMain::objRows& row, const QString& text) {
    row.text = text;
    row.font = QFont("DejaVu Sans", 22);
    row.backColo = QColor("#102030");
    row.textColo = QColor("#ff0000");
    row.outlColo = QColor("#00ff00");
    row.hori = 0;
    row.vert = 0;
    row.outl = 0;
    row.rota = 0.0;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like another with
// _data added is not a test: it runs first and fills the table, and the test of that name then
// runs once for each row, reading the row with QFETCH.
class tstDisplay : public QObject {
    Q_OBJECT
  private slots:
    // ---- Records and frame ----

    void startValues() {
        // The display start-up made; the built-in settings it then read hold the same values.
        winMain win;
        QCOMPARE(win.fraRows->parentWidget(), win.widBack);
        // The test-card outline lies under the display.
        const QObjectList stack = win.widBack->children();
        // Sibling widgets stack in the order children() lists them, the first at the bottom, so a
        // smaller index means lying underneath.
        QVERIFY(stack.indexOf(win.fraTestRows) < stack.indexOf(win.fraRows));
        QCOMPARE(win.widBack->findChildren<rowSkin*>().size(), 1);
        QCOMPARE(win.fraRows->geometry(), QRect(1, 1, 1918, 120));
        const QList<QLabel*> labels = {win.texRow1, win.texRow2, win.texRow3, win.texRow4};
        // Four strips of 30 pixels fill the frame's 120 exactly, at tops 0, 30, 60 and 90,
        // measured from the frame and not from the window.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(labels[k]->parentWidget(), win.fraRows);
            QCOMPARE(labels[k]->geometry(), QRect(0, 30 * k, 1918, 30));
            QCOMPARE(labels[k]->styleSheet(), QString("border:none;"));
        }
        // The centre follows from the frame's rectangle: 1 + 1918 / 2 = 960 across and 1 + 120 / 2
        // = 61 down. A change to the starting rectangle has to change these too.
        QCOMPARE(win.iRowsCentH, 960);
        QCOMPARE(win.iRowsCentV, 61);
        QVERIFY(win.butRowsCent->isHidden());
        QCOMPARE(win.butRowsCent->size(), QSize(16, 16));
        QVERIFY(win.butTestRows->isHidden());
        QVERIFY(win.fraTestRows->isHidden());
        QCOMPARE(win.objRow4.font.pointSize(), 22);
        QCOMPARE(win.objRow2.textColo, QColor("#ffffff"));
        QCOMPARE(win.objRow3.outlColo, QColor("#ffff00"));

        // The last line never gets spacing from the all-lines record.
        win.objRow0.spac = 7;
        win.objRow0.spacSave = 7;
        win.fRowsBase(2, 30);
        win.fRowsBase(4, 90);
        QCOMPARE(win.objRow2.spac, 7);
        QCOMPARE(win.objRow4.spac, 0);
        QCOMPARE(win.objRow4.spacSave, 0);
        QCOMPARE(win.objRow4.topy, 90);
    }

    // The hide/show button carries the open icon while the display shows, the closed one
    // while it is hidden.
    void showToggle() {
        winMain win;
        win.fRowsShow(1);
        QVERIFY(pelunTest::sameIcon(win.butRoll, ":/Imag/PELun_roll_open.png"));
        QTest::keyClick(win.widBack, Qt::Key_X);
        QVERIFY(win.fraRows->isHidden());
        QVERIFY(pelunTest::sameIcon(win.butRoll, ":/Imag/PELun_roll_clos.png"));
        QTest::keyClick(win.widBack, Qt::Key_X);
        QVERIFY(!win.fraRows->isHidden());
        QVERIFY(pelunTest::sameIcon(win.butRoll, ":/Imag/PELun_roll_open.png"));
        // The display already shows at this point, so this call proves that fRowsShow(1) sets the
        // state and does not flip it. The X key and the button do flip it.
        win.fRowsShow(1);
        QVERIFY(!win.fraRows->isHidden());
        win.butRoll->click();
        QVERIFY(win.fraRows->isHidden());
        QVERIFY(pelunTest::sameIcon(win.butRoll, ":/Imag/PELun_roll_clos.png"));
        win.fRowsShow(1);
        QVERIFY(pelunTest::sameIcon(win.butRoll, ":/Imag/PELun_roll_open.png"));
    }

    void visibilityButtons() {
        winMain win;
        QList<QRadioButton*> buttons;
        for (int k = 0; k < 4; ++k) {
            buttons << new QRadioButton(win.widBack);
            // Radio buttons with the same parent switch each other off by default. With that left
            // on, checking the fourth would uncheck the first three, and no pattern of several
            // checked buttons could be tested.
            buttons.last()->setAutoExclusive(false);
            buttons.last()->setChecked(true);
        }
        win.radShedSho1 = buttons[0];
        win.radShedSho2 = buttons[1];
        win.radShedSho3 = buttons[2];
        win.radShedSho4 = buttons[3];
        const bool show3 = win.objRow3.show;
        win.iRowsNumbCurr = 2;
        win.fRowsChck();
        QVERIFY(buttons[0]->isChecked() && buttons[1]->isChecked());
        QVERIFY(!buttons[2]->isChecked() && !buttons[3]->isChecked());
        QCOMPARE(win.objRow3.show, show3);
        win.iRowsNumbCurr = 4;
        win.fRowsChck();
        QVERIFY(buttons[3]->isChecked());
    }

    // ---- Rendering ----

    void html_data() {
        QTest::addColumn<int>("hori");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QString>("html");
        // The expected markup is compared character by character, so the order of the style
        // properties and the missing spaces matter. The colour, family and size are the ones
        // fStyle sets; bold, italic and underline are added at the end of the p rule.
        const QString head =
            "<body><style>body{border:none;background-color:transparent;}p{border:none;"
            "color:#ff0000;font-family:DejaVu Sans;font-size:22px;";
        // The bare ampersand stays as it is and the italic tag passes through, while the "<"
        // before " d" becomes &lt;. Alignment comes from hori: -1 is left, 0 centre and 1 right.
        QTest::newRow("left") << -1 << false
                              << head + "}</style><p align=left>A & B <i>c</i> &lt; d</p>";
        QTest::newRow("centre, bold italic underlined")
            << 0 << true
            << head + "font-weight:bold;font-style:italic;text-decoration:underline;}</style>"
                      "<p align=center>A & B <i>c</i> &lt; d</p>";
        QTest::newRow("right") << 1 << false
                               << head + "}</style><p align=right>A & B <i>c</i> &lt; d</p>";
    }
    void html() {
        QFETCH(int, hori);
        QFETCH(bool, styled);
        QFETCH(QString, html);
        winMain::objRows row;
        fStyle(row, "A & B <i>c</i> < d"); // as stored; a "<" that opens no tag is escaped
        row.hori = hori;
        row.font.setBold(styled);
        row.font.setItalic(styled);
        row.font.setUnderline(styled);
        QCOMPARE(fRowsTextHtml(row), html);
    }

    // A "<" that opens no tag Qt draws is a character of the title: the display's document
    // holds every word the grid shows, and the markup it honours still takes effect. Plain
    // markup, which Qt does not draw, shows nothing: the tags of cue text, and a tag closed
    // by its own end tag in the line.
    void storedTextShown_data() {
        QTest::addColumn<QString>("text");  // as stored
        QTest::addColumn<QString>("words"); // the text of the display's document
        QTest::addColumn<QString>("bold");  // its characters drawn bold
        QTest::addColumn<QString>("red");   // its characters drawn red, on a white line
        // For text that must reach the document character by character, with nothing taken as
        // markup and so nothing bold or red.
        auto same = [](const char* name, const QString& text) {
            QTest::newRow(name) << text << text << QString() << QString();
        };
        // For text whose tags vanish without a trace of style: the words differ from what is
        // stored, but none of them is bold or red.
        auto words = [](const char* name, const QString& text, const QString& words) {
            QTest::newRow(name) << text << words << QString() << QString();
        };
        same("word in doubled brackets, normalised", "<Bonjour> dit-il.");
        same("heart", "I <3 you > all");
        same("arrow", "<-- go back");
        same("comparison", "if a < b and c > d then");
        same("address", "Write to <john@example.com> now");
        same("names joined to other signs", "<b-side> <i2c> <u=1> <i<");
        same("blank before the name", "< table>< tr>< td>x</ b>");
        same("tag name with no > after it", "Hello <b and more text");
        same("comment", "x <!-- y --> z");
        same("words after a tag name, normalised",
             "<A bientôt> dit-elle. <I love you>, <Big Brother>");
        same("elements Qt reads but does not draw", "The <title> of <head> x <Style> y <script> z");
        QTest::newRow("style tags") << "<b>Bold</b> and <i>it</i>"
                                    << "Bold and it"
                                    << "Bold"
                                    << "";
        QTest::newRow("capitals beside a heart") << "<B>Yes</B> <3 <u>x</U>"
                                                 << "Yes <3 x"
                                                 << "Yes"
                                                 << "";
        QTest::newRow("line breaks") << "a<br>b<BR/>c<br />d"
                                     << "a\nb\nc\nd"
                                     << ""
                                     << "";
        QTest::newRow("attributes spaced, quoted and bare")
            << "<font color = 'red'>r</font> <span style=\"font-weight:bold\" title=x>s</span>"
            << "r s"
            << "s"
            << "r";
        QTest::newRow("colour and span")
            << "<font color=\"#00ff00\">green</font> <span style=\"font-weight:bold\">s</span> >"
            << "green s >"
            << "s"
            << "";
        QTest::newRow("colour in a span's style") << "<span style='color: red'>Stop</span> now"
                                                  << "Stop now"
                                                  << ""
                                                  << "Stop";
        QTest::newRow("character references") << "&amp; &lt;b&gt; &#60;3"
                                              << "& <b> <3"
                                              << ""
                                              << "";
        // Cue text: span tags hidden with their end tag or without, timestamps hidden.
        words("class and voice", "<c.yellow>Hello</c> <v Bob>there", "Hello there");
        words("voice with a class and a full name, closed", "<v.loud Mary Ann>Run!</v> now",
              "Run! now");
        words("language", "<lang fr>Bonjour</lang>, <lang en-GB>hello", "Bonjour, hello");
        words("class without its end tag", "<c.yellow>Hello", "Hello");
        words("classes, and a bare span", "<c.a.b_2>x</c><c>y</c>", "xy");
        words("end tags alone", "Hello</c> there</v></lang>", "Hello there");
        words("ruby", "<ruby>漢<rt>kan</rt></ruby>字", "漢kan字");
        words("ruby text without its end tag", "<ruby>漢<rt>kan</ruby>", "漢kan");
        words("timestamps", "Un <00:01:02.500>deux <01:03.250>trois <100:00:00.000>",
              "Un deux trois ");
        QTest::newRow("nested, around a style tag")
            << "<c.loud><v.first Mary Ann><b>Hi</b> you</v></c>"
            << "Hi you"
            << "Hi"
            << "";
        words("style tag with a class", "<i.loud>Hey</i> <b.x>you", "Hey you");
        same("capital names are words", "Press <C> or <V Bob> to <LANG en>");
        same("words after the name of a span without a voice", "<c est la vie> <ruby red>");
        same("start tag, then words after its name", "<C> <c est la vie> <x> <x y>");
        same("times that are no timestamps", "<12:30> <1:02.500> <01:02.50> <01:02:03.500x>");
        // Any tag closed by its own end tag later in the line, in any letter case.
        words("unknown tag closed", "<blink>Go</blink>!", "Go!");
        words("closed in another case, with a class and attributes",
              "<Blink>Go</BLINK> <x.y a=1>z</X>", "Go z");
        words("closed, nested in itself", "<q><q>a</q>b</q>", "ab");
        words("words between head and title tags stay", "<title>Vertigo</title> <head>x</head>",
              "Vertigo x");
        words("closed by an end tag Qt draws", "<span.x>a</span> <b.y>b</b>", "a b");
        same("start tag without its end tag", "<blink>Go on");
        same("end tag before its start tag", "</blink> and <blink>");
        same("start tag closing itself", "<blink/> and </blink>");
        same("words after a name, then its end tag", "<x fr>a</x> <Ich liebe dich></Ich>");
        words("words after a name in italics", "<i><I love you>, she said.</i>",
              "<I love you>, she said.");
    }
    void storedTextShown() {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QFETCH(QString, bold);
        QFETCH(QString, red);
        winMain::objRows row;
        fStyle(row, text);
        // White text leaves the markup as the only possible source of red, both in the document
        // and in the picture.
        row.textColo = Qt::white;
        QTextDocument docu;
        docu.setHtml(fRowsTextHtml(row));
        QCOMPARE(docu.toPlainText(), words);
        QString drawn, reds;
        QTextCursor cursor(&docu);
        // charFormat() describes the character before the cursor, so position k belongs to
        // words.at(k - 1) and counting starts at 1. For "Bold and it", positions 1 to 4 are bold
        // and collect "Bold". The indexes are sound because the comparison above has already ended
        // the test if the document's text differs from words.
        for (int k = 1; k <= words.size(); ++k) {
            cursor.setPosition(k);
            if (cursor.charFormat().fontWeight() >= QFont::Bold) drawn += words.at(k - 1);
            if (cursor.charFormat().foreground().color() == Qt::red) reds += words.at(k - 1);
        }
        QCOMPARE(drawn, bold);
        QCOMPARE(reds, red);
        // The audience sees red exactly where a word is red.
        rowsDraw draw;
        const QImage shown = draw.fDraw(row, 900, 40).toImage();
        // Both directions are checked: a row expecting red words must show a pure red pixel, and a
        // row expecting none must not. The white check after it keeps a blank picture from passing
        // as "no red".
        QCOMPARE(fHasColour(shown, Qt::red), !red.isEmpty());
        QVERIFY(fHasColour(shown, Qt::white));
    }

    // Read from a file and stepped to, such a title reaches the audience whole, and the
    // grid keeps it as stored.
    void storedTextStepped() {
        const QString path = pelunTest::work("brackets.txt");
        pelunTest::writeFile(path, "<<Bonjour>> dit-il.\nif a < b and c > d then\n");
        winMain win;
        win.pMenuTimr->stop();
        pelunTest::readFile(win, path);
        for (const QString& words :
             {QString("<Bonjour> dit-il."), QString("if a < b and c > d then")}) {
            // Each title takes two steps, one onto the title and one onto the empty line after it.
            // The second press, at the end of the loop, leaves the grid where the next round's
            // first press reaches the next title.
            QTest::keyClick(win.griTitl, Qt::Key_2, Qt::KeypadModifier);
            QCOMPARE(win.griTitl->item(win.griTitl->currentRow(), 3)->text(), words);
            // The picture of the words written as characters.
            winMain::objRows row = win.objRow1;
            row.text = words.toHtmlEscaped();
            rowsDraw draw;
            const QImage shown = win.texRow1->pixmap().toImage();
            QCOMPARE(shown, draw.fDraw(row, win.texRow1->width(), win.texRow1->height()).toImage());
            QTest::keyClick(win.griTitl, Qt::Key_2, Qt::KeypadModifier); // the empty line
        }
    }

    void colours_data() {
        QTest::addColumn<int>("outl");
        QTest::newRow("no outline") << 0;
        QTest::newRow("outline 3") << 3;
        QTest::newRow("outline 1") << 1;
        QTest::newRow("outline 30, wider than the label is high") << 30;
    }
    void colours() {
        QFETCH(int, outl);
        winMain win;
        fStyle(win.objRow1, BLOCKS);
        win.objRow1.outl = outl;
        const QImage image = fLine(win, 600, 40);
        QCOMPARE(image.size(), QSize(600, 40));
        // The blocks are centred and end well short of the sides, so the corners must keep the
        // pure background even with the widest outline. The centre pixel, in turn, must be pure
        // red, which shows that the outline does not cover the text.
        for (const QPoint& p : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 39), QPoint(599, 39)})
            QCOMPARE(image.pixelColor(p), QColor("#102030"));
        QCOMPARE(image.pixelColor(300, 20), QColor("#ff0000"));
        // The outline lies under the text and shows only around it: left of the text's
        // edge the background turns green; without an outline no pixel is greener than
        // the background and the text.
        const QRect ink = fInk(image, QColor("#102030"));
        int green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                green = std::max(green, image.pixelColor(x, y).green());
        // Without an outline the greenest thing in the picture is the background, 0x20, since the
        // text has no green. With one, even the thinnest must pass 0x80: an outline of 1 covers
        // the pixel beside a full text pixel by half, which lifts green from 32 to about 144,
        // above 128.
        if (outl == 0) {
            QCOMPARE(green, 0x20);
        } else {
            QVERIFY(green > 0x80);
            const QColor edge = image.pixelColor(ink.left(), 20);
            QVERIFY(edge.green() > edge.red());
        }
        if (outl == 3) {
            bool solid = false; // outline colour with hardly any text or background in it
            // An outline of 3 reaches 1.5 pixels, so the column next to the text is covered fully
            // and the one beyond it by half. Looking a few columns past the first ink is therefore
            // enough to meet the solid one. Red of at most 0x10 is no more than the background
            // has, so text cannot pass for outline.
            for (int x = 0; x < ink.left() + 4 && !solid; ++x) {
                const QColor c = image.pixelColor(x, 20);
                solid = c.green() >= 0xe0 && c.red() <= 0x10;
            }
            QVERIFY(solid);
        }
    }

    // The outline grows the text's cover by a disc of the outline's half-width with an
    // anti-aliased rim: drawn opaque white on black, its red is the grown cover, which
    // must match the disc taken pixel by pixel. Layers narrower than a vector, shorter
    // than the disc and cut at the picture's edges included.
    void outlineGrowth_data() {
        // Each row picks a size and an outline that stress a different shape of layer. An outline
        // of 30 reaches 15 pixels to each side, more than the 30-pixel-high layer has above or
        // below its middle.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("outl");
        QTest::addColumn<int>("dots"); // 0: one full dot in the top left corner
        QTest::newRow("dot in a corner, outline 3") << QSize(9, 9) << 3 << 0;
        QTest::newRow("narrow, outline 1") << QSize(13, 40) << 1 << 40;
        QTest::newRow("narrow, outline 5") << QSize(13, 40) << 5 << 40;
        QTest::newRow("wide, outline 12") << QSize(70, 30) << 12 << 60;
        QTest::newRow("wide and short, outline 30") << QSize(70, 30) << 30 << 25;
        QTest::newRow("tall, outline 30") << QSize(37, 90) << 30 << 50;
        QTest::newRow("odd width, outline 7") << QSize(53, 21) << 7 << 80;
    }
    void outlineGrowth() {
        QFETCH(QSize, size);
        QFETCH(int, outl);
        QFETCH(int, dots);
        QImage layer(size, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        uint seed = 12345;
        // A fixed seed gives the same dots on every run, so a failure can be repeated. The
        // unsigned arithmetic wraps by definition, and the shift drops the low bits, which repeat
        // quickly in this kind of generator. The result lies from 0 to range - 1, and range must
        // be above 0.
        auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % uint(range));
        };
        // Dots of any cover, a few full ones, kept off the border so that the text's box
        // is smaller than the picture.
        if (dots == 0) layer.setPixel(0, 0, qRgba(255, 255, 255, 255));
        // Every fifth dot is opaque; the others have a cover from 1 to 254. Positions run from 2
        // to width - 3, so 2 to 10 for a width of 13, and likewise down. A later dot may replace
        // an earlier one. The four channels are equal because the format is premultiplied: white
        // at cover a is stored as a, a, a, a.
        for (int k = 0; k < dots; ++k) {
            const int a = k % 5 == 0 ? 255 : 1 + next(254);
            layer.setPixel(2 + next(size.width() - 4), 2 + next(size.height() - 4),
                           qRgba(a, a, a, a));
        }
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        rowsOutl draw;
        // The expected values below are worked out from the layer after this call, so the
        // comparison also relies on fDraw leaving the layer as it found it.
        draw.fDraw(image, layer, outl, Qt::white);

        const double reach = outl / 2.0;
        // Searching this far misses nothing: a pixel more than ceil(reach) away along an axis is
        // at least reach + 1 away, where the weight is 0. An outline of 3 has a reach of 1.5 and
        // searches 2 pixels each way.
        const int most = int(std::ceil(reach));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                int grow = 0;
                for (int dy = -most; dy <= most; ++dy)
                    for (int dx = -most; dx <= most; ++dx) {
                        const QPoint from(x + dx, y + dy);
                        // Beyond the picture's edge there is no text, so those places add nothing.
                        // Reading them would be outside the image.
                        if (!layer.rect().contains(from)) continue;
                        // Full weight up to the reach, then a rim one pixel wide that falls to 0.
                        // For a reach of 1.5, distances 0, 1 and 1.41 give 1, distance 2 gives 0.5
                        // (level 128) and distance 2.24 gives about 0.26 (level 67).
                        const double weig = std::clamp(reach + 1.0 - std::hypot(dx, dy), 0.0, 1.0);
                        const int level = int(std::lround(weig * 255.0));
                        // The strongest neighbour wins and covers are not added up, so close dots
                        // do not thicken the rim between them. Adding 127 before the division
                        // rounds to the nearest value: cover 200 at level 128 gives 25727 / 255 =
                        // 100. Results must agree to the last unit, so a faster method has to
                        // round in the same way.
                        grow = std::max(grow, (qAlpha(layer.pixel(from)) * level + 127) / 255);
                    }
                QVERIFY2(qRed(image.pixel(x, y)) == grow,
                         qPrintable(QString("at %1,%2: %3, not %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(qRed(image.pixel(x, y)))
                                        .arg(grow)));
            }
    }

    // The same line drawn again after another draws the same picture.
    void redrawSame() {
        winMain win;
        fStyle(win.objRow1, "Same <b>text</b>");
        win.objRow1.outl = 2;
        const QImage first = fLine(win, 500, 40);
        win.objRow1.text = "Other";
        fLine(win, 500, 40);
        win.objRow1.text = "Same <b>text</b>";
        QCOMPARE(fLine(win, 500, 40), first);
        win.objRow1.outlColo = QColor("#0000ff");
        // Nothing but the outline's colour has changed since the last picture, so a drawing reused
        // on the strength of the same text, size and font would be caught here.
        QVERIFY(fLine(win, 500, 40) != first);
    }

    // A line is drawn as its document lays it out, whatever the drawer drew before, though
    // its glyphs are shaped once for both. A letter with hundreds of combining marks shows
    // its stack of marks up to the label's top.
    void drawnAsLaidOut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tall"); // the ink reaches the top
        QTest::newRow("letter with 998 marks") << "a" + QString(998, QChar(0x301)) << true;
        QTest::newRow("marks above and below")
            << ("e" + QString(QChar(0x301)) + QChar(0x316)).repeated(200) << false;
        QTest::newRow("words wrapping") << QString("Lorem ipsum dolor ").repeated(30) << false;
        QTest::newRow("markup") << "<b>Bold</b> <i>it</i> <span style='color: red'>Stop</span>"
                                << false;
    }
    void drawnAsLaidOut() {
        QFETCH(QString, text);
        QFETCH(bool, tall);
        winMain::objRows row;
        fStyle(row, "Other " + QString(300, QChar(0x301)));
        rowsDraw draw;
        draw.fDraw(row, 400, 600);
        row.text = text;
        // Images of different formats compare unequal even when they look the same, so the drawn
        // one is brought to the format of the one painted by hand.
        const QImage shown =
            draw.fDraw(row, 400, 600).toImage().convertToFormat(QImage::Format_RGB32);
        QImage want(400, 600, QImage::Format_RGB32);
        want.fill(row.backColo);
        QTextDocument docu;
        // A document starts with a margin of 4 pixels, which would shift and narrow the text. The
        // width is the label's, so words wrap at the same places as in the drawn line.
        docu.setDocumentMargin(0);
        docu.setTextWidth(400);
        docu.setHtml(fRowsTextHtml(row));
        QPainter painter(&want);
        // Centres the document as a vert of 0 does. A document 40 high starts at 300 - 20 = 280;
        // one higher than 600 gets a negative start and is cut equally at the top and the bottom.
        painter.translate(0, 600 / 2 - docu.size().height() / 2);
        docu.documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
        painter.end();
        QCOMPARE(shown, want);
        QCOMPARE(fInk(shown, row.backColo).top() == 0, tall);
    }

    // Lines without text are their background alone: lines of one size and colour share
    // one picture, a line of another colour gets its own, and a line with text its own.
    void emptyLinesSharePicture() {
        winMain win;
        QLabel* labels[4] = {win.texRow1, win.texRow2, win.texRow3, win.texRow4};
        for (int line = 1; line <= 4; ++line) {
            fStyle(win.fRowsObje(line), QString());
            // The labels differ in place but not in size, so pictures must be shared by size and
            // colour, whatever the line's position.
            labels[line - 1]->setGeometry(0, 40 * line, 500, 30);
        }
        win.objRow3.backColo = QColor("#304050");
        win.objRow4.text = "Text";
        win.fRowsTextForm();
        const QPixmap first = win.texRow1->pixmap();
        // Copies of one pixmap carry the same cache key, while two pixmaps painted alike carry
        // different ones. Equal keys therefore prove that the picture is shared and not merely
        // painted again with the same result.
        QCOMPARE(win.texRow2->pixmap().cacheKey(), first.cacheKey());
        QVERIFY(win.texRow3->pixmap().cacheKey() != first.cacheKey());
        QVERIFY(win.texRow4->pixmap().cacheKey() != first.cacheKey());
        const QColor colours[3] = {QColor("#102030"), QColor("#102030"), QColor("#304050")};
        for (int line = 1; line <= 3; ++line) {
            const QImage image = labels[line - 1]->pixmap().toImage();
            QCOMPARE(image.size(), QSize(500, 30));
            QCOMPARE(fInk(image, colours[line - 1]), QRect());
        }
    }

    // The two directions count differently: hori grows to the right, with -1 for left and 1 for
    // right, while vert grows upwards, with 1 for top and -1 for bottom, against the pixel rows,
    // which grow downwards.
    void placement_data() {
        QTest::addColumn<int>("hori");
        QTest::addColumn<int>("vert");
        QTest::newRow("left top") << -1 << 1;
        QTest::newRow("centre centre") << 0 << 0;
        QTest::newRow("right bottom") << 1 << -1;
        QTest::newRow("left bottom") << -1 << -1;
        QTest::newRow("right top") << 1 << 1;
    }
    void placement() {
        QFETCH(int, hori);
        QFETCH(int, vert);
        winMain win;
        fStyle(win.objRow1, BLOCKS);
        win.objRow1.hori = hori;
        win.objRow1.vert = vert;
        const QImage image = fLine(win, 600, 100);
        const QRect ink = fInk(image, QColor("#102030"));
        QVERIFY(!ink.isNull());
        if (hori < 0) QVERIFY(ink.left() <= 3);
        if (hori == 0) QVERIFY(qAbs(ink.center().x() - 300) <= 2);
        if (hori > 0) QVERIFY(ink.right() >= 596);

        // The document is placed by its own height, not by the glyphs.
        const qreal docu = win.pRowsDraw[0]->dDocuHeig;
        QVERIFY(docu > 20 && docu < 40);
        // For a document 34 high on this label of 100, the start is 0 at the top, 50 - 17 = 33 in
        // the centre and 66 at the bottom. The ink must lie between this start and the document's
        // end, with one pixel to spare for anti-aliasing.
        const qreal shift = vert > 0 ? 0 : vert == 0 ? 100 / 2 - docu / 2 : 100 - docu;
        QVERIFY(ink.top() >= shift - 1);
        QVERIFY(ink.bottom() <= shift + docu + 1);
        if (vert > 0) QVERIFY(ink.top() <= 6);
        if (vert < 0) QVERIFY(ink.bottom() >= 93);
    }

    // Positive degrees turn clockwise: the right end of a centred line goes down.
    void rotation_data() {
        QTest::addColumn<double>("rota");
        QTest::newRow("clockwise") << 5.0;
        QTest::newRow("anticlockwise") << -5.0;
        QTest::newRow("level") << 0.0;
    }
    void rotation() {
        QFETCH(double, rota);
        winMain win;
        fStyle(win.objRow1, QString(20, QChar(0x2588)));
        win.objRow1.rota = rota;
        win.objRow1.outl = 2;
        const QImage image = fLine(win, 800, 120);
        const QRect ink = fInk(image, QColor("#102030"));
        const QImage left = image.copy(ink.left(), 0, 40, 120);
        const QImage right = image.copy(ink.right() - 40, 0, 40, 120);
        // Compares the highest ink in a strip at each end of the line. Rows count downwards, so a
        // positive drop means that the right end lies lower. At 5 degrees, a drop of 20 pixels
        // needs about 229 pixels between the strips, which is why this test uses 20 blocks and not
        // the 8 of BLOCKS.
        const int drop = fInk(right, QColor("#102030")).top() - fInk(left, QColor("#102030")).top();
        if (rota > 0) QVERIFY2(drop > 20, qPrintable(QString::number(drop)));
        if (rota < 0) QVERIFY2(drop < -20, qPrintable(QString::number(drop)));
        if (rota == 0) QVERIFY(qAbs(drop) <= 1);
        // Turned about the middle of the label's width, the line staying in the middle.
        QVERIFY2(qAbs(ink.center().x() - 400) <= 6 && qAbs(ink.center().y() - 60) <= 3,
                 qPrintable(QString("%1 %2").arg(ink.center().x()).arg(ink.center().y())));
    }

    // A turned line keeps its whole text on a display-wide label, wherever it is
    // aligned: as much of it shows as on a label with room to spare, in the same place.
    void turnedLineWhole_data() {
        QTest::addColumn<int>("hori");
        QTest::addColumn<double>("rota");
        for (int hori : {-1, 0, 1})
            for (double rota : {2.0, -2.0})
                QTest::addRow("%s, %+.0f degrees",
                              hori < 0    ? "left"
                              : hori == 0 ? "centre"
                                          : "right",
                              rota)
                    << hori << rota;
    }
    void turnedLineWhole() {
        QFETCH(int, hori);
        QFETCH(double, rota);
        // The red of each pixel over the background's: the text's cover, summed.
        auto cover = [](const QImage& image) {
            // Maps red from 0x10 (background) to 0xff (text) onto 0 to 1, so partly covered edge
            // pixels count for their share and the sum is the text's area in pixels. This works
            // because fStyle leaves the outline at 0; an outline would pull red below the
            // background's.
            double sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    sum += (image.pixelColor(x, y).red() - 0x10) / double(0xff - 0x10);
            return sum;
        };
        winMain win;
        fStyle(win.objRow1, QString::fromUtf8("Élan à l'été"));
        win.objRow1.hori = hori;
        win.objRow1.rota = rota;
        const QImage roomy = fLine(win, 1918, 81);
        // The low label is the hard case. The left end of a left-aligned line is 959 pixels from
        // the label's middle, and a plain turn of 2 degrees about that middle would move it by
        // about 33 pixels, while only some 16 lie above or below the centre. The label of 81 has
        // about 40 there and serves as the measure.
        const QImage line = fLine(win, 1918, 33);
        const double ratio = cover(line) / cover(roomy);
        QVERIFY2(ratio > 0.98 && ratio < 1.02, qPrintable(QString::number(ratio)));
        const QRect ink = fInk(line, QColor("#102030"));
        const QRect room = fInk(roomy, QColor("#102030"));
        // Left, right and height must agree to the pixel. The top is left out because the two
        // labels differ in height, so the same line sits at a different row in each.
        QVERIFY2(ink.left() == room.left() && ink.right() == room.right() &&
                     ink.height() == room.height(),
                 qPrintable(QString("%1..%2 x %3, with room %4..%5 x %6")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(ink.height())
                                .arg(room.left())
                                .arg(room.right())
                                .arg(room.height())));
    }

    // Either side being 0 is enough for a null picture, even though the line has text to draw.
    void zeroSizeLabel() {
        winMain win;
        fStyle(win.objRow1, "x");
        QVERIFY(fLine(win, 0, 30).isNull());
        QVERIFY(fLine(win, 300, 0).isNull());
    }

    // A title may name only the program's own resources; a file, a device or a network
    // address loads nothing.
    void resources_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("own");
        QTest::newRow("resource path") << ":/Imag/PELun_cent.png" << true;
        QTest::newRow("qrc url") << "qrc:/Imag/PELun_cent.png" << true;
        QTest::newRow("absolute file") << "/tmp/x.png" << false;
        QTest::newRow("device") << "/dev/zero" << false;
        QTest::newRow("file url") << "file:///dev/zero" << false;
        QTest::newRow("relative file") << "x.png" << false;
        QTest::newRow("network") << "http://example.org/x.png" << false;
        QTest::newRow("data url") << "data:image/png;base64,AAAA" << false;
    }
    void resources() {
        QFETCH(QString, url);
        QFETCH(bool, own);
        QCOMPARE(fResoOwn(QUrl(url)), own);
    }

    void imagesInTitles() {
        QTemporaryDir dir;
        const QString path = dir.path() + "/red.png";
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        // Copies the red picture under a bare name, so that a relative path would find a real file
        // if it were looked up in the working folder. Without it, the third source would show no
        // red simply because nothing was there to load.
        QFile::copy(path, "red.png"); // the working folder too

        winMain win;
        fStyle(win.objRow1, "");
        // White text, so that red in the picture can come from the image file alone.
        win.objRow1.textColo = QColor("#ffffff");
        for (const QString& src : {path, QString("file://") + path, QString("red.png")}) {
            win.objRow1.text = "<img src=\"" + src + "\">";
            QVERIFY2(!fHasColour(fLine(win, 300, 40), Qt::red), qPrintable(src));
        }
        // A device behind an image must not stall the show.
        win.objRow1.text = "<img src=\"/dev/zero\" width=20 height=20>x";
        QVERIFY(!fLine(win, 300, 40).isNull());
        // The program's own images do load, and other markup still works.
        win.objRow1.text = "<img src=\":/Imag/PELun_cent.png\">";
        // Ink of any colour will do here: the line has no text, so whatever differs from the
        // background is the loaded image. This also shows that image tags work at all, without
        // which the checks above would prove nothing.
        QVERIFY(!fInk(fLine(win, 300, 40), QColor("#102030")).isNull());
        win.objRow1.text = "<font color=\"#00ff00\">" + BLOCKS + "</font>";
        QVERIFY(fHasColour(fLine(win, 300, 40), QColor("#00ff00")));
    }

    // ---- Layout ----

    void stacking_data() {
        QTest::addColumn<QList<bool>>("show");
        QTest::addColumn<QList<int>>("heig"); // lines 1 to 4 before the layout
        QTest::addColumn<QList<int>>("spac"); // lines 1 to 3
        QTest::addColumn<int>("line1");       // line 1's height set after hiding
        QTest::addColumn<QList<int>>("topy"); // lines 1 to 4 after
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("numb");

        QTest::newRow("start values")
            << QList<bool>{true, true, true, true} << QList<int>{30, 30, 30, 30}
            << QList<int>{0, 0, 0} << 30 << QList<int>{0, 30, 60, 90} << 120 << 4;
        QTest::newRow("line 2 hidden, line 1 at 50")
            << QList<bool>{true, false, true, true} << QList<int>{30, 30, 30, 30}
            << QList<int>{0, 0, 0} << 50 << QList<int>{0, 50, 50, 80} << 110 << 4;
        QTest::newRow("spacing, negative too")
            << QList<bool>{true, true, true, false} << QList<int>{30, 40, 30, 30}
            << QList<int>{10, -5, 0} << 30 << QList<int>{0, 40, 75, 105} << 105 << 3;
        QTest::newRow("one line") << QList<bool>{true, false, false, false}
                                  << QList<int>{33, 33, 33, 33} << QList<int>{4, 4, 4} << 33
                                  << QList<int>{0, 37, 37, 37} << 33 << 1;
        // With nothing shown the frame shrinks to 0, and the number keeps the 3 it was given
        // before the layout.
        QTest::newRow("all hidden")
            << QList<bool>{false, false, false, false} << QList<int>{30, 30, 30, 30}
            << QList<int>{0, 0, 0} << 0 << QList<int>{0, 0, 0, 0} << 0 << 3;
    }
    void stacking() {
        QFETCH(QList<bool>, show);
        QFETCH(QList<int>, heig);
        QFETCH(QList<int>, spac);
        QFETCH(int, line1);
        QFETCH(QList<int>, topy);
        QFETCH(int, frame);
        QFETCH(int, numb);
        winMain win;
        win.iConfSour = 1; // the frame keeps its corner
        win.fraRows->iLeft = 20;
        win.fraRows->iTopy = 40;
        win.fraRows->iWidt = 800;
        // The all-lines height acts as a lower limit when a line is shown, so 0 leaves the heights
        // from the table as they are.
        win.objRow0.heig = 0;
        win.objRow1.topy = 0;
        win.iRowsNumbCurr = 3;
        for (int k = 1; k <= 4; ++k) {
            winMain::objRows& row = win.fRowsObje(k);
            row.show = show[k - 1];
            row.heig = heig[k - 1];
            row.spac = k < 4 ? spac[k - 1] : 0;
            row.spacSave = row.spac;
        }
        win.fRowsNumbAdap();
        // Compared after fRowsNumbAdap, which may have set the height to 0 by hiding the line. For
        // "all hidden" both are 0 and the second layout is skipped; in the other rows it runs only
        // if the table asks for a new height.
        if (line1 != win.objRow1.heig) {
            win.objRow1.heig = line1;
            win.fRowsAdapt();
        }
        const QList<QLabel*> labels = {win.texRow1, win.texRow2, win.texRow3, win.texRow4};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(win.fRowsObje(k).topy, topy[k - 1]);
            QCOMPARE(labels[k - 1]->isHidden(), !show[k - 1]);
            if (show[k - 1])
                QCOMPARE(labels[k - 1]->geometry().top(), topy[k - 1]);
            else
                QCOMPARE(win.fRowsObje(k).heig, 0);
        }
        QCOMPARE(win.fraRows->iHeig, frame);
        // The corner must stay where it was set, and the height must reach the widget as well as
        // iHeig. The width is read back from the frame, so this test makes no claim about its
        // value.
        QCOMPARE(win.fraRows->geometry(), QRect(20, 40, win.fraRows->iWidt, frame));
        QCOMPARE(win.iRowsNumbCurr, numb);
    }

    // A line shown again gets at least the all-lines height and its old spacing back.
    void showAgain() {
        winMain win;
        win.iConfSour = 1;
        for (int k = 1; k <= 4; ++k)
            win.fRowsObje(k).show = true;
        win.objRow3.heig = 45;
        win.objRow3.spac = 12;
        win.objRow3.spacSave = 12;
        win.fRowsNumbAdap();
        win.objRow3.show = false;
        win.fRowsNumbAdap();
        // Hiding zeroes the live height and spacing but puts the old ones in the saved fields. On
        // showing, the spacing returns from there as 12, while the height becomes the 36 of the
        // all-lines record and not the saved 45.
        QCOMPARE(win.objRow3.heig, 0);
        QCOMPARE(win.objRow3.spac, 0);
        QCOMPARE(win.objRow3.heigSave, 45);
        QCOMPARE(win.objRow3.spacSave, 12);
        win.objRow0.heig = 36;
        win.objRow3.show = true;
        win.fRowsNumbAdap();
        QCOMPARE(win.objRow3.heig, 36);
        QCOMPARE(win.objRow3.spac, 12);
    }

    void numbFromFile() {
        winMain win;
        win.iConfSour = 1;
        win.objRow0.heig = 30;
        win.iFileCols = 1;
        win.fRowsNumb();
        QCOMPARE(win.iRowsNumbCurr, 1);
        QVERIFY(win.objRow1.show && !win.objRow2.show && !win.objRow4.show);
        QCOMPARE(win.fraRows->iHeig, win.objRow1.heig);
        win.iFileCols = 3;
        win.fRowsNumb();
        QCOMPARE(win.iRowsNumbCurr, 3);
        QVERIFY(win.objRow3.show && !win.objRow4.show);
    }

    void heightFromFont_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("sele");
        QTest::addColumn<int>("heig");
        // The heights belong to DejaVu Sans and are not a fixed multiple of the size: 22 points
        // give 33 and 12 give 18, both 1.5 times, but 60 give 92 and not 90. At 80 points the
        // limit of 100 takes over.
        QTest::newRow("22 pt") << 22 << 0 << 33;
        QTest::newRow("12 pt") << 12 << 0 << 18;
        QTest::newRow("60 pt") << 60 << 0 << 92;
        QTest::newRow("80 pt capped") << 80 << 0 << 100;
        QTest::newRow("line 2 alone") << 12 << 2 << 18;
    }
    void heightFromFont() {
        QFETCH(int, points);
        QFETCH(int, sele);
        QFETCH(int, heig);
        winMain win;
        // 7 is a marker: no row of the table expects it as a computed height, so a record still
        // holding it was not written.
        for (int k = 0; k <= 4; ++k)
            win.fRowsObje(k).heig = 7;
        win.objRow1.show = win.objRow2.show = win.objRow4.show = true;
        win.objRow3.show = false;
        // The settings window's visibility buttons, where they exist, say which lines are on.
        for (QRadioButton* button :
             {win.radShedSho1, win.radShedSho2, win.radShedSho3, win.radShedSho4})
            if (button) button->setChecked(button != win.radShedSho3);
        win.oRowsFont = QFont("DejaVu Sans", points);
        win.iRowsSele = sele;
        win.fRowsHeigCalc();
        QCOMPARE(win.iRowsHoneCurr, heig);
        QList<int> got, expect;
        for (int k = 0; k <= 4; ++k)
            got << win.fRowsObje(k).heig;
        if (sele == 0)
            expect = {heig, heig, heig, 7, heig}; // line 3 is hidden
        else
            expect = {7, 7, heig, 7, 7};
        QCOMPARE(got, expect);
    }

    void frameWidth_data() {
        QTest::addColumn<QString>("text"); // "" leaves the grid without cells
        QTest::addColumn<bool>("prob");
        QTest::addColumn<int>("widt"); // -1: measured
        QTest::addColumn<bool>("warned");
        // 100 is the least width, used without a file and for a title that needs less. At the
        // other end the width stops at 1918, the frame's starting width.
        QTest::newRow("no file read") << "" << false << 100 << false;
        QTest::newRow("short title") << "<i>Hi</i>" << false << 100 << false;
        QTest::newRow("measured, even")
            << "A title of moderate length, <b>some</b> words" << false << -1 << false;
        QTest::newRow("too wide: the screen, with a warning")
            << QString(200, 'W') << false << 1918 << true;
        QTest::newRow("too wide while a problem is pending: the screen, no warning")
            << QString(200, 'W') << true << 1918 << false;
    }
    void frameWidth() {
        QFETCH(QString, text);
        QFETCH(bool, prob);
        QFETCH(int, widt);
        QFETCH(bool, warned);
        winMain win;
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        win.griTitl->setRowCount(0);
        if (!text.isEmpty()) {
            win.griTitl->setRowCount(3);
            win.griTitl->setItem(1, 4, new QTableWidgetItem(text));
            win.iMaxiRows[0] = 1;
            win.iMaxiCols[0] = 4;
            win.iMaxiDisp[0] = 5;
            // This entry points to a cell that holds no item. The measuring must get past it and
            // set its iMaxiDisp to 0, while the entry before it still decides the width.
            win.iMaxiRows[1] = 2; // a row without items
            win.iMaxiCols[1] = 3;
            win.iMaxiDisp[1] = 4;
        }
        win.bFileProb = prob;
        win.oRowsFont = QFont("DejaVu Sans", 20);
        win.objRow2.font = QFont("DejaVu Sans", 24); // the largest font measures
        if (widt < 0) {
            // Five per cent is added, the fraction is dropped, and an odd result goes up to the
            // next even number: 401 becomes 421.05, then 421, then 422. An even width has a whole
            // number as its half, so the centre falls on a pixel.
            widt = int(pelunTest::drawnWidth(win.objRow2.font, text) * 1.05);
            widt += widt % 2;
        }
        QString message;
        // Has to be set up before fRowsWidtCalc, which does not return until its message box is
        // closed. The handler reads the box's text into message and then clicks its first button,
        // so the test can go on.
        if (warned)
            pelunTest::whenModal([&](QWidget* box) {
                for (QLabel* label : box->findChildren<QLabel*>())
                    message += label->text();
                box->findChildren<QPushButton*>().first()->click();
            });
        win.fRowsWidtCalc();
        QCOMPARE(win.fraRows->iWidt, widt);
        for (int k = 0; k <= 4; ++k)
            QCOMPARE(win.fRowsObje(k).widt, widt);
        QCOMPARE(win.iMaxiDisp[1], 0);
        if (warned) QCOMPARE(message, QString("Display may be too large for the screen."));
        QCOMPARE(widt % 2, 0);
    }

    void framePosition() {
        winMain win;
        win.iConfSour = 0;
        win.iRowsCentH = 960;
        win.iRowsCentV = 500;
        win.fraRows->iWidt = 1918;
        win.fraRows->iHeig = 100;
        // Without a settings file the centre is kept and the corner follows from it: 960 - 959 = 1
        // across and 500 - 50 = 450 down.
        win.fRowsFramPosi();
        QCOMPARE(win.fraRows->geometry(), QRect(1, 450, 1918, 100));
        QCOMPARE(win.iRowsCentH, 960);

        win.fraRows->iWidt = 1000;
        win.iRowsCentH = 1400;
        // A width of 1000 around 1400 runs from 900 to 1900 and fits, so no limit applies. The
        // next call widens it to 1918, which would start at 441 and end past the screen, so the
        // left edge goes back to 1 and the centre to 960.
        win.fRowsFramPosi();
        QCOMPARE(win.fraRows->iLeft, 900);
        win.fraRows->iWidt = 1918;
        win.fraRows->iHeig = 200;
        win.fRowsFramPosi();
        QCOMPARE(win.fraRows->iLeft, 1);
        QCOMPARE(win.iRowsCentH, 960);
        // The horizontal clamp recomputed the centre from the frame as it stood: its top.
        QCOMPARE(win.fraRows->iTopy, 450);
        // The top of 450 and the new height of 200 give a vertical centre of 550, where the old
        // centre of 500 would have put the top at 400. The mark is 16 by 16, so its corner lies 8
        // pixels left of and above the centre.
        QCOMPARE(win.butRowsCent->pos(), QPoint(960 - 8, 550 - 8));

        // Near the bottom edge.
        win.iRowsCentV = 1060;
        win.fRowsFramPosi();
        // Around 1060 the frame would run from 960 to 1160, past the screen's 1080. It is moved up
        // to 879, which leaves one pixel free below it.
        QCOMPARE(win.fraRows->iTopy, 1080 - 200 - 1);

        // With a settings file the corner stays and the frame grows right and down.
        win.iConfSour = 1;
        win.fraRows->iLeft = 300;
        win.fraRows->iTopy = 200;
        win.fraRows->iWidt = 800;
        win.fraRows->iHeig = 150;
        win.fRowsFramPosi();
        QCOMPARE(win.fraRows->geometry(), QRect(300, 200, 800, 150));
        // Here the centre follows from the corner, the reverse of the case above: 300 + 800 / 2 =
        // 700 and 200 + 150 / 2 = 275.
        QCOMPARE(win.iRowsCentH, 700);
        QCOMPARE(win.iRowsCentV, 275);
    }

    void centreMark() {
        winMain win;
        win.fraRows->iLeft = 100;
        win.fraRows->iTopy = 200;
        win.fraRows->iWidt = 600;
        win.fraRows->iHeig = 90;
        win.butRowsCent->hide();
        win.fRowsLocC();
        // The centre is 100 + 300 = 400 across and 200 + 45 = 245 down, less half the mark's size.
        // fRowsLocC takes it from the frame's fields, which are set here without moving the
        // widget.
        QCOMPARE(win.butRowsCent->pos(), QPoint(400 - 8, 245 - 8));
        QVERIFY(!win.butRowsCent->isHidden());
        win.butRowsCent->click();
        QVERIFY(win.butRowsCent->isHidden());
        // Brings the mark back after the click hid it; otherwise the check after fRowsInit would
        // pass without fRowsInit doing anything.
        win.fRowsLocC();
        win.fRowsInit();
        QVERIFY(win.butRowsCent->isHidden());
    }

    void sampleLines_data() {
        QTest::addColumn<bool>("sett");
        QTest::addColumn<bool>("seco");
        QTest::addColumn<bool>("ital");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line4");
        QTest::newRow("settings open") << true << false << false << "Line 1 - Line 1"
                                       << "Line 2 - Line 2"
                                       << "Line 4 - Line 4";
        QTest::newRow("both options") << true << true << true << "Line 1 - Line 1"
                                      << "<i>Line 2 / Line 1</i>"
                                      << "Line 4 - Line 4";
        QTest::newRow("settings closed") << false << true << true << ""
                                         << ""
                                         << "";
    }
    void sampleLines() {
        QFETCH(bool, sett);
        QFETCH(bool, seco);
        QFETCH(bool, ital);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, line4);
        winMain win;
        win.bGridShow = false;
        win.bFileLoad = false;
        win.bSettShow = sett;
        win.fRowsSeco(seco ? 2 : 0);
        win.fRowsItal(ital ? 2 : 0);
        win.fRowsShow(0);
        // With no grid and no file, the text comes from the settings window being open: sample
        // lines if it is, empty ones if not. In both cases fRowsInit must leave the display
        // showing, even after the fRowsShow(0) before it.
        win.fRowsInit();
        QCOMPARE(win.objRow1.text, line1);
        QCOMPARE(win.objRow2.text, line2);
        QCOMPARE(win.objRow4.text, line4);
        QVERIFY(!win.fraRows->isHidden());
    }
};

// The moc output included after this must come after the class, because it defines members of
// tstDisplay and needs the full definition. A class with Q_OBJECT in a .cpp file needs such an
// include to link.
PELUN_TEST_MAIN(tstDisplay)
#include "tst_display.moc"
