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

bool fFileByteRead(const QString& path, QByteArray& bytes, QString* reason,
                   const QString& notRegu) {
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
    if (file.size() > kFileSizeMost) {
        if (reason) *reason = qt_error_string(EFBIG);
        return false;
    }
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        bytes = QByteArray();
        if (reason) *reason = qt_error_string(ENOMEM);
        return false;
    }
    if (file.error() == QFileDevice::NoError) return true;
    bytes.clear();
    if (reason) *reason = file.errorString();
    return false;
}
