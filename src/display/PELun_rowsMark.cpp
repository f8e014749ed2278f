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
#include <limits>
#include <string>
#include <unordered_map>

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

qsizetype fRowsTextSkip(const QString& text, qsizetype from) {
    while (from < text.size() && text.at(from).isSpace())
        ++from;
    return from;
}

namespace {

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

// The end of the word of a tag or attribute name from `i`: ASCII letters, digits, "-",
// "_" and ":".
qsizetype fRowsTagsWord(const QString& text, qsizetype i) {
    while (i < text.size() && text.at(i).unicode() < 0x80 &&
           (text.at(i).isLetterOrNumber() || text.at(i) == '-' || text.at(i) == '_' ||
            text.at(i) == ':'))
        ++i;
    return i;
}

// Where a tag ends (one past its ">") when what follows its name, from `at`, is attributes
// written name=value (the value quoted or bare) up to its ">" or "/>": the way markup is
// written, while "<I love you>" or "<A bientôt>" is words. -1 otherwise. No tag holds a
// "<", so the reading stops at the next one and a line is read once.
qsizetype fRowsTagsAttr(const QString& text, qsizetype at) {
    for (;;) {
        at = fRowsTextSkip(text, at);
        if (at >= text.size()) return -1;
        if (text.at(at) == '>') return at + 1;
        if (text.at(at) == '/') {
            at = fRowsTextSkip(text, at + 1);
            return at < text.size() && text.at(at) == '>' ? at + 1 : -1;
        }
        const qsizetype end = fRowsTagsWord(text, at);
        if (end == at) return -1;
        at = fRowsTextSkip(text, end);
        if (at >= text.size() || text.at(at) != '=') return -1;
        at = fRowsTextSkip(text, at + 1);
        if (at >= text.size()) return -1;
        const QChar quote = text.at(at);
        if (quote == '"' || quote == '\'') {
            qsizetype i = at + 1;
            while (i < text.size() && text.at(i) != quote && text.at(i) != '<')
                ++i;
            if (i >= text.size() || text.at(i) != quote) return -1;
            at = i + 1;
        } else {
            const qsizetype first = at;
            while (at < text.size() && !text.at(at).isSpace() && text.at(at) != '>' &&
                   text.at(at) != '<')
                ++at;
            if (at == first) return -1;
        }
    }
}

// The end of the tag at `at` when "<" is followed by the name of an element Qt draws, or
// by "/" and such a name, and the name by a blank, ">" or "/" and attributes as
// fRowsTagsAttr reads them; -1 otherwise. `clos`: the name of an end tag, in lower case.
qsizetype fRowsTagsName(const QString& text, qsizetype at, std::string* clos = nullptr) {
    qsizetype i = at + 1;
    const bool end = i < text.size() && text.at(i) == '/';
    if (end) ++i;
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
    if (size == 0 || i >= text.size()) return -1;
    const QChar next = text.at(i);
    if (!next.isSpace() && next != '>' && next != '/') return -1;
    if (!std::binary_search(std::begin(aRowsTags), std::end(aRowsTags), name,
                            [](const char* a, const char* b) { return std::strcmp(a, b) < 0; }))
        return -1;
    const qsizetype last = fRowsTagsAttr(text, i);
    if (last > 0 && end && clos) *clos = name;
    return last;
}

// Reads a run of ASCII digits from `i`; returns its length.
int fRowsTagsDigi(const QString& text, qsizetype& i) {
    const qsizetype first = i;
    while (i < text.size() && text.at(i) >= '0' && text.at(i) <= '9')
        ++i;
    return int(i - first);
}

// The end of a cue timestamp at `at`, "<hh:mm:ss.ttt>" (two hour digits or more) or
// "<mm:ss.ttt>", or -1.
qsizetype fRowsTagsTime(const QString& text, qsizetype at) {
    qsizetype i = at + 1;
    int digi[3] = {};
    int part = 0;
    for (;;) {
        digi[part++] = fRowsTagsDigi(text, i);
        if (part == 3 || i >= text.size() || text.at(i) != ':') break;
        ++i;
    }
    if (part < 2 || digi[part - 1] != 2 || digi[part - 2] != 2 || (part == 3 && digi[0] < 2))
        return -1;
    if (i >= text.size() || text.at(i) != '.') return -1;
    ++i;
    if (fRowsTagsDigi(text, i) != 3 || i >= text.size() || text.at(i) != '>') return -1;
    return i + 1;
}

// The end of a span tag of cue text at `at`, or -1: "<c>", "<ruby>", "<rt>", each with
// classes or without ("<c.yellow>", "<c.a.b>"), "<v Name>" and "<lang en>" (with classes
// or without, the name or language optional), "<b>", "<i>", "<u>" with a class
// ("<i.loud>": without one they are Qt's), and the end tags "</c>", "</v>", "</lang>",
// "</ruby>" and "</rt>". Cue text writes them in lower case only: "<C>" is a word.
qsizetype fRowsTagsCues(const QString& text, qsizetype at) {
    qsizetype i = at + 1;
    const bool clos = i < text.size() && text.at(i) == '/';
    if (clos) ++i;
    const qsizetype first = i;
    while (i < text.size() && text.at(i) >= 'a' && text.at(i) <= 'z')
        ++i;
    const QStringView name = QStringView(text).mid(first, i - first);
    const bool span = name == u"c" || name == u"ruby" || name == u"rt";
    const bool note = name == u"v" || name == u"lang"; // a voice or language follows
    const bool styl = name == u"b" || name == u"i" || name == u"u";
    if (clos) {
        if (!span && !note) return -1;
        i = fRowsTextSkip(text, i);
        return i < text.size() && text.at(i) == '>' ? i + 1 : -1;
    }
    if (!span && !note && !styl) return -1;
    int classes = 0;
    while (i < text.size() && text.at(i) == '.') {
        const qsizetype from = ++i;
        while (i < text.size() &&
               (text.at(i).isLetterOrNumber() || text.at(i) == '-' || text.at(i) == '_'))
            ++i;
        if (i == from) return -1;
        ++classes;
    }
    if (styl && classes == 0) return -1;
    if (i < text.size() && text.at(i) == '>') return i + 1;
    if (!note || i >= text.size() || !text.at(i).isSpace()) return -1;
    while (i < text.size() && text.at(i) != '>' && text.at(i) != '<')
        ++i;
    return i < text.size() && text.at(i) == '>' ? i + 1 : -1;
}

// A start or end tag of any name, written as markup: "<name>", "<name.class>",
// "<name a=b>" or "</name>". It is hidden only with its pair in the same line.
struct tagsAnyx {
    qsizetype end = -1;
    bool clos = false;
    std::string name; // in lower case
};
tagsAnyx fRowsTagsAnyx(const QString& text, qsizetype at) {
    tagsAnyx tag;
    qsizetype i = at + 1;
    tag.clos = i < text.size() && text.at(i) == '/';
    if (tag.clos) ++i;
    if (i >= text.size() || text.at(i).unicode() >= 0x80 || !text.at(i).isLetter()) return tag;
    const qsizetype last = fRowsTagsWord(text, i);
    if (last - i > 32) return tag;
    for (; i < last; ++i)
        tag.name += char(text.at(i).toLower().unicode());
    if (tag.clos) {
        i = fRowsTextSkip(text, i);
        if (i < text.size() && text.at(i) == '>') tag.end = i + 1;
        return tag;
    }
    while (i < text.size() && text.at(i) == '.') {
        const qsizetype from = ++i;
        i = fRowsTagsWord(text, i);
        if (i == from) return tag;
    }
    const qsizetype end = fRowsTagsAttr(text, i);
    // "<name/>" closes itself: no end tag follows it.
    if (end > 0 && text.at(end - 2) != '/') tag.end = end;
    return tag;
}

// What the "<" at `at` of a line opens, and where that ends (one past its ">").
enum tagsKind { tagsText, tagsDraw, tagsHide, tagsOpen, tagsClos };
struct tagsRead {
    tagsKind kind = tagsText;
    qsizetype end = -1;
    std::string name; // of an end tag Qt draws, and of tagsOpen and tagsClos
};
tagsRead fRowsTagsRead(const QString& text, qsizetype at) {
    tagsRead read;
    if ((read.end = fRowsTagsName(text, at, &read.name)) > 0) {
        read.kind = tagsDraw;
    } else if ((read.end = fRowsTagsTime(text, at)) > 0 ||
               (read.end = fRowsTagsCues(text, at)) > 0) {
        read.kind = tagsHide;
    } else {
        tagsAnyx any = fRowsTagsAnyx(text, at);
        read.end = any.end;
        if (any.end > 0) {
            read.kind = any.clos ? tagsClos : tagsOpen;
            read.name = std::move(any.name);
        }
    }
    return read;
}

// The tags of a line, "<" by "<": those Qt draws, and the markup the audience is not to
// see: the span tags and timestamps of cue text, and a tag whose own end tag follows it in
// the line (both of them). Every other "<" is a character.
class tagsLine {
  public:
    explicit tagsLine(const QString& text) : sText(text), iLast(text.lastIndexOf('>')) {
        // Where each name is first opened and last closed; an end tag Qt draws closes too.
        for (qsizetype at = text.indexOf('<'); at >= 0 && at < iLast;
             at = text.indexOf('<', at + 1)) {
            const tagsRead read = fRowsTagsRead(text, at);
            if (read.kind == tagsOpen)
                aOpen.emplace(read.name, at);
            else if (!read.name.empty())
                aClos[read.name] = at;
        }
    }

