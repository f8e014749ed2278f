/*
 * Tests the lines of a SubRip file one at a time: title number, timecode line, text lines and the
 * empty line after a title. Each test returns its messages, a problem flag and a result, and the
 * only value carried from title to title is the last time out that passed, which fSrtxHour gets by
 * reference. The winMain methods at the end hand the lines to these tests, append the messages to
 * sFileErro and raise bFileProb. fFileSrtxVeriInit has to clear the carried time before another
 * file is read.
 */
#include "files/PELun_srtxChck.h"

#include "app/PELun_winMain.h"
#include "files/PELun_fileRead.h"

#include <bitset>

namespace {

// The number is 64 bits wide because fSrtxNumb can expect 2147483648. The text is joined on after
// the arg calls, so a percent sign in it is not taken for a place marker.
QString fSrtxMess(qint64 numb, int fileLine, const QString& text) {
    return QStringLiteral("|%1 (file line %2) - ").arg(numb).arg(fileLine) + text;
}

QString fSrtxStop(int numb, int fileLine) {
    return fSrtxMess(numb, fileLine, QStringLiteral("STOPPED BEFORE END OF FILE"));
}

// Only ASCII digits: playback reads no other.
bool fSrtxDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The positions are not checked against the length: fSrtxHour calls this only once the line is
// known to have 29 characters.
bool fSrtxDigits(const QString& line, std::initializer_list<int> positions) {
    for (int pos : positions)
        if (!fSrtxDigit(line.at(pos))) return false;
    return true;
}

const QString sDot = QStringLiteral(" \u00b7 ");

// Shared by fSrtxBlan, which stops the reading, and fSrtxMiss, which lets it go on.
const QString sBlanMiss = QStringLiteral("Line break not found, empty line expected");

// A timecode text that is a time of day, or the end marker that the end row carries.
bool fSrtxTimeDay(const QString& line, int pos) {
    const QStringView time = QStringView(line).mid(pos, 12);
    // The end marker has to be let through first, since its 99 hours would fail the ranges below.
    if (time == QLatin1String("99:99:99,999")) return true;
    const auto two = [&time](int at) {
        return (time[at].unicode() - '0') * 10 + (time[at + 1].unicode() - '0');
    };
    // The digits must have been tested before, as the sums take them as they come. Milliseconds
    // need no test: three digits cannot pass 999. A time of 23:59:60,000 fails on its seconds.
    return two(0) < 24 && two(3) < 60 && two(6) < 60;
}

// Whether a character is a control character or unassigned. Titles keep to a few
// scripts: the category of a character of the Basic Multilingual Plane is looked up once.
bool fSrtxTextBad(char32_t code) {
    const auto look = [code]() {
        const QChar::Category cat = QChar::category(code);
        return cat == QChar::Other_Control || cat == QChar::Other_NotAssigned;
    };
    // The two tables below have one bit for each 16-bit code, so a higher one is looked up each
    // time.
    if (code > 0xFFFF) return look();
    static std::bitset<0x10000> known, bad;
    if (!known[code]) {
        bad[code] = look();
        known[code] = true;
    }
    return bad[code];
}

} // namespace

