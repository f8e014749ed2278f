// Splitting a decoded text into lines, whatever line ends the file was written with.
#ifndef PELUN_FILELINE_H
#define PELUN_FILELINE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The lines of a text, each without its line end. A line ends at "\n", at "\n\r", at a
// run of "\r" followed by "\n" (a "\r\n" file passed once more through a writer that
// turns "\n" into "\r\n"), at a lone "\r" (old Mac files) or at the end of the text. An
// empty text has no line. `start`, when given, gets the place in the text where each
// line starts.
QStringList fFileLines(const QString& text, QList<qsizetype>* start = nullptr);

// The same lines as views into `text`, which must outlive them: a reading makes a string
// of a line only when it comes to it.
QList<QStringView> fFileLineView(QStringView text, QList<qsizetype>* start = nullptr);

// One line of the same: the line that starts at `from` (less than the text's size), as a
// view; `from` moves on to the start of the next line, or to the end of the text. `lone`
// (0 before the first line) keeps where the run of lone CRs last scanned ends, so that
// each character of the text is looked at a bounded number of times whatever its runs.
QStringView fFileLineNext(QStringView text, qsizetype& from, qsizetype& lone);

#endif
