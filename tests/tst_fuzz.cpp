// Fuzzing the three readers of outside files: plain text, SubRip and settings. Each
// reader gets the cases that once failed (tests/fixtures/fuzz) and then a fixed-seed
// corpus of mutated fixtures, in-process, through the real reader of one main window;
// after a title file the first titles are shown, after a settings file the sample lines
// are drawn. No case may crash, take over 5 s (a watchdog aborts the run, naming the
// case) or grow the peak resident memory past 10 x its size plus a fixed allowance.
//
// PELUN_FUZZ_CASES sets the number of mutated cases per reader (default 2000);
// PELUN_FUZZ_KEEP names a folder where every failing case is written, ready to be kept
// as a fixture.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_messSkin.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

namespace {

constexpr qint64 kCaseMsMaxi = 5000;
// Peak memory a case may add besides 10 x its size: the reading's own widgets, the grid
// and the drawn lines of a small file (some 4 MB; under the sanitizer, whose quarantine
// keeps freed memory, some 14 MB). A runaway (hundreds of MB) stands far above it.
constexpr qint64 kMemoAllow = 24 * 1024 * 1024;
constexpr int kCaseSizeMaxi = 64 * 1024;

// ---- Memory: peak resident set since the last reset (Linux) ----

qint64 procStatus(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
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
    QSet<int> seen;
    for (char32_t c = 0x20; c <= 0x10FFFF; ++c) {
        const int kind = QChar::script(c) * 64 + QChar::category(c);
        if (!QChar::isPrint(c) || seen.contains(kind)) continue;
        seen.insert(kind);
        text += QString::fromUcs4(&c, 1);
        if (seen.size() % 8 == 0) text += '\n';
    }
    return text.toUtf8();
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
            QWidget* modal = QApplication::activeModalWidget();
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
        QVERIFY(!seeds.isEmpty());
        for (int i = 0; i < iCases; ++i) {
            mutator muta(0x5e1u + 7919u * quint32(kind) + 104729u * quint32(i));
            const QByteArray data = muta.mutate(seeds.at(muta.next(int(seeds.size()))), seeds);
            runCase(readKind(kind), data,
                    QByteArray(suffix[kind] + 1) + " #" + QByteArray::number(i));
            if (QTest::currentTestFailed()) return;
        }
    }

  private:
    void runCase(readKind kind, const QByteArray& data, const QByteArray& name) {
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
            for (int k = 0; k < 2; ++k) // the first titles on the display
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
        unkeep(name, path);
    }

    // With PELUN_FUZZ_KEEP set, the case is written there before it runs, so that a
    // crash leaves it behind too.
    static QString keepPath(const QByteArray& name, const QString& path) {
        const QString dir = qEnvironmentVariable("PELUN_FUZZ_KEEP");
        if (dir.isEmpty()) return QString();
        QString file = QString::fromUtf8(name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        return dir + "/fuzz_" + file + path.right(4);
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
