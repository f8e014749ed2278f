#include "display/PELun_rowsMark.h"

#include "kit/PELun_kitDocu.h"

#include <QPen>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// The text with its numeric character references ("&#100;", "&#x64;") read as
// characters: Qt's reader reads them inside tag names and values too.
QString fRowsTextRefs(const QString& text) {
    if (!text.contains(QLatin1String("&#"))) return text;
    QString read;
    read.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '&' && i + 1 < text.size() && text.at(i + 1) == '#') {
            qsizetype k = i + 2;
            const bool hex = k < text.size() && (text.at(k) == 'x' || text.at(k) == 'X');
            if (hex) ++k;
            const qsizetype first = k;
            uint code = 0;
            for (; k < text.size(); ++k) {
                const char16_t c = text.at(k).unicode();
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                if (digit < 0) break;
                code = std::min<uint>(code * (hex ? 16 : 10) + uint(digit), 0x110000);
            }
            if (k > first) {
                // Only what decodes to ASCII can make a tag name, a number or a sign.
                read += code < 0x80 ? QChar(char16_t(code)) : QChar(QChar::ReplacementCharacter);
                if (k < text.size() && text.at(k) == ';') ++k;
                i = k - 1;
                continue;
            }
        }
        read += text.at(i);
    }
    return read;
}

// Skips blanks from `from`; returns the first other place.
qsizetype fRowsTextSkip(const QString& text, qsizetype from) {
    while (from < text.size() && text.at(from).isSpace())
        ++from;
    return from;
}

// What a document holds that its layout grows with.
struct docuSize {
    int nest = 0;     // tables inside one another
    qint64 cells = 0; // table cells
    int imag = 0;     // images
    double numb = 0;  // lengths in its formats
};

// Adds the lengths that a format holds: every number of pixels or per cent but the font
// size, which the line's own font sets, and the indent levels.
void fRowsNumbAdd(const QTextFormat& form, double& sum) {
    const QMap<int, QVariant> props = form.properties();
    for (auto it = props.cbegin(); it != props.cend(); ++it) {
        const QVariant& valu = it.value();
        const int type = valu.userType();
        if (type == QMetaType::Double || type == QMetaType::Float) {
            if (it.key() != QTextFormat::FontPointSize) sum += std::abs(valu.toDouble());
        } else if (type == QMetaType::Int) {
            if (it.key() == QTextFormat::BlockIndent || it.key() == QTextFormat::ListIndent)
                sum += std::abs(valu.toInt());
        } else if (type == qMetaTypeId<QTextLength>()) {
            sum += std::abs(valu.value<QTextLength>().rawValue());
        } else if (type == QMetaType::QVariantList) {
            for (const QVariant& one : valu.toList())
                if (one.userType() == qMetaTypeId<QTextLength>())
                    sum += std::abs(one.value<QTextLength>().rawValue());
        } else if (type == QMetaType::QPen) {
            sum += std::abs(valu.value<QPen>().widthF());
        }
    }
}

void fRowsFramWalk(QTextFrame* fram, int nest, docuSize& size) {
    size.nest = std::max(size.nest, nest);
    fRowsNumbAdd(fram->frameFormat(), size.numb);
    if (auto* tabl = qobject_cast<QTextTable*>(fram)) {
        size.cells += qint64(tabl->rows()) * tabl->columns();
        if (size.cells > iRowsCellMost) return;
        for (int r = 0; r < tabl->rows(); ++r)
            for (int c = 0; c < tabl->columns(); ++c)
                fRowsNumbAdd(tabl->cellAt(r, c).format(), size.numb);
    }
    // Images stand in frames of their own, which nest nothing.
    for (QTextFrame* chil : fram->childFrames())
        fRowsFramWalk(chil, nest + (qobject_cast<QTextTable*>(chil) ? 1 : 0), size);
}

// The font family as a value of the style block: as it is when it holds letters, digits,
// blanks, hyphens and underscores alone, else quoted, so that no name from a settings
// file can end the rule or the block.
QString fRowsTextFami(const QString& fami) {
    const bool safe = std::all_of(fami.cbegin(), fami.cend(), [](QChar c) {
        return c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_';
    });
    if (safe) return fami;
    QString css = QStringLiteral("\"");
    for (const QChar c : fami) {
        if (c == '"')
            css += QStringLiteral("\\\"");
        else if (c == '&')
            css += QStringLiteral("&amp;");
        else if (c == '<')
            css += QStringLiteral("&lt;");
        else if (c == '>')
            css += QStringLiteral("&gt;");
        else if (c != '\\' && c.category() != QChar::Other_Control)
            css += c; // no font name holds a backslash or a control character
    }
    return css + '"';
}

