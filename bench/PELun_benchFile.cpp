// Generated title files: lines of varied length and words, as in a real film, with some
// style tags, in one of several scripts.
#include "PELun_bench.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {
// A film's words: a vocabulary of thousands of distinct words of a script, each made of its
// letters, taken as a language takes them, a few words often and most of them rarely (the
// k-th most frequent about 1/k as often as the first). Chinese is written without spaces,
// in words of one to three of 3,000 distinct characters.
struct benchWord {
    benchScri scri;
    const char* name;
    const char* sepa;  // between words
    const char* lett;  // the letters words are made of
    const char* ends;  // marks that may end a line
    QStringList words; // the vocabulary, made when first asked for
};

constexpr int kBenchWordMany = 5000; // distinct words of an alphabet
constexpr int kBenchHanxMany = 3000; // distinct Chinese characters

QVector<char16_t> fBenchHanx();

QStringList fBenchVocabulary(const benchWord& word) {
    quint32 seed = 4242 + quint32(word.scri);
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    QStringList words;
    if (word.scri == benchScri::Chinese) {
        const QVector<char16_t> hanx = fBenchHanx();
        QSet<QString> seen;
        while (words.size() < kBenchWordMany) {
            QString each;
            for (int n = 1 + next(2) + (next(4) == 0); n > 0; --n) // most of two characters
                each += QChar(hanx.at(next(int(hanx.size()))));
            if (!seen.contains(each)) {
                seen.insert(each);
                words << each;
            }
        }
        // Every character in the vocabulary: the first words are its characters alone.
        for (qsizetype k = 0; k < hanx.size(); ++k)
            words[k] = QString(QChar(hanx.at(k)));
        return words;
    }
    const QString lett = QString::fromUtf8(word.lett);
    QSet<QString> seen;
    while (words.size() < kBenchWordMany) {
        // Two to nine letters, most of them three to six.
        const int size = 2 + next(4) + next(5);
        QString each;
        for (int n = 0; n < size; ++n)
            each += lett.at(next(int(lett.size())));
        if (!seen.contains(each)) {
            seen.insert(each);
            words << each;
        }
    }
    return words;
}

QList<benchWord>& fBenchWord() {
    static QList<benchWord> all = {
        {benchScri::Latin,
         "Latin",
         " ",
         "abcdefghijklmnopqrstuvwxyzaeiouaeiouéèàçnrstl'",
         ".,?!",
         {}},
        {benchScri::Cyrillic,
         "Cyrillic",
         " ",
         "абвгдеёжзийклмнопрстуфхцчшщъыьэюяаеиоуяоеаинтсрвл",
         ".,?!",
         {}},
        {benchScri::Greek, "Greek", " ", "αβγδεζηθικλμνξοπρστυφχψωάέήίόύώαεηιουωνστρ", ".,;!", {}},
        {benchScri::Hebrew, "Hebrew", " ", "אבגדהוזחטיכלמנסעפצקרשתךםןףץויהאלמנרת", ".,?!", {}},
        {benchScri::Arabic,
         "Arabic",
         " ",
         "ابتثجحخدذرزسشصضطظعغفقكلمنهويةىأإآءاليمنوتر",
         ".،؟!",
         {}},
        {benchScri::Chinese, "Chinese", "", "", "，。？！、……", {}},
    };
    return all;
}

const benchWord& fBenchWordOf(benchScri scri) {
    for (benchWord& word : fBenchWord())
        if (word.scri == scri) {
            if (word.words.isEmpty()) word.words = fBenchVocabulary(word);
            return word;
        }
    return fBenchWordOf(benchScri::Latin);
}

QByteArray fBenchStamp(qint64 ms) {
    char buff[32];
    std::snprintf(buff, sizeof buff, "%02lld:%02lld:%02lld,%03lld", ms / 3600000, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000);
    return QByteArray(buff);
}
} // namespace

QString fBenchScriName(benchScri scri) {
    return QString::fromLatin1(fBenchWordOf(scri).name);
}

