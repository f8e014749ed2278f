// Fuzzing the three readers of outside files: plain text, SubRip and settings. Each
// reader gets the cases that once failed (tests/fixtures/fuzz) and then a fixed-seed
// corpus of mutated fixtures, in-process, through the real reader of one main window;
// after a title file the first titles are shown, after a settings file the sample lines
// are drawn. No case may crash, take over 5 s (a watchdog aborts the run, naming the
// case) or grow the peak resident memory past 10 x its size plus a fixed allowance.
//
// Then cases built with knowledge of the formats, under the same watchdog and bound:
// title files written field by field, one field broken at a time, in every line end,
// whose rows must come out as the formats say; titles of hostile markup near the
// renderer's bounds, each drawn; and every settings key with values that move frames,
// after which every frame must lie on the desktop.
//
// Then three properties over the title files: the normaliser changes nothing it has
// normalised, a file read, saved and read again gives back the grid read, and edits made
// through the edit dialog, saved and read again, give back the grid edited.
//
// PELUN_FUZZ_CASES sets the number of mutated cases per reader (default 2000);
// PELUN_FUZZ_KEEP names a folder where every failing case is written, ready to be kept
// as a fixture.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileWrit.h"
#include "files/PELun_textNorm.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kCaseMsMaxi = 5000;
// Peak memory a case may add besides 10 x its size: the reading's own widgets, the grid
// and the drawn lines of a small file (some 4 MB; under the sanitizer, whose quarantine
// keeps freed memory, some 14 MB). A runaway (hundreds of MB) stands far above it.
constexpr qint64 kMemoAllow = 24 * 1024 * 1024;
constexpr int kCaseSizeMaxi = 64 * 1024;

// ---- Memory: peak resident set since the last reset (Linux) ----

// A field of /proc/self/status in bytes. Read twice a case, so read plainly: through
// QFile and a split into lines it took 0.2 ms under the sanitizer.
qint64 procStatus(const char* field) {
    char text[4096];
    const int file = ::open("/proc/self/status", O_RDONLY);
    if (file < 0) return -1;
    const ssize_t size = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (size <= 0) return -1;
    text[size] = '\0';
    const char* at = std::strstr(text, field);
    return at ? std::atoll(at + std::strlen(field)) * 1024 : -1;
}

// Sets the peak back to the current resident set; false where the system cannot.
bool peakReset() {
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// ---- The corpus ----

const QList<QByteArray>& tokens() {
    static const QList<QByteArray> list = {"\r",
                                           "\n",
                                           "\r\n",
                                           "\n\n",
                                           "\\",
                                           "\\\\",
                                           "0",
                                           "-1",
                                           "1",
                                           "2147483647",
                                           "-2147483648",
                                           "2147483648",
                                           "99999999999999999999",
                                           "1e300",
                                           "-1e300",
                                           "nan",
                                           "inf",
                                           "=",
                                           "'",
                                           " ",
                                           "\t",
                                           " --> ",
                                           "99:99:99,999",
                                           "23:59:59,999",
                                           "00:00:00,000",
                                           "00:61:99,000",
                                           "<i>",
                                           "</i>",
                                           "<b>",
                                           "</b>",
                                           "<u>",
                                           "<font color=\"#ff0000\">",
                                           "</font>",
                                           "<br>",
                                           "&amp;",
                                           "&#0;",
                                           "<",
                                           ">",
                                           "<<",
                                           ">>",
                                           "<img src=\"/dev/zero\">",
                                           "<ul><li>",
                                           "<table><tr><td>",
                                           "\xEF\xBB\xBF",
                                           "\xFF\xFE",
                                           "\xFE\xFF",
                                           "\xC3",
                                           "\xC3\xA9",
                                           "\x80",
                                           "\x9C",
                                           "\xE2\x82\xAC",
                                           QByteArray(1, '\0'),
                                           "\x01",
                                           "\x7F",
                                           "#ffffff",
                                           "#zzzzzz",
                                           "true",
                                           "?",
                                           "Row1Outl=",
                                           "RowsNumb=",
                                           "Rows-W=",
                                           "Menu-H=",
                                           "test=",
                                           QByteArray(300, 'x'),
                                           QByteArray(120, '9')};
    return list;
}

const QList<QByteArray>& numbers() {
    static const QList<QByteArray> list = {"-1",
                                           "0",
                                           "1",
                                           "30",
                                           "100000",
                                           "-100000",
                                           "2147483647",
                                           "-2147483648",
                                           "99999999999999999999",
                                           "1e300",
                                           "-1e300",
                                           "nan",
                                           "abc",
                                           "",
                                           "0.05",
                                           "4.99"};
    return list;
}

class mutator {
  public:
    explicit mutator(quint32 seed) : oRand(seed) {}
    int next(int n) { return n <= 0 ? 0 : int(oRand() % quint32(n)); }

    QByteArray mutate(QByteArray data, const QList<QByteArray>& seeds) {
        const int count = 1 + next(4);
        for (int k = 0; k < count; ++k) {
            const int at = next(int(data.size()) + 1);
            switch (next(10)) {
            case 0: // flip a bit
                if (!data.isEmpty()) data[at % data.size()] ^= char(1 << next(8));
                break;
            case 1: // an interesting token
                data.insert(at, tokens().at(next(int(tokens().size()))));
                break;
            case 2: // delete a stretch
                data.remove(at, 1 + next(16));
                break;
            case 3: { // repeat a stretch
                const QByteArray part = data.mid(at, 1 + next(64));
                for (int r = next(8); r >= 0; --r)
                    data.insert(at, part);
                break;
            }
            case 4: // random bytes
                for (int r = next(8); r >= 0; --r)
                    data.insert(at, char(next(256)));
                break;
            case 5: { // a line deleted, repeated or swapped
                QList<QByteArray> lines = data.split('\n');
                const int a = next(int(lines.size())), b = next(int(lines.size()));
                const int how = next(3);
                if (how == 0)
                    lines.removeAt(a);
                else if (how == 1)
                    lines.insert(a, lines.at(b));
                else
                    lines.swapItemsAt(a, b);
                data = lines.join('\n');
                break;
            }
            case 6: { // a number or a value replaced
                const int eq = data.indexOf('=', at);
                int from = eq >= 0 ? eq + 1 : at;
                int to = from;
                while (to < data.size() && data.at(to) != '\n' && data.at(to) != ' ' &&
                       data.at(to) != '\'')
                    ++to;
                if (eq < 0) { // a run of digits instead
                    while (from > 0 && isdigit(uchar(data.at(from - 1))))
                        --from;
                    to = from;
                    while (to < data.size() && isdigit(uchar(data.at(to))))
                        ++to;
                }
                data.replace(from, to - from, numbers().at(next(int(numbers().size()))));
                break;
            }
            case 7: // cut the end
                data.truncate(at);
                break;
            case 8: { // a piece of another seed
                const QByteArray& other = seeds.at(next(int(seeds.size())));
                data.insert(at, other.mid(next(int(other.size()) + 1), 1 + next(256)));
                break;
            }
            default: // a byte set to a line end or a separator
                if (!data.isEmpty()) data[at % data.size()] = "\r\n\\=':,<>"[next(9)];
                break;
            }
            if (data.size() > kCaseSizeMaxi) data.truncate(kCaseSizeMaxi);
        }
        return data;
    }

  private:
    std::mt19937 oRand;
};

enum readKind { ReadText, ReadSrtx, ReadConf };

// The files a reader's mutated cases are made from.
QList<QByteArray> corpusSeeds(readKind kind) {
    QList<QByteArray> seeds;
    if (kind == ReadConf) {
        seeds << pelunTest::fileBytes(":/Help/PELun_Default.cfg");
        seeds << pelunTest::fileBytes(QString(PELUN_FIXTURES_DIR) + "/conf_written.cfg");
    } else {
        const QDir fixt(PELUN_FIXTURES_DIR);
        for (const QFileInfo& file : fixt.entryInfoList(
                 {kind == ReadText ? "read_*.txt" : "srtx_*.srt"}, QDir::Files, QDir::Name))
            seeds << pelunTest::fileBytes(file.filePath());
    }
    return seeds;
}

// Mutated case i of a reader.
QByteArray corpusCase(readKind kind, int i, const QList<QByteArray>& seeds) {
    mutator muta(0x5e1u + 7919u * quint32(kind) + 104729u * quint32(i));
    return muta.mutate(seeds.at(muta.next(int(seeds.size()))), seeds);
}

// Qt's warnings about what a case holds (unknown colour names, missing fonts) are
// counted, not printed: thousands of them would bury the report.
int iWarnNumb = 0;
QtMessageHandler pWarnPrev = nullptr;
void fWarnCoun(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtDebugMsg || type == QtWarningMsg || type == QtInfoMsg)
        ++iWarnNumb;
    else
        pWarnPrev(type, context, text);
}

