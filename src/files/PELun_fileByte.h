// A file read whole, and only when it is a regular file: a device such as /dev/zero never
// ends and would fill the memory, a named pipe keeps its reader waiting for a writer, and
// a folder holds no text. Each is refused by its kind, before it is opened. Whatever size
// a file reports, no more than its bound and one byte is read: a regular file may report
// 0 and never end (/proc/self/pagemap), or grow while it is read.
#ifndef PELUN_FILEBYTE_H
#define PELUN_FILEBYTE_H

#include <QByteArray>
#include <QString>

class QIODevice;

// True when `path`, links followed, names a regular file, or nothing at all (the opening
// then reports the system's reason); false for a folder, a device, a pipe or a socket.
bool fFileRegu(const QString& path);

// Largest title file read: far above any film's titles, while its text, lines and grid
// still fit in memory.
constexpr qint64 kFileSizeMost = 256 * 1024 * 1024;

// Reads the rest of the open `file` into `bytes`, at most `most` bytes: its reported size
// only sizes the first read. Returns the reason it failed, else an empty text: the
// system's "File too large" once more than `most` bytes came (no more than one byte past
// the bound is read), its reason for memory running out or a read failing. `bytes` is
// empty after a failure.
QString fFileByteMost(QIODevice& file, qint64 most, QByteArray& bytes);

// Reads the file at `path` whole into `bytes`; true when it was read. Otherwise `bytes` is
// empty and `reason`, when given, tells why: `notRegu` for a file that is no regular file
// (it is not opened), else the system's reason, also for a file larger than `most` and
// for memory running out.
bool fFileByteRead(const QString& path, QByteArray& bytes, QString* reason = nullptr,
                   const QString& notRegu = QString(), qint64 most = kFileSizeMost);

#endif
