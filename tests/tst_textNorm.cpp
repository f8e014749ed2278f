#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "files/PELun_textNorm.h"

#include <QRandomGenerator>

namespace {
// Lines as a failure shows them: each in quotes, every character outside printable
// ASCII as its code.
QString shown(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        QString text;
        for (const QChar c : line)
            text += c.unicode() >= 0x20 && c.unicode() < 0x7F
                        ? QString(c)
                        : QString("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        out << '"' + text + '"';
    }
    return out.join(' ');
}
} // namespace

// A run of lines through the normaliser, one file after another: each row gives the
// lines in, the lines out and the tags still carried after the last line.
class tstTextNorm : public QObject {
    Q_OBJECT
  private slots:
    void lineForm_data() {
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QString>("carried"); // "b", "i", "u" for each flag left set

        QTest::newRow("italic carried over three lines")
            << QStringList{"<i>Hello", "world", "again</i>"}
            << QStringList{"<i>Hello</i>", "<i>world</i>", "<i>again</i>"} << "";
        QTest::newRow("a rule fired: no carried tag added")
            << QStringList{"<b>One", "<i>Two", "Three"}
            << QStringList{"<b>One</b>", "<i>Two</i>", "<i><b>Three</b></i>"} << "bi";
        QTest::newRow("all three carried: bold innermost")
            << QStringList{"<b>a", "<i>b", "<u>c", "d"}
            << QStringList{"<b>a</b>", "<i>b</i>", "<u>c</u>", "<u><i><b>d</b></i></u>"} << "biu";
        QTest::newRow("closing only")
            << QStringList{"text</i>"} << QStringList{"<i>text</i>"} << "";
        QTest::newRow("two passages left alone")
            << QStringList{"<i>a</i> b <i>c</i>"} << QStringList{"<i>a</i> b <i>c</i>"} << "";
        QTest::newRow("closing before opening counts as both")
            << QStringList{"a</i> b <i>c"} << QStringList{"a</i> b <i>c"} << "";
        QTest::newRow("empty line while italic is carried")
            << QStringList{"<i>x", "", "y</i>"} << QStringList{"<i>x</i>", "<i></i>", "<i>y</i>"}
            << "";
        QTest::newRow("closing clears the flag before the next tag opens")
            << QStringList{"<u>a", "b</u> <b>c"} << QStringList{"<u>a</u>", "<u>b</u> <b>c</b>"}
            << "b";
        QTest::newRow("upper-case tags are text")
            << QStringList{"<I>Shout", "plain"} << QStringList{"<I>Shout", "plain"} << "";
        QTest::newRow("tags with attributes are text")
            << QStringList{"<b class=x>a"} << QStringList{"<b class=x>a"} << "";
        QTest::newRow("brackets and doubled angles")
            << QStringList{"( a ) [ b ] { c } <<word>>"} << QStringList{"(a) [b] {c} <word>"} << "";
        // Read back after a save, a line stays as it is.
        QTest::newRow("spaces: a run becomes one blank, once and for all")
            << QStringList{"a  b   c    d", "a b c d", " (   x   ) "}
            << QStringList{"a b c d", "a b c d", "(x)"} << "";
        QTest::newRow("angles: a run becomes one, once and for all")
            << QStringList{"<<<x>>>", "<x>", "<<<<< >>>>"} << QStringList{"<x>", "<x>", "< >"}
            << "";
        QTest::newRow("tab inside becomes a space, outer white space trimmed")
            << QStringList{QString::fromUtf8("\t \u00a0x\ty\u2028\r\n")} << QStringList{"x y"}
            << "";
        QTest::newRow("tab then space collapse")
            << QStringList{"a\t b"} << QStringList{"a b"} << "";
        QTest::newRow("replacements in order") << QStringList{"(  a"} << QStringList{"(a"} << "";
        // The angles of a tag are the tag's: an angle beside one is text, kept.
        QTest::newRow("doubled angles around a tag stay text")
            << QStringList{"<<i>>x", "<<<b>>>y"} << QStringList{"<<i>>x</i>", "<<b>>y</b>"} << "bi";
        QTest::newRow("carried tag beside an angle")
            << QStringList{"<i>He said:", ">No way", "Go back <"}
            << QStringList{"<i>He said:</i>", "<i>>No way</i>", "<i>Go back <</i>"} << "i";
        QTest::newRow("an angle inside a tag pair")
            << QStringList{"<b><</b>", "<i>></i>", "<u><<</u>", "<I>>>x"}
            << QStringList{"<b><</b>", "<i>></i>", "<u><</u>", "<I>>x"} << "";
        QTest::newRow("an angle after a closing tag")
            << QStringList{"<i>a</i>> b", "<u>a</u>>>b"} << QStringList{"<i>a</i>> b", "<u>a</u>>b"}
            << "";
        // Each pair alone on its line, where no other pair makes the line looked at.
        QTest::newRow("[Rires ] alone") << QStringList{"[Rires ]"} << QStringList{"[Rires]"} << "";
        QTest::newRow("each pair alone")
            << QStringList{"( a", "a )", "[ a", "{ a", "a }", "a  b", "<<a", "a>>"}
            << QStringList{"(a", "a)", "[a", "{a", "a}", "a b", "<a", "a>"} << "";
        // The readers trim a file line of U+0085 too: a part must not keep it at an end.
        QTest::newRow("next-line character at the ends trimmed")
            << QStringList{QString::fromUtf8("\u0085a\u0085b\u0085")}
            << QStringList{QString::fromUtf8("a\u0085b")} << "";
    }
    void lineForm() {
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        QFETCH(QString, carried);
        textTags tags;
        QStringList got;
        for (const QString& line : in)
            got << fTextLineForm(line, tags);
        QCOMPARE(got, out);
        QString left;
        if (tags.bB) left += "b";
        if (tags.bI) left += "i";
        if (tags.bU) left += "u";
        QCOMPARE(left, carried);
    }

