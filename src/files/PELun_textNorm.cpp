#include "files/PELun_textNorm.h"

#include "app/PELun_winMain.h"

#include <QVarLengthArray>

namespace {

// The white space the readers trim a file line of, U+0085 included: a part of a line
// that kept it at its end would lose it at the next reading of a saved file.
bool fTextTrimChar(QChar c) {
    const ushort u = c.unicode();
    if (u > 0x20 && u < 0x7F) return false; // most ends of a line: no look-up
    return c.isSpace();
}

// One balancing rule for one tag; returns true when it changed the line.
bool fTextTagBalance(QString& line, const QString& open, const QString& clos, bool& carried) {
    bool fired = false;
    if (line.contains(open) && !line.contains(clos)) {
        line += clos;
        carried = true;
        fired = true;
    }
    if (line.contains(clos) && !line.contains(open)) {
        line.prepend(open);
        carried = false;
        fired = true;
    }
    return fired;
}

// The kind of the style tag at `at` (0 bold, 1 italic, 2 underline; `clos` set for a
// closing one), -1 where none begins. In any letter case, as the display draws it.
int fTextTagKind(QStringView text, qsizetype at, bool& clos) {
    clos = text.mid(at).startsWith(QLatin1String("</"));
    const qsizetype name = at + (clos ? 2 : 1);
    if (name + 1 >= text.size() || text.at(name + 1) != QLatin1Char('>')) return -1;
    switch (text.at(name).toLower().unicode()) {
    case 'b':
        return 0;
    case 'i':
        return 1;
    case 'u':
        return 2;
    default:
        return -1;
    }
}

} // namespace

QString fTextTrim(const QString& line) {
    int begin = 0;
    int end = line.size();
    while (begin < end && fTextTrimChar(line.at(begin)))
        ++begin;
    while (end > begin && fTextTrimChar(line.at(end - 1)))
        --end;
    return line.mid(begin, end - begin);
}

QString fTextLineTidy(const QString& line) {
    QString text = fTextTrim(line);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));

    // A run of blanks, of "<" or of ">" becomes one at once, so a saved line reads back as
    // it was; each bracket replacement is one pass.
    static const char* const pairs[][2] = {{"( ", "("}, {" )", ")"}, {"[ ", "["},
                                           {" ]", "]"}, {"{ ", "{"}, {" }", "}"}};
    // Most lines hold none of the pairs: one look at each neighbour spares seven searches.
    bool pair = false;
    // The characters a pair starts with, as bits of their codes: space ( < > and [ {.
    constexpr uint64_t kFirsLow = 1ull << ' ' | 1ull << '(' | 1ull << '<' | 1ull << '>';
    constexpr uint64_t kFirsHigh = 1ull << ('[' - 64) | 1ull << ('{' - 64);
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i + 1 < text.size() && !pair; ++i) {
        const char16_t a = p[i], b = p[i + 1];
        if (a >= 128 || !((a < 64 ? kFirsLow >> a : kFirsHigh >> (a - 64)) & 1)) continue;
        pair = (a == ' ' && (b == ' ' || b == ')' || b == ']' || b == '}')) ||
               ((a == '(' || a == '[' || a == '{') && b == ' ') || (a == '<' && b == '<') ||
               (a == '>' && b == '>');
    }
    if (pair) {
        // The brackets of a style tag are the tag's, not doubled angles: merged with a "<"
        // or ">" beside them, a tag wrapped around a line that starts with ">" or ends with
        // "<" would take that character at the next reading.
        QVarLengthArray<bool, 256> tag(text.size(), false);
        for (qsizetype i = 0; (i = text.indexOf(QLatin1Char('<'), i)) >= 0; ++i) {
            bool clos = false;
            if (fTextTagKind(text, i, clos) < 0) continue;
            tag[i] = true;
            tag[i + (clos ? 3 : 2)] = true;
        }
        qsizetype kept = 0; // text[0, kept) is the tidied text so far
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (kept > 0 && c == text.at(kept - 1) &&
                (c == u' ' || ((c == u'<' || c == u'>') && !tag[i] && !tag[kept - 1])))
                continue;
            tag[kept] = tag[i];
            text[kept++] = c;
        }
        text.truncate(kept);
        for (const auto& pair : pairs)
            text.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
    }
    return text;
}

QString fTextLineForm(const QString& line, textTags& tags) {
    QString text = fTextLineTidy(line);

    bool fired = false;
    if (text.contains(QLatin1Char('<'))) { // every tag starts with one
        fired |= fTextTagBalance(text, QStringLiteral("<b>"), QStringLiteral("</b>"), tags.bB);
        fired |= fTextTagBalance(text, QStringLiteral("<i>"), QStringLiteral("</i>"), tags.bI);
        fired |= fTextTagBalance(text, QStringLiteral("<u>"), QStringLiteral("</u>"), tags.bU);
    }

    if (!fired) {
        if (tags.bB) text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
        if (tags.bI) text = QStringLiteral("<i>") + text + QStringLiteral("</i>");
        if (tags.bU) text = QStringLiteral("<u>") + text + QStringLiteral("</u>");
    }
    return text;
}

QString fTextClean(const QString& line) {
    QString text = fTextTrim(line);
    static const char* const tags[] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
    if (text.contains(QLatin1Char('<')))
        for (const char* tag : tags)
            text.remove(QLatin1String(tag));
    return text;
}

QList<textPart> fTextPart(const QString& line) {
    const QString text = fTextTrim(line);
    QList<textPart> parts;
    // Where each kind of tag was opened, in opening order, so that a closing tag finds its
    // own at once: a line of many tags reads in one pass.
    QVarLengthArray<qsizetype, 4> open[3];
    qsizetype opened = 0;
    textPart part, now; // the piece being read, and the format the tags read so far give
    // Text in the format `now`: a piece of its own where the format changed since `part`.
    const auto take = [&parts, &part, &now](QStringView piece) {
        if (piece.isEmpty()) return;
        if (!part.text.isEmpty() &&
            (part.bold != now.bold || part.ital != now.ital || part.unde != now.unde)) {
            parts.append(part);
            part.text.clear();
        }
        if (part.text.isEmpty()) part = now;
        part.text += piece;
    };
    qsizetype from = 0; // the text from here on is not taken yet
    for (qsizetype i = 0; (i = text.indexOf(QLatin1Char('<'), i)) >= 0;) {
        bool clos = false;
        const int kind = fTextTagKind(text, i, clos);
        if (kind < 0) {
            ++i;
            continue;
        }
        take(QStringView(text).mid(from, i - from));
        if (!clos) {
            open[kind].push_back(opened++);
        } else if (!open[kind].empty()) {
            const qsizetype last = open[kind].back();
            for (QVarLengthArray<qsizetype, 4>& tags : open)
                while (!tags.empty() && tags.back() >= last)
                    tags.pop_back();
        }
        now.bold = !open[0].empty();
        now.ital = !open[1].empty();
        now.unde = !open[2].empty();
        i = from = i + (clos ? 4 : 3);
    }
    take(QStringView(text).mid(from));
    if (!part.text.isEmpty()) parts.append(part);
    return parts;
}

QString winMain::fFileLineForm(const QString& line) {
    textTags tags{bB, bI, bU};
    const QString form = fTextLineForm(line, tags);
    bB = tags.bB;
    bI = tags.bI;
    bU = tags.bU;
    return form;
}

void winMain::fFileLineFormClear() {
    bB = false;
    bI = false;
    bU = false;
}

QString winMain::fGridTextClean(const QString& line) const {
    return fTextClean(line);
}
