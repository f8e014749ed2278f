#include "kit/PELun_kitDocu.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QUrl>

bool fResoOwn(const QUrl& name) {
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0) return true;
    return name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/"));
}

ownTextDocu::ownTextDocu(QObject* parent) : QTextDocument(parent) {
    setDocumentMargin(0);
}

QVariant ownTextDocu::loadResource(int type, const QUrl& name) {
    if (fResoOwn(name)) {
        const QString path = name.scheme().isEmpty() ? name.path() : ":" + name.path();
        if (type == QTextDocument::ImageResource) {
            const QImage image(path);
            if (!image.isNull()) return image;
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
