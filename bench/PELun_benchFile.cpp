// Generated title files: lines of varied length and words, as in a real film, with some
// style tags, in one of several scripts.
#include "PELun_bench.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {
struct benchWord {
    benchScri scri;
    const char* name;
    const char* sepa; // between words
    QStringList words;
};

const QList<benchWord>& fBenchWord() {
    static const QList<benchWord> all = {
        {benchScri::Latin, "Latin", " ",
         QString("Where were you last night when the lights went out in whole town? Nobody "
                 "knows. I told him not to come back here again, did hear me? Yes. Maybe")
             .split(' ')},
        {benchScri::Cyrillic, "Cyrillic", " ",
         QString::fromUtf8("Где ты был вчера вечером когда во всём городе погас свет? Никто "
                           "не знает. Я сказал ему не приходить сюда снова, слышишь? Да. "
                           "Может быть")
             .split(' ')},
        {benchScri::Greek, "Greek", " ",
         QString::fromUtf8("Πού ήσουν χθες το βράδυ όταν έσβησαν τα φώτα σε όλη την πόλη; "
                           "Κανείς δεν ξέρει. Του είπα να μην έρθει ξανά εδώ, άκουσες; Ναι. "
                           "Ίσως")
             .split(' ')},
        {benchScri::Hebrew, "Hebrew", " ",
         QString::fromUtf8("איפה היית אתמול בלילה כשהאורות כבו בכל העיר? אף אחד לא יודע. "
                           "אמרתי לו לא לחזור לכאן שוב, שמעת? כן. אולי")
             .split(' ')},
        {benchScri::Arabic, "Arabic", " ",
         QString::fromUtf8("أين كنت الليلة الماضية عندما انطفأت الأنوار في المدينة كلها؟ "
                           "لا أحد يعرف. قلت له ألا يعود إلى هنا مرة أخرى، هل سمعتني؟ نعم. "
                           "ربما")
             .split(' ')},
        {benchScri::Chinese, "Chinese", "",
         QString::fromUtf8("昨晚 全城 停电 的时候 你在 哪里？ 没有人 知道。 我告诉 他 不要 再 "
                           "回到 这里， 你听见 了吗？ 是的。 也许")
             .split(' ')},
    };
    return all;
}

const benchWord& fBenchWordOf(benchScri scri) {
    for (const benchWord& word : fBenchWord())
        if (word.scri == scri) return word;
    return fBenchWord().first();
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

    QByteArray text;
    text.reserve(qsizetype(count) * 130);
    quint32 seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(range));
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
                line += (w ? sepa : QByteArray()) + words.at(next(int(words.size())));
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
    quint32 seed = 54321;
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