    // What the reader makes of a line stays so when it reads the line again: a saved file
    // reads back as it was saved.
    void tidyIsStable_data() {
        QTest::addColumn<QString>("line");
        for (const char* line :
             {"  a  b ( c ) <<d>>", "<<<x>>>", "( ( x ) )", "[ ( x", "x ] )", "( )", "{ [ x ] }",
              "a \t ( \t b", "<< <", "<i>x<</i>", "( <<b>> )", "<i>>x</i>", "<b><<</b>", "<<I>>>"})
            QTest::newRow(line) << QString::fromUtf8(line);
    }
    void tidyIsStable() {
        QFETCH(QString, line);
        const QString once = fTextLineTidy(line);
        QCOMPARE(fTextLineTidy(once), once);
        textTags none;
        const QString form = fTextLineForm(line, none);
        textTags again;
        QCOMPARE(fTextLineForm(form, again), form);
    }

    // The normaliser changes nothing it has normalised: a file of normalised lines, read
    // from the start (nothing carried), gives the same lines and carries nothing. Over
    // runs of lines mixed from letters, white space, brackets, tags in both cases and
    // characters that are white space for some and text for others.
    void formTwice() {
        static const QStringList pieces =
            QStringLiteral(
                "a|Bé|ß|日本|9| |  |\t|(|)|[|]|{|}|<|>|<<|>>|<b>|</b>|<i>|</i>|<u>|</u>|<B>|</I>|"
                "<U>|</u|<i|b>|/|\\|&amp;|<font>|\u0085|\u00a0|\u2028|\u2029|\u3000|\u200b|"
                "\ufeff|\v|\f")
                .split('|');
        QRandomGenerator rand(0x6e07u);
        for (int run = 0; run < 3000; ++run) {
            textTags tags{rand.bounded(2) == 1, rand.bounded(2) == 1, rand.bounded(2) == 1};
            QStringList in, once;
            for (int n = 1 + rand.bounded(5); n > 0; --n) {
                QString line;
                for (int k = rand.bounded(9); k > 0; --k)
                    line += pieces.at(rand.bounded(int(pieces.size())));
                in << line;
                once << fTextLineForm(line, tags);
            }
            textTags none;
            QStringList twice;
            for (const QString& line : once)
                twice << fTextLineForm(line, none);
            QVERIFY2(twice == once && !none.bB && !none.bI && !none.bU,
                     qPrintable(QString("in  %1\nonce %2\ntwice %3")
                                    .arg(shown(in), shown(once), shown(twice))));
        }
    }

