/*
 * Keeps one digest per file in lFileStam, renewed after a successful save, and puts a question to
 * the operator when fFileStamChan finds the file changed.
 */
#include "files/PELun_fileStam.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileByte.h"
#include "files/PELun_fileWrit.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QCryptographicHash>
#include <QFileInfo>

QByteArray fFileStam(const QByteArray& bytes) {
    // The quickest digest at hand (a third of SHA-1's work): it guards against changes.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

bool fFileStamChan(const QString& path, const QByteArray& stam) {
    if (!QFileInfo::exists(path)) return false;
    // Tested before the read: a folder now at the path counts as changed, not as unreadable, which
    // would give false.
    if (!fFileRegu(path)) return true;
    QByteArray bytes;
    if (!fFileByteRead(path, bytes)) return false;
    return fFileStam(bytes) != stam;
}

void winMain::fFileStamKeep(const QString& path, const QByteArray& stam) {
    for (fileStam& file : lFileStam) {
        // Another spelling of the path, or a link to the file, renews its entry; a second one
        // would leave the older digest to be found first.
        if (fFilePathSame(file.path, path)) {
            file.stam = stam;
            return;
        }
    }
    lFileStam.append({path, stam});
}

bool winMain::fFileStamAsk(const QString& path) {
    for (const fileStam& file : lFileStam) {
        if (!fFilePathSame(file.path, path)) continue;
        if (!fFileStamChan(path, file.stam)) return true;
        messSkin mess;
        return mess.fMess(this, fraMenu, fL("msgGridSaveChan").arg(path), fL("butYeYe"),
                          fL("butNoNo"));
    }
    // No digest is kept for this path: with nothing to compare, true is returned unasked.
    return true;
}
