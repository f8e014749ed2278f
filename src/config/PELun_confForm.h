// Settings files: one setting per line, "key=value", blanks up to column 39, then
// "' " and a comment. These helpers split, parse and format such lines; they hold no
// state, so the reader and the writer share them and tests call them directly.
#ifndef PELUN_CONFFORM_H
#define PELUN_CONFFORM_H

#include <QString>

// Width the key=value text is filled to; the apostrophe of the comment follows in column
// 40, or directly after a longer text.
constexpr int kConfKeyvWidt = 39;

// Largest settings file read: some 150 times the size of one as written.
constexpr qint64 kConfSizeMost = 1024 * 1024;

// Splits a settings line into key and value: the key is the text before the first "=",
// the value the text after it up to the next "=" or apostrophe, both trimmed.
// False (key and value emptied) for a blank line or a line without "=".
bool fConfSplit(const QString& line, QString& key, QString& valu);

// Values as read: lenient, never failing.
int fConfInt(const QString& valu);     // not a decimal integer -> 0; too large -> INT_MIN/MAX
double fConfDoub(const QString& valu); // not a decimal number ("." separator) -> 0; too large
                                       // -> the largest double of its sign
// The value as fConfInt / fConfDoub give it; false when it is no number (too large ones
// are numbers).
bool fConfIntRead(const QString& valu, int& v);
bool fConfDoubRead(const QString& valu, double& v);
bool fConfBool(const QString& valu);                         // only the exact text "true" is true
bool fConfColoVali(const QString& valu);                     // seven characters beginning with "#"
QString fConfColo(const QString& valu, const QString& fall); // invalid name -> fall
// "?", and a name longer than kConfFamiMaxi, -> applFami.
QString fConfFami(const QString& valu, const QString& applFami);
// A value inside [mini, maxi] stays; any other takes the default, not the nearer bound.
int fConfRang(int valu, int mini, int maxi, int defa);
double fConfRang(double valu, double mini, double maxi, double defa);
// The nearer bound for a value outside [mini, maxi]; mini when maxi < mini.
int fConfClam(int valu, int mini, int maxi);
// A place that keeps something `size` long within `span` (a frame on the desktop).
int fConfPlac(int valu, int size, int span);
// The jump step as its spin box holds it: kConfJumpMini to kConfJumpMaxi, one decimal.
double fConfJumpRang(double valu);

// Ranges of the settings that have no value-range members of their own.
constexpr double kConfJumpMini = 0.1, kConfJumpMaxi = 1.0;   // jump step, seconds
constexpr int kConfFontMini = 8, kConfFontMaxi = 512;        // title font, as the picker offers
constexpr int kConfGridFontMini = 8, kConfGridFontMaxi = 16; // grid font, as the grid keeps it
constexpr int kConfAligMini = -1, kConfAligMaxi = 1;         // alignment: -1, 0 or 1
// Longest font family taken, in characters: real families stay far below it, while a
// longer name would go into the markup of every title line, parsed again at each change.
constexpr int kConfFamiMaxi = 256;

// Values as written.
QString fConfFlag(bool valu);   // "true" / "false"
QString fConfRota(double valu); // six significant digits, no trailing zeros: 0 -> "0"
QString fConfJump(double valu); // exactly one decimal: 1.0 -> "1.0"

// One line of a settings file: key=value filled with blanks to 39 characters (a longer
// one whole), "' ", the comment and a line feed.
QString fConfLineForm(const QString& keyv, const QString& comm);

#endif
