/*
 * Loads images from the program's resources and puts off that work for icons. fIconLazy wraps a
 * path in an icon engine, which calls fImagRead at the first request that needs the real icon.
 * fImagRead tries the packed pixels first and falls back to decoding the PNG.
 */
#include "kit/PELun_kitIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace {
class iconLazy : public QIconEngine {
  public:
    explicit iconLazy(const QString& path) : sPath(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        fIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return fIcon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return fIcon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return fIcon().availableSizes(mode, state);
    }
    bool isNull() override { return fIcon().isNull(); }
    QString key() const override { return QStringLiteral("iconLazy"); }
    // The copy takes along an icon already read; a copy made earlier reads the image for itself.
    QIconEngine* clone() const override { return new iconLazy(*this); }

  private:
    const QIcon& fIcon() {
        if (!bRead) {
            oIcon = QIcon(fImagRead(sPath));
            // Set even when the image came out null, so a failed read is not repeated at each
            // paint.
            bRead = true;
        }
        return oIcon;
    }

    QString sPath;
    QIcon oIcon;
    bool bRead = false;
};
} // namespace

QPixmap fImagRead(const QString& path) {
    if (path.endsWith(QLatin1String(".png"))) {
        const QResource pack(path.chopped(4) + QLatin1String(".argb"));
        const QByteArray bytes = pack.isValid() ? pack.uncompressedData() : QByteArray();
        // The pack starts with 12 bytes: the tag, then width and height as little-endian 32-bit
        // numbers.
        if (bytes.size() >= 12 && bytes.startsWith("PELI")) {
            const auto* head = reinterpret_cast<const uchar*>(bytes.constData());
            const quint32 widt = qFromLittleEndian<quint32>(head + 4);
            const quint32 heig = qFromLittleEndian<quint32>(head + 8);
            // The size must match exactly: 16 x 16 pixels need 12 + 4 * 256 = 1036 bytes. The
            // limits are tested first and keep the product small enough not to overflow.
            if (widt > 0 && heig > 0 && widt <= 4096 && heig <= 4096 &&
                qsizetype(bytes.size()) == 12 + qsizetype(4) * widt * heig) {
                QImage image(int(widt), int(heig), QImage::Format_ARGB32_Premultiplied);
                // Rows are copied unconverted, so the pack must already hold premultiplied 32-bit
                // pixels in QImage's memory layout.
                for (int y = 0; y < int(heig); ++y)
                    std::memcpy(image.scanLine(y), head + 12 + qsizetype(4) * widt * y, 4 * widt);
                return QPixmap::fromImage(std::move(image));
            }
        }
    }
    // As a PNG, without asking every image plug-in whether it knows the file.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon fIconLazy(const QString& path) {
    return QIcon(new iconLazy(path));
}
