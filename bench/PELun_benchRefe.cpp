/*
 * Supplies the helpers that the benchmark sections share, and the plain table widget that the
 * program is measured against. The helpers write test files, time two sides in turn, take medians
 * and read the memory and processor time of this process. The reference parses the same file
 * formats with little more than string splitting, fills its table and paints it before it returns,
 * so a clock around the call covers the visible result.
 */
#include "PELun_bench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>

// Sorts the caller's vector in place, so the order of the runs is lost. With an even count it
// takes the upper of the two middle values: of four, the third.
double fBenchMedi(QVector<double>& values) {
    if (values.isEmpty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The vectors come by value, so sorting them for the median leaves the caller's order alone. A
// reference median of zero prints a ratio of 0.00 instead of dividing by it.
void fBenchPair(const QString& name, QVector<double> prog, QVector<double> refe,
                const QString& unit, const QString& goal) {
    const double p = fBenchMedi(prog);
    const double r = fBenchMedi(refe);
    std::printf("%-46s %9.3f %-4s ref %9.3f  ratio %5.2fx%s\n", qPrintable(name), p,
                qPrintable(unit), r, r > 0 ? p / r : 0.0,
                goal.isEmpty() ? "" : qPrintable("  goal " + goal));
    std::fflush(stdout);
}

// The sides take turns, so that a slow change in the machine's load falls on both alike. Times are
// appended: vectors that already hold values keep them.
void fBenchAlte(int pairs, const std::function<void()>& prog, const std::function<void()>& refe,
                QVector<double>& progTimes, QVector<double>& refeTimes) {
    for (int k = 0; k < pairs; ++k) {
        QElapsedTimer clock;
        clock.start();
        prog();
        progTimes << clock.nsecsElapsed() / 1e6;
        clock.start();
        refe();
        refeTimes << clock.nsecsElapsed() / 1e6;
    }
}

QString fBenchFile(int count, bool srtx) {
    // Gives every call in this process a path of its own, so two files of the same count can exist
    // side by side; removing them is left to the caller.
    static int serial = 0;
    const QString path =
        QDir::homePath() +
        QString("/bench_%1_%2.%3").arg(count).arg(++serial).arg(srtx ? "srt" : "txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path;
    QByteArray text;
    text.reserve(count * 110);
    auto stamp = [](int ms) {
        // A stamp takes 12 characters and the terminating zero: 3723004 ms becomes 01:02:03,004.
        char buff[16];
        std::snprintf(buff, sizeof buff, "%02d:%02d:%02d,%03d", ms / 3600000, ms / 60000 % 60,
                      ms / 1000 % 60, ms % 1000);
        return QByteArray(buff);
    };
    // Lines of varied length and words, as in a real film, with some style tags.
    static const char* const words[] = {
        "Where", "were",  "you",   "last",   "night",  "when", "the",  "lights", "went", "out",
        "in",    "whole", "town?", "Nobody", "knows.", "I",    "told", "him",    "not",  "to",
        "come",  "back",  "here",  "again,", "did",    "hear", "me?",  "Yes.",   "Maybe"};
    // The fixed seed makes the titles the same for the same arguments, so that both sides and
    // later runs read equal text.
    quint32 seed = 12345;
    auto next = [&seed](int range) {
        // Unsigned arithmetic wraps by definition. The result is taken from the upper 16 bits,
        // because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(range));
    };
    for (int k = 1; k <= count; ++k) {
        const int lines = 1 + next(4);
        QList<QByteArray> title;
        for (int l = 0; l < lines; ++l) {
            QByteArray line;
            const int n = 2 + next(7);
            for (int w = 0; w < n; ++w)
                line += QByteArray(w ? " " : "") + words[next(int(std::size(words)))];
            if (next(10) == 0) line = "<i>" + line + "</i>";
            title << line;
        }
        if (srtx) {
            // Within one day at every size: a later time is no time of day, a problem of
            // the file whose message would wait for an answer. Files that fit keep a title
            // every 2 s, so that playback figures compare with earlier runs.
            const int step = count <= 40000 ? 2000 : 1700;
            // Title 40,000 starts at 80,001,000 ms, which is 22:13:21; with the shorter step title
            // 50,000 starts at 23:36:41. Each title stays up for three quarters of a step, so
            // titles never overlap.
            const int in = 1000 + k * step;
            text += QByteArray::number(k) + "\n" + stamp(in) + " --> " + stamp(in + step * 3 / 4) +
                    "\n";
            for (const QByteArray& line : title)
                text += line + "\n";
            text += "\n";
        } else {
            text += title.join('\\') + "\n";
        }
    }
    file.write(text);
    return path;
}

// The second round handles events that the first one left behind, such as repaints requested while
// it ran.
void fBenchSettle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// The field is matched as a prefix and must include its colon. An unreadable status file or a
// missing field gives 0.
double fBenchMemo(const char* field) {
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith(field)) continue;
        return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

// Counts the time of all threads of the process, so it can grow faster than the wall clock. Only
// the difference between two readings is a measurement.
double fBenchCpux() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// ---- The reference ----

benchRefe::benchRefe() {
    pWind = new QWidget(nullptr, Qt::FramelessWindowHint);
    pWind->setGeometry(0, 0, 1920, 1080);
    pTabl = new QTableWidget(pWind);
    pTabl->setColumnCount(7);
    pTabl->setGeometry(0, 600, 1918, 300);
    // A fixed height of 18 pixels lets at most 16 whole rows fit into the table's 300, however
    // many titles are loaded.
    pTabl->verticalHeader()->setDefaultSectionSize(18);
}

// The table is a child of the window and is deleted with it.
benchRefe::~benchRefe() {
    delete pWind;
}

void benchRefe::fOpen(const QString& path, bool srtx) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // These are views into the text above, which must stay alive and unchanged until parsing ends.
    const QList<QStringView> lines = QStringView(text).split(u'\n');

    // Dropping to zero rows deletes the items of the previous file. The two rows added next are
    // the blank first and last ones, between which the titles go.
    pTabl->setRowCount(0);
    pTabl->setRowCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c)
            pTabl->setItem(r, c, new QTableWidgetItem(QString()));
    int row = 0;
    auto store = [&](const QString& in, const QString& out, const QStringList& parts) {
        // The first title is inserted at row 1 and pushes the closing blank row to 2, so that row
        // always stays last. Missing lines of a title become empty cells; lines after the fourth
        // are dropped.
        ++row;
        pTabl->insertRow(row);
        pTabl->setItem(row, 0, new QTableWidgetItem(QString()));
        pTabl->setItem(row, 1, new QTableWidgetItem(in));
        pTabl->setItem(row, 2, new QTableWidgetItem(out));
        for (int c = 0; c < 4; ++c)
            pTabl->setItem(row, 3 + c, new QTableWidgetItem(parts.value(c)));
    };
    if (srtx) {
        int state = 0; // 0 number, 1 timecode, 2 text
        QString in, out;
        QStringList parts;
        for (const QStringView raw : lines) {
            const QStringView line = raw.trimmed();
            if (state == 0) {
                if (!line.isEmpty()) state = 1;
            } else if (state == 1) {
                // A timecode line is 12 + 5 + 12 = 29 characters after trimming. Anything else
                // ends the load at once: the titles stored so far stay, and the window is not
                // shown from here.
                if (line.size() != 29 || line.mid(12, 5) != u" --> ") return;
                in = line.left(12).toString();
                out = line.mid(17).toString();
                parts.clear();
                state = 2;
            } else if (line.isEmpty()) {
                store(in, out, parts);
                state = 0;
            } else {
                parts << line.toString();
            }
        }
        // Stores a last title that has no blank line after it.
        if (state == 2) store(in, out, parts);
    } else {
        // Splitting "a\nb\n" gives three pieces, the last one empty; it is not a title, so the
        // count is 2.
        const int count = int(lines.size()) - (text.endsWith(u'\n') ? 1 : 0);
        for (int k = 0; k < count; ++k) {
            QStringList parts;
            for (const QStringView part : lines.at(k).trimmed().split(u'\\'))
                parts << part.toString();
            store(QString(), QString(), parts);
        }
    }
    pWind->show();
    fBenchSettle();
}