QString fBenchFile(int count, bool srtx, benchScri scri, int lines) {
    static int serial = 0;
    const QString path = QDir::homePath() + QString("/bench_%1_%2_%3.%4")
                                                .arg(fBenchScriName(scri))
                                                .arg(count)
                                                .arg(++serial)
                                                .arg(srtx ? "srt" : "txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path;
    const benchWord& word = fBenchWordOf(scri);
    const QByteArray sepa(word.sepa);
    QList<QByteArray> words;
    for (const QString& w : word.words)
        words << w.toUtf8();
    QList<QByteArray> ends;
    for (const QChar c : QString::fromUtf8(word.ends))
        ends << QString(c).toUtf8();

    QByteArray text;
    text.reserve(qsizetype(count) * 130);
    // Each file of its own words: no reading meets the lines of an earlier one.
    quint32 seed = 12345 + quint32(serial) * 7919u;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    // The k-th word about 1/k as often as the first.
    auto often = [&next](qsizetype many) {
        const double u = next(1 << 20) / double(1 << 20);
        return qBound<qsizetype>(0, qsizetype(std::pow(double(many), u)) - 1, many - 1);
    };
    // A title every 2 s where the file fits in a day at that pace, closer otherwise: a time
    // past 24:00 is no time of day, a problem of the file whose message would wait for an
    // answer. Every time out stays below 24:00:00,000.
    const qint64 dayx = 24LL * 3600 * 1000;
    const qint64 step = std::min<qint64>(2000, (dayx - 1000) / (qint64(count) + 1));
    for (int k = 1; k <= count; ++k) {
        const int many = lines > 0 ? lines : 1 + next(4);
        QList<QByteArray> title;
        for (int l = 0; l < many; ++l) {
            QByteArray line;
            const int n = 2 + next(7);
            for (int w = 0; w < n; ++w)
                line += (w ? sepa : QByteArray()) + words.at(often(words.size()));
            if (next(3) == 0) line += ends.at(next(int(ends.size())));
            if (next(10) == 0) line = "<i>" + line + "</i>";
            title << line;
        }
        if (srtx) {
            const qint64 in = 1000 + k * step;
            text += QByteArray::number(k) + "\n" + fBenchStamp(in) + " --> " +
                    fBenchStamp(in + step * 3 / 4) + "\n";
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

QString fBenchFileWide(int count, int chars) {
    static int serial = 0;
    const QString path =
        QDir::homePath() + QString("/bench_wide_%1_%2_%3.txt").arg(count).arg(chars).arg(++serial);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path;
    const QStringList& words = fBenchWordOf(benchScri::Latin).words;
    QByteArray text;
    text.reserve(qsizetype(count) * (chars + 1));
    quint32 seed = 54321 + quint32(serial) * 7919u; // each file of its own lines
    for (int k = 0; k < count; ++k) {
        QByteArray line;
        while (line.size() < chars) {
            seed = seed * 1103515245u + 12345u;
            line += words.at(int((seed >> 16) % quint32(words.size()))).toUtf8() + ' ';
        }
        text += line.left(chars) + '\n';
    }
    file.write(text);
    return path;
}

namespace {
// The ideographs (the unified ones and extension A) and the Hangul syllables, each in an
// order of their own, fixed; files take them slice by slice.
struct benchPool {
    QVector<char16_t> chars;
    qsizetype next = 0; // the first not taken yet
    qsizetype last = 0; // where the last file's slice began
};

benchPool& fBenchPool(bool hangul) {
    static benchPool pools[2];
    benchPool& pool = pools[hangul];
    if (pool.chars.isEmpty()) {
        const auto range = [&pool](char16_t from, char16_t to) {
            for (char16_t c = from; c <= to; ++c)
                pool.chars << c;
        };
        if (hangul) {
            range(0xAC00, 0xD7A3);
        } else {
            range(0x4E00, 0x9FA5);
            range(0x3400, 0x4DB5);
        }
        quint32 seed = hangul ? 2024 : 1949;
        for (qsizetype k = pool.chars.size() - 1; k > 0; --k) {
            seed = seed * 1103515245u + 12345u;
            std::swap(pool.chars[k], pool.chars[qsizetype((seed >> 8) % quint32(k + 1))]);
        }
    }
    return pool;
}

// The Chinese vocabulary: the first of the ideographs in the pool's order that are unified
// ones, common in films. Files of fresh characters made after a file of the vocabulary
// meet some of them again.
QVector<char16_t> fBenchHanx() {
    QVector<char16_t> hanx;
    for (const char16_t c : fBenchPool(false).chars)
        if (c >= 0x4E00 && hanx.size() < kBenchHanxMany) hanx << c;
    return hanx;
}

int fBenchEastMany(benchEast east) {
    return east == benchEast::Chinese ? 3000 : 2000;
}
} // namespace

QString fBenchEastName(benchEast east) {
    switch (east) {
    case benchEast::Chinese:
        return "Chinese";
    case benchEast::Japanese:
        return "Japanese";
    case benchEast::Korean:
        return "Korean";
    }
    return QString();
}

int fBenchEastFresh(benchEast east) {
    const benchPool& pool = fBenchPool(east == benchEast::Korean);
    return int((pool.chars.size() - pool.next) / fBenchEastMany(east));
}

QString fBenchFileEast(int count, benchEast east, bool fresh) {
    static int serial = 0;
    const QString name = fBenchEastName(east);
    const QString path =
        QDir::homePath() + QString("/bench_east_%1_%2_%3.srt").arg(name).arg(count).arg(++serial);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path;

    const bool hangul = east == benchEast::Korean;
    benchPool& pool = fBenchPool(hangul);
    const qsizetype many = fBenchEastMany(east);
    if (fresh) {
        if (pool.next + many > pool.chars.size()) pool.next = 0; // every one met already
        pool.last = pool.next;
        pool.next += many;
    }
    QVector<char16_t> slice = pool.chars.mid(pool.last, many);
    quint32 seed = 777 + quint32(serial);
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(range));
    };
    // Each of the slice in turn, in a new order at each turn: a file of a thousand titles
    // holds every one of them.
    qsizetype at = slice.size();
    auto draw = [&]() {
        if (at == slice.size()) {
            for (qsizetype k = slice.size() - 1; k > 0; --k)
                std::swap(slice[k], slice[next(int(k + 1))]);
            at = 0;
        }
        return QChar(slice.at(at++));
    };
    const QString kana = QString::fromUtf8(
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"
        "まみむめもやゆよらりるれろわをんがぎぐげござじずぜぞだでどばびぶべぼ"
        "っゃゅょアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
        "マミムメモヤユヨラリルレロワンガギグゲゴジズダデドバビブベボパピプペポッャュョー");
    const QString ends =
        east == benchEast::Korean ? QString("..?!,  ") : QString::fromUtf8("，。？！、……「」");

    QByteArray text;
    text.reserve(qsizetype(count) * 100);
    for (int k = 1; k <= count; ++k) {
        const int lines = 1 + next(east == benchEast::Korean ? 2 : 3);
        QString title;
        for (int l = 0; l < lines; ++l) {
            QString line;
            const int words = 2 + next(6);
            for (int w = 0; w < words; ++w) {
                if (east == benchEast::Korean) {
                    if (w) line += ' ';
                    for (int n = 1 + next(4); n > 0; --n)
                        line += draw();
                } else if (east == benchEast::Japanese) {
                    for (int n = 1 + next(2); n > 0; --n)
                        line += draw();
                    for (int n = next(4); n > 0; --n)
                        line += kana.at(next(int(kana.size())));
                } else {
                    for (int n = 1 + next(3); n > 0; --n)
                        line += draw();
                }
            }
            if (next(3) == 0) line += ends.at(next(int(ends.size())));
            if (next(10) == 0) line = "<i>" + line + "</i>";
            title += line.trimmed() + '\n';
        }
        const qint64 in = 1000 + k * 2000;
        text += QByteArray::number(k) + "\n" + fBenchStamp(in) + " --> " + fBenchStamp(in + 1500) +
                "\n" + title.toUtf8() + "\n";
    }
    file.write(text);
    return path;
}
