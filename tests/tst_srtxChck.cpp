/*
 * Checks the rules for reading an SRT title file line by line and the error text they produce. A
 * table of rows drives one test that picks a check function by kind and compares the message, the
 * result, the problem flag and, for timecodes, the stored previous time out. A second test takes
 * timecode lines that pass and requires the playback conversion to give the same times as the
 * reader. The last test makes the calls through the main window in file order, because there the
 * previous time out, the flag and the message list carry over from line to line.
 */
#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "display/PELun_autoClok.h"
#include "files/PELun_fileRead.h"
#include "files/PELun_srtxChck.h"

namespace {
// Stands between the name of the check and its finding. The middle dot is not ASCII, so it goes
// through fromUtf8, and a row matches only with the exact spaces around it.
const QString D = QString::fromUtf8(" \u00b7 ");
// Text of the extra entry that follows the finding when reading stops. Rows that expect it also
// expect prob to be false and a stopping result: -1 for a title number, 0 for the other kinds.
const QString STOP = "STOPPED BEFORE END OF FILE";
} // namespace

// Each row runs one test on one line: kind, file line, line, the title number passed in,
// the previous time out before, and what comes out.
class tstSrtxChck : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this slot before lineTests because of the _data suffix. The values of a row
    // must follow the order and types of the columns, and the column names must match those
    // fetched in lineTests.
    void lineTests_data() {
        QTest::addColumn<QString>("kind"); // numb, hour, text, blan, miss, read (line: its note)
        QTest::addColumn<int>("fileLine");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("numb");    // previous title (numb) or this title's number
        QTest::addColumn<int>("prevOut"); // previous time out before a timecode test
        // For numb this is the title number read, or -1 to stop, since 0 already means a number
        // that could not be read. For the other kinds 1 goes on and 0 stops.
        QTest::addColumn<int>("result");
        // Every entry starts with '|', so a finding plus a stop is one string with two bars. A
        // clean line gives an empty string.
        QTest::addColumn<QString>("mess");
        // True where a fault is recorded and reading goes on. It is false for a clean line and
        // also for a stop, so it cannot be used alone to tell whether a line was good.
        QTest::addColumn<bool>("prob");
        QTest::addColumn<int>("prevAfter");

        // Title numbers.
        QTest::newRow("numb empty first line")
            << "numb" << 1 << "" << 0 << 0 << -1
            << "|0 (file line 1) - Title number" + D + "unexpected empty line|0 (file line 1) - " +
                   STOP
            << false << 0;
        QTest::newRow("numb not a digit: expected the previous number")
            << "numb" << 5 << "x1" << 1 << 0 << -1
            << "|1 (file line 5) - Title number" + D + "expected: 1|1 (file line 5) - " + STOP
            << false << 0;
        // A previous number of 0 means there is nothing to count from, so 7 is accepted although 0
        // + 1 would be 1.
        QTest::newRow("numb first title may carry any number")
            << "numb" << 1 << "7" << 0 << 0 << 7 << "" << false << 0;
        QTest::newRow("numb in order") << "numb" << 5 << "8" << 7 << 0 << 8 << "" << false << 0;
        // Expected is the previous number plus one, 2 + 1 = 3, and that number heads the message.
        // The result is still the 5 that was read.
        QTest::newRow("numb skipped: read against expected")
            << "numb" << 9 << "5" << 2 << 0 << 5
            << "|3 (file line 9) - Title number" + D + "read: 5, expected: 3" << true << 0;
        // Unlike x1 above, this line begins with a digit and does not stop the reading. It gives 0
        // and a recorded problem.
        QTest::newRow("numb 3a reads as 0")
            << "numb" << 13 << "3a" << 3 << 0 << 0
            << "|4 (file line 13) - Title number" + D + "read: 0, expected: 4" << true << 0;
        // 99999999999 does not fit in an int, whose largest value is 2147483647, so it is handled
        // like a number that cannot be read.
        QTest::newRow("numb too large reads as 0")
            << "numb" << 13 << "99999999999" << 3 << 0 << 0
            << "|4 (file line 13) - Title number" + D + "read: 0, expected: 4" << true << 0;
        // After an unreadable number the previous title is 0, so numbering starts afresh. One bad
        // number therefore gives one message and not a second one on the title after it.
        QTest::newRow("numb after 0 may carry any number")
            << "numb" << 17 << "12" << 0 << 0 << 12 << "" << false << 0;
        // The freedom of the first title does not cover a 0: the number read is still compared
        // with 0 + 1.
        QTest::newRow("numb first title 3a")
            << "numb" << 1 << "3a" << 0 << 0 << 0
            << "|1 (file line 1) - Title number" + D + "read: 0, expected: 1" << true << 0;
        QTest::newRow("numb first title too large")
            << "numb" << 1 << "99999999999" << 0 << 0 << 0
            << "|1 (file line 1) - Title number" + D + "read: 0, expected: 1" << true << 0;
        QTest::newRow("numb largest int")
            << "numb" << 5 << "2147483647" << 2147483646 << 0 << 2147483647 << "" << false << 0;
        // The expected number is one more than an int can hold, so the sum must be made in a wider
        // type. In an int it would overflow and the message could not show 2147483648.
        QTest::newRow("numb after the largest int")
            << "numb" << 9 << "2147483648" << 2147483647 << 0 << 0
            << "|2147483648 (file line 9) - Title number" + D + "read: 0, expected: 2147483648"
            << true << 0;
        // A repeated number is a fault here too. The previous and the read number are equal, while
        // the expected one lies one above both.
        QTest::newRow("numb largest int again")
            << "numb" << 9 << "2147483647" << 2147483647 << 0 << 2147483647
            << "|2147483648 (file line 9) - Title number" + D +
                   "read: 2147483647, expected: 2147483648"
            << true << 0;

        // Timecodes.
        const QString H = " (file line 2) - Timecode" + D;
        // Times are kept as the digits HHMMSSmmm in one int, so 00:00:02,500 is stored as 2500.
        // The time in, 1000, is not below the previous 500, so the line passes and its time out
        // becomes the new limit.
        QTest::newRow("hour passes, previous out set")
            << "hour" << 2 << "00:00:01,000 --> 00:00:02,500" << 3 << 500 << 1 << "" << false
            << 2500;
        // No time of day: playback would never reach it.
        QTest::newRow("hour 61 minutes") << "hour" << 2 << "00:61:00,000 --> 00:62:00,000" << 1 << 0
                                         << 1 << "|1" + H + "time out of range" << true << 0;
        QTest::newRow("hour 60 seconds out")
            << "hour" << 2 << "00:00:01,000 --> 00:00:60,000" << 4 << 0 << 1
            << "|4" + H + "time out of range" << true << 0;
        QTest::newRow("hour 24 hours in") << "hour" << 2 << "24:00:00,000 --> 25:00:00,000" << 4
                                          << 0 << 1 << "|4" + H + "time out of range" << true << 0;
        // Both sides are 999999999, and the finding is the order of the times, not their range.
        // The same value is accepted as a time out in the end-row test further down.
        QTest::newRow("hour end marker as time in")
            << "hour" << 2 << "99:99:99,999 --> 99:99:99,999" << 4 << 0 << 1
            << "|4" + H + "time in >= time out" << true << 0;
        // Upper edge of the valid range: 23:59:59,999 is stored as 235959999.
        QTest::newRow("hour last time of day") << "hour" << 2 << "23:59:58,000 --> 23:59:59,999"
                                               << 4 << 0 << 1 << "" << false << 235959999;
        QTest::newRow("hour empty stops")
            << "hour" << 2 << "" << 4 << 0 << 0
            << "|4" + H + "unexpected empty line|4 (file line 2) - " + STOP << false << 0;
        // The right length is 12 characters of time in, 5 of arrow and 12 of time out, 29 in all.
        // The fields are found by position, so a wrong length stops the reading and is not just
        // recorded.
        QTest::newRow("hour 28 characters stops")
            << "hour" << 2 << "00:00:01,000 --> 00:00:02,50" << 4 << 0 << 0
            << "|4" + H + "wrong length (should be 29 char.)|4 (file line 2) - " + STOP << false
            << 0;
        QTest::newRow("hour 30 characters stops")
            << "hour" << 2 << "00:00:01,000 --> 00:00:02,5000" << 4 << 0 << 0
            << "|4" + H + "wrong length (should be 29 char.)|4 (file line 2) - " + STOP << false
            << 0;
        // The line has a letter in the hours and a semicolon before the last milliseconds. Just
        // the leftmost fault is reported, so one line adds one problem.
        QTest::newRow("hour: first fault only")
            << "hour" << 2 << "0a:00:01,000 --> 00:00:02;000" << 4 << 0 << 1
            << "|4" + H + "wrong hours format" << true << 0;
        QTest::newRow("hour separator 1")
            << "hour" << 2 << "00-00:01,000 --> 00:00:02,000" << 4 << 0 << 1
            << "|4" + H + "wrong separator, expected ':'" << true << 0;
        QTest::newRow("hour minutes") << "hour" << 2 << "00:0x:01,000 --> 00:00:02,000" << 4 << 0
                                      << 1 << "|4" + H + "wrong minutes format" << true << 0;
        // The wrong character is in the time out, at index 17 + 5 = 22, so this row shows that the
        // second time is checked as well as the first.
        QTest::newRow("hour separator 2")
            << "hour" << 2 << "00:00:01,000 --> 00:00.02,000" << 4 << 0 << 1
            << "|4" + H + "wrong separator, expected ':'" << true << 0;
        QTest::newRow("hour seconds") << "hour" << 2 << "00:00:01,000 --> 00:00:0 ,000" << 4 << 0
                                      << 1 << "|4" + H + "wrong seconds format" << true << 0;
        QTest::newRow("hour comma") << "hour" << 2 << "00:00:01.000 --> 00:00:02,000" << 4 << 0 << 1
                                    << "|4" + H + "wrong separator, expected ','" << true << 0;
        QTest::newRow("hour milliseconds")
            << "hour" << 2 << "00:00:01,000 --> 00:00:02,00x" << 4 << 0 << 1
            << "|4" + H + "wrong milliseconds format" << true << 0;
        // This arrow also has 5 characters, so the line keeps its length of 29 and the fault is
        // found by comparing the arrow itself.
        QTest::newRow("hour arrow")
            << "hour" << 2 << "00:00:01,000 ->> 00:00:02,000" << 4 << 0 << 1
            << "|4" + H + "wrong 'time in' - 'time out' separator, expected ' --> '" << true << 0;
        QTest::newRow("hour equal times")
            << "hour" << 2 << "00:00:05,000 --> 00:00:05,000" << 4 << 0 << 1
            << "|4" + H + "time in >= time out" << true << 0;
        // The time in, 5000, is below the previous time out, 6000. The limit stays at 6000
        // although this line ends at 9000, so a failed title does not shift the check of the
        // titles after it.
        QTest::newRow("hour before previous out keeps previous")
            << "hour" << 2 << "00:00:05,000 --> 00:00:09,000" << 4 << 6000 << 1
            << "|4" + H + "time in < previous time out" << true << 6000;
        // With title number 1 the previous time out is not compared: 1000 is far below 999999 and
        // still passes. The new limit is 2000.
        QTest::newRow("hour title 1 starts the times again")
            << "hour" << 2 << "00:00:01,000 --> 00:00:02,000" << 1 << 999999 << 1 << "" << false
            << 2000;
        // Playback reads ASCII digits only.
        QTest::newRow("hour other digits")
            << "hour" << 2 << QString::fromUtf8("٠٠:٠٠:٠١,٠٠٠ --> ٠٠:٠٠:٠٢,٠٠٠") << 4 << 0 << 1
            << "|4" + H + "wrong hours format" << true << 0;
        // Qt's own digit test on a character accepts full-width digits, so the check has to
        // compare with '0' to '9'. A single such digit is enough to fail the line.
        QTest::newRow("hour full-width minutes")
            << "hour" << 2 << QString::fromUtf8("00:０1:01,000 --> 00:00:02,000") << 4 << 0 << 1
            << "|4" + H + "wrong minutes format" << true << 0;
        QTest::newRow("hour end-row time is valid")
            << "hour" << 2 << "00:00:01,000 --> 99:99:99,999" << 5 << 0 << 1 << "" << false
            << 999999999;

        // Text lines.
        QTest::newRow("text empty stops") << "text" << 7 << "" << 2 << 0 << 0
                                          << "|2 (file line 7) - Text line" + D +
                                                 "unexpected empty line|2 (file line 7) - " + STOP
                                          << false << 0;
        // Longest line that passes; the row below has one character more.
        QTest::newRow("text 99 characters")
            << "text" << 7 << QString(99, 'a') << 2 << 0 << 1 << "" << false << 0;
        // The length is 98 + 2 = 100, and the two form feeds at the end add no second message. The
        // length finding ends the checks of that line.
        QTest::newRow("text 100 characters, control not looked at")
            << "text" << 7 << QString(98, 'a') + "\f\f" << 2 << 0 << 1
            << "|2 (file line 7) - Text line" + D + "line length > 99 char." << true << 0;
        // Positions count from 1: the form feed after the five letters of Hello is at 6. The bell
        // at 8 is not reported, as the first hit ends the search.
        QTest::newRow("text control character at 6")
            << "text" << 7 << "Hello\fx\ay" << 2 << 0 << 1
            << "|2 (file line 7) - Text line" + D + "non-printable character (at 6)" << true << 0;
        QTest::newRow("text unassigned character")
            << "text" << 7 << QString("ab") + QChar(0x0378) << 2 << 0 << 1
            << "|2 (file line 7) - Text line" + D + "non-printable character (at 3)" << true << 0;
        // Space and tilde are the two ends of printable ASCII and pass, so the delete character is
        // the first hit, at 3.
        QTest::newRow("text delete after the last printable ASCII")
            << "text" << 7 << QString(" ~") + QChar(0x7F) << 2 << 0 << 1
            << "|2 (file line 7) - Text line" + D + "non-printable character (at 3)" << true << 0;
        QTest::newRow("text printable beyond ASCII passes")
            << "text" << 7 << QString::fromUtf8("Café\u00a0ü € “Ωμέγα” 日本") << 2 << 0 << 1 << ""
            << false << 0;
        // Format characters, private use and characters beyond 16 bits are text.
        QTest::newRow("text emoji, marks, soft hyphen, zero-width space pass")
            << "text" << 7
            << QString::fromUtf8(
                   "😀👍🏽 \u200f\u200e\u202bab\u202c co\u00adop\u200bx\ufeff\ue000")
            << 2 << 0 << 1 << "" << false << 0;
        // The position counts 16-bit units, not visible characters. The letters take 1 and 2, the
        // emoji takes 3 and 4 as a surrogate pair, and the unassigned character starts at 5. Pairs
        // must be judged as one code point, or the emoji would fail too.
        QTest::newRow("text unassigned beyond 16 bits")
            << "text" << 7 << QString("ab😀") + QString::fromUcs4(U"\U0002FFFF") << 2 << 0 << 1
            << "|2 (file line 7) - Text line" + D + "non-printable character (at 5)" << true << 0;
        QTest::newRow("text markup counts, passes")
            << "text" << 7 << "<i>Fine & well</i>" << 2 << 0 << 1 << "" << false << 0;

        // Line after a fourth text line.
        QTest::newRow("blan empty") << "blan" << 11 << "" << 3 << 0 << 1 << "" << false << 0;
        // The same finding as in the miss row at the end of the table, but here it stops the
        // reading and does not set the flag.
        QTest::newRow("blan text stops")
            << "blan" << 11 << "fifth line" << 3 << 0 << 0
            << "|3 (file line 11) - Line break not found, empty line expected|3 (file line 11) - " +
                   STOP
            << false << 0;
        // What the reading found on a line: bytes not read as they stand are recorded, a
        // bound stops the reading.
        QTest::newRow("read bytes not utf8")
            << "read" << 9 << QString::number(eReadAnsi) << 3 << 0 << 1
            << "|3 (file line 9) - Bytes not UTF-8, read as Windows-1252" << true << 0;
        // The line column carries the findings as a decimal number, which lineTests turns back
        // with toInt. Findings are bits that can be joined, and each bit set here gives its own
        // entry in one message string.
        QTest::newRow("read two faults of utf16")
            << "read" << 9 << QString::number(eReadWide | eReadOddx) << 3 << 0 << 1
            << QString::fromUtf8("|3 (file line 9) - Bytes not UTF-16, replaced by \uFFFD"
                                 "|3 (file line 9) - Odd byte at the end of a UTF-16 file, not "
                                 "read")
            << true << 0;
        QTest::newRow("read bound of titles stops")
            << "read" << 9 << QString::number(eReadTitl) << 3 << 0 << 0
            << "|3 (file line 9) - Too many titles for one title file, the rest is not read"
               "|3 (file line 9) - " +
                   STOP
            << false << 0;
        // A title that starts without the empty line before it: recorded, reading goes on.
        QTest::newRow("miss") << "miss" << 11 << "" << 3 << 0 << 1
                              << "|3 (file line 11) - Line break not found, empty line expected"
                              << true << 0;
    }
    // Runs one row against the function its kind names. A kind that matches none of the names
    // falls through to the empty-line check, so a new kind needs its own branch here.
    void lineTests() {
        QFETCH(QString, kind);
        QFETCH(int, fileLine);
        QFETCH(QString, line);
        QFETCH(int, numb);
        QFETCH(int, prevOut);
        QFETCH(int, result);
        QFETCH(QString, mess);
        QFETCH(bool, prob);
        QFETCH(int, prevAfter);

        srtxFind find;
        // fSrtxHour changes the previous time out through its argument, so it gets a copy and the
        // row's starting value stays as fetched.
        int prev = prevOut;
        if (kind == "numb")
            find = fSrtxNumb(fileLine, line, numb);
        else if (kind == "hour")
            find = fSrtxHour(fileLine, line, numb, prev);
        else if (kind == "text")
            find = fSrtxText(fileLine, line, numb);
        else if (kind == "miss")
            find = fSrtxMiss(fileLine, numb);
        else if (kind == "read")
            find = fSrtxRead(fileLine, numb, line.toInt());
        else
            find = fSrtxBlan(fileLine, line, numb);
        // QCOMPARE leaves the test at the first mismatch. With the message compared first, a
        // failing row shows the text of the finding and not just a number.
        QCOMPARE(find.mess, mess);
        QCOMPARE(find.result, result);
        QCOMPARE(find.prob, prob);
        // The other kinds do not touch the previous time out, so their prevAfter values are
        // fillers.
        if (kind == "hour") QCOMPARE(prev, prevAfter);
    }

    // A timecode line that the reader lets pass without a problem is played at the times
    // it reads: both times of day, the first before the second. Playback reads ASCII
    // digits only, so a line of other digits is a problem of the file.
    void readerAgreesWithPlayback_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("passes");
        QTest::newRow("plain") << "00:00:01,000 --> 00:00:02,500" << true;
        QTest::newRow("last of the day") << "23:59:58,000 --> 23:59:59,999" << true;
        QTest::newRow("other digits")
            << QString::fromUtf8("٠٠:٠٠:٠١,٠٠٠ --> ٠٠:٠٠:٠٢,٠٠٠") << false;
        QTest::newRow("full-width digits")
            << QString::fromUtf8("００:００:０１,０００ --> ００:００:０２,０００") << false;
        // One foreign digit among ASCII ones, in the seconds of the time in, is enough to make the
        // line a problem.
        QTest::newRow("other digits in the seconds")
            << QString::fromUtf8("00:00:0١,000 --> 00:00:02,000") << false;
        // The time in is below the time out here, so the order of the times cannot reject the
        // line; the limit of the day has to.
        QTest::newRow("hours 24") << "24:00:00,000 --> 24:00:01,000" << false;
        QTest::newRow("equal times") << "00:00:05,000 --> 00:00:05,000" << false;
    }
    void readerAgreesWithPlayback() {
        QFETCH(QString, line);
        QFETCH(bool, passes);
        int prev = 0;
        // Title number 1 and a previous time out of 0 keep the comparison with an earlier title
        // out of this test.
        QCOMPARE(fSrtxHour(2, line, 1, prev).mess.isEmpty(), passes);
        // A line with a problem has no promised playback time, so the comparison below is for
        // passing lines.
        if (!passes) return;
        // Splits the packed digits and counts milliseconds since midnight. For 235959999 the parts
        // are 23, 59, 59 and 999, which gives 86399 * 1000 + 999 = 86399999. The packed value
        // cannot be compared directly, as its minutes and seconds run in steps of 100.
        const auto msec = [](int value) { // HHMMSSmmm
            return (value / 10000000 * 3600 + value / 100000 % 100 * 60 + value / 1000 % 100) *
                       1000 +
                   value % 1000;
        };
        // The time in is characters 0 to 11, the arrow takes 12 to 16, and the time out runs from
        // 17 to the end.
        const QTime in = fAutoTimeConvText(line.left(12)), out = fAutoTimeConvText(line.mid(17));
        // An invalid QTime reports 0 milliseconds, the same as midnight, so validity has to be
        // tested before the values are compared.
        QVERIFY(in.isValid() && out.isValid());
        QCOMPARE(in.msecsSinceStartOfDay(), msec(fSrtxTimeValu(line, 0)));
        QCOMPARE(out.msecsSinceStartOfDay(), msec(fSrtxTimeValu(line, 17)));
    }

    // Through the application: messages go to the problem list in order, a non-stopping
    // problem sets the flag, a stop does not; a failed timecode keeps the previous time out.
    void problemList() {
        winMain win;
        // Called before the first line, since the checks below build on state held by the window.
        win.fFileSrtxVeriInit();
        QCOMPARE(win.fFileSrtxVeriNumb(1, "1", 0), 1);
        QVERIFY(win.fFileSrtxVeriHour(2, "00:00:01,000 --> 00:00:04,000", 1));
        QVERIFY(win.fFileSrtxVeriText(3, "One", 1));
        QCOMPARE(win.fFileSrtxVeriNumb(5, "2", 1), 2);
        // The time in, 3 s, lies before the 4 s at which title 1 ended. The call still returns
        // true because this problem does not stop the reading.
        QVERIFY(win.fFileSrtxVeriHour(6, "00:00:03,000 --> 00:00:05,000", 2));
        QVERIFY(win.bFileProb);
        QCOMPARE(win.fFileSrtxVeriNumb(9, "3", 2), 3);
        // Compared with the last time out that passed (4 s), not with the failed 5 s.
        QVERIFY(win.fFileSrtxVeriHour(10, "00:00:04,500 --> 00:00:06,000", 3));
        // False tells the caller to stop. The call adds two entries to the list, the finding and
        // the stop.
        QVERIFY(!win.fFileSrtxVeriBlan(12, "extra", 3));
        const QStringList parts = win.sFileErro.split('|');
        // The list begins with '|', so the split gives an empty first part. With one entry for
        // title 2 and two for title 3 that makes four.
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QString());
        QCOMPARE(parts.at(1), "2 (file line 6) - Timecode" + D + "time in < previous time out");
        QCOMPARE(parts.at(2), "3 (file line 12) - Line break not found, empty line expected");
        QCOMPARE(parts.at(3), "3 (file line 12) - " + STOP);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object code would be missing at link time.
PELUN_TEST_MAIN(tstSrtxChck)
#include "tst_srtxChck.moc"