// The elements Qt's rich-text reader draws, in the order of strcmp. It reads a tag of
// any other name too and drops it; head, link, meta, script, style and title, which it
// knows, take the words after them off the line, so they are no tags here either.
constexpr const char* aRowsTags[] = {
    "a",     "address", "b",     "big",    "blockquote", "body", "br",    "caption", "center",
    "cite",  "code",    "dd",    "dfn",    "div",        "dl",   "dt",    "em",      "font",
    "h1",    "h2",      "h3",    "h4",     "h5",         "h6",   "hr",    "html",    "i",
    "img",   "kbd",     "li",    "nobr",   "ol",         "p",    "pre",   "qt",      "s",
    "samp",  "small",   "span",  "strong", "sub",        "sup",  "table", "tbody",   "td",
    "tfoot", "th",      "thead", "tr",     "tt",         "u",    "ul",    "var"};

// True when what follows a tag's name, from `at`, is attributes written name=value (the
// value quoted or bare) up to the tag's ">" or "/>": the way markup is written, while
// "<I love you>" or "<A bientôt>" is words. No tag holds a "<", so the reading stops at
// the next one and a line is read once.
bool fRowsTagsAttr(const QString& text, qsizetype at) {
    auto name = [&text](qsizetype i) {
        while (i < text.size() && text.at(i).unicode() < 0x80 &&
               (text.at(i).isLetterOrNumber() || text.at(i) == '-' || text.at(i) == '_' ||
                text.at(i) == ':'))
            ++i;
        return i;
    };
    for (;;) {
        at = fRowsTextSkip(text, at);
        if (at >= text.size()) return false;
        if (text.at(at) == '>') return true;
        if (text.at(at) == '/') {
            at = fRowsTextSkip(text, at + 1);
            return at < text.size() && text.at(at) == '>';
        }
        const qsizetype end = name(at);
        if (end == at) return false;
        at = fRowsTextSkip(text, end);
        if (at >= text.size() || text.at(at) != '=') return false;
        at = fRowsTextSkip(text, at + 1);
        if (at >= text.size()) return false;
        const QChar quote = text.at(at);
        if (quote == '"' || quote == '\'') {
            qsizetype i = at + 1;
            while (i < text.size() && text.at(i) != quote && text.at(i) != '<')
                ++i;
            if (i >= text.size() || text.at(i) != quote) return false;
            at = i + 1;
        } else {
            const qsizetype first = at;
            while (at < text.size() && !text.at(at).isSpace() && text.at(at) != '>' &&
                   text.at(at) != '<')
                ++at;
            if (at == first) return false;
        }
    }
}

// True when the "<" at `at` is followed by the name of an element Qt draws, or by "/" and
// such a name, and the name by a blank, ">" or "/" and attributes as fRowsTagsAttr reads
// them.
bool fRowsTagsName(const QString& text, qsizetype at) {
    qsizetype i = at + 1;
    if (i < text.size() && text.at(i) == '/') ++i;
    char name[12] = {};
    int size = 0;
    for (; i < text.size() && size < int(sizeof name) - 1; ++i, ++size) {
        const char16_t c = text.at(i).unicode();
        if (c >= 'A' && c <= 'Z')
            name[size] = char(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            name[size] = char(c);
        else
            break;
    }
    if (size == 0 || i >= text.size()) return false;
    const QChar next = text.at(i);
    if (!next.isSpace() && next != '>' && next != '/') return false;
    return std::binary_search(std::begin(aRowsTags), std::end(aRowsTags), name,
                              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; }) &&
           fRowsTagsAttr(text, i);
}

} // namespace

QString fRowsTextMark(const QString& text) {
    qsizetype from = text.indexOf('<');
    if (from < 0) return text;
    // A tag without a ">" after it would take the rest of the line with it.
    const qsizetype last = text.lastIndexOf('>');
    QString mark;
    mark.reserve(text.size() + 16);
    mark += QStringView(text).left(from);
    while (from >= 0) {
        const qsizetype next = text.indexOf('<', from + 1);
        if (from < last && fRowsTagsName(text, from))
            mark += QLatin1Char('<');
        else
            mark += QLatin1String("&lt;");
        mark += QStringView(text).mid(from + 1, (next < 0 ? text.size() : next) - from - 1);
        from = next;
    }
    return mark;
}

