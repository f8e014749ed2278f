#include "files/PELun_fileByte.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <new>

bool fFileRegu(const QString& path) {
    // QFileInfo follows links and only asks the file system: nothing is opened.
    const QFileInfo file(path);
    return !file.exists() || file.isFile();
}

QString fFileByteMost(QIODevice& file, qint64 most, QByteArray& bytes) {
    bytes.clear();
    try {
        // A file whose size is true is read at one go, into room for one byte more, which
        // its end leaves empty; one that gives more than it says doubles its room, up to
        // the byte past the bound.
        qint64 room = qBound<qint64>(4096, file.size() + 1, most + 1);
        qint64 have = 0;
        for (;;) {
            bytes.resize(room);
            const qint64 got = file.read(bytes.data() + have, room - have);
            if (got < 0) {
                bytes = QByteArray();
                return file.errorString();
            }
            if (got == 0) break;
            have += got;
            if (have > most) {
                bytes = QByteArray();
                return qt_error_string(EFBIG);
            }
            if (have == room) room = qMin(most + 1, room * 2);
        }
        bytes.resize(have);
    } catch (const std::bad_alloc&) {
        bytes = QByteArray();
        return qt_error_string(ENOMEM);
    }
    return QString();
}

bool fFileByteRead(const QString& path, QByteArray& bytes, QString* reason, const QString& notRegu,
                   qint64 most) {
    bytes.clear();
    if (!fFileRegu(path)) {
        if (reason) *reason = notRegu;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason) *reason = file.errorString();
        return false;
    }
    const QString fail = fFileByteMost(file, most, bytes);
    if (reason) *reason = fail;
    return fail.isEmpty();
}
