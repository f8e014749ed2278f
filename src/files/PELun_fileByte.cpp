#include "files/PELun_fileByte.h"

#include <QFile>
#include <QFileInfo>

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
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) return true;
        bytes.clear();
    }
    if (reason) *reason = file.errorString();
    return false;
}