QString fRowsTextHead(const winMain::objRows& row) {
    QString html = QStringLiteral("<body><style>body{border:none;background-color:transparent;}"
                                  "p{border:none;");
    html += QStringLiteral("color:%1;").arg(row.textColo.name());
    html += QStringLiteral("font-family:%1;").arg(fRowsTextFami(row.font.family()));
    html += QStringLiteral("font-size:%1px;").arg(row.font.pointSize());
    if (row.font.bold()) html += QStringLiteral("font-weight:bold;");
    if (row.font.italic()) html += QStringLiteral("font-style:italic;");
    if (row.font.underline()) html += QStringLiteral("text-decoration:underline;");
    html += QStringLiteral("}</style>");
    if (row.hori < 0)
        html += QStringLiteral("<p align=left>");
    else if (row.hori == 0)
        html += QStringLiteral("<p align=center>");
    else
        html += QStringLiteral("<p align=right>");
    return html;
}

bool fRowsMarkTame(const QString& mark) {
    const QString read = fRowsTextRefs(mark);
    // A table has a row for each row tag and one more, and no more columns than its cell
    // tags and spans add up to.
    qint64 rows = 1;
    qint64 cells = 0;
    for (qsizetype i = 0; (i = read.indexOf('<', i)) >= 0;) {
        i = fRowsTextSkip(read, i + 1);
        const QStringView name = QStringView(read).mid(i, 2);
        if (name.compare(QLatin1String("tr"), Qt::CaseInsensitive) == 0)
            ++rows;
        else if (name.compare(QLatin1String("td"), Qt::CaseInsensitive) == 0 ||
                 name.compare(QLatin1String("th"), Qt::CaseInsensitive) == 0)
            ++cells;
    }
    for (qsizetype i = 0; (i = read.indexOf(QLatin1String("span"), i, Qt::CaseInsensitive)) >= 0;) {
        i = fRowsTextSkip(read, i + 4);
        if (i >= read.size() || read.at(i) != '=') continue;
        i = fRowsTextSkip(read, i + 1);
        if (i < read.size() && (read.at(i) == '"' || read.at(i) == '\''))
            i = fRowsTextSkip(read, i + 1);
        if (i < read.size() && (read.at(i) == '+' || read.at(i) == '-')) ++i;
        qint64 span = 0;
        for (; i < read.size() && read.at(i) >= '0' && read.at(i) <= '9'; ++i)
            span = std::min<qint64>(span * 10 + (read.at(i).unicode() - '0'), iRowsCellMost + 1);
        cells += span;
    }
    return rows * cells <= iRowsCellMost;
}

bool fRowsDocuTame(const QTextDocument& docu) {
    docuSize size;
    fRowsFramWalk(docu.rootFrame(), 0, size);
    if (size.nest > iRowsNestMost || size.cells > iRowsCellMost) return false;
    for (QTextBlock block = docu.begin(); block.isValid(); block = block.next()) {
        fRowsNumbAdd(block.blockFormat(), size.numb);
        if (const QTextList* list = block.textList()) fRowsNumbAdd(list->format(), size.numb);
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat form = part.fragment().charFormat();
            if (form.isImageFormat()) size.imag += part.fragment().length();
            fRowsNumbAdd(form, size.numb);
        }
        if (size.imag > iRowsImagMost || !(size.numb <= iRowsNumbMost)) return false;
    }
    return true;
}

QString fRowsTextPlai(const QString& text) {
    QString plain;
    plain.reserve(std::min<qsizetype>(text.size(), iRowsTextMost));
    const qsizetype last = text.lastIndexOf('>');
    for (qsizetype i = 0; i < text.size() && plain.size() < iRowsTextMost; ++i) {
        if (text.at(i) == '<' && i < last && fRowsTagsName(text, i))
            i = text.indexOf('>', i);
        else
            plain += text.at(i);
    }
    return plain.toHtmlEscaped();
}

QString fRowsHtmlSet(QTextDocument& docu, const winMain::objRows& row) {
    const QString head = fRowsTextHead(row);
    if (row.text.size() <= iRowsTextMost) {
        const QString mark = fRowsTextMark(row.text);
        if (fRowsMarkTame(mark)) {
            const QString html = head + mark + QStringLiteral("</p>");
            docu.setHtml(html);
            if (fRowsDocuTame(docu)) return html;
        }
    }
    const QString html = head + fRowsTextPlai(row.text) + QStringLiteral("</p>");
    docu.setHtml(html);
    return html;
}

QString fRowsTextHtml(const winMain::objRows& row) {
    ownTextDocu docu;
    return fRowsHtmlSet(docu, row);
}
