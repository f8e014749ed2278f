#include "app/PELun_helpMark.h"

#include "display/PELun_rowsMark.h"
#include "kit/PELun_kitDocu.h"

#include <QPen>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The end of a word of a tag that is no quoted value, as the reader reads it from `i`: up to
// a blank, "<", ">", "=" or "/>".
qsizetype fHelpTagsBare(const QString& text, qsizetype i) {
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == '<' || c == '>' || c == '=' ||
            (c == '/' && i + 1 < text.size() && text.at(i + 1) == '>'))
            break;
    }
    return i;
}

// A word of a tag as the reader reads it from `i`: a quoted value up to its own quote
// ('' stands for one in single quotes), else a bare word.
qsizetype fHelpTagsWord(const QString& text, qsizetype i) {
    if (i < text.size() && text.at(i) == '"') {
        const qsizetype end = text.indexOf('"', i + 1);
        return end < 0 ? text.size() : end + 1;
    }
    if (i < text.size() && text.at(i) == '\'') {
        for (++i; i < text.size(); ++i)
            if (text.at(i) == '\'' && !(i + 1 < text.size() && text.at(i + 1) == '\''))
                return i + 1;
            else if (text.at(i) == '\'')
                ++i;
        return text.size();
    }
    return fHelpTagsBare(text, i);
}

// Where the reader ends the tag whose name runs from `from` to `k`: its ">" (or the end
// of the page); `shut` when a "/" after its attributes closes it.
qsizetype fHelpTagsEnd(const QString& text, qsizetype from, qsizetype k, bool& shut) {
    if (QStringView(text).mid(from).startsWith(u"!--")) {
        const qsizetype end = text.indexOf(QLatin1String("-->"), from + 3);
        return end < 0 ? text.size() : end + 2;
    }
    qsizetype i = k;
    if (i < text.size() && text.at(i).isSpace()) {
        for (;;) {
            i = fRowsTextSkip(text, i);
            if (i >= text.size() || text.at(i) == '>' || text.at(i) == '/') break;
            const qsizetype key = fHelpTagsWord(text, i);
            if (key == i) break;
            i = fRowsTextSkip(text, key);
            if (i < text.size() && text.at(i) == '=')
                i = fHelpTagsWord(text, fRowsTextSkip(text, i + 1));
        }
    }
    for (; i < text.size() && text.at(i) != '>'; ++i)
        if (text.at(i) == '/') shut = true;
    return i;
}

// The elements the reader lays out inline whatever their attributes, but for a style.
bool fHelpInln(const QString& name) {
    static const QStringList inln = {"a",    "b",      "big", "cite", "code", "dfn",  "em",
                                     "font", "i",      "kbd", "nobr", "s",    "samp", "small",
                                     "span", "strong", "sub", "sup",  "tt",   "u",    "var"};
    return inln.contains(name);
}

// The largest number written `key=` in a tag's text, or 1.
qint64 fHelpSpan(const QString& tag, QLatin1String key) {
    qint64 most = 1;
    for (qsizetype i = 0; (i = tag.indexOf(key, i, Qt::CaseInsensitive)) >= 0;) {
        i = fRowsTextSkip(tag, i + key.size());
        if (i >= tag.size() || tag.at(i) != '=') continue;
        i = fRowsTextSkip(tag, i + 1);
        if (i < tag.size() && (tag.at(i) == '"' || tag.at(i) == '\''))
            i = fRowsTextSkip(tag, i + 1);
        if (i < tag.size() && tag.at(i) == '+') ++i;
        qint64 numb = 0;
        for (; i < tag.size() && tag.at(i) >= '0' && tag.at(i) <= '9'; ++i)
            numb = std::min<qint64>(numb * 10 + (tag.at(i).unicode() - '0'), 1 << 20);
        most = std::max(most, numb);
    }
    return most;
}

// A table the reader builds: its rows, the widest row and what cells spanning rows
// below them can push a row wider.
struct markTabl {
    size_t elem = 0; // its place among the open elements
    qint64 rows = 0, wide = 0, most = 0, push = 0;
    qint64 fGrid() const { return std::max<qint64>(rows, 1) * (most + push); }
};