    // The "<" at `at` as drawn: the end of its tag, whether Qt draws it (`draw`) or it is
    // hidden, or -1 when it is a character.
    qsizetype fRead(qsizetype at, bool& draw) const {
        draw = false;
        if (at >= iLast) return -1;
        const tagsRead read = fRowsTagsRead(sText, at);
        switch (read.kind) {
        case tagsDraw:
            draw = true;
            return read.end;
        case tagsHide:
            return read.end;
        case tagsOpen: {
            const auto clos = aClos.find(read.name);
            return clos != aClos.end() && clos->second > at ? read.end : -1;
        }
        case tagsClos: {
            const auto open = aOpen.find(read.name);
            return open != aOpen.end() && open->second < at ? read.end : -1;
        }
        default:
            return -1;
        }
    }

  private:
    const QString& sText;
    const qsizetype iLast; // a tag ends with a ">"
    std::unordered_map<std::string, qsizetype> aOpen, aClos;
};

} // namespace

namespace {
// The line as one of its readers takes it: each tag Qt draws kept (`draw`) or left out,
// plain markup left out, each "<" that is a character written as `less`; at most `most`
// characters of what is taken.
QString fRowsTextTake(const QString& text, bool draw, QLatin1String less,
                      qsizetype most = std::numeric_limits<qsizetype>::max()) {
    qsizetype at = text.indexOf('<');
    if (at < 0) return text.left(most);
    const tagsLine tags(text);
    QString take;
    take.reserve(std::min(text.size() + 16, most));
    qsizetype from = 0; // the text from here on is not taken yet
    const auto room = [&take, most]() { return std::max<qsizetype>(most - take.size(), 0); };
    for (; at >= 0; at = text.indexOf('<', from)) {
        if (at - from >= room()) break;
        take += QStringView(text).mid(from, at - from);
        bool tag = false;
        const qsizetype end = tags.fRead(at, tag);
        if (end < 0) {
            take += less;
            from = at + 1;
        } else {
            if (tag && draw) take += QStringView(text).mid(at, end - at);
            from = end;
        }
    }
    take += QStringView(text).mid(from, room());
    return take;
}
} // namespace

QString fRowsTextMark(const QString& text) {
    return fRowsTextTake(text, true, QLatin1String("&lt;"));
}

QString fRowsTextSeen(const QString& text) {
    return fRowsTextTake(text, true, QLatin1String("<"));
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

QString fRowsTextWord(const QString& text) {
    return fRowsTextTake(text, false, QLatin1String("<"), iRowsTextMost);
}

QString fRowsTextPlai(const QString& text) {
    return fRowsTextWord(text).toHtmlEscaped();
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