// ---- The watchdog: aborts a case that runs too long, naming it ----

class watchdog {
  public:
    watchdog() : oThread([this]() { fWatch(); }) {}
    ~watchdog() {
        {
            std::lock_guard<std::mutex> lock(oMutex);
            bDone = true;
        }
        oWake.notify_all();
        oThread.join();
    }
    void start(const QByteArray& name) {
        std::lock_guard<std::mutex> lock(oMutex);
        sName = name;
        tStart = std::chrono::steady_clock::now();
        bRunning = true;
    }
    void stop() {
        std::lock_guard<std::mutex> lock(oMutex);
        bRunning = false;
    }

  private:
    void fWatch() {
        std::unique_lock<std::mutex> lock(oMutex);
        while (!bDone) {
            oWake.wait_for(lock, std::chrono::milliseconds(250));
            if (bRunning && std::chrono::steady_clock::now() - tStart >
                                std::chrono::milliseconds(kCaseMsMaxi)) {
                std::fprintf(stderr, "FUZZ HANG: %s ran over %lld ms\n", sName.constData(),
                             static_cast<long long>(kCaseMsMaxi));
                std::abort();
            }
        }
    }

    std::mutex oMutex;
    std::condition_variable oWake;
    QByteArray sName;
    std::chrono::steady_clock::time_point tStart;
    bool bRunning = false, bDone = false;
    std::thread oThread;
};

// One printable character of each kind (letter, mark, digit, symbol...) of every script:
// titles holding them make Qt look through the fallback fonts once for each. Where no
// font supports a script, it loads every font of the machine in turn: tens of MB under
// the sanitizer, more the more fonts a machine has.
QByteArray everyScript() {
    QString text;
    QSet<qint64> seen;
    for (char32_t c = 0x20; c <= 0x10FFFF; ++c) {
        const qint64 kind = (qint64(c >> 8) * 256 + QChar::script(c)) * 64 + QChar::category(c);
        if (!QChar::isPrint(c) || seen.contains(kind)) continue;
        seen.insert(kind);
        text += QString::fromUcs4(&c, 1);
        if (seen.size() % 8 == 0) text += '\n';
    }
    return text.toUtf8();
}

// ---- Title files built field by field, with the rows their reading must give ----

// Words of title lines, each its own normal form: letters of several scripts, emoji,
// format characters (soft hyphen, zero-width space, right-to-left and left-to-right
// marks), balanced tags, an entity and a number.
const QStringList& words() {
    static const QStringList list =
        QStringLiteral(
            "One apple café Привет שלום مرحبا 日本語 ܫܠܡܐ 🙂 👍🏽 "
            "soft\u00ADhyphen "
            "zero\u200Bwidth \u200Fright left\u200E <i>it</i> <b>bold</b> &amp; 42")
            .split(' ');
    return list;
}

// A title line of one to three words; with `text` set it never starts with a digit, so
// that the SubRip reader cannot take it for the number of a title.
QString textLine(mutator& rand, bool text = false) {
    QStringList line;
    for (int k = 1 + rand.next(3); k > 0; --k)
        line << words().at(rand.next(int(words().size())));
    if (text && line.first().at(0).isDigit()) line.prepend(QStringLiteral("apples"));
    return line.join(' ');
}

