#include "files/PELun_textNorm.h"

#include "app/PELun_winMain.h"

#include <algorithm>

namespace {

bool fTextTrimChar(QChar c) {
    const ushort u = c.unicode();
    if (u >= 0x09 && u <= 0x0d) return true;
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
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
    for (qsizetype i = 0; i + 1 < text.size() && !pair; ++i) {
        const char16_t a = text.at(i).unicode(), b = text.at(i + 1).unicode();
        pair = (a == ' ' && (b == ' ' || b == ')' || b == ']' || b == '}')) ||
               ((a == '(' || a == '[' || a == '{') && b == ' ') || (a == '<' && b == '<') ||
               (a == '>' && b == '>');
    }
    if (pair) {
        const auto twin = [](QChar a, QChar b) {
            return a == b && (a == u' ' || a == u'<' || a == u'>');
        };
        text.erase(std::unique(text.begin(), text.end(), twin), text.end());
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
