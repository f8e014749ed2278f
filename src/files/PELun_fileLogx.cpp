// The log beside the title file: reading problems, flags and edits, written at quit and
// whenever the grid of the file is about to be replaced.
#include "app/PELun_winMain.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"

#include <algorithm>

QString fFileLogxText(const QString& erro, const QVector<fileRowx>& rows,
                      const QVector<fileMemo>& memo, bool srtx) {
    QString text;
    if (!erro.isEmpty()) {
        // Appended in place, piece by piece: a file may give a problem for every line.
        const qsizetype count = erro.count(QLatin1Char('|'));
        text.reserve(erro.size() + count * 13);
        bool first = true; // what comes before the first "|" is no problem
        for (const QStringView prob : QStringView(erro).tokenize(u'|')) {
            if (first) {
                first = false;
                continue;
            }
            text += QLatin1String("[Error] Row ");
            text += prob;
            text += QLatin1Char('\n');
        }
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

bool winMain::fFileLogx(bool gone) {
    // Fewer than five characters: no title file was chosen, so there is no place for a log.
    if (sFilePath.size() < 5) return true;

    // The records the full memo dropped come first: their edits are in the grid too.
    QVector<fileMemo> memo = lMemoGone;
    for (int k = 1; k <= qMin(iMemoNumb, 98); ++k)
        memo << fileMemo{iMemoRows[k], iMemoCols[k], sMemoOldx[k], sMemoNewx[k]};
    // Only flagged and edited rows are logged: the others need no more than their mark.
    QVector<fileRowx> rows;
    for (int r = 0; r < griTitl->rowCount() - 1; ++r) {
        if (gridCell::fText(griTitl->item(r, 0)).isEmpty()) continue;
        rows.resize(r + 1); // up to the last marked row, as the rows after it add nothing
        rows[r] = fFileRowsRead(*griTitl, r, r).value(0);
    }

    // Lines of earlier grids of this file come first, each kind in its place. A new reading
    // of the same file finds the same problems again: those are not repeated.
    const QString path = fFileLogxPath(sFilePath);
    auto kept = std::find_if(lFlogKeep.begin(), lFlogKeep.end(), [this](const flogKeep& keep) {
        return fFilePathSame(keep.titl, sFilePath);
    });
    flogKeep mine{sFilePath, {}, {}};
    if (kept != lFlogKeep.end()) mine = *kept;
    QStringList seen = mine.erro;
    for (const QString& line :
         fFileLogxText(sFileErro, {}, {}, bFileSrtx).split('\n', Qt::SkipEmptyParts)) {
        if (!seen.removeOne(line)) mine.erro << line;
    }
    mine.acts += fFileLogxText(QString(), rows, memo, bFileSrtx);
    // Only a file with lines to keep is kept: a run that opens many files compares each
    // new one against every file kept.
    if (gone && (!mine.erro.isEmpty() || !mine.acts.isEmpty())) {
        if (kept != lFlogKeep.end())
            *kept = mine;
        else
            lFlogKeep << mine;
    }

    // The log holds the lines of every title file that shares it, this one's in its place,
    // so that a write for one file never drops what another recorded in this run.
    QStringList erro;
    QString acts;
    bool mineIn = false;
    for (const flogKeep& keep : lFlogKeep) {
        const bool self = fFilePathSame(keep.titl, sFilePath);
        if (!self && !fFilePathSame(fFileLogxPath(keep.titl), path)) continue;
        mineIn = mineIn || self;
        erro << (self ? mine : keep).erro;
        acts += (self ? mine : keep).acts;
    }
    if (!mineIn) {
        erro << mine.erro;
        acts += mine.acts;
    }

    // Nothing to record leaves an earlier log as it was.
    const QString text = erro.isEmpty() ? acts : erro.join('\n') + '\n' + acts;
    if (text.isEmpty()) return true;

    if (fFileSaveText(path, text, &sFileWritErro)) return true;
    // The lines stay kept: the next write of this log tries them again.
    if (gone) fFileReadWarn(path, sFileWritErro, QStringLiteral("msgFlogWriteFail"));
    return false;
}