QString timeText(int ms) {
    return QString::asprintf("%02d:%02d:%02d,%03d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                             ms % 1000);
}

// The line ends a file may use: one of them throughout a file.
const std::pair<const char*, const char*> kLineEnds[] = {
    {"CR LF", "\r\n"}, {"LF CR", "\n\r"}, {"LF", "\n"}, {"lone CR", "\r"}, {"CR CR LF", "\r\r\n"}};

// A title file and what its reading must give.
struct titlCase {
    QByteArray data;
    QStringList rows; // each title row: time in, time out and lines 1 to 4, joined by "|"
    int mess = 0;     // problems recorded: 0 none, 1 some, -1 either
};

// Joins file lines with one line end, now and then with blanks after a line (the reader
// trims them) and a byte-order mark before the first.
QByteArray fileText(mutator& rand, const QStringList& lines, const QByteArray& end, bool endLast) {
    QByteArray data = rand.next(4) == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (int k = 0; k < lines.size(); ++k) {
        if (k > 0) data += end;
        data += lines.at(k).toUtf8();
        if (rand.next(8) == 0) data += " \t";
    }
    // A last empty line exists only with the line end after it.
    if (endLast || (!lines.isEmpty() && lines.last().isEmpty())) data += end;
    return data;
}

// One field of a SubRip file broken, or none.
enum srtBrok {
    BrokNone,      // a sound file
    BrokNumbText,  // a title number starting with a letter: the reading stops
    BrokNumbOff,   // a title number out of sequence: recorded
    BrokNumbDigi,  // a title number in Arabic-Indic digits
    BrokHourShort, // a timecode line of 28 characters: the reading stops
    BrokHourDigi,  // a timecode digit that is not ASCII: recorded
    BrokHourSepa,  // no " --> " in the timecode line: recorded, the line is the time in
    BrokHourOrder, // time in after time out: recorded
    BrokTextLong,  // a text line over 99 characters: recorded
    BrokTextCtrl,  // a control character or unassigned code point in a text line
    BrokTextBlan,  // a text line of white space only ends the title early
    BrokTextFifth, // a fifth text line: the reading stops
    BrokBlanMiss,  // no empty line after a title: recorded
    BrokBlanTwice, // two empty lines after a title: the reading stops
    BrokCutNumb,   // the file ends after a title number, which is no title
    BrokCutHour,   // the file ends after a timecode line
    BrokCount
};
const char* const kBrokName[] = {"none",          "number text",  "number off", "number digits",
                                 "hour short",    "hour digit",   "hour arrow", "hour order",
                                 "text long",     "text control", "text blank", "text fifth",
                                 "blank missing", "blank twice",  "cut number", "cut hour"};

titlCase srtCase(mutator& rand, int brok, const QByteArray& end) {
    struct titl {
        QString numb, hour, in, out;
        QStringList text;
    };
    const int n = 2 + rand.next(4);
    QList<titl> file;
    for (int i = 1; i <= n; ++i) {
        const int in = i * 4000 + rand.next(1000), out = in + 1000 + rand.next(2000);
        titl t{QString::number(i), QString(), timeText(in), timeText(out), {}};
        t.hour = t.in + " --> " + t.out;
        for (int k = rand.next(5); k > 0; --k)
            t.text << textLine(rand);
        file << t;
    }
    // The title with the broken field; the faults of the empty line need a title after it.
    const int j = rand.next(brok == BrokBlanMiss || brok == BrokBlanTwice ? n - 1 : n);
    QList<titl> seen = file; // the titles as the grid must hold them
    titl& f = file[j];
    titl& s = seen[j];
    int kept = n, blan = 1, cut = 0;
    titlCase c;
    c.mess = 1;
    switch (brok) {
    case BrokNone:
        c.mess = 0;
        break;
    case BrokNumbText:
        f.numb.prepend('x');
        kept = j;
        break;
    case BrokNumbOff:
        f.numb = QString::number(j + 11);
        break;
    case BrokNumbDigi:
        for (QChar& d : f.numb)
            d = QChar(0x0660 + d.digitValue());
        c.mess = -1;
        break;
    case BrokHourShort: // the title's number alone is not kept
        f.hour.chop(1);
        kept = j;
        break;
    case BrokHourDigi: {
        static const int places[] = {0,  1,  3,  4,  6,  7,  9,  10, 11,
                                     17, 18, 20, 21, 23, 24, 26, 27, 28};
        static const char16_t zeros[] = {0x0660, 0x06F0, 0x0966, 0xFF10};
        const int at = places[rand.next(18)];
        f.hour[at] = QChar(zeros[rand.next(4)] + f.hour.at(at).digitValue());
        s.in = f.hour.left(12);
        s.out = f.hour.mid(17);
        break;
    }
    case BrokHourSepa:
        f.hour.replace(12, 5, QStringLiteral(" ==> "));
        s.in = f.hour;
        s.out.clear();
        break;
    case BrokHourOrder:
        f.hour = f.out + " --> " + f.in;
        std::swap(s.in, s.out);
        break;
    case BrokTextLong:
    case BrokTextCtrl: {
        static const char16_t odd[] = {0x01, 0x07, 0x0C, 0x1B, 0x7F, 0x85, 0x0378};
        const QString line = brok == BrokTextLong
                                 ? QStringList(20, QStringLiteral("apple")).join(' ')
                                 : QStringLiteral("bell") + QChar(odd[rand.next(7)]) + "ring";
        if (f.text.isEmpty()) f.text << QString();
        f.text[0] = line;
        s.text = f.text;
        break;
    }
    case BrokTextBlan: {
        static const char16_t blank[] = {0x00A0, 0x3000, 0x2003, 0x2028};
        while (f.text.size() < 2)
            f.text << textLine(rand);
        for (int k = 2; k < f.text.size(); ++k) // read where a title number is due
            f.text[k] = textLine(rand, true);
        f.text[1] = QString(QChar(blank[rand.next(4)])) + "\t" + QChar(blank[rand.next(4)]);
        s.text = f.text.mid(0, 1);
        kept = j + 1;
        c.mess = -1; // the stop comes only when a line follows
        break;
    }
    case BrokTextFifth:
        while (f.text.size() < 4)
            f.text << textLine(rand);
        s.text = f.text;
        f.text << textLine(rand, true);
        kept = j + 1;
        break;
    case BrokBlanMiss:
        blan = 0;
        break;
    case BrokBlanTwice:
        blan = 2;
        kept = j + 1;
        break;
    case BrokCutNumb:
    case BrokCutHour:
        cut = brok == BrokCutNumb ? 1 : 2;
        s.text.clear();
        kept = cut == 1 ? j : j + 1; // a number alone is no title
        c.mess = 0;
        break;
    }
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        const titl& t = file.at(i);
        const QStringList all = QStringList{t.numb, t.hour} + t.text;
        if (i == j && cut > 0) {
            lines += all.mid(0, cut);
            break;
        }
        lines += all;
        for (int k = i == j ? blan : (i + 1 < n || rand.next(2) ? 1 : 0); k > 0; --k)
            lines << QString();
    }
    if (cut == 0) // empty lines at the end are no fault
        for (int k = rand.next(3); k > 0; --k)
            lines << QString();
    c.data = fileText(rand, lines, end, rand.next(2));
    for (int i = 0; i < kept; ++i) {
        const titl& t = seen.at(i);
        QStringList row{t.in, t.out};
        for (int k = 0; k < 4; ++k)
            row << t.text.value(k);
        c.rows << row.join('|');
    }
    return c;
}

// A plain-text file: one title a line, its lines parted by "\", blank lines empty titles.
titlCase txtCase(mutator& rand, const QByteArray& end) {
    titlCase c;
    QStringList lines;
    for (int n = 1 + rand.next(8); n > 0; --n) {
        QStringList parts;
        const int kind = rand.next(8);
        if (kind == 0) { // an empty title, maybe of blanks
            lines << QString(" \t").left(rand.next(3));
        } else {
            for (int k = kind == 1 ? 5 + rand.next(2) : 1 + rand.next(4); k > 0; --k)
                parts << (rand.next(5) == 0 ? QString() : textLine(rand));
            lines << parts.join(rand.next(2) ? QStringLiteral("\\") : QStringLiteral(" \\ "));
        }
        if (parts.size() > 4) c.mess = -1; // the parts after the fourth are not read
        QStringList row{QString(), QString()};
        for (int k = 0; k < 4; ++k)
            row << parts.value(k);
        c.rows << row.join('|');
    }
    c.data = fileText(rand, lines, end, rand.next(2));
    return c;
}

// ---- Files whose titles a save and a reading must give back ----

