#include "files/PELun_fileWrit.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString cellText(const QTableWidget& grid, int row, int column) {
    return gridCell::fText(grid.item(row, column));
}

// The title's four lines as written: the second-line option lifts line 2 into an empty
// line 1, as the display shows it.
void linesWrit(const fileRowx& titl, bool secoText, QString line[4]) {
    for (int k = 0; k < 4; ++k)
        line[k] = titl.line[k];
    if (secoText && line[0].isEmpty()) {
        line[0] = line[1];
        line[1].clear();
    }
}
} // namespace

QVector<fileRowx> fFileRowsRead(const QTableWidget& grid, int first, int last) {
    QVector<fileRowx> rows;
    for (int r = qMax(first, 0); r <= last && r < grid.rowCount(); ++r) {
        fileRowx row;
        row.mark = cellText(grid, r, 0);
        row.timeInxx = cellText(grid, r, 1);
        row.timeOutx = cellText(grid, r, 2);
        for (int k = 0; k < 4; ++k)
            row.line[k] = cellText(grid, r, 3 + k);
        rows << row;
    }
    return rows;
}

QString fFileWritText(const QVector<fileRowx>& titl, bool secoText) {
    QString text;
    for (const fileRowx& row : titl) {
        QString line[4];
        linesWrit(row, secoText, line);
        // An empty line between lines with text keeps its place, so every line reads back
        // on the display line it came from.
        int last = 3;
        while (last > 0 && line[last].isEmpty())
            --last;
        text += line[0];
        for (int k = 1; k <= last; ++k)
            text += "\\" + line[k];
        text += "\n";
    }
    return text;
}

QString fFileWritSrtxText(const QVector<fileRowx>& titl, bool secoText) {
    // One pass into one string, with room for it made once.
    qsizetype size = 0;
    for (const fileRowx& row : titl) {
        size += 8 + row.timeInxx.size() + 5 + row.timeOutx.size() + 2;
        for (const QString& l : row.line)
            size += l.size() + 1;
    }
    QString text;
    text.reserve(size);
    for (int n = 0; n < titl.size(); ++n) {
        const fileRowx& row = titl[n];
        QString line[4];
        linesWrit(row, secoText, line);
        text += QString::number(n + 1);
        text += u'\n';
        text += fFileWritHour(row);
        text += u'\n';
        for (const QString& l : line) {
            // A line of blanks reads back as the empty line that ends the title.
            if (l.trimmed().isEmpty()) continue;
            text += l;
            text += u'\n';
        }
        text += u'\n';
    }
    return text;
}

QString fFileWritHour(const fileRowx& titl) {
    // Not followed by a separator the line never had.
    return titl.timeOutx.isEmpty() ? titl.timeInxx : titl.timeInxx + " --> " + titl.timeOutx;
}

int fFileWritHourFaul(const QVector<fileRowx>& titl) {
    for (int n = 0; n < titl.size(); ++n) {
        const QString line = fFileWritHour(titl[n]);
        if (line.size() != 29) return n;
    }
    return -1;
}

bool fFilePathSame(const QString& one, const QString& two) {
    if (one.isEmpty() || two.isEmpty()) return false;
    const QFileInfo fileOne(one), fileTwo(two);
    const QString realOne = fileOne.canonicalFilePath(), realTwo = fileTwo.canonicalFilePath();
    if (!realOne.isEmpty() && !realTwo.isEmpty()) return realOne == realTwo;
    return QDir::cleanPath(fileOne.absoluteFilePath()) ==
           QDir::cleanPath(fileTwo.absoluteFilePath());
}

bool fFileSaveText(const QString& path, const QString& text, QString* erro) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = text.toUtf8();
        // A write cut short (full disk) gives its system reason only at the next attempt: the
        // rest is written again until that attempt fails. The device buffers, so the same
        // holds for the flush, whose failure commit ignores.
        qint64 done = 0;
        while (done < bytes.size()) {
            const qint64 part = file.write(bytes.constData() + done, bytes.size() - done);
            if (part <= 0) break;
            done += part;
        }
        if (done == bytes.size() && (file.flush() || file.flush())) {
            if (file.commit()) return true;
        } else {
            if (erro) *erro = file.errorString(); // before the cancel replaces it
            file.cancelWriting();
            return false;
        }
    }
    if (erro) *erro = file.errorString();
    return false;
}

void winMain::fFileWrit(const QString& path) {
    const QString text = fFileWritText(fFileRowsRead(*griTitl, 1, iGridLast - 1), bTextSecoText);
    if (fFileSaveText(path, text, &sFileWritErro)) bGridModi = false;
}

void winMain::fFileWritSrtx(const QString& path) {
    const QString text =
        fFileWritSrtxText(fFileRowsRead(*griTitl, 1, iGridLast - 1), bTextSecoText);
    if (fFileSaveText(path, text, &sFileWritErro)) bGridModi = false;
}