// Separators are skipped and the digits read as one number: 01:02:03,456 gives 10203456. Such
// values sort as the times do, but their difference is not a duration. The largest, 999999999 for
// the end marker, fits an int. The line must hold 12 characters from pos on.
int fSrtxTimeValu(const QString& line, int pos) {
    int value = 0;
    for (int i = pos; i < pos + 12; ++i) {
        const QChar c = line.at(i);
        if (fSrtxDigit(c)) value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Takes any Unicode decimal digit, unlike fSrtxDigit, which takes ASCII alone.
bool fSrtxNumbForm(const QString& line) {
    if (line.isEmpty()) return false;
    for (const QChar c : line)
        if (!c.isDigit()) return false;
    return true;
}

bool fSrtxHourForm(const QString& line) {
    if (line.size() != 29) return false;
    // A 0 in the form stands for any ASCII digit; the other characters must match exactly.
    static const QString form = QStringLiteral("00:00:00,000 --> 00:00:00,000");
    for (int i = 0; i < 29; ++i)
        if (form.at(i) == '0' ? !fSrtxDigit(line.at(i)) : line.at(i) != form.at(i)) return false;
    return true;
}

bool fSrtxTimeGood(const QString& time) {
    if (time.size() != 12) return false;
    // Both halves of one line are tested alike.
    const QString line = time + QStringLiteral(" --> ") + time;
    // The form comes first: fSrtxTimeDay computes with the characters as digits.
    return fSrtxHourForm(line) && fSrtxTimeDay(line, 0);
}

srtxFind fSrtxNumb(int fileLine, const QString& line, int prev) {
    srtxFind find;
    if (line.isEmpty()) {
        find.mess = fSrtxMess(prev, fileLine, "Title number" + sDot + "unexpected empty line") +
                    fSrtxStop(prev, fileLine);
        find.result = -1;
        return find;
    }
    // Only the first character decides whether the reading stops. A line such as 12a goes on and
    // is reported below as a number that was not understood.
    if (!line.at(0).isDigit()) {
        find.mess =
            fSrtxMess(prev, fileLine, "Title number" + sDot + QString("expected: %1").arg(prev)) +
            fSrtxStop(prev, fileLine);
        find.result = -1;
        return find;
    }
    bool ok = false;
    int value = line.toInt(&ok);
    // Digits followed by letters, or a number too large for an int, count as 0.
    if (!ok) value = 0;
    // The first title may carry any number, but a line that is no number is reported
    // wherever it stands. Wide enough for the title after 2147483647.
    const qint64 expected = prev == 0 && ok ? value : qint64(prev) + 1;
    if (value != expected) {
        find.mess = fSrtxMess(expected, fileLine,
                              "Title number" + sDot +
                                  QString("read: %1, expected: %2").arg(value).arg(expected));
        find.prob = true;
    }
    // The number read is handed back even when it was not the expected one. After title 7 a line
    // with 9 is reported as read 9, expected 8; counting then goes on from 9, so one gap gives one
    // message.
    find.result = value;
    return find;
}

srtxFind fSrtxHour(int fileLine, const QString& line, int numb, int& prevOut) {
    // Title 1 has no title before it to compare with.
    if (numb == 1) prevOut = 0;
    srtxFind find;
    auto stop = [&](const QString& text) {
        find.mess = fSrtxMess(numb, fileLine, QStringLiteral("Timecode") + sDot + text) +
                    fSrtxStop(numb, fileLine);
        find.result = 0;
        return find;
    };
    // A recorded line leaves prevOut alone, so the next title is compared with the last line that
    // passed.
    auto record = [&](const QString& text) {
        find.mess = fSrtxMess(numb, fileLine, QStringLiteral("Timecode") + sDot + text);
        find.prob = true;
        find.result = 1;
        return find;
    };
    if (line.isEmpty()) return stop(QStringLiteral("unexpected empty line"));
    // Every test below reads fixed positions up to 28, so a line of another length must not get
    // past here. The first fault found ends the test, which gives at most one problem per line.
    if (line.size() != 29) return stop(QStringLiteral("wrong length (should be 29 char.)"));
    const QString colon = QStringLiteral("wrong separator, expected ':'");
    // The time out starts at 17, after the 12 characters of the time in and the 5 of the
    // separator; each pair of halves is tested together.
    if (!fSrtxDigits(line, {0, 1, 17, 18})) return record(QStringLiteral("wrong hours format"));
    if (line.at(2) != ':' || line.at(19) != ':') return record(colon);
    if (!fSrtxDigits(line, {3, 4, 20, 21})) return record(QStringLiteral("wrong minutes format"));
    if (line.at(5) != ':' || line.at(22) != ':') return record(colon);
    if (!fSrtxDigits(line, {6, 7, 23, 24})) return record(QStringLiteral("wrong seconds format"));
    if (line.at(8) != ',' || line.at(25) != ',')
        return record(QStringLiteral("wrong separator, expected ','"));
    if (!fSrtxDigits(line, {9, 10, 11, 26, 27, 28}))
        return record(QStringLiteral("wrong milliseconds format"));
    if (QStringView(line).mid(12, 5) != QLatin1String(" --> "))
        return record(QStringLiteral("wrong 'time in' - 'time out' separator, expected ' --> '"));
    // Playback never reaches a time that is no time of day.
    if (!fSrtxTimeDay(line, 0) || !fSrtxTimeDay(line, 17))
        return record(QStringLiteral("time out of range"));
    const int timeIn = fSrtxTimeValu(line, 0);
    const int timeOut = fSrtxTimeValu(line, 17);
    if (timeIn >= timeOut) return record(QStringLiteral("time in >= time out"));
    // A time in equal to the previous time out passes. With 00:00:05,000 as that time out, a title
    // starting at 00:00:04,900 is recorded, as 4900 is below 5000.
    if (timeIn < prevOut) return record(QStringLiteral("time in < previous time out"));
    prevOut = timeOut;
    find.result = 1;
    return find;
}

srtxFind fSrtxText(int fileLine, const QString& line, int numb) {
    srtxFind find;
    const auto head = []() { return QStringLiteral("Text line") + sDot; };
    if (line.isEmpty()) {
        find.mess =
            fSrtxMess(numb, fileLine, head() + "unexpected empty line") + fSrtxStop(numb, fileLine);
        find.result = 0;
        return find;
    }
    find.result = 1;
    // The length counts UTF-16 units, so an emoji beyond 16 bits takes two of the 99.
    if (line.size() > 99) {
        find.mess = fSrtxMess(numb, fileLine, head() + "line length > 99 char.");
        find.prob = true;
        return find;
    }
    // Control characters and unassigned code points only: format characters (direction
    // marks, soft hyphens, zero-width spaces), private use and characters beyond 16 bits
    // such as emoji are text.
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Tab and the delete character 0x7F lie outside this range and reach the category test,
        // which reports them as control characters.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) continue; // printable ASCII, most of all
        char32_t code = c.unicode();
        // A surrogate without its partner keeps its own code, whose category is neither of the two
        // reported.
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, line.at(i + 1));
        if (fSrtxTextBad(code)) {
            find.mess = fSrtxMess(numb, fileLine,
                                  head() + QString("non-printable character (at %1)").arg(i + 1));
            find.prob = true;
            return find;
        }
        // The low half belongs to the character just tested and must not be tested by itself.
        if (code > 0xFFFF) ++i;
    }
    return find;
}

