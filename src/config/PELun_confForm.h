// Settings files: one setting per line, "key=value", blanks up to column 39, then
// "' " and a comment. These helpers split, parse and format such lines; they hold no
// state, so the reader and the writer share them and tests call them directly.
#ifndef PELUN_CONFFORM_H
#define PELUN_CONFFORM_H

#include <QString>

// Width of the key=value text; the apostrophe of the comment follows in column 40.
constexpr int kConfKeyvWidt = 39;

// Splits a settings line into key and value: the key is the text before the first "=",
// the value the text after it up to the next "=" or apostrophe, both trimmed.
// False (key and value emptied) for a blank line or a line without "=".
bool fConfSplit(const QString& line, QString& key, QString& valu);

// Values as read: lenient, never failing.
int fConfInt(const QString& valu);       // not a decimal integer -> 0
double fConfDoub(const QString& valu);   // not a finite decimal number ("." separator) -> 0
bool fConfBool(const QString& valu);     // only the exact text "true" is true
bool fConfColoVali(const QString& valu); // seven characters beginning with "#"
QString fConfColo(const QString& valu, const QString& fall);     // invalid name -> fall
QString fConfFami(const QString& valu, const QString& applFami); // "?" -> applFami
// A value inside [mini, maxi] stays; any other takes the default, not the nearer bound.
int fConfRang(int valu, int mini, int maxi, int defa);

// Values as written.
QString fConfFlag(bool valu);   // "true" / "false"
QString fConfRota(double valu); // six significant digits, no trailing zeros: 0 -> "0"
QString fConfJump(double valu); // exactly one decimal: 1.0 -> "1.0"

// One line of a settings file: key=value filled or cut to 39 characters, "' ",
// the comment and a line feed.
QString fConfLineForm(const QString& keyv, const QString& comm);

#endif