// Pieces of their title lines: letters of the operators' languages, white space that
// some trims take and others keep, brackets beside the style tags in both letter cases,
// a backslash and a long word.
const QStringList& tripPieces() {
    static const QStringList list =
        QStringLiteral("Ça|été|größer|Straße|日本語|中文|안녕|9| |  |\t|(|)|[|]|{|}|<|>|<<|>>|"
                       "<b>|</b>|<i>|</i>|<u>|</u>|<B>|</I>|<U>|<i|b>|\\|&amp;|\u0085|\u00a0|"
                       "\u2028|\u3000|\u200b|\ufeff|\u00ad|\u200f|🙂|x|Word")
            .split('|') +
        QStringList{QString(120, 'w')};
    return list;
}

// A title line of such pieces; now and then one that looks like a title number or a
// timecode line.
QString tripLine(mutator& rand) {
    switch (rand.next(16)) {
    case 0:
        return QStringLiteral("42");
    case 1:
        return QStringLiteral("00:00:01,000 --> 00:00:02,000");
    case 2:
        return QStringLiteral("00:00:01,000\t--> 00:00:02,000");
    case 3:
        return QStringLiteral("00:00:01,000  -->> 00:00:02,000");
    default:
        break;
    }
    QString line;
    for (int k = rand.next(9); k > 0; --k)
        line += tripPieces().at(rand.next(int(tripPieces().size())));
    return line;
}

// A plain-text or SubRip file of such lines, in UTF-8; its first title may start with a
// zero-width no-break space, after a byte-order mark or not.
QByteArray tripFile(mutator& rand, bool srtx) {
    QStringList lines;
    for (int n = 1 + rand.next(24), i = 1; i <= n; ++i) {
        QStringList text;
        for (int k = srtx ? rand.next(5) : 1 + rand.next(5); k > 0; --k)
            text << tripLine(rand);
        if (srtx) {
            // A text line of white space would end the title: most of them hold a letter.
            for (QString& line : text)
                if (line.trimmed().isEmpty() && rand.next(4) > 0) line += 'x';
            const QString in = timeText(i * 4000), out = timeText(i * 4000 + 2000);
            lines << QString::number(i)
                  << (rand.next(10) == 0 ? in + " -=> " + out : in + " --> " + out) << text
                  << QString();
        } else {
            lines << (rand.next(6) == 0 ? QString() : text.join('\\'));
        }
    }
    if (!srtx && rand.next(3) == 0) lines.first().prepend(QChar(0xFEFF));
    const QByteArray end = rand.next(2) ? "\n" : "\r\n";
    QByteArray data = rand.next(3) == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& line : lines)
        data += line.toUtf8() + end;
    return data;
}

// Texts an edit may put in a title line: lines the SubRip reader takes for a title number or
// a timecode line, line breaks (pasted), characters the field, the normaliser or the readers
// treat in their own way, tags left open or closed only, a backslash and a long line; alone, or
// with pieces of title lines around them.
const QStringList& editPieces() {
    static const QStringList list = QStringList{QStringLiteral("42"),
                                                QStringLiteral("007"),
                                                QStringLiteral("\u0664\u0662"),
                                                QStringLiteral("00:00:01,000 --> 00:00:02,000"),
                                                QStringLiteral("00:00:01,000\t--> 00:00:02,000"),
                                                QStringLiteral("00:00:01,000  -->  00:00:02,000"),
                                                QStringLiteral("00:00:01,000 -->> 00:00:02,000"),
                                                QString(),
                                                QStringLiteral("  "),
                                                QStringLiteral("\\"),
                                                QStringLiteral("a\\b"),
                                                QStringLiteral("<<i>x"),
                                                QStringLiteral("x</i>>"),
                                                QStringLiteral("<i>>x<"),
                                                QStringLiteral("<i>x"),
                                                QStringLiteral("x</b>"),
                                                QStringLiteral("<b><i>x</b>"),
                                                QStringLiteral("\n"),
                                                QStringLiteral("x\r\ny"),
                                                QStringLiteral("\u0085"),
                                                QStringLiteral("\ufeffx"),
                                                QStringLiteral("\u2028"),
                                                QStringLiteral("\t"),
                                                QString(QChar(0)),
                                                QString(150, 'w')};
    return list;
}

QString editLine(mutator& rand) {
    const QString piece = editPieces().at(rand.next(int(editPieces().size())));
    switch (rand.next(4)) {
    case 0:
        return tripLine(rand);
    case 1:
        return tripLine(rand) + piece + tripLine(rand);
    default:
        return piece;
    }
}

// The text of an edit of cell (row, column): a title line, or for a time a good time near
// the title's, a time of the file's bounds or a text the time cannot hold.
QString editText(mutator& rand, int row, int column) {
    if (column >= 3) return editLine(rand);
    static const QStringList odd = {"99:99:99,999",
                                    "23:59:59,999",
                                    "00:00:00,000",
                                    "00:00:01,000 --> 00:00:02,000",
                                    " 00:00:01,000",
                                    "00:00:01,000\t",
                                    "0:00:01,000",
                                    "42",
                                    ""};
    if (rand.next(3) == 0) return odd.at(rand.next(int(odd.size())));
    // The files give title r the times 4r s to 4r + 2 s.
    return timeText(row * 4000 + (column == 1 ? 0 : 1) + rand.next(column == 1 ? 2000 : 4000));
}

// Text as a failure shows it: every character outside printable ASCII as its code.
QByteArray shown(const QString& text) {
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F
                   ? QString(c)
                   : QString("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out.toUtf8();
}

// ---- Hostile markup near the renderer's bounds ----

QString times(const QString& part, int n) {
    return part.repeated(n);
}

// Fragments the mixed titles are made of.
const QStringList& markupParts() {
    static const QStringList list = {"<table><tr><td>",
                                     "< table><tr><td>",
                                     "<TABLE border=9><TR><TD>",
                                     "</td></tr></table>",
                                     "</b>",
                                     "</a>",
                                     "</table>",
                                     "<b x\">",
                                     "<i y='>",
                                     "<td colspan=1000>",
                                     "<tr>",
                                     "<img src=\":/Imag/PELun_flag.png\">",
                                     "<img src=\"/dev/zero\">",
                                     "<img width=9999 height=9999 src=\":/Imag/PELun_flag.png\">",
                                     "<font color=\"#E6194B\">",
                                     "</font>",
                                     "<span style=\"font-size:9999px\">",
                                     "<p style=\"margin:9999px\">",
                                     "<ul><li>",
                                     "<ol start=2147483647><li>",
                                     "<br>",
                                     "<hr width=99999>",
                                     "&lt;table&gt;",
                                     "&#60;table>",
                                     "<!--",
                                     "-->",
                                     "\u200F",
                                     "\u200E",
                                     "\u200B",
                                     "\u00AD",
                                     "🙂",
                                     "\u202E",
                                     "a\u0301\u0301\u0301",
                                     "x",
                                     "Word",
                                     " "};
    return list;
}
} // namespace

