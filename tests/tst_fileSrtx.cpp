// SubRip reading: the line state machine on its own, then whole files through the reader.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileRead.h"
#include "files/PELun_fileSrtx.h"
#include "grid/PELun_diaGrid.h"

#include <QFile>
#include <QtTest>

namespace {
using pelunTest::answerBoxes;

// Checks that stop on the structural faults only, and log every call.
class fakeChck : public srtxChckI {
  public:
    QStringList lCall;
    int fVeriNumb(int fileLine, const QString& line, int numb) override {
        lCall << QString("N%1:%2").arg(fileLine).arg(numb);
        // The empty test must come first, because at(0) needs a character to read. The -1 is what
        // makes the machine stop, as when an empty line stands where a number belongs.
        if (line.isEmpty() || !line.at(0).isDigit()) {
            return -1;
        }
        // toInt gives 0, not -1, for digits with a tail such as "1a" or for a value past the int
        // range, so with these checks such a line still passes as a title number.
        return line.toInt();
    }
    bool fVeriHour(int fileLine, const QString& line, int numb) override {
        lCall << QString("H%1:%2").arg(fileLine).arg(numb);
        // Two times of 12 characters and the 5 of " --> " make 29. Only the length is judged, so a
        // line with a tab in place of one blank passes here, while "->" (28) or doubled blanks (32
        // in the row below) fail.
        return line.size() == 29;
    }
    bool fVeriText(int fileLine, const QString&, int numb) override {
        lCall << QString("T%1:%2").arg(fileLine).arg(numb);
        return true;
    }
    bool fVeriBlan(int fileLine, const QString& line, int numb) override {
        lCall << QString("B%1:%2").arg(fileLine).arg(numb);
        // False for a line with content. The machine asks this about a line after four text lines
        // that starts no title, and the reading stops on that answer.
        return line.isEmpty();
    }
    void fVeriMiss(int fileLine, int numb) override {
        lCall << QString("M%1:%2").arg(fileLine).arg(numb);
    }
    void fVeriMost(int fileLine, int numb, int note) override {
        lCall << QString("%1%2:%3").arg(note == eReadLine ? "XL" : "XT").arg(fileLine).arg(numb);
    }
    // The brackets show in the stored rows which strings went through the text formatting: "[a]"
    // did, while the times and the unused text lines stay bare.
    QString fLineForm(const QString& line) override { return "[" + line + "]"; }
};

// What one run of the machine leaves behind, copied out so that a test can compare it after the
// machine and its checks are gone.
struct readOut {
    QStringList rows; // "numb|in|out|l1|l2|l3|l4" as stored, with the number current then
    bool stop = false;
    // File line the reading stopped at, counted from 1, which leaves 0 free to mean that it did
    // not stop.
    int stopLine = 0;
    // The largest number of text lines in one title, not a length in characters: a title of "a"
    // and "b" gives 2, and a held number that turns out to start a title is not counted.
    int longest = 0;
    QStringList calls;
};

// Feeds the lines one by one to a fresh machine and gathers what it stores and what it asks of the
// checks. The INT_MAX defaults put both bounds out of reach, so tests that are not about bounds
// can leave them out.
readOut readLines(const QStringList& lines, int titlMost = INT_MAX, int lineMost = INT_MAX) {
    fakeChck chck;
    readOut out;
    // The callback writes into out by reference, so out has to outlive every call of the machine.
    // It takes seven fields per title, so an expected row holds six bars even where the text lines
    // are empty: "1|in|out||||".
    srtxMach mach(chck, [&out](const srtxTitl& t, int numb) {
        out.rows << QStringList{QString::number(numb),
                                t.timeInxx,
                                t.timeOutx,
                                t.line[0],
                                t.line[1],
                                t.line[2],
                                t.line[3]}
                        .join('|');
    });
    mach.iTitlMost = titlMost;
    mach.iLineMost = lineMost;
    for (const QString& l : lines) {
        // Trimming happens here, before the machine, so a line of spaces arrives as an empty one,
        // while a tab between the two times is kept. A false return means that the reading has
        // stopped and no later line may be fed.
        if (!mach.fLine(l.trimmed())) {
            break;
        }
    }
    // Needed after the last line: a title may still take more text and a line of digits may still
    // be held, so without this call a file ending on "c" or "42" would lose its last title or its
    // last line. It is also called after a stop, where the titles read so far must stay.
    mach.fEnd();
    out.stop = mach.bStop;
    out.stopLine = mach.iStopLine;
    out.longest = mach.iLong;
    out.calls = chck.lCall;
    return out;
}

const QString tc1 = "00:00:01,000 --> 00:00:02,000";
const QString tc2 = "00:00:03,000 --> 00:00:04,000";

// The rows of the grid between the start and the end row: "in|out|l1|l2|l3|l4".
QStringList gridRows(const winMain& w) {
    QStringList rows;
    // The first and the last row are skipped, since they are the fixed start and end rows. With 2
    // titles the grid has 4 rows and r takes 1 and 2.
    for (int r = 1; r < w.griTitl->rowCount() - 1; ++r) {
        QStringList cells;
        // Each of the six cells needs an item, as item() gives null for an unset cell and the text
        // is read without a test. Six cells give five bars, one fewer than the rows of the
        // machine, which lead with the number.
        for (int c = 1; c <= 6; ++c) {
            cells << w.griTitl->item(r, c)->text();
        }
        rows << cells.join('|');
    }
    return rows;
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first,
// then repeats the test for each row added there, so the pairs of names must stay matched. The
// class stands in a .cpp file, which is why the moc output is included at the end.
class tstFileSrtx : public QObject {
    Q_OBJECT

  private slots:
    void machine_data();
    void machine();
    void hourSplit();
    void bounds_data();
    void bounds();
    void reader_data();
    void reader();
    void previousTimeOutPerReading();
};

void tstFileSrtx::machine_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("longest");

    QTest::newRow("two titles, blank at end")
        << QStringList{"1", tc1, "a", "b", "", "2", tc2, "c", ""}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|[b]||",
                       "2|00:00:03,000|00:00:04,000|[c]|||"}
        << false << 2;
    QTest::newRow("no blank at end")
        << QStringList{"1", tc1, "a", "", "2", tc2, "c"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||", "2|00:00:03,000|00:00:04,000|[c]|||"}
        << false << 1;
    // The second empty line stands where a number belongs and more lines follow it, so it stops
    // the reading. The same lines with nothing after them are no stop, as the row for blank lines
    // at the end shows, so the machine can judge an extra empty line only once it knows what
    // follows.
    QTest::newRow("extra blank stops, titles stay")
        << QStringList{"1", tc1, "a", "", "", "2", tc2, "c"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||"} << true << 1;
    QTest::newRow("title without text")
        << QStringList{"1", tc1, "", "2", tc2, "x", ""}
        << QStringList{"1|00:00:01,000|00:00:02,000||||", "2|00:00:03,000|00:00:04,000|[x]|||"}
        << false << 1;
    // The fifth text line "e" is neither stored nor counted, so the longest stays 4. Title 2
    // behind it is lost, as nothing is read past the stop.
    QTest::newRow("fifth line stops, four kept")
        << QStringList{"1", tc1, "a", "b", "c", "d", "e", "", "2", tc2}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|[b]|[c]|[d]"} << true << 4;
    QTest::newRow("four lines then blank")
        << QStringList{"1", tc1, "a", "b", "c", "d", "", "2", tc2, "e"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|[b]|[c]|[d]",
                       "2|00:00:03,000|00:00:04,000|[e]|||"}
        << false << 4;
    // A title is stored once its timecode line has passed: saved, a number alone would
    // stop the next reading of the copy.
    QTest::newRow("bad timecode: the number alone is not stored")
        << QStringList{"1", tc1, "a", "", "2", "00:00:03,000 -> 00:00:04,000", "b"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||"} << true << 1;
    // The end of the lines is no stop, even in the middle of a title. The lone number is dropped
    // without a fault, while in the next row the timecode line has passed and title 2 is stored
    // with empty text.
    QTest::newRow("ends after number line")
        << QStringList{"1", tc1, "a", "", "2"} << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||"}
        << false << 1;
    QTest::newRow("ends after timecode line")
        << QStringList{"1", tc1, "a", "", "2", tc2}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||", "2|00:00:03,000|00:00:04,000||||"}
        << false << 1;
    QTest::newRow("blank lines of spaces count as empty")
        << QStringList{"1", tc1, "a", "   ", "2", tc2, "b"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||", "2|00:00:03,000|00:00:04,000|[b]|||"}
        << false << 1;
    QTest::newRow("empty file") << QStringList{} << QStringList{} << false << 0;
    QTest::newRow("blank lines at the end")
        << QStringList{"1", tc1, "a", "", "", ""}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||"} << false << 1;
    QTest::newRow("only blank lines") << QStringList{"", "  ", ""} << QStringList{} << false << 0;
    QTest::newRow("missing blank line starts a title")
        << QStringList{"1", tc1, "a", "2", tc2, "b"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|||", "2|00:00:03,000|00:00:04,000|[b]|||"}
        << false << 1;
    // A line of digits inside the text cannot be judged until the line after it is seen. "odyssey"
    // is no timecode line, so "2001" becomes text; "42" has nothing after it and is settled as
    // text at the end.
    QTest::newRow("digits are text without a timecode after them")
        << QStringList{"1", tc1, "2001", "odyssey", "", "2", tc2, "42"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[2001]|[odyssey]||",
                       "2|00:00:03,000|00:00:04,000|[42]|||"}
        << false << 2;
    // Two lines of digits in a row: "2" is released as text when "3" follows, then "3" is held in
    // its turn and becomes the number once tc2 arrives. Title 1 therefore has one text line, and
    // the next title carries 3.
    QTest::newRow("digits, then a title without its blank line")
        << QStringList{"1", tc1, "2", "3", tc2, "b"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[2]|||", "3|00:00:03,000|00:00:04,000|[b]|||"}
        << false << 1;
    // Digits, then a line that reads as a timecode line once tidied as a text line would
    // be: kept as text, the pair would be saved as a title number and its timecode line.
    QTest::newRow("digits, then a timecode line with a tab")
        << QStringList{"1", tc1, "2", "00:00:03,000\t--> 00:00:04,000", "b"}
        << QStringList{"1|00:00:01,000|00:00:02,000||||",
                       "2|00:00:03,000\t--> 00:00:04,000||[b]|||"}
        << false << 1;
    // The pair is taken as the start of a title, so "2" is not kept as text and the longest is 0.
    // The timecode line then fails the length test, which stops the reading before title 2 is
    // stored.
    QTest::newRow("digits, then a timecode line with doubled blanks and angle")
        << QStringList{"1", tc1, "2", "00:00:03,000  -->>  00:00:04,000", "b"}
        << QStringList{"1|00:00:01,000|00:00:02,000||||"} << true << 0;
    QTest::newRow("missing blank line after a fourth line starts a title")
        << QStringList{"1", tc1, "a", "b", "c", "d", "2", tc2, "e"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|[b]|[c]|[d]",
                       "2|00:00:03,000|00:00:04,000|[e]|||"}
        << false << 4;
    // With four lines taken there is no room to keep "2" as text. As "e" is no timecode line, "2"
    // stays the line that should have been empty, and the reading stops there.
    QTest::newRow("digits after a fourth line without a timecode stop")
        << QStringList{"1", tc1, "a", "b", "c", "d", "2", "e"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|[b]|[c]|[d]"} << true << 4;
    QTest::newRow("digits after a fourth line at the end stop")
        << QStringList{"1", tc1, "a", "b", "c", "d", "2"}
        << QStringList{"1|00:00:01,000|00:00:02,000|[a]|[b]|[c]|[d]"} << true << 4;
}

void tstFileSrtx::machine() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rows);
    QFETCH(bool, stop);
    QFETCH(int, longest);
    const readOut out = readLines(lines);
    QCOMPARE(out.rows, rows);
    QCOMPARE(out.stop, stop);
    QCOMPARE(out.longest, longest);
}

void tstFileSrtx::hourSplit() {
    // The checks see the file line numbers and the current title number.
    const readOut out = readLines({"7", tc1, "a", "", "8", tc2});
    QCOMPARE(out.calls, (QStringList{"N1:0", "H2:7", "T3:7", "N5:7", "H6:8"}));
    // The missing empty line is recorded where the next title starts, then that title is
    // checked as usual.
    QCOMPARE(readLines({"1", tc1, "a", "2", tc2, "b", "", ""}).calls,
             (QStringList{"N1:0", "H2:1", "T3:1", "M4:1", "N4:1", "H5:2", "T6:2"}));
    // After a fourth text line the same; a held line that starts no title is the line
    // that must be empty, and the reading stops there.
    QCOMPARE(readLines({"1", tc1, "a", "b", "c", "d", "2", tc2}).calls,
             (QStringList{"N1:0", "H2:1", "T3:1", "T4:1", "T5:1", "T6:1", "M7:1", "N7:1", "H8:2"}));
    QCOMPARE(readLines({"1", tc1, "a", "b", "c", "d", "2", "x"}).calls,
             (QStringList{"N1:0", "H2:1", "T3:1", "T4:1", "T5:1", "T6:1", "B7:1"}));

    // The split goes by the whole " --> ", blanks included: the first part is the time in, the
    // second the time out, and a third is dropped. Without a separator the whole line becomes the
    // time in and the time out is emptied. The two strings are reused from call to call, so a
    // value left over from the call before would show.
    QString in, outx;
    fSrtxHourSpli("00:00:01,000 --> 00:00:02,000 --> x", in, outx);
    QCOMPARE(in, QString("00:00:01,000"));
    QCOMPARE(outx, QString("00:00:02,000"));
    fSrtxHourSpli("00:00:01,000 -=> 00:00:02,000", in, outx);
    QCOMPARE(in, QString("00:00:01,000 -=> 00:00:02,000"));
    QCOMPARE(outx, QString());
    fSrtxHourSpli("00:00:01,000 -->  --> 00:00:02,000", in, outx); // an empty part counts
    QCOMPARE(in, QString("00:00:01,000"));
    QCOMPARE(outx, QString());
    fSrtxHourSpli(" --> a>b --> c", in, outx); // at the start, and a ">" of its own
    QCOMPARE(in, QString());
    QCOMPARE(outx, QString("a>b"));
    fSrtxHourSpli("a -->b -->", in, outx); // without the space after it
    QCOMPARE(in, QString("a -->b -->"));
    QCOMPARE(outx, QString());
}

// The reading stops at the first line of the title past its bound of titles, and at the
// line past its bound of lines; the stored titles hold every line before the stop line.
void tstFileSrtx::bounds_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("titlMost");
    QTest::addColumn<int>("lineMost");
    QTest::addColumn<int>("titles");
    QTest::addColumn<int>("stopLine");     // 0: no stop
    QTest::addColumn<QString>("lastCall"); // XL, XT: the bound of lines, of titles

    const QStringList three{"1", tc1, "a", "", "2", tc2, "b", "", "3", tc1, "c"};
    QTest::newRow("titles: stops at the next number") << three << 2 << 99 << 2 << 9 << "XT9:2";
    QTest::newRow("titles: exactly as many are read whole")
        << three << 3 << 99 << 3 << 0 << "T11:3";
    QTest::newRow("titles: empty lines at the end are no title")
        << QStringList{"1", tc1, "a", "", "", ""} << 1 << 99 << 1 << 0 << "T3:1";
    QTest::newRow("titles: an empty line held before the next")
        << QStringList{"1", tc1, "a", "", "", "2", tc2} << 1 << 99 << 1 << 5 << "XT5:1";
    QTest::newRow("lines: a title with its timecode is kept")
        << three << 99 << 6 << 2 << 7 << "XL7:2";
    QTest::newRow("lines: a number alone is not") << three << 99 << 5 << 1 << 5 << "XL6:2";
    QTest::newRow("lines: a held line is judged first")
        << QStringList{"1", tc1, "2001", "x"} << 99 << 3 << 1 << 4 << "XL4:1";
    QTest::newRow("lines: all of them") << three << 99 << 11 << 3 << 0 << "T11:3";
}

void tstFileSrtx::bounds() {
    QFETCH(QStringList, lines);
    QFETCH(int, titlMost);
    QFETCH(int, lineMost);
    QFETCH(int, titles);
    QFETCH(int, stopLine);
    QFETCH(QString, lastCall);
    const readOut out = readLines(lines, titlMost, lineMost);
    QCOMPARE(out.rows.size(), titles);
    QCOMPARE(out.stop, stopLine > 0);
    QCOMPARE(out.stopLine, stopLine);
    QCOMPARE(out.calls.last(), lastCall);
    // A bound may be told once per reading and not again from fEnd, which runs after the stop.
    // Without a stop there must be no such call.
    QCOMPARE(out.calls.filter(QRegularExpression("^X")).size(), stopLine > 0 ? 1 : 0);
}

void tstFileSrtx::reader_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("left"); // lines from the one the reading stopped at

    // Plain ASCII, so the same bytes serve as UTF-8, Windows-1252 and, widened, as UTF-16. The
    // open italic tag is there because the reader closes it: the expected row ends in "</i>".
    const QByteArray good = "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n"
                            "2\n00:00:03,000 --> 00:00:04,500\nWorld\n<i>second\n";
    const QStringList goodRows{"00:00:01,000|00:00:02,000|Hello|||",
                               "00:00:03,000|00:00:04,500|World|<i>second</i>||"};
    // Follows a second title and line prefix, so a stopped reading leaves two entries in the
    // problems: the cause first, then the stop at its file line.
    const QString stop = QString::fromUtf8(" - STOPPED BEFORE END OF FILE");

    QTest::newRow("well-formed, final blank line") << good + "\n" << goodRows << "" << false << 0;
    QTest::newRow("well-formed, no final blank line") << good << goodRows << "" << false << 0;
    QTest::newRow("CRLF") << QByteArray(good + "\n").replace("\n", "\r\n") << goodRows << ""
                          << false << 0;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + good << goodRows << "" << false << 0;
    QTest::newRow("old Mac line ends")
        << QByteArray(good + "\n").replace("\n", "\r") << goodRows << "" << false << 0;
    QTest::newRow("blank lines at the end") << good + "\n\n  \n\n" << goodRows << "" << false << 0;
    QTest::newRow("missing blank line")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nHello\n2\n00:00:03,000 --> "
                      "00:00:04,500\nWorld\n<i>second\n")
        << goodRows << "|1 (file line 4) - Line break not found, empty line expected" << true << 0;
    // The digits with a tail are read as 0, which is reported but does not stop the reading. The
    // entry is headed by the expected number 1, not by the number read.
    QTest::newRow("first title number not a number")
        << QByteArray("1a\n00:00:01,000 --> 00:00:02,000\nA\n")
        << QStringList{"00:00:01,000|00:00:02,000|A|||"}
        << QString::fromUtf8("|1 (file line 1) - Title number · read: 0, expected: 1") << true << 0;
    // The first number is the largest an int holds and passes without a problem. The next no
    // longer fits and is read as 0, while the expected value must be formed in a wider type to
    // show 2147483648 instead of wrapping round to a negative number.
    QTest::newRow("after the largest title number")
        << QByteArray("2147483647\n00:00:01,000 --> 00:00:02,000\nA\n\n2147483648\n"
                      "00:00:03,000 --> 00:00:04,000\nB\n")
        << QStringList{"00:00:01,000|00:00:02,000|A|||", "00:00:03,000|00:00:04,000|B|||"}
        << QString::fromUtf8(
               "|2147483648 (file line 5) - Title number · read: 0, expected: 2147483648")
        << true << 0;
    QTest::newRow("no time of day")
        << QByteArray("1\n00:00:01,000 --> 00:00:61,000\nA\n")
        << QStringList{"00:00:01,000|00:00:61,000|A|||"}
        << QString::fromUtf8("|1 (file line 2) - Timecode · time out of range") << true << 0;
    QTest::newRow("extra blank line")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nHello\n\n\n2\n"
                      "00:00:03,000 --> 00:00:04,500\nWorld\n")
        << QStringList{"00:00:01,000|00:00:02,000|Hello|||"}
        << QString::fromUtf8("|1 (file line 5) - Title number · unexpected empty line|1 (file "
                             "line 5)") +
               stop
        << true << 4;
    QTest::newRow("missing timecode line")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nHello\n\n2\nWorld\n\n3\n")
        << QStringList{"00:00:01,000|00:00:02,000|Hello|||"}
        << QString::fromUtf8("|2 (file line 6) - Timecode · wrong length (should be 29 char.)"
                             "|2 (file line 6)") +
               stop
        << true << 4; // from the number of the title left out
    QTest::newRow("wrong title number")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n3\n"
                      "00:00:03,000 --> 00:00:04,000\nB\n")
        << QStringList{"00:00:01,000|00:00:02,000|A|||", "00:00:03,000|00:00:04,000|B|||"}
        << QString::fromUtf8("|2 (file line 5) - Title number · read: 3, expected: 2") << true << 0;
    QTest::newRow("time in not before time out")
        << QByteArray("1\n00:00:05,000 --> 00:00:05,000\nA\n")
        << QStringList{"00:00:05,000|00:00:05,000|A|||"}
        << QString::fromUtf8("|1 (file line 2) - Timecode · time in >= time out") << true << 0;
    QTest::newRow("fifth text line")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\na\nb\nc\nd\ne\n\n2\n"
                      "00:00:03,000 --> 00:00:04,000\nx\n")
        << QStringList{"00:00:01,000|00:00:02,000|a|b|c|d"}
        << QString::fromUtf8("|1 (file line 7) - Line break not found, empty line expected"
                             "|1 (file line 7)") +
               stop
        << true << 5;
    QTest::newRow("line over 99 characters")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n" + QByteArray(100, 'i') + "\n")
        << QStringList{"00:00:01,000|00:00:02,000|" + QString(100, 'i') + "|||"}
        << QString::fromUtf8("|1 (file line 3) - Text line · line length > 99 char.") << true << 0;
    // The position counts from 1: five letters stand before the control character, so it is at 6.
    // The character is reported but stays in the stored text.
    QTest::newRow("non-printable character")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nabcde\x01fg\n")
        << QStringList{"00:00:01,000|00:00:02,000|abcde\x01fg|||"}
        << QString::fromUtf8("|1 (file line 3) - Text line · non-printable character (at 6)")
        << true << 0;
    // The three bytes must count as one line end. Taken as two, they would put an empty line after
    // each line, and the title would lose its timecode line.
    QTest::newRow("CR CR LF") << QByteArray(good + "\n").replace("\n", "\r\r\n") << goodRows << ""
                              << false << 0;
    QTest::newRow("LF CR") << QByteArray(good + "\n").replace("\n", "\n\r") << goodRows << ""
                           << false << 0;
    QTest::newRow("missing blank line after four lines")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\na\nb\nc\nd\n2\n"
                      "00:00:03,000 --> 00:00:04,000\ne\n")
        << QStringList{"00:00:01,000|00:00:02,000|a|b|c|d", "00:00:03,000|00:00:04,000|e|||"}
        << "|1 (file line 7) - Line break not found, empty line expected" << true << 0;
    QTest::newRow("digits after four lines at the end of the file")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\na\nb\nc\nd\n2\n")
        << QStringList{"00:00:01,000|00:00:02,000|a|b|c|d"}
        << QString::fromUtf8("|1 (file line 7) - Line break not found, empty line expected"
                             "|1 (file line 7)") +
               stop
        << true << 1;
    // The literals are split after \xA9 because a hex escape runs on over every hex digit, and "e"
    // is one. The stray \x92 becomes a typographic apostrophe while the valid UTF-8 around it,
    // such as the à in the same line, keeps its meaning.
    QTest::newRow("utf8 with a stray windows-1252 byte")
        << QByteArray(
               "1\n00:00:01,000 --> 00:00:02,000\nCaf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
               "e\n\n2\n"
               "00:00:03,000 --> 00:00:04,000\nIt\x92s \xC3\xA0 moi\n")
        << QStringList{QString::fromUtf8("00:00:01,000|00:00:02,000|Café crème brûlée|||"),
                       QString::fromUtf8("00:00:03,000|00:00:04,000|It’s à moi|||")}
        << "|2 (file line 7) - Bytes not UTF-8, read as Windows-1252" << true << 0;
    // The pairs \xDF\x93 and \xC9\xA0 are each valid UTF-8, but \x84 cannot begin a character, so
    // the file as a whole must be read as Windows-1252. The split after \x84 keeps the "D" of
    // "Das" out of the escape.
    QTest::newRow("windows-1252 whose typography forms utf8")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\x84"
                      "Das macht Spa\xDF\x93\n\n2\n"
                      "00:00:03,000 --> 00:00:04,000\nFERM\xC9\xA0!\n")
        << QStringList{QString::fromUtf8("00:00:01,000|00:00:02,000|„Das macht Spaß“|||"),
                       QString::fromUtf8("00:00:03,000|00:00:04,000|FERMÉ\u00A0!|||")}
        << "" << false << 0;
    // A NUL is no text: left out of its title, whose line is then not read whole.
    QTest::newRow("a NUL in a title")
        << QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nHello!\0\r\n\r\n2\r\n"
                      "00:00:03,000 --> 00:00:04,000\r\nWorld\r\n",
                      86)
        << QStringList{"00:00:01,000|00:00:02,000|Hello!|||", "00:00:03,000|00:00:04,000|World|||"}
        << "|1 (file line 3) - NUL bytes, not read" << true << 1;
    // UTF-16 as little-endian bytes, with or without its mark.
    const auto wide = [](const QString& text, const QByteArray& mark) {
        // Copies the 16-bit units as they lie in memory, two bytes each, so the bytes are
        // little-endian on a little-endian machine. The size is passed because half of the bytes
        // of ASCII text are zero.
        return mark + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    QTest::newRow("utf16 without a mark")
        << wide(QString::fromLatin1(good), "") << goodRows << "" << false << 0;
    // The single byte "\n" added behind the 16-bit units makes the byte count odd. The surrogate
    // has no partner, so it is replaced by one U+FFFD, and both faults are reported without a
    // stop.
    QTest::newRow("utf16 with a lone surrogate and an odd byte")
        << wide(QString::fromLatin1(good).replace("World", "Wor" + QString(QChar(0xD83D)) + "ld"),
                "\xFF\xFE") +
               "\n"
        << QStringList{goodRows.at(0),
                       QString::fromUtf8("00:00:03,000|00:00:04,500|Wor\uFFFDld|<i>second</i>||")}
        << QString::fromUtf8("|2 (file line 7) - Bytes not UTF-16, replaced by \uFFFD"
                             "|2 (file line 8) - Odd byte at the end of a UTF-16 file, not read")
        << true << 0;
    // Playback reads ASCII digits only.
    QTest::newRow("timecode of other digits")
        << QString::fromUtf8("1\n٠٠:٠٠:٠١,٠٠٠ --> ٠٠:٠٠:٠٢,٠٠٠\nA\n").toUtf8()
        << QStringList{QString::fromUtf8("٠٠:٠٠:٠١,٠٠٠|٠٠:٠٠:٠٢,٠٠٠|A|||")}
        << QString::fromUtf8("|1 (file line 2) - Timecode · wrong hours format") << true << 0;
    QTest::newRow("emoji, marks and soft hyphens are text")
        << QString::fromUtf8("1\n00:00:01,000 --> 00:00:02,000\n😀 \u200fשלום\u200e "
                             "co\u00adop\u200bx\n")
               .toUtf8()
        << QStringList{QString::fromUtf8(
               "00:00:01,000|00:00:02,000|😀 \u200fשלום\u200e co\u00adop\u200bx|||")}
        << "" << false << 0;
}