srtxFind fSrtxBlan(int fileLine, const QString& line, int numb) {
    srtxFind find;
    if (line.isEmpty()) {
        find.result = 1;
        return find;
    }
    find.mess = fSrtxMess(numb, fileLine, sBlanMiss) + fSrtxStop(numb, fileLine);
    find.result = 0;
    return find;
}

srtxFind fSrtxMiss(int fileLine, int numb) {
    srtxFind find;
    find.mess = fSrtxMess(numb, fileLine, sBlanMiss);
    find.prob = true;
    find.result = 1;
    return find;
}

srtxFind fSrtxRead(int fileLine, int numb, int note) {
    srtxFind find;
    for (const QString& text : fFileReadNote(note))
        find.mess += fSrtxMess(numb, fileLine, text);
    const bool stop = note & eReadStop;
    if (stop) find.mess += fSrtxStop(numb, fileLine);
    // Bits outside eReadStop count as a problem even when the same note also stops the reading.
    find.prob = note & ~eReadStop;
    find.result = stop ? 0 : 1;
    return find;
}

// ---- winMain: each finding goes to the problem list ----

namespace {
// The flag is only raised here, so a good line after a problem does not clear it.
int fSrtxNote(winMain* win, const srtxFind& find) {
    win->sFileErro += find.mess;
    if (find.prob) win->bFileProb = true;
    return find.result;
}
} // namespace

int winMain::fFileSrtxVeriNumb(int fileLine, const QString& line, int prev) {
    return fSrtxNote(this, fSrtxNumb(fileLine, line, prev));
}

// iPrev goes in by reference: a line that passes moves it on for the next title.
bool winMain::fFileSrtxVeriHour(int fileLine, const QString& line, int numb) {
    return fSrtxNote(this, fSrtxHour(fileLine, line, numb, iPrev)) != 0;
}

bool winMain::fFileSrtxVeriText(int fileLine, const QString& line, int numb) {
    return fSrtxNote(this, fSrtxText(fileLine, line, numb)) != 0;
}

bool winMain::fFileSrtxVeriBlan(int fileLine, const QString& line, int numb) {
    return fSrtxNote(this, fSrtxBlan(fileLine, line, numb)) != 0;
}

void winMain::fFileSrtxVeriMiss(int fileLine, int numb) {
    fSrtxNote(this, fSrtxMiss(fileLine, numb));
}

// The result is dropped, so a stop shows here only as a message in the list.
void winMain::fFileSrtxVeriRead(int fileLine, int numb, int note) {
    fSrtxNote(this, fSrtxRead(fileLine, numb, note));
}

// fSrtxHour resets the time by itself only at title 1, and a file may start with another number;
// its first title would then be compared with the previous file's last time out.
void winMain::fFileSrtxVeriInit() {
    iPrev = 0;
}
