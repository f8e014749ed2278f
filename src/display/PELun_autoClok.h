// The playback clock's arithmetic, free of widgets so that it can be driven by a fake
// time source.
//
// The clock is a time of day with millisecond resolution. Real time is read from a
// monotonic millisecond counter that is never restarted: each tick takes the difference
// to the previous reading, so no fraction of a millisecond is ever lost and the clock
// cannot drift from the time it was given, however many ticks it runs.
#ifndef PELUN_AUTOCLOK_H
#define PELUN_AUTOCLOK_H

#include <QString>
#include <QTime>
#include <QtGlobal>

// Milliseconds of a day; the clock wraps forward at this value.
constexpr qint64 iAutoDayx = 86400000;

// Milliseconds since midnight of a clock time; a null or invalid time counts as 0.
qint64 fAutoMsec(const QTime& time);

// Converts a twelve-character timecode ("hh:mm:ss,mmm") into a time of day. Each field
// is read as a decimal number (a field that is no number reads 0); hours of 99 turn
// every field to 0, so "99:99:99,999" gives 00:00:00.000. A combination that is no
// valid time of day gives the null time, which compares below every valid time.
QTime fAutoTimeConvText(const QString& timecode);

// The clock shown as "hh:mm:ss" (milliseconds dropped, not rounded; null is midnight).
QString fAutoClokText(const QTime& time);

// The speed factor (tick + offset) / tick with two decimals, or "" when it is exactly 1.
QString fAutoPulsText(int tick, int puls);

// The jump label: "+0.2" or "-0.2" for a step of 0.2 s.
QString fAutoJumpText(double base, bool forward);

// Elapsed real time scaled by the speed factor (tick + puls) / tick. The part of a
// millisecond that a tick cannot add yet is carried in `rest` (in units of 1 / tick ms)
// to the next tick, so a scaled clock does not drift either.
qint64 fAutoScal(qint64 elapsed, int tick, int puls, qint64& rest);

// The clock moved by `delta` milliseconds: forward it wraps at midnight, backward it
// stops at 00:00:00.000 (wrapping back to the end of the day would run every remaining
// title past its time out unseen).
QTime fAutoClokAdva(const QTime& clock, qint64 delta);

#endif
