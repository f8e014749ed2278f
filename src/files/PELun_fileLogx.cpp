// The log beside the title file: reading problems, flags and edits, written at quit and
// whenever the grid of the file is about to be replaced.
#include "app/PELun_winMain.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"

QString fFileLogxText(const QString& erro, const QVector<fileRowx>& rows,
                      const QVector<fileMemo>& memo, bool srtx) {
    QString text;
    if (!erro.isEmpty()) {
        const QStringList prob = erro.split('|', Qt::KeepEmptyParts);
        for (int k = 1; k < prob.size(); ++k)
            text += "[Error] Row " + prob[k] + "\n";
    }
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r].mark.isEmpty()) continue;
        const QString row = QString::number(r);
        // A title flagged and edited gives its flag line, then its edit lines.
        if (rows[r].mark.contains('I'))
            text += "[Flag] Row " + row + " Col 1 : Text [" + rows[r].line[0] + "...]\n";
        if (rows[r].mark.contains('E')) {
            for (const fileMemo& edit : memo) {
                if (edit.rows != r) continue;
                const int col = srtx ? edit.cols : edit.cols - 2;
                text += "[Edit] Row " + row + " Col " + QString::number(col) + " : [" + edit.oldx +
                        "]? [" + edit.newx + "]\n";
            }
        }
    }
    return text;
}

QString fFilePathBesi(const QString& titlPath, const QString& suff) {
    // Only a dot and three characters of the file name are a suffix to replace: cutting
    // four characters of any other path would name another file.
    const QString tail = titlPath.right(4);
    const bool cut = tail.size() == 4 && tail.at(0) == '.' && !tail.mid(1).contains('/') &&
                     !tail.mid(1).contains('.');
    const QString path = cut ? titlPath.left(titlPath.size() - 4) + suff : titlPath + suff;
    // Never the title file itself, also on file systems that ignore letter case.
    return path.compare(titlPath, Qt::CaseInsensitive) == 0 ? titlPath + suff : path;
}

QString fFileLogxPath(const QString& titlPath) {
    return fFilePathBesi(titlPath, ".log");
}

void winMain::fFileLogx(bool gone) {
    // Fewer than five characters: no title file was chosen, so there is no place for a log.
    if (sFilePath.size() < 5) return;

    // The records the full memo dropped come first: their edits are in the grid too.
    QVector<fileMemo> memo = lMemoGone;
    for (int k = 1; k <= qMin(iMemoNumb, 98); ++k)
        memo << fileMemo{iMemoRows[k], iMemoCols[k], sMemoOldx[k], sMemoNewx[k]};
    // Only flagged and edited rows are logged: the others need no more than their mark.
    QVector<fileRowx> rows;
    if (griTitl) {
        for (int r = 0; r < griTitl->rowCount() - 1; ++r) {
            if (gridCell::fText(griTitl->item(r, 0)).isEmpty()) continue;
            rows.resize(r + 1); // up to the last marked row, as the rows after it add nothing
            rows[r] = fFileRowsRead(*griTitl, r, r).value(0);
        }
    }

    // Lines of earlier grids of this file come first, each kind in its place. A new reading
    // of the same file finds the same problems again: those are not repeated.
    const QString path = fFileLogxPath(sFilePath);
    const flogKeep kept = lFlogKeep.value(sFilePath);
    QStringList erro = kept.erro;
    QStringList seen = kept.erro;
    for (const QString& line :
         fFileLogxText(sFileErro, {}, {}, bFileSrtx).split('\n', Qt::SkipEmptyParts)) {
        if (!seen.removeOne(line)) erro << line;
    }
    const QString acts = kept.acts + fFileLogxText(QString(), rows, memo, bFileSrtx);
    if (gone) lFlogKeep.insert(sFilePath, {erro, acts});

    // Nothing to record leaves an earlier log as it was.
    const QString text = erro.isEmpty() ? acts : erro.join('\n') + '\n' + acts;
    if (text.isEmpty()) return;

    // The operator is told, with the system's reason; quitting or opening goes on.
    if (!fFileSaveText(path, text, &sFileWritErro))
        fFileReadWarn(path, sFileWritErro, QStringLiteral("msgFlogWriteFail"));
}
