#include "files/PELun_fileLine.h"

QStringView fFileLineNext(QStringView text, qsizetype& from, qsizetype& lone) {
    const QChar* const p = text.constData();
    const qsizetype n = text.size();
    const qsizetype star = from;
    qsizetype i = star;
    while (i < n && p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r'))
        ++i;
    const QStringView line = text.mid(star, i - star);
    if (i == n) { // the end of the text ends the line
        from = n;
    } else if (p[i] == QLatin1Char('\n')) {
        from = i + 1 < n && p[i + 1] == QLatin1Char('\r') ? i + 2 : i + 1; // LF CR
    } else if (i < lone) { // in a run of lone CRs already scanned
        from = i + 1;
    } else {
        qsizetype j = i; // the last CR of the run
        while (j + 1 < n && p[j + 1] == QLatin1Char('\r'))
            ++j;
        // CRs, then LF: one line end. Lone CRs: each ends a line, the next one empty; the
        // run is scanned once, not again at each of its CRs.
        if (j + 1 < n && p[j + 1] == QLatin1Char('\n')) {
            from = j + 2;
        } else {
            lone = j + 1;
            from = i + 1;
        }
    }
    return line;
}

QList<QStringView> fFileLineView(QStringView text, QList<qsizetype>* start) {
    QList<QStringView> lines;
    qsizetype lone = 0;
    for (qsizetype from = 0; from < text.size();) {
        if (start) start->append(from);
        lines.append(fFileLineNext(text, from, lone));
    }
    return lines;
}

QStringList fFileLines(const QString& text, QList<qsizetype>* start) {
    QStringList lines;
    for (const QStringView line : fFileLineView(text, start))
        lines.append(line.toString());
    return lines;
}