// The open elements as Qt's reader nests them: a close tag closes the innermost element
// of its name and all inside it; a cell goes into the innermost row and a row into the
// innermost table (made when there is none), a term into the innermost definition list
// and a definition into the innermost term or list, a paragraph or a list item next to the
// one it would fall in; "img", "hr", "br", "meta" and a tag ending in "/>" hold nothing. Where
// it is unsure, it nests deeper than the reader, never less deep.
class markNest {
  public:
    std::vector<QString> aOpen;
    std::vector<markTabl> aTabl;
    qint64 iGrid = 0;

    // The innermost open element of one of `names`, or -1.
    qsizetype fFind(std::initializer_list<const char*> names) const {
        for (qsizetype k = qsizetype(aOpen.size()) - 1; k >= 0; --k)
            for (const char* name : names)
                if (aOpen[size_t(k)] == QLatin1String(name)) return k;
        return -1;
    }
    // Closes the elements from the `keep`th on.
    void fShut(size_t keep) {
        if (keep >= aOpen.size()) return;
        aOpen.resize(keep);
        while (!aTabl.empty() && aTabl.back().elem >= keep) {
            iGrid += aTabl.back().fGrid();
            aTabl.pop_back();
        }
    }
    // Closes the elements inside the innermost of `names`, or all when there is none.
    void fInto(std::initializer_list<const char*> names) { fShut(size_t(fFind(names) + 1)); }
    void fPush(const QString& name) {
        if (name == QLatin1String("table")) aTabl.push_back({aOpen.size()});
        if (name == QLatin1String("tr") && !aTabl.empty()) {
            ++aTabl.back().rows;
            aTabl.back().wide = 0;
        }
        aOpen.push_back(name);
    }
};

// What a document's layout would take: its work, its height, and the lengths its formats
// hold, every number of pixels, points or per cent and every indent at the 40 pixels of a
// level; font sizes count only as one length.
struct docuSize {
    double lays = 0, high = 0;
    double base = 0; // the em of the document's font
    double summ = 0, most = 0;
    void fAdd(double valu, bool font = false) {
        valu = std::abs(valu);
        if (!(valu <= most)) most = valu; // NaN stays
        if (!font) summ += valu;
    }
    void fForm(const QTextFormat& form) {
        const QMap<int, QVariant> props = form.properties();
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            const QVariant& valu = it.value();
            const int type = valu.userType();
            if (type == QMetaType::Double || type == QMetaType::Float) {
                fAdd(valu.toDouble(), it.key() == QTextFormat::FontPointSize);
            } else if (type == QMetaType::Int) {
                if (it.key() == QTextFormat::FontPixelSize)
                    fAdd(valu.toInt(), true);
                else if (it.key() == QTextFormat::BlockIndent ||
                         it.key() == QTextFormat::ListIndent)
                    fAdd(40.0 * valu.toInt());
            } else if (type == qMetaTypeId<QTextLength>()) {
                fAdd(valu.value<QTextLength>().rawValue());
            } else if (type == QMetaType::QVariantList) {
                for (const QVariant& one : valu.toList())
                    if (one.userType() == qMetaTypeId<QTextLength>())
                        fAdd(one.value<QTextLength>().rawValue());
            } else if (type == QMetaType::QPen) {
                fAdd(valu.value<QPen>().widthF());
            }
        }
    }
};

// The layout's work for the words of a block's text beyond that of its characters: every
// character of a word longer than iHelpWordLong counts 14 more, a word longer than
// iHelpWordMost past any bound.
double fHelpWordLays(const QString& text) {
    double lays = 0;
    QTextBoundaryFinder find(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, to; (to = find.toNextBoundary()) > from; from = to) {
        if (to - from > iHelpWordMost) return 2 * dHelpLaysMost;
        if (to - from > iHelpWordLong) lays += 14.0 * double(to - from);
    }
    return lays;
}

