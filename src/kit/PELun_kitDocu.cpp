#include "kit/PELun_kitDocu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QUrl>

namespace {
int iResoImagRead = 0;
} // namespace

bool fResoOwn(const QUrl& name) {
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0) return true;
    return name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/"));
}

QImage fResoImag(const QString& name) {
    // Only clean paths of existing resources are kept, so the cache holds at most every
    // built-in file once, whatever paths a title names.
    static QHash<QString, QImage> kept;
    const QString path = QDir::cleanPath(name);
    const auto it = kept.constFind(path);
    if (it != kept.constEnd()) return it.value();
    if (!path.startsWith(QLatin1String(":/")) || !QFile::exists(path)) return QImage();
    ++iResoImagRead;
    const QImage image(path);
    kept.insert(path, image);
    return image;
}

int fResoImagRead() {
    return iResoImagRead;
}

ownTextDocu::ownTextDocu(QObject* parent) : QTextDocument(parent) {
    setDocumentMargin(0);
}

QVariant ownTextDocu::loadResource(int type, const QUrl& name) {
    const QString path =
        fResoOwn(name) ? QDir::cleanPath(name.scheme().isEmpty() ? name.path() : ":" + name.path())
                       : QString();
    // A path that climbs out of the resources ("../") cleans to a path on disk.
    if (path.startsWith(QLatin1String(":/"))) {
        if (type == QTextDocument::ImageResource) {
            const auto kept = aPixm.constFind(path);
            if (kept != aPixm.constEnd()) return kept.value();
            const QImage image = fResoImag(path);
            if (!image.isNull()) return *aPixm.insert(path, QPixmap::fromImage(image));
        } else {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) return file.readAll();
        }
    }
    // An empty picture, not a null one: on a null one the image handler would read the
    // named file itself.
    if (type == QTextDocument::ImageResource) {
        QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        return none;
    }
    return QString();
}

QLabel* fLabePlai(const QString& text, QWidget* pare) {
    auto* labe = new QLabel(pare);
    labe->setTextFormat(Qt::PlainText);
    labe->setText(text);
    return labe;
}

QString fTipsPlai(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