class tstFuzz : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        bPeak = peakReset() && procStatus("VmHWM:") > 0;
        if (!bPeak) qWarning("no peak memory reset here: the memory bound is not checked");
        iCases = qEnvironmentVariableIsSet("PELUN_FUZZ_CASES")
                     ? qEnvironmentVariableIntValue("PELUN_FUZZ_CASES")
                     : 2000;
        if (qEnvironmentVariableIsSet("PELUN_FUZZ_KEEP"))
            QVERIFY(QDir().mkpath(qEnvironmentVariable("PELUN_FUZZ_KEEP")));
        pWin = pelunTest::newMainWindow();
        // The screen colour is checked but not painted: restyling the whole window for it
        // takes some 40 ms a case and reads nothing.
        pWin->bWindLogo = true;
        // The fonts a case may need are loaded before the cases, so that the memory bound
        // holds whatever fonts the machine has.
        pelunTest::writeFile(pelunTest::work("scripts.txt"), everyScript());
        pWarnPrev = qInstallMessageHandler(fWarnCoun);
        pelunTest::readFile(*pWin, pelunTest::work("scripts.txt"));
        for (int k = 0; k < pWin->iGridLast; ++k)
            pWin->fButtNext();
        qInstallMessageHandler(pWarnPrev);
        // Every box a reading shows is answered at once while a case runs.
        oAnsw.setInterval(0);
        connect(&oAnsw, &QTimer::timeout, this, []() {
            QWidget* modal = pelunTest::unanswered();
            if (auto* mess = qobject_cast<messSkin*>(modal))
                mess->fButY();
            else if (auto* dial = qobject_cast<QDialog*>(modal))
                dial->reject();
            else if (modal)
                modal->close();
        });
    }
    void cleanupTestCase() {
        delete pWin;
        std::printf("FUZZ: %d cases in %lld ms, slowest %lld ms, largest peak growth %lld kB "
                    "(%s, %lld bytes), %d Qt warnings\n",
                    iRun, oTotal.elapsed(), iSlow, iPeakMost / 1024, sPeakName.constData(),
                    iPeakSize, iWarnNumb);
    }

    void fuzz_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain text") << int(ReadText);
        QTest::newRow("SubRip") << int(ReadSrtx);
        QTest::newRow("settings") << int(ReadConf);
    }
    void fuzz() {
        QFETCH(int, kind);
        const char* const suffix[] = {".txt", ".srt", ".cfg"};
        // The cases that once failed come first.
        const QDir kept(QString(PELUN_FIXTURES_DIR) + "/fuzz");
        for (const QFileInfo& file :
             kept.entryInfoList({QString("*") + suffix[kind]}, QDir::Files, QDir::Name)) {
            runCase(readKind(kind), pelunTest::fileBytes(file.filePath()),
                    "kept " + file.fileName().toUtf8());
            if (QTest::currentTestFailed()) return;
        }
        const QList<QByteArray> seeds = corpusSeeds(readKind(kind));
        QVERIFY(!seeds.isEmpty());
        for (int i = 0; i < iCases; ++i) {
            runCase(readKind(kind), corpusCase(readKind(kind), i, seeds),
                    QByteArray(suffix[kind] + 1) + " #" + QByteArray::number(i));
            if (QTest::currentTestFailed()) return;
        }
    }

    // Each test and row starts from the built-in settings, whatever the one before read.
    void init() {
        pWin->iConfSour = 0;
        pWin->fConfRead();
    }

    void subRip_data() { lineEnds(); }
    void subRip() {
        QFETCH(QByteArray, end);
        for (int i = 0; i < 3 * BrokCount; ++i) {
            mutator rand(0x5127u + 7919u * quint32(i) + 31u * quint32(end.size() + end.at(0)));
            const int brok = i % BrokCount;
            runTitl(ReadSrtx, srtCase(rand, brok, end),
                    QByteArray("srt ") + QTest::currentDataTag() + " " + kBrokName[brok] + " #" +
                        QByteArray::number(i));
            if (QTest::currentTestFailed()) return;
        }
    }

    void plainText_data() { lineEnds(); }
    void plainText() {
        QFETCH(QByteArray, end);
        for (int i = 0; i < 20; ++i) {
            mutator rand(0x7e47u + 7919u * quint32(i) + 31u * quint32(end.size() + end.at(0)));
            runTitl(ReadText, txtCase(rand, end),
                    QByteArray("txt ") + QTest::currentDataTag() + " #" + QByteArray::number(i));
            if (QTest::currentTestFailed()) return;
        }
    }

    // The normaliser changes nothing it has normalised: the lines of every mutated title
    // file, normalised in file order as a reading does, then once more from the start with
    // nothing carried, as the reading of a saved file of them does, stay as they are and
    // carry nothing.
    void formTwice_data() { titleKinds(); }
    void formTwice() {
        QFETCH(int, kind);
        const QList<QByteArray> seeds = corpusSeeds(readKind(kind));
        const QRegularExpression ends("\r\n?|\n");
        for (int i = 0; i < iCases; ++i) {
            QStringList lines;
            for (const QString& line :
                 QString::fromUtf8(corpusCase(readKind(kind), i, seeds)).split(ends))
                lines +=
                    kind == ReadText ? line.trimmed().split('\\') : QStringList{line.trimmed()};
            textTags tags, none;
            QStringList once, twice;
            for (const QString& line : lines)
                once << fTextLineForm(line, tags);
            for (const QString& line : once)
                twice << fTextLineForm(line, none);
            qsizetype at = 0;
            while (at < once.size() && once.at(at) == twice.at(at))
                ++at;
            QVERIFY2(at == once.size() && !none.bB && !none.bI && !none.bU,
                     "case #" + QByteArray::number(i) + ": " + shown(lines.value(at)) +
                         "\n  once  " + shown(once.value(at)) + "\n  twice " +
                         shown(twice.value(at)));
        }
    }

    // Read, save, read gives back the grid read: every title file of the fixtures, the
    // first mutated cases, files built field by field and files of hostile title lines,
    // each read through the real reader, written by the writers and the copy read.
    void readSaveRead_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        for (const auto& [kind, name] :
             {std::pair(ReadText, "plain text"), std::pair(ReadSrtx, "SubRip")})
            for (const char* source : {"fixtures", "mutated", "built", "generated"})
                QTest::addRow("%s, %s", name, source) << int(kind) << QString(source);
    }
    void readSaveRead() {
        QFETCH(int, kind);
        QFETCH(QString, source);
        const readKind read = readKind(kind);
        const char* const suffix = read == ReadSrtx ? "srt" : "txt";
        if (source == "fixtures") {
            for (const QString dir : {PELUN_FIXTURES_DIR, PELUN_FIXTURES_DIR "/fuzz"})
                for (const QFileInfo& file :
                     QDir(dir).entryInfoList({QString("*.") + suffix}, QDir::Files, QDir::Name)) {
                    runTrip(read, pelunTest::fileBytes(file.filePath()), file.fileName().toUtf8());
                    if (QTest::currentTestFailed()) return;
                }
        } else if (source == "mutated") {
            const QList<QByteArray> seeds = corpusSeeds(read);
            for (int i = 0; i < qMin(iCases, 60); ++i) {
                runTrip(read, corpusCase(read, i, seeds),
                        suffix + QByteArray(" #") + QByteArray::number(i));
                if (QTest::currentTestFailed()) return;
            }
        } else if (source == "built") {
            // Three a line end; the SubRip ones with a different field broken each.
            int i = 0;
            for (const auto& [name, end] : kLineEnds)
                for (int k = 0; k < 3; ++k, ++i) {
                    mutator rand(0x3a11u + 7919u * quint32(i));
                    const titlCase c =
                        read == ReadSrtx ? srtCase(rand, i % BrokCount, end) : txtCase(rand, end);
                    runTrip(read, c.data,
                            suffix + QByteArray(" ") + name + " #" + QByteArray::number(i));
                    if (QTest::currentTestFailed()) return;
                }
        } else {
            for (int i = 0; i < 60; ++i) {
                mutator rand(0x7219u + 7919u * quint32(i) + quint32(kind));
                runTrip(read, tripFile(rand, read == ReadSrtx),
                        suffix + QByteArray(" generated #") + QByteArray::number(i));
                if (QTest::currentTestFailed()) return;
            }
        }
    }

    // Edit, save, read gives back the grid edited: files of awkward title lines, each given
    // a seeded series of edits through the edit dialog, of its lines and SubRip times, with
    // texts the reader takes in its own way; then "Save as" and a reading of the saved file.
    void editSaveRead_data() { titleKinds(); }
    void editSaveRead() {
        QFETCH(int, kind);
        const bool srtx = kind == ReadSrtx;
        pWin->pGridSavePath = [](QWidget*, const QString&, const QString& path, const QString&) {
            return pelunTest::work("edited" + path.right(4));
        };
        for (int i = 0; i < 30; ++i) {
            mutator rand(0xed17u + 7919u * quint32(i) + quint32(kind));
            runEdit(srtx, tripFile(rand, srtx), rand,
                    (srtx ? "srt" : "txt") + QByteArray(" edited #") + QByteArray::number(i));
            if (QTest::currentTestFailed()) break;
        }
        pWin->pGridSavePath = nullptr;
    }

    // Titles of hostile markup, each shown on one line and then on two, drawn through the
    // real drawing.
    void display_data() {
        QTest::addColumn<QString>("title");
        const QString table = "<table><tr><td>", flag = "<img src=\":/Imag/PELun_flag.png\">";
        auto row = [](const char* name, const QString& title) { QTest::newRow(name) << title; };
        row("tables at the nesting bound", times(table, 5) + "x" + times("</td></tr></table>", 5));
        row("tables past the nesting bound", times(table, 6) + "x");
        row("closing tags first, then 20 tables", times("</b>", 60) + times(table, 20) + "x");
        row("20 spaced tables", times("< table><tr><td>", 20) + "x");
        row("20 tables spaced inside", times("< table border=\"1\" >< tr >< td >", 20) + "x");
        row("stray closing tags in tables", times(table + "</a></td>", 20) + "x");
        row("a quote in a tag", "<b x\">" + times(table, 20) + "x");
        row("an apostrophe in a tag", "<b x='>" + times(table, 20) + "x");
        row("upper-case tables", times("<TABLE><TR><TD>", 20) + "x");
        row("escaped tables", times("&lt;table&gt;&#60;tr>", 60));
        row("cells at the bound", "<table><tr>" + times("<td>x</td>", 100) + "</tr></table>");
        row("cells past the bound", "<table><tr>" + times("<td>x</td>", 101) + "</tr></table>");
        row("rows of cells", "<table>" + times("<tr><td>x</td></tr>", 60) + "</table>");
        row("huge column span", "<table><tr><td colspan=2147483647>x</td></tr></table>");
        row("huge row span", "<table><tr><td rowspan=2147483647>x</td></tr></table>");
        row("images at the bound", times(flag, 32));
        row("images past the bound", times(flag, 33));
        row("images in nested tables", times(table, 5) + times(flag, 28));
        row("image of a device", "<img src=\"/dev/zero\">x");
        row("image of a file", "<img src=\"/etc/hostname\">x");
        row("huge image", "<img width=2147483647 height=2147483647 src=\":/Imag/PELun_flag.png\">");
        row("huge lengths", "<p style=\"margin-left:99999999px\">x<hr width=99999999>"
                            "<span style=\"font-size:100000px\">y</span>");
        row("huge table spacing", "<table cellpadding=100000 cellspacing=100000 border=100000>"
                                  "<tr><td>x</td></tr></table>");
        row("nested lists", times("<ul><li>", 50) + "x");
        row("huge list start", "<ol start=2147483647><li>x<li>y</ol>");
        row("style sheet of its own", "<style>p{font-size:100000px}</style>x");
        row("font tag breaking out of the style",
            "<font face=\"x}</style><table>\" size=100000>x</font>");
        row("unclosed comment", "<!-- x");
        row("a whole page", "<!DOCTYPE html><html><head><title>x</title></head><body>y");
        row("white space kept", "<pre>" + QString(500, ' ') + "x</pre>");
        row("deep spans", times("<span>", 400) + "x");
        row("many line breaks", times("<br>", 400));
        row("upper-case colours", times("<font color=\"#E6194B\">x</font>", 40));
        row("at the length bound", "<b>" + QString(993, 'x') + "</b>");
        row("past the length bound", "<b>" + QString(994, 'x') + "</b>");
        row("long plain line", times("x ", 5000));
        row("format characters", times("\u200Fa\u200Eb\u200Bc\u00ADd🙂👍🏽", 50));
        row("direction overrides", times("\u202Eabc\u202Ddef\u2066ghi\u2069", 50));
        row("stacked combining marks", "a" + QString(500, QChar(0x0301)));
        QString mixed;
        mutator rand(0xd15u);
        for (int k = 0; k < 40; ++k)
            mixed += markupParts().at(rand.next(int(markupParts().size())));
        row("mixed fragments", mixed);
    }
    void display() {
        QFETCH(QString, title);
        const QByteArray data = (title + "\n" + title + "\\" + title + "\n").toUtf8();
        runCase(ReadText, data, "display " + QByteArray(QTest::currentDataTag()), -1);
    }

    // Every key with values that move frames, then keys that place the frames together.
    void settings() {
        QStringList keys;
        for (const QString& line :
             QString::fromUtf8(pelunTest::fileBytes(":/Help/PELun_Default.cfg")).split('\n'))
            if (line.contains('=')) keys << line.section('=', 0, 0).trimmed();
        QVERIFY(keys.size() > 100);
        // Every line end parts the lines of a settings file too: the keys after the first
        // take effect.
        for (const auto& [name, end] : kLineEnds) {
            init();
            const QByteArray data =
                QByteArray("RowsSpac=7") + end + "Row2Hori=1" + end + "Row3Vert=-1" + end;
            runCase(ReadConf, data, QByteArray("settings ") + name, 0, [&]() {
                const winMain& w = *pWin;
                QVERIFY2(w.iRowsSpacCurr == 7 && w.objRow2.hori == 1 && w.objRow3.vert == -1,
                         QByteArray("settings ") + name + ": the lines after the first are lost");
            });
            if (QTest::currentTestFailed()) return;
        }
        // Edges and beyond of a 1920 x 1080 desktop, numbers past an int, and last a font
        // name that would close the style sheet of a line's markup.
        const QStringList values = {
            "-1",  "0",           "1919",       "1080",
            "1e9", "-2147483648", "2147483647", "x}</style>" + times("<table><tr><td>", 20)};
        // Each key, and each set of keys, is read over the built-in settings.
        for (const QString& key : keys) {
            init();
            for (const QString& value : values) {
                const QByteArray line = (key + "=" + value).toUtf8();
                runCase(ReadConf, line + "\n", "settings " + line, 0,
                        [&]() { framesOnDesktop(line); });
                if (QTest::currentTestFailed()) return;
            }
        }
        QStringList frames;
        const QRegularExpression frame(
            "^(Grid|Menu|Rows|Row\\d)-|Heig$|Widt$|Spac$|Hone$|Numb$|MenuLink|FontSize");
        for (const QString& key : keys)
            if (frame.match(key).hasMatch()) frames << key;
        for (int i = 0; i < 200; ++i) {
            init();
            mutator rand(0xf4a3u + 104729u * quint32(i));
            QByteArray data;
            for (int k = 2 + rand.next(4); k > 0; --k)
                data += (frames.at(rand.next(int(frames.size()))) + "=" +
                         values.at(rand.next(int(values.size()) - 1)) + "\n")
                            .toUtf8();
            const QByteArray name = "settings #" + QByteArray::number(i);
            runCase(ReadConf, data, name, 0, [&]() { framesOnDesktop(name); });
            if (QTest::currentTestFailed()) return;
        }
    }

  private:
    static void lineEnds() {
        QTest::addColumn<QByteArray>("end");
        for (const auto& [name, end] : kLineEnds)
            QTest::newRow(name) << QByteArray(end);
    }

    static void titleKinds() {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain text") << int(ReadText);
        QTest::newRow("SubRip") << int(ReadSrtx);
    }

    // Reads `data` as a title file of `kind`, saves the grid, reads the saved file and
    // compares its grid with the first. A SubRip grid with a title whose timecode line
    // would stop the next reading is not saved: the save refuses it.
    void runTrip(readKind kind, const QByteArray& data, const QByteArray& name) {
        const QString suffix = kind == ReadSrtx ? ".srt" : ".txt";
        const QString path = pelunTest::work("trip" + suffix);
        const QString saved = pelunTest::work("saved" + suffix);
        pelunTest::writeFile(path, data);
        keep(data, name, path); // undone below when the case passes
        winMain& w = *pWin;
        const auto read = [&w, kind](const QString& file) {
            w.sFilePath = file;
            w.bFileSrtx = kind == ReadSrtx;
            if (w.bFileSrtx)
                w.fFileReadSrtx();
            else
                w.fFileRead();
        };
        oDog.start(name);
        oAnsw.start();
        pWarnPrev = qInstallMessageHandler(fWarnCoun);
        read(path);
        const QStringList rows = gridRows();
        // A NUL read into a title is saved as a NUL byte, which the decoding takes for a
        // sign of UTF-16: a matter of the decoding, left out here.
        const bool save =
            (kind != ReadSrtx ||
             fFileWritHourFaul(fFileTitlGrid(*w.griTitl, 1, w.iGridLast - 1, 1, 2)) < 0) &&
            !rows.join(QString()).contains(QChar(0));
        if (save) {
            // The writer's bytes, put in place plainly: the save's replacing of the file,
            // which waits for the disk, is another test's.
            const fileTitl titl = fFileTitlGrid(*w.griTitl, 1, w.iGridLast - 1, 1, 6);
            pelunTest::writeFile(saved, kind == ReadSrtx ? fFileWritSrtxText(titl, false)
                                                         : fFileWritText(titl, false));
            read(saved);
        }
        qInstallMessageHandler(pWarnPrev);
        oAnsw.stop();
        oDog.stop();
        if (save) {
            const QStringList again = gridRows();
            qsizetype at = 0;
            while (at < rows.size() && at < again.size() && rows.at(at) == again.at(at))
                ++at;
            QVERIFY2(again == rows, name + ": title " + QByteArray::number(at + 1) + " read\n  " +
                                        shown(rows.value(at, "none")) +
                                        "\n  saved and read again\n  " +
                                        shown(again.value(at, "none")));
        }
        if (!QTest::currentTestFailed()) unkeep(name, path);
    }

    // Reads `data`, makes edits of its title rows drawn from `rand` through the edit dialog,
    // saves the grid with "Save as" and reads the saved file, whose grid must be the one the
    // edits left. An edit refused, or of a cell that opens no dialog, leaves the grid as
    // it was; an edit taken changes its own cell alone.
    void runEdit(bool srtx, const QByteArray& data, mutator& rand, const QByteArray& name) {
        const QString path = pelunTest::work(srtx ? "edit.srt" : "edit.txt");
        const QString saved = pelunTest::work(srtx ? "edited.srt" : "edited.txt");
        pelunTest::writeFile(path, data);
        QFile::remove(saved);
        keep(data, name, path); // undone below when the case passes
        winMain& w = *pWin;
        oDog.start(name);
        const auto stop = qScopeGuard([this]() { oDog.stop(); }); // also when a check fails
        pelunTest::readFile(w, path);
        QStringList log; // the edits, for the failure message
        int row = 0, column = 0;
        for (int k = 0, n = 4 + rand.next(12); k < n && w.iGridLast > 1; ++k) {
            // Now and then the line below the one edited last: lines next to each other are
            // what the SubRip reader takes together.
            if (column >= 3 && column < 6 && rand.next(3) == 0) {
                ++column;
            } else {
                row = 1 + rand.next(w.iGridLast - 1);
                column = srtx && rand.next(4) == 0 ? 1 + rand.next(2) : 3 + rand.next(4);
            }
            const QString text = editText(rand, row, column);
            const QStringList before = gridRows();
            const pelunTest::editTry got = pelunTest::tryEdit(w, row, column, text);
            const QStringList after = gridRows();
            // A text taken may bring a warning (a line too wide for the display).
            const bool none = got.field == "<no dialog>";
            log << QString("%1,%2 %3: %4 %5")
                       .arg(row)
                       .arg(column)
                       .arg(QString::fromUtf8(shown(text)),
                            got.open ? "refused"
                            : none   ? "no dialog"
                                     : "taken",
                            got.mess);
            if (got.open || none) {
                QVERIFY2(!got.mess.isEmpty() && after == before,
                         name + ": " + log.join("\n  ").toUtf8());
                continue;
            }
            for (int r = 0; r < before.size(); ++r) {
                QStringList one = before.at(r).split('|'), two = after.at(r).split('|');
                if (r + 1 == row) one[column - 1] = two[column - 1];
                QVERIFY2(one == two,
                         name + ": another cell changed\n  " + log.join("\n  ").toUtf8());
            }
        }
        const QStringList rows = gridRows();
        const bool edited = w.bGridModi;
        const QStringList boxes = pelunTest::boxesShown([&w]() { w.fGridSave(); });
        if (edited && boxes.isEmpty()) {
            QVERIFY2(!w.bGridModi, name + ": not saved");
            pelunTest::readFile(w, saved);
            const QStringList again = gridRows();
            qsizetype at = 0;
            while (at < rows.size() && at < again.size() && rows.at(at) == again.at(at))
                ++at;
            QVERIFY2(again == rows, name + ": title " + QByteArray::number(at + 1) + " edited\n  " +
                                        shown(rows.value(at, "none")) +
                                        "\n  saved and read again\n  " +
                                        shown(again.value(at, "none")) + "\n  edits\n  " +
                                        log.join("\n  ").toUtf8());
        } else if (edited) {
            // Only a title whose timecode line would stop the reading is not saved.
            QVERIFY2(srtx && boxes.size() == 1 && boxes.first().contains("incomplete timecode") &&
                         fFileWritHourFaul(fFileTitlGrid(*w.griTitl, 1, w.iGridLast - 1, 1, 2)) >=
                             0,
                     name + ": " + boxes.join('\n').toUtf8());
        }
        if (!QTest::currentTestFailed()) unkeep(name, path);
    }

    // Reads `data` as a file of `kind` and shows `steps` steps of its titles (every title
    // when negative), or draws the sample lines after a settings file; then `check` looks
    // at what the reading left.
    void runCase(readKind kind, const QByteArray& data, const QByteArray& name, int steps = 2,
                 const std::function<void()>& check = {}) {
        if (!oTotal.isValid()) oTotal.start();
        ++iRun;
        const QString dir = QDir::currentPath();
        const QString titl = dir + (kind == ReadSrtx ? "/case.srt" : "/case.txt");
        const QString path = kind == ReadConf ? dir + "/case.cfg" : titl;
        pelunTest::writeFile(path, data);
        keep(data, name, path); // undone below when the case passes

        const qint64 rssBefore = procStatus("VmRSS:");
        if (bPeak) peakReset();
        QElapsedTimer time;
        time.start();
        oDog.start(name);
        oAnsw.start();
        pWarnPrev = qInstallMessageHandler(fWarnCoun);
        winMain& w = *pWin;
        if (kind == ReadConf) {
            w.sFilePath = titl;
            w.iConfSour = 2;
            w.fConfRead();
            w.bGridShow = false;
            w.bSettShow = true;
            w.fRowsInit(); // the sample lines
        } else {
            w.sFilePath = titl;
            w.bFileSrtx = kind == ReadSrtx;
            if (w.bFileSrtx)
                w.fFileReadSrtx();
            else
                w.fFileRead();
            // Each title and the empty line after it: two steps a title.
            for (int k = steps < 0 ? 2 * w.iGridLast : steps; k > 0; --k)
                w.fButtNext();
        }
        qInstallMessageHandler(pWarnPrev);
        oAnsw.stop();
        oDog.stop();
        const qint64 took = time.elapsed();
        iSlow = qMax(iSlow, took);
        QVERIFY2(took <= kCaseMsMaxi, name + " took " + QByteArray::number(took) + " ms");
        if (bPeak) {
            const qint64 grow = procStatus("VmHWM:") - rssBefore;
            if (grow > iPeakMost) {
                iPeakMost = grow;
                iPeakSize = data.size();
                sPeakName = name;
            }
            QVERIFY2(grow <= 10 * data.size() + kMemoAllow,
                     name + " grew the peak memory by " + QByteArray::number(grow / 1024) +
                         " kB for " + QByteArray::number(data.size()) + " bytes");
        }
        if (check) check();
        if (!QTest::currentTestFailed()) unkeep(name, path);
    }

    // The title rows of the grid: time in, time out and lines 1 to 4, joined by "|".
    QStringList gridRows() const {
        QStringList rows;
        for (int r = 1; r < pWin->iGridLast; ++r) {
            QStringList row;
            for (int c = 1; c <= 6; ++c)
                row << (pWin->griTitl->item(r, c) ? pWin->griTitl->item(r, c)->text() : "-");
            rows << row.join('|');
        }
        return rows;
    }

    // Reads a title file built field by field and compares its rows and problems with
    // what the format says.
    void runTitl(readKind kind, const titlCase& c, const QByteArray& name) {
        runCase(kind, c.data, name, 2, [&]() {
            const QStringList rows = gridRows();
            QVERIFY2(rows == c.rows, name + ":\n  rows " + rows.join(" / ").toUtf8() + "\n  want " +
                                         c.rows.join(" / ").toUtf8());
            if (c.mess >= 0)
                QVERIFY2(pWin->sFileErro.isEmpty() == (c.mess == 0),
                         name + ": problems \"" + pWin->sFileErro.toUtf8() + "\"");
        });
    }

    // After a settings file the menu bar, with the height its next layout gives it, the
    // grid frame and the display frame lie wholly on the desktop.
    void framesOnDesktop(const QByteArray& name) const {
        const winMain& w = *pWin;
        const QRect desk(0, 0, w.iWindWidt, w.iWindHeig);
        const QRect menu = w.fraMenu->geometry();
        for (const auto& [what, geom] :
             {std::pair("menu bar", menu), std::pair("grid frame", w.diaGrid->geometry()),
              std::pair("display frame", w.fraRows->geometry())})
            QVERIFY2(desk.contains(geom),
                     name + ": " + what + " at " + QByteArray::number(geom.x()) + "," +
                         QByteArray::number(geom.y()) + " " + QByteArray::number(geom.width()) +
                         "x" + QByteArray::number(geom.height()));
        QVERIFY2(menu.top() + w.fraMenu->iHeig <= desk.bottom() + 1,
                 name + ": menu bar " + QByteArray::number(w.fraMenu->iHeig) + " high at y " +
                     QByteArray::number(menu.top()));
    }

    // With PELUN_FUZZ_KEEP set, the case is written there before it runs, so that a
    // crash leaves it behind too.
    static QString keepPath(const QByteArray& name, const QString& path) {
        const QString dir = qEnvironmentVariable("PELUN_FUZZ_KEEP");
        if (dir.isEmpty()) return QString();
        QString file = QString::fromUtf8(name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        return dir + "/fuzz_" + file.left(100) + path.right(4);
    }
    static void keep(const QByteArray& data, const QByteArray& name, const QString& path) {
        const QString file = keepPath(name, path);
        if (!file.isEmpty()) pelunTest::writeFile(file, data);
    }
    static void unkeep(const QByteArray& name, const QString& path) {
        const QString file = keepPath(name, path);
        if (!file.isEmpty()) QFile::remove(file);
    }

    winMain* pWin = nullptr;
    QTimer oAnsw;
    watchdog oDog;
    QElapsedTimer oTotal;
    QByteArray sPeakName;
    bool bPeak = false;
    int iCases = 0, iRun = 0;
    qint64 iSlow = 0, iPeakMost = 0, iPeakSize = 0;
};

PELUN_TEST_MAIN(tstFuzz)
#include "tst_fuzz.moc"
