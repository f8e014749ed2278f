/*
 * Reads timecodes, moves the playback clock and formats its labels without keeping state: the
 * carry between ticks belongs to the caller. On a tick fAutoClok sends the elapsed time through
 * fAutoScal, adds any jump, and gives the sum to fAutoClokAdva.
 */
#include "display/PELun_autoClok.h"

qint64 fAutoMsec(const QTime& time) {
    return time.isValid() ? time.msecsSinceStartOfDay() : 0;
}

QTime fAutoTimeConvText(const QString& timecode) {
    // The separators at positions 2, 5 and 8 are skipped unchecked.
    int hour = timecode.mid(0, 2).toInt();
    int minu = timecode.mid(3, 2).toInt();
    int seco = timecode.mid(6, 2).toInt();
    int msec = timecode.mid(9, 3).toInt();
    if (hour == 99) {
        hour = minu = seco = msec = 0;
    }
    if (!QTime::isValid(hour, minu, seco, msec)) {
        return QTime();
    }
    return QTime(hour, minu, seco, msec);
}

QString fAutoClokText(const QTime& time) {
    const qint64 msec = fAutoMsec(time);
    const int hour = int(msec / 3600000);
    const int minu = int(msec / 60000 % 60);
    const int seco = int(msec / 1000 % 60);
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minu, 2, 10, QLatin1Char('0'))
        .arg(seco, 2, 10, QLatin1Char('0'));
}

QString fAutoPulsText(int tick, int puls) {
    if (puls == 0 || tick <= 0) {
        return QString();
    }
    return QString::number(double(tick + puls) / double(tick), 'f', 2);
}

QString fAutoJumpText(double base, bool forward) {
    return (forward ? QStringLiteral("+%1") : QStringLiteral("-%1"))
        .arg(QString::number(base, 'f', 1));
}

qint64 fAutoScal(qint64 elapsed, int tick, int puls, qint64& rest) {
    if (tick <= 0) {
        return elapsed;
    }
    // With tick 100, puls 5 and 33 ms elapsed, parts is 3465: 34 ms are returned and 65 stays in
    // rest. The next 33 ms make 3530, so 35 ms.
    const qint64 parts = elapsed * (tick + puls) + rest;
    qint64 whole = parts / tick;
    rest = parts % tick;
    if (rest < 0) { // keep the carry non-negative so the rounding is always downward
        rest += tick;
        --whole;
    }
    return whole;
}

QTime fAutoClokAdva(const QTime& clock, qint64 delta) {
    qint64 msec = fAutoMsec(clock) + delta;
    if (msec < 0) {
        msec = 0;
    }
    // The remainder is below one day, so the cast to int cannot overflow.
    msec %= iAutoDayx;
    return QTime::fromMSecsSinceStartOfDay(int(msec));
}