    void clean_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("six forms") << "<b>a</b> <i>b</i> <u>c</u>"
                                   << "a b c";
        QTest::newRow("outer white space") << " \t<i>x</i>\r\n"
                                           << "x";
        QTest::newRow("other markup stays") << "<font color=\"#ff0000\">red</font> <i>it</i>"
                                            << "<font color=\"#ff0000\">red</font> it";
        QTest::newRow("upper case stays") << "<I>x</I>"
                                          << "<I>x</I>";
        QTest::newRow("no second look at joined pieces") << "<i<i>>x"
                                                         << "<i>x";
        QTest::newRow("inner spaces kept") << "a  <b> b"
                                           << "a   b";
    }
    void clean() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(fTextClean(in), out);
    }

    // The pieces a line is drawn in, each written as its format ("b", "i", "u" as they
    // apply, or nothing), a colon and its text, joined by "|".
    void parts_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain, trimmed") << " a b "
                                        << ":a b";
        QTest::newRow("bold word") << "a <b>b</b> c"
                                   << ":a |b:b|: c";
        QTest::newRow("nested") << "<b>a <i>b</i> c</b>"
                                << "b:a |bi:b|b: c";
        // A closing tag also ends the tags opened after its own.
        QTest::newRow("crossed") << "<b>gras <i>et italique</b> fin</i>"
                                 << "b:gras |bi:et italique|: fin";
        QTest::newRow("underline ends the bold inside it") << "<u>a <b>b</u> c</b>"
                                                           << "u:a |bu:b|: c";
        QTest::newRow("a closing tag with nothing open") << "a</b> <b>c"
                                                         << ":a |b:c";
        QTest::newRow("twice bold, closed once") << "<b><b>a</b>b</b>c"
                                                 << "b:ab|:c";
        // Underlined text is laid out apart from its neighbours.
        QTest::newRow("underline") << "a <u>b</u> c"
                                   << ":a |u:b|: c";
        // A format without text does not part its neighbours.
        QTest::newRow("empty bold") << "A<b></b>V"
                                    << ":AV";
        QTest::newRow("other markup is text") << "<font>b</font> <<i>c"
                                              << ":<font>b</font> <|i:c";
        // The display draws tags in any letter case.
        QTest::newRow("upper case") << "<B>a</b> <I>b</I>"
                                    << "b:a|: |i:b";
        QTest::newRow("tags only") << "<i></i>"
                                   << "";
    }
    void parts() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QStringList got;
        for (const textPart& part : fTextPart(in))
            got << QString(part.bold ? "b" : "") + (part.ital ? "i" : "") + (part.unde ? "u" : "") +
                       ":" + part.text;
        QCOMPARE(got.join('|'), out);
    }

    // The application's normaliser keeps the carried tags until the reading frame
    // clears them, so no tag reaches the next file or a settings line.
    void carriedTagsClearedBetweenFiles() {
        winMain win;
        QCOMPARE(win.fFileLineForm("last line <i>opens"), QString("last line <i>opens</i>"));
        QVERIFY(win.bI);
        QCOMPARE(win.fFileLineForm("next"), QString("<i>next</i>"));
        win.fFileLineFormClear();
        QCOMPARE(win.fFileLineForm("first line of the next file"),
                 QString("first line of the next file"));
        QCOMPARE(win.fGridTextClean(" <b>x</b> "), QString("x"));
    }
};

PELUN_TEST_MAIN(tstTextNorm)
#include "tst_textNorm.moc"
