// What a file of the titles held when this program last read it or wrote it, kept as a
// digest of its bytes: before a save over it, another digest tells that another program
// (or a second window of this one) has changed it since, and that those changes would be
// lost. The files kept are those of the title file open (winMain::lFileStam).
#ifndef PELUN_FILESTAM_H
#define PELUN_FILESTAM_H

#include <QByteArray>
#include <QString>

// The digest of a file's bytes: two digests differ when the bytes do.
QByteArray fFileStam(const QByteArray& bytes);

// True when the file at `path` no longer holds the bytes whose digest is `stam`: it holds
// others, or it is no regular file any more. False when it is gone (a save over it loses
// nothing) or cannot be read now (the save then reports its own failure).
bool fFileStamChan(const QString& path, const QByteArray& stam);

#endif
