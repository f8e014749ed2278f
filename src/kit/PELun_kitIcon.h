// The program's own images, and icons whose image is read only when it is first needed.
#ifndef PELUN_KITICON_H
#define PELUN_KITICON_H

#include <QIcon>
#include <QPixmap>
#include <QString>

// The image of the program's own PNG file `path` (":/Imag/....png"), read from the pixels
// packed beside it at build time, which need no decoding; from the PNG itself where there
// are none. Null where neither can be read.
QPixmap fImagRead(const QString& path);

// The icon of fImagRead(path), read when the icon is first drawn or asked for its pixmaps:
// a button hidden at start costs the start no image reading.
QIcon fIconLazy(const QString& path);

#endif
