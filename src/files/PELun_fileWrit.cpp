#include "files/PELun_fileWrit.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileStam.h"
#include "grid/PELun_diaGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

#include <cerrno>
#include <charconv>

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

// A title file's bytes, each piece encoded in UTF-8 where it goes: no text of the whole
// file is made first. Its room grows as pieces come; room never written is never touched.
class writByte {
  public:
    // Room for `units` more UTF-16 units, however they encode.
    void fRoom(qsizetype units) {
        const qsizetype need = iUsed + 3 * units;
        if (need > aByte.size()) aByte.resize(qMax(need, 2 * aByte.size()));
    }
    void fAdd(QStringView text) {
        iUsed = oCode.appendToBuffer(aByte.data() + iUsed, text) - aByte.constData();
    }
    void fAdd(char byte) { aByte.data()[iUsed++] = byte; }
    void fAdd(int numb) {
        iUsed = std::to_chars(aByte.data() + iUsed, aByte.data() + aByte.size(), numb).ptr -
                aByte.constData();
    }
    QByteArray fDone() {
        aByte.truncate(iUsed);
        return std::move(aByte);
    }

  private:
    QByteArray aByte;
    qsizetype iUsed = 0;
    // Each piece whole: a lone surrogate at a piece's end is not carried into the next.
    QStringEncoder oCode{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// The reason a failed save gives: the file's own, or, where that says no more than the
// toolkit's "Unknown error" (the final rename refused for a name too long), the system's
// error `code` of the call that failed.
QString saveWhy(const QFileDevice& file, int code) {
    const QString told = file.errorString();
    if (code == 0 || (!told.isEmpty() && told != QFile().errorString())) return told;
    return qt_error_string(code);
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

fileTitl fFileTitlGrid(const QTableWidget& grid, int first, int last, int from, int to) {
    first = qMax(first, 0);
    const int count = qMax(0, qMin(last, grid.rowCount() - 1) - first + 1);
    return {count, [&grid, first, from, to](int n, fileRowx& row) {
                const int r = first + n;
                if (from <= 1 && to >= 1) row.timeInxx = cellText(grid, r, 1);
                if (from <= 2 && to >= 2) row.timeOutx = cellText(grid, r, 2);
                for (int k = qMax(from, 3); k <= qMin(to, 6); ++k)
                    row.line[k - 3] = cellText(grid, r, k);
            }};
}

QByteArray fFileWritText(const fileTitl& titl, bool secoText) {
    writByte byte;
    fileRowx row;
    QString line[4];
    for (int n = 0; n < titl.count; ++n) {
        titl.take(n, row);
        linesWrit(row, secoText, line);
        // An empty line between lines with text keeps its place, so every line reads back
        // on the display line it came from.
        int last = 3;
        while (last > 0 && line[last].isEmpty())
            --last;
        byte.fRoom(line[0].size() + line[1].size() + line[2].size() + line[3].size() + 5);
        // A zero-width no-break space at the very start of the file reads as a byte-order
        // mark: one written before it keeps it in the title.
        if (n == 0 && line[0].startsWith(QChar(0xFEFF))) byte.fAdd(QStringView(u"\uFEFF"));
        byte.fAdd(line[0]);
        for (int k = 1; k <= last; ++k) {
            byte.fAdd('\\');
            byte.fAdd(line[k]);
        }
        byte.fAdd('\n');
    }
    return byte.fDone();
}

QByteArray fFileWritSrtxText(const fileTitl& titl, bool secoText) {
    writByte byte;
    fileRowx row;
    QString line[4];
    for (int n = 0; n < titl.count; ++n) {
        titl.take(n, row);
        linesWrit(row, secoText, line);
        byte.fRoom(12 + row.timeInxx.size() + 5 + row.timeOutx.size() + 1 + line[0].size() +
                   line[1].size() + line[2].size() + line[3].size() + 5);
        byte.fAdd(n + 1);
        byte.fAdd('\n');
        // Not followed by a separator the line never had.
        byte.fAdd(row.timeInxx);
        if (!row.timeOutx.isEmpty()) {
            byte.fAdd(QStringView(u" --> "));
            byte.fAdd(row.timeOutx);
        }
        byte.fAdd('\n');
        for (const QString& l : line) {
            // A line of blanks reads back as the empty line that ends the title.
            if (QStringView(l).trimmed().isEmpty()) continue;
            byte.fAdd(l);
            byte.fAdd('\n');
        }
        byte.fAdd('\n');
    }
    return byte.fDone();
}

int fFileWritHourFaul(const fileTitl& titl) {
    fileRowx row;
    for (int n = 0; n < titl.count; ++n) {
        titl.take(n, row);
        // The line's length as the SubRip writer puts it together.
        const qsizetype size = row.timeOutx.isEmpty()
                                   ? row.timeInxx.size()
                                   : row.timeInxx.size() + 5 + row.timeOutx.size();
        if (size != 29) return n;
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
    return fFileSaveByte(path, text.toUtf8(), erro);
}

bool fFileSaveByte(const QString& path, const QByteArray& bytes, QString* erro) {
    QSaveFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly)) {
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
            errno = 0;
            if (file.commit()) return true;
        } else {
            if (erro) *erro = saveWhy(file, errno); // before the cancel replaces it
            file.cancelWriting();
            return false;
        }
    }
    if (erro) *erro = saveWhy(file, errno);
    return false;
}

void winMain::fFileWrit(const QString& path) {
    const QByteArray text =
        fFileWritText(fFileTitlGrid(*griTitl, 1, iGridLast - 1, 3, 6), bTextSecoText);
    fFileWritDone(path, text);
}

void winMain::fFileWritSrtx(const QString& path) {
    const QByteArray text =
        fFileWritSrtxText(fFileTitlGrid(*griTitl, 1, iGridLast - 1, 1, 6), bTextSecoText);
    fFileWritDone(path, text);
}

void winMain::fFileWritDone(const QString& path, const QByteArray& text) {
    if (!fFileSaveByte(path, text, &sFileWritErro)) return;
    bGridModi = false;
    // What the file holds now is this program's, as written: the next save over it
    // compares with that, not with a reading that another program's write could precede.
    fFileStamKeep(path, fFileStam(text));
}