// The em of a fragment's format in pixels, the document's font where it sets none.
double fHelpFormEm(const QTextCharFormat& form, double base) {
    double em = base;
    if (form.hasProperty(QTextFormat::FontPixelSize))
        em = form.intProperty(QTextFormat::FontPixelSize);
    else if (form.hasProperty(QTextFormat::FontPointSize))
        em = form.doubleProperty(QTextFormat::FontPointSize) * 96 / 72;
    // "large", "x-large"...: a step of the reader is at most 1.5 times the last.
    const int step = std::clamp(form.intProperty(QTextFormat::FontSizeAdjustment), 0, 8);
    em = std::abs(em) * std::pow(1.5, step);
    // Letters spaced apart take as much more room.
    if (form.hasProperty(QTextFormat::FontLetterSpacing)) {
        const double spac = std::abs(form.doubleProperty(QTextFormat::FontLetterSpacing));
        em = form.intProperty(QTextFormat::FontLetterSpacingType) == QFont::AbsoluteSpacing
                 ? em + spac
                 : em * std::max(1.0, spac / 100);
    }
    return em + std::abs(form.doubleProperty(QTextFormat::FontWordSpacing));
}

// The layout's work for what a frame holds, `tabl` tables deep and `wide` pixels wide, the
// height it could take and the lengths of its formats; stops once the work is past its
// bound. A character is taken as an em wide, a line as half as much again high, and a line
// as half filled; a table's columns as sharing its width.
void fHelpFramWalk(QTextFrame* fram, int tabl, double wide, docuSize& size) {
    const auto* table = qobject_cast<QTextTable*>(fram);
    if (table) {
        ++tabl;
        wide = std::max(1.0, wide / std::max(1, table->columns()));
    }
    const double twic = std::ldexp(1.0, tabl);
    size.fForm(fram->frameFormat());
    if (table) {
        size.lays += 128 * twic * table->rows() * table->columns();
        if (size.lays > dHelpLaysMost) return;
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c)
                size.fForm(table->cellAt(r, c).format());
    }
    for (auto it = fram->begin(); !it.atEnd() && size.lays <= dHelpLaysMost; ++it) {
        if (QTextFrame* chil = it.currentFrame()) {
            fHelpFramWalk(chil, tabl, wide, size);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        size.lays += (2.0 * block.length() + 32 + fHelpWordLays(block.text())) * twic;
        const QTextBlockFormat form = block.blockFormat();
        size.fForm(form);
        if (const QTextList* list = block.textList()) size.fForm(list->format());
        // A line is as high as its largest font, or as the block says.
        const double hold = form.lineHeight();
        const auto line = [&form, hold](double em) {
            switch (form.lineHeightType()) {
            case QTextBlockFormat::ProportionalHeight:
                return 1.5 * em * std::max(1.0, std::abs(hold) / 100);
            case QTextBlockFormat::FixedHeight:
            case QTextBlockFormat::MinimumHeight:
                return std::max(1.5 * em, std::abs(hold));
            case QTextBlockFormat::LineDistanceHeight:
                return 1.5 * em + std::abs(hold);
            default:
                return 1.5 * em;
            }
        };
        double most = 0;
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat look = part.fragment().charFormat();
            size.fForm(look);
            const double em = fHelpFormEm(look, size.base);
            most = std::max(most, em);
            size.high += 2 * part.fragment().length() * em / wide * line(em);
            // A line break ("<br>", a line of "<pre>") starts a line however little it holds.
            size.high += part.fragment().text().count(QChar::LineSeparator) * line(em);
        }
        size.high += line(std::max(most, size.base));
    }
}
} // namespace

