// Line tests of a SubRip file. Each test returns its findings as problem-list text
// (every message begins with "|") and whether the finding is a problem that lets the
// reading go on.
#ifndef PELUN_SRTXCHCK_H
#define PELUN_SRTXCHCK_H

#include <QString>

struct srtxFind {
    int result = 0;    // the test's result: a title number, or 1/0 for pass/stop
    QString mess;      // messages to append to the problem list, empty when none
    bool prob = false; // a recorded problem that does not stop the reading
};

// The value HHMMSSmmm of the timecode text starting at `pos` (ASCII digits only).
int fSrtxTimeValu(const QString& line, int pos);

// A line of digits only: what a title-number line holds.
bool fSrtxNumbForm(const QString& line);
// A line of the timecode line's form: 29 characters, ASCII digits and separators in
// place.
bool fSrtxHourForm(const QString& line);
// One timecode text (12 characters) that the timecode test takes without a problem: the
// form of either half of the line, and a time of day or the end row's 99:99:99,999.
bool fSrtxTimeGood(const QString& time);

// Title-number line; `prev` is the previous title's number (0 before the first).
// result: this title's number, or -1 to stop the reading.
srtxFind fSrtxNumb(int fileLine, const QString& line, int prev);

// Timecode line of title `numb`; `prevOut` is the last time out that passed and is
// updated when this line passes. result: 1 goes on, 0 stops.
srtxFind fSrtxHour(int fileLine, const QString& line, int numb, int& prevOut);

// One normalised text line. result: 0 only for an empty line.
srtxFind fSrtxText(int fileLine, const QString& line, int numb);

// The line after a fourth text line: must be empty. result: 1 goes on, 0 stops.
srtxFind fSrtxBlan(int fileLine, const QString& line, int numb);

// A title that starts at `fileLine` without the empty line that ends title `numb`: the
// missing line is recorded and the reading goes on. result: 1.
srtxFind fSrtxMiss(int fileLine, int numb);

// What the reading found on a line (the eRead bits of `note`, files/PELun_fileRead.h):
// bytes not read as they stand are recorded as problems and the reading goes on
// (result 1); a bound of the reading stops it there (result 0).
srtxFind fSrtxRead(int fileLine, int numb, int note);

#endif
