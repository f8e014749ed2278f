// Settings lines: splitting, lenient value parsing and the written line format.
#include "PELun_testMain.h"
#include "config/PELun_confForm.h"

#include <cfloat>
#include <climits>

// Checks the functions that turn one settings line into a key and value, turn the value's text
// into a number, flag, colour or font family, and build the line to be written. Qt Test pairs the
// slots by name: a slot ending in _data fills a table, and the slot without that ending runs once
// per row, fetching the columns by name and type. The slots share no state, so their order does
// not matter. The two directions meet in lineForm, where a line just made is split again and must
// give back the text it was made from.
class tstConfForm : public QObject {
    Q_OBJECT
  private slots:
    void split_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("valu");
        QTest::newRow("written line")
            << "Row1Heig=34                             '      height" << true << "Row1Heig"
            << "34";
        QTest::newRow("blanks around =") << "  Lang =  1   ' comment" << true << "Lang"
                                         << "1";
        // The value ends at a second = as well as at an apostrophe, so neither can be part of a
        // value: "300=12' menu left" leaves 300.
        QTest::newRow("second = ends value") << "Menu-X=300=12' menu left" << true << "Menu-X"
                                             << "300";
        QTest::newRow("apostrophe ends value") << "JumpBase=0.5'0.9" << true << "JumpBase"
                                               << "0.5";
        // Only the blanks around a value are dropped. Those within it stay, since font family
        // names contain them.
        QTest::newRow("blank inside value kept")
            << "Row3FontName=Courier New ' font" << true << "Row3FontName"
            << "Courier New";
        QTest::newRow("empty value") << "WindBack=" << true << "WindBack"
                                     << "";
        QTest::newRow("comment only value") << "WindBack=' screen" << true << "WindBack"
                                            << "";
        // Success means only that an = was found: an empty key still gives true.
        QTest::newRow("empty key") << "=5" << true << ""
                                   << "5";
        // An apostrophe starts the comment only after the first =. Before it, it is an ordinary
        // character of the key.
        QTest::newRow("apostrophe in key part") << "Lang' x=1" << true << "Lang' x"
                                                << "1";
        QTest::newRow("no =") << "Row1Heig 34 ' height" << false << ""
                              << "";
        QTest::newRow("empty") << "" << false << ""
                               << "";
        QTest::newRow("truncated key") << "Row1He" << false << ""
                                       << "";
    }
    void split() {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, key);
        QFETCH(QString, valu);
        // Neither output starts empty, so the rows without an = also prove that a refused line
        // clears both instead of leaving old text in them.
        QString k = "stale", v = "stale";
        QCOMPARE(fConfSplit(line, k, v), ok);
        QCOMPARE(k, key);
        QCOMPARE(v, valu);
    }

    void numbers_data() {
        QTest::addColumn<QString>("valu");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asDoub");
        QTest::addColumn<bool>("isInt");  // a number for a whole-number key
        QTest::addColumn<bool>("isDoub"); // a number for a decimal key
        QTest::newRow("integer") << "34" << 34 << 34.0 << true << true;
        QTest::newRow("negative") << "-1" << -1 << -1.0 << true << true;
        QTest::newRow("plus sign") << "+7" << 7 << 7.0 << true << true;
        // A decimal is refused for a whole-number key, not cut short: "1.5" gives 0 and false, not
        // 1.
        QTest::newRow("decimal") << "1.5" << 0 << 1.5 << false << true;
        QTest::newRow("negative decimal") << "-0.3" << 0 << -0.3 << false << true;
        QTest::newRow("comma separator") << "1,5" << 0 << 0.0 << false << false;
        QTest::newRow("word") << "abc" << 0 << 0.0 << false << false;
        // The whole text has to be a number; leading digits alone do not count, so this gives 0,
        // not 12.
        QTest::newRow("digits then word") << "12abc" << 0 << 0.0 << false << false;
        QTest::newRow("empty") << "" << 0 << 0.0 << false << false;
        QTest::newRow("hexadecimal") << "0x10" << 0 << 0.0 << false << false;
        // Too large a number is still a number: the largest of its sign.
        QTest::newRow("int overflow") << "99999999999" << INT_MAX << 99999999999.0 << true << true;
        QTest::newRow("negative int overflow")
            << "-99999999999" << INT_MIN << -99999999999.0 << true << true;
        // 1e400 is beyond the largest double, about 1.8e308, and is held at DBL_MAX instead of
        // becoming infinite. As a whole number the exponent form is refused, hence 0 and false.
        QTest::newRow("double overflow") << "1e400" << 0 << DBL_MAX << false << true;
        QTest::newRow("negative double overflow") << "-1e400" << 0 << -DBL_MAX << false << true;
        // Qt's own conversion accepts nan and inf, so they have to be refused separately. A nan
        // compares false with both bounds and would slip through a plain range check.
        QTest::newRow("not a number") << "nan" << 0 << 0.0 << false << false;
        QTest::newRow("infinity") << "inf" << 0 << 0.0 << false << false;
    }
    void numbers() {
        QFETCH(QString, valu);
        QFETCH(int, asInt);
        QFETCH(double, asDoub);
        QFETCH(bool, isInt);
        QFETCH(bool, isDoub);
        QCOMPARE(fConfInt(valu), asInt);
        QCOMPARE(fConfDoub(valu), asDoub);
        // No row expects 1, so a reader that left its output alone on refused text would fail
        // here: "abc" must return false and also set the variable to 0.
        int i = 1;
        double d = 1.0;
        QCOMPARE(fConfIntRead(valu, i), isInt);
        QCOMPARE(fConfDoubRead(valu, d), isDoub);
        QCOMPARE(i, asInt);
        QCOMPARE(d, asDoub);
    }

    // A value outside the range takes the default, not the nearer bound: -5 in 0 to 100 gives 30,
    // not 0. Both bounds belong to the range.
    void ranges_data() {
        QTest::addColumn<int>("valu");
        QTest::addColumn<int>("mini");
        QTest::addColumn<int>("maxi");
        QTest::addColumn<int>("defa");
        QTest::addColumn<int>("resu");
        QTest::newRow("spacing too large gives default") << 500 << -20 << 200 << 0 << 0;
        QTest::newRow("height negative gives default") << -5 << 0 << 100 << 30 << 30;
        // Text that is no number reads as 0, which lies below the minimum of 1 and so ends as the
        // default 4.
        QTest::newRow("lines not a number") << 0 << 1 << 4 << 4 << 4;
        QTest::newRow("lower bound kept") << -20 << -20 << 200 << 0 << -20;
        QTest::newRow("upper bound kept") << 1918 << 100 << 1918 << 1918 << 1918;
        QTest::newRow("inside kept") << 3 << 1 << 4 << 4 << 3;
        QTest::newRow("width -1") << -1 << 100 << 1918 << 1918 << 1918;
    }
    void ranges() {
        QFETCH(int, valu);
        QFETCH(int, mini);
        QFETCH(int, maxi);
        QFETCH(int, defa);
        QFETCH(int, resu);
        QCOMPARE(fConfRang(valu, mini, maxi, defa), resu);
    }

    // Only the exact lower-case word counts as true, the same spelling fConfFlag writes; all the
    // other texts tried here give false.
    void flags_data() {
        QTest::addColumn<QString>("valu");
        QTest::addColumn<bool>("resu");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("capital") << "True" << false;
        QTest::newRow("upper") << "TRUE" << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("empty") << "" << false;
    }
    void flags() {
        QFETCH(QString, valu);
        QFETCH(bool, resu);
        QCOMPARE(fConfBool(valu), resu);
    }

    // A colour is accepted by its form, seven characters with the hash in front; otherwise the
    // fallback passed by the test, #abcdef, is returned.
    void colours_data() {
        QTest::addColumn<QString>("valu");
        QTest::addColumn<QString>("resu");
        QTest::newRow("seven characters") << "#00ff00"
                                          << "#00ff00";
        QTest::newRow("upper case kept as read") << "#00FF00"
                                                 << "#00FF00";
        QTest::newRow("colour word") << "red"
                                     << "#abcdef";
        QTest::newRow("short form") << "#fff"
                                    << "#abcdef";
        QTest::newRow("six characters") << "#12345"
                                        << "#abcdef";
        QTest::newRow("eight characters") << "#1234567"
                                          << "#abcdef";
        QTest::newRow("hash at the end") << "00ff00#"
                                         << "#abcdef";
        // The six characters after the hash are not checked, so a returned text is not certain to
        // be a usable colour.
        QTest::newRow("not hexadecimal passes") << "#gggggg"
                                                << "#gggggg";
        QTest::newRow("empty") << ""
                               << "#abcdef";
    }
    void colours() {
        QFETCH(QString, valu);
        QFETCH(QString, resu);
        QCOMPARE(fConfColo(valu, "#abcdef"), resu);
    }

    void families() {
        // Only a lone question mark stands for the fallback family; two of them are taken as a
        // name.
        QCOMPARE(fConfFami("?", "Sans"), QString("Sans"));
        QCOMPARE(fConfFami("Courier New", "Sans"), QString("Courier New"));
        QCOMPARE(fConfFami("??", "Sans"), QString("??"));
        // A name longer than any real family is not one.
        const QString most(kConfFamiMaxi, 'x');
        QCOMPARE(fConfFami(most, "Sans"), most);
        // One character over the limit gives the fallback, not a shortened name.
        QCOMPARE(fConfFami(most + 'x', "Sans"), QString("Sans"));
    }

    void lineForm_data() {
        QTest::addColumn<QString>("keyv");
        QTest::addColumn<QString>("comm");
        QTest::addColumn<QString>("line");
        // The text before the apostrophe is filled with blanks to 39 characters: 9 for "Cent-H=-1"
        // plus 30. An apostrophe, one blank, the comment and a line end follow.
        QTest::newRow("padded") << "Cent-H=-1"
                                << "center left"
                                << "Cent-H=-1" + QString(30, ' ') + "' center left\n";
        // 13 characters up to the = and 26 after it make 39, so no blank is added.
        const QString exact = "Row0FontName=" + QString(26, 'x');
        QTest::newRow("exactly 39") << exact << "     font" << exact + "'      font\n";
        // A longer font family is written whole, the comment right after it.
        const QString longer = "Row0FontName=Noto Serif Display ExtraCondensed";
        QTest::newRow("longer written whole") << longer << "     font" << longer + "'      font\n";
        QTest::newRow("empty comment") << "Lang=0"
                                       << ""
                                       << "Lang=0" + QString(33, ' ') + "' \n";
    }
    void lineForm() {
        QFETCH(QString, keyv);
        QFETCH(QString, comm);
        QFETCH(QString, line);
        const QString made = fConfLineForm(keyv, comm);
        QCOMPARE(made, line);
        // The apostrophe stands at index 39, or directly after a longer text: the long family row
        // has 46 characters, so there it is at 46.
        QCOMPARE(made.indexOf('\''), qMax(39, int(keyv.size())));
        // What is written reads back whole.
        QString key, valu;
        QVERIFY(fConfSplit(made, key, valu));
        QCOMPARE(key + '=' + valu, keyv);
    }

    // The apostrophe counts text units, not bytes: in UTF-8 it stands further right.
    void lineFormNonAscii() {
        // The text has 26 units, so 13 blanks follow; the one umlaut takes two bytes in UTF-8,
        // which moves the apostrophe from 39 to 40.
        const QString line =
            fConfLineForm(QString::fromUtf8("Row0FontName=Bäckerschrift"), "     font");
        QCOMPARE(line.indexOf('\''), 39);
        QCOMPARE(line.toUtf8().indexOf('\''), 40);
    }

    void writtenValues() {
        QCOMPARE(fConfRota(0.0), QString("0"));
        // Negative zero must lose its sign, or the file would show "-0".
        QCOMPARE(fConfRota(-0.0), QString("0"));
        QCOMPARE(fConfRota(1.5), QString("1.5"));
        QCOMPARE(fConfRota(-0.3), QString("-0.3"));
        // The sum is slightly more than 0.3 in binary, and that rounding error must not reach the
        // file.
        QCOMPARE(fConfRota(0.1 + 0.2), QString("0.3"));
        QCOMPARE(fConfRota(-5.0), QString("-5"));
        QCOMPARE(fConfJump(0.2), QString("0.2"));
        // The jump step keeps its decimal even when whole, unlike the rotation above, where -5.0
        // becomes "-5".
        QCOMPARE(fConfJump(1.0), QString("1.0"));
        QCOMPARE(fConfFlag(true), QString("true"));
        QCOMPARE(fConfFlag(false), QString("false"));
    }
};

// As the Q_OBJECT class is declared in a .cpp file, its generated moc code has to be included
// after it, or the program does not link.
PELUN_TEST_MAIN(tstConfForm)
#include "tst_confForm.moc"