void tstFileSrtx::reader() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    QFETCH(QString, problems);
    QFETCH(bool, message);
    QFETCH(int, left);

    // The same file is used for every data row. WriteOnly empties it first, and it is closed
    // before the reading so that all bytes are on disk.
    QFile out(QDir::currentPath() + "/titles.srt");
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    // A new window for each row, so that no grid rows, problems or times carry over. The path and
    // the SubRip flag are set by hand because the reading is called directly.
    winMain w;
    w.sFilePath = out.fileName();
    w.bFileSrtx = true;
    const QStringList boxes = answerBoxes([&w]() { w.fFileReadSrtx(); });

    QCOMPARE(gridRows(w), rows);
    QCOMPARE(w.sFileErro, problems);
    QCOMPARE(w.iFileLeft, left);
    // However many problems a file has, they are told in one box. A file without problems must
    // show none.
    QCOMPARE(boxes.size(), message ? 1 : 0);
    if (message) {
        QVERIFY2(boxes.first().contains("File info"), qPrintable(boxes.first()));
    }
    // The start and end rows keep their fixed times; the last title gives the last time.
    QCOMPARE(w.griTitl->item(0, 1)->text(), QString("00:00:00,000"));
    QCOMPARE(w.griTitl->item(w.iGridLast, 2)->text(), QString("99:99:99,999"));
    // Row 0 is the start row and the titles take rows 1 to n, so the end row is n + 1. The next
    // check takes the time out from the last expected row, so each data row needs at least one
    // title.
    QCOMPARE(w.iGridLast, rows.size() + 1);
    QCOMPARE(w.sTimeLast, rows.last().section('|', 1, 1));
    // Timed mode at the start row, problems already told.
    QVERIFY(w.bAutoMode);
    QVERIFY(!w.bManuMode);
    QVERIFY(!w.bFileProb);
    QCOMPARE(w.griTitl->currentRow(), 0);
}

// The timecode test's previous time out belongs to one reading: a file whose first title
// is not numbered 1 is compared with 0, not with the end of the file read before.
void tstFileSrtx::previousTimeOutPerReading() {
    // Both files must go through the same window, or nothing could carry over. Kept from the first
    // file, the time out 01:00:05,000 would lie after the time in 00:00:01,000 of the second, and
    // a problem would be reported. Starting at 5 is itself no problem for a first title.
    winMain w;
    pelunTest::loadSrt(w, "1\n01:00:00,000 --> 01:00:05,000\nLate\n", "late.srt");
    pelunTest::loadSrt(w, "5\n00:00:01,000 --> 00:00:02,000\nEarly\n", "early.srt");
    QCOMPARE(w.sFileErro, QString());
    QCOMPARE(w.griTitl->item(1, 3)->text(), QString("Early"));
}

PELUN_TEST_MAIN(tstFileSrtx)
#include "tst_fileSrtx.moc"