helpFail fHelpMarkTame(const QString& page) {
    markNest nest;
    qint64 tags = 0, imag = 0, rule = 0;
    const QString refs = fRowsTextRefs(page);
    const bool inln =
        !refs.contains(QLatin1String("display"), Qt::CaseInsensitive) && !refs.contains('\\');
    for (qsizetype at = 0; (at = page.indexOf('<', at)) >= 0;) {
        if (++tags > iHelpTagsMost) return helpTags;
        qsizetype i = fRowsTextSkip(page, at + 1);
        const bool clos = i < page.size() && page.at(i) == '/';
        if (clos) ++i;
        const qsizetype k = fHelpTagsBare(page, i); // the name
        // The tag ends where the reader ends it: a comment at "-->", a tag at the first ">"
        // outside a quoted value; "/" after its attributes closes it.
        bool shut = false;
        const qsizetype end = fHelpTagsEnd(page, i, k, shut);
        at = end;
        const QString name = fRowsTextRefs(page.mid(i, k - i)).toLower();
        if (name.isEmpty() || name.startsWith('!')) continue;
        if (clos) {
            for (qsizetype o = qsizetype(nest.aOpen.size()) - 1; o >= 0; --o)
                if (nest.aOpen[size_t(o)] == name) {
                    nest.fShut(size_t(o));
                    break;
                }
            continue;
        }

        if (name == QLatin1String("td")) {
            if (nest.fFind({"tr"}) < 0) {
                if (nest.fFind({"table"}) < 0) nest.fPush(QStringLiteral("table"));
                nest.fPush(QStringLiteral("tr"));
            }
            nest.fInto({"tr"});
        } else if (name == QLatin1String("th")) {
            nest.fInto({"tr"});
        } else if (name == QLatin1String("tr")) {
            if (nest.fFind({"table"}) < 0) nest.fPush(QStringLiteral("table"));
            nest.fInto({"table", "thead", "tbody", "tfoot"});
        } else if (name == QLatin1String("thead") || name == QLatin1String("tbody") ||
                   name == QLatin1String("tfoot") || name == QLatin1String("caption")) {
            nest.fInto({"table"});
        } else if (name == QLatin1String("dt")) {
            nest.fInto({"dl"});
        } else if (name == QLatin1String("dd")) {
            nest.fInto({"dt", "dl"});
        } else if (name == QLatin1String("p") || name == QLatin1String("li")) {
            // A paragraph closes the one it is in, and the inline elements left open in it,
            // unless a style may have made them blocks.
            qsizetype o = qsizetype(nest.aOpen.size()) - 1;
            if (name == QLatin1String("p") && inln)
                while (o >= 0 && fHelpInln(nest.aOpen[size_t(o)]))
                    --o;
            if (o >= 0 && nest.aOpen[size_t(o)] == name) nest.fShut(size_t(o));
        }
        if ((name == QLatin1String("td") || name == QLatin1String("th")) && !nest.aTabl.empty()) {
            const QString tag = fRowsTextRefs(page.mid(k, end - k));
            const qint64 span = fHelpSpan(tag, QLatin1String("colspan"));
            markTabl& tabl = nest.aTabl.back();
            tabl.wide += span;
            tabl.most = std::max(tabl.most, tabl.wide);
            if (fHelpSpan(tag, QLatin1String("rowspan")) > 1) tabl.push += span;
        }
        if (name == QLatin1String("style")) {
            // Every element is matched against every selector of the style sheets.
            qsizetype last = page.indexOf(QLatin1String("</style"), end, Qt::CaseInsensitive);
            if (last < 0) last = page.size();
            const QStringView css = QStringView(page).mid(end, last - end);
            rule += css.count(u'{') + css.count(u',');
        }
        if (name == QLatin1String("img") && ++imag > iHelpImagMost) return helpImag;
        const bool none = name == QLatin1String("img") || name == QLatin1String("hr") ||
                          name == QLatin1String("br") || name == QLatin1String("meta") || shut;
        if (!none) nest.fPush(name);
        if (nest.aOpen.size() > size_t(iHelpNestMost)) return helpNest;
        if (nest.iGrid > iHelpGridMost) return helpLays;
    }
    nest.fShut(0);
    if (rule * tags > iHelpRuleMost) return helpLays;
    return nest.iGrid > iHelpGridMost ? helpLays : helpTame;
}

helpFail fHelpDocuTame(const QTextDocument& docu, double wide) {
    docuSize size;
    const QFont font = docu.defaultFont();
    size.base = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    fHelpFramWalk(docu.rootFrame(), 0, wide, size);
    if (!(size.lays <= dHelpLaysMost) || !(size.high <= dHelpHighMost)) return helpLays;
    if (!(size.most <= iHelpLongMost) || !(size.summ <= dHelpLongSumm)) return helpLong;
    return helpTame;
}

helpFail fHelpPageTame(const QString& page, const QFont& font) {
    const helpFail fail = fHelpMarkTame(page);
    if (fail != helpTame) return fail;
    ownTextDocu docu;
    docu.setDefaultFont(font);
    docu.setHtml(page);
    return fHelpDocuTame(docu, iHelpTextWide);
}
