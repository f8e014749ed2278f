// Icons whose image is read from its file only when it is first needed.
#ifndef PELUN_KITICON_H
#define PELUN_KITICON_H

#include <QIcon>
#include <QString>

// The icon of the image file `path`, read when the icon is first drawn or asked for its
// pixmaps: a button hidden at start costs the start no image reading. Drawn, it is the
// icon of QPixmap(path).
QIcon fIconLazy(const QString& path);

#endif
