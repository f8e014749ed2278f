#include "files/PELun_fileByte.h"

#include <QFile>
#include <QFileInfo>

bool fFileRegu(const QString& path) {
    // QFileInfo follows links and only asks the file system: nothing is opened.
    const QFileInfo file(path);
    return !file.exists() || file.isFile();
}

QString fFileByteRead(const QString& path, QByteArray& bytes, const QString& notRegu) {
    bytes.clear();
    if (!fFileRegu(path)) return notRegu;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) return QString();
        bytes.clear();
    }
    return file.errorString();
}
