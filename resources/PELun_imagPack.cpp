// Build tool: writes an image as the program draws it, premultiplied ARGB32 rows after a
// header "PELI", width and height (little-endian 32-bit). Read back, such an image needs no
// decoding: the start-up logo and the icons cost a copy instead of a PNG decode each.
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE.png OUT.argb\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QByteArray out("PELI");
    quint32 size[2];
    qToLittleEndian<quint32>(quint32(image.width()), &size[0]);
    qToLittleEndian<quint32>(quint32(image.height()), &size[1]);
    out.append(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), 4 * image.width());
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
