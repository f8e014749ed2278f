#include "display/PELun_rowsDraw.h"

#include "grid/PELun_diaGrid.h"

#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cmath>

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

// The line's style prefix, up to and with the paragraph's opening tag.
QString fRowsTextHead(const winMain::objRows& row);

// Puts the line's HTML into `docu`, its text as stored or, past a bound, its plain words,
// and returns it.
QString fRowsHtmlSet(QTextDocument& docu, const winMain::objRows& row) {
    const QString head = fRowsTextHead(row);
    if (fRowsTextTame(row.text)) {
        const QString html = head + row.text + QStringLiteral("</p>");
        docu.setHtml(html);
        if (fRowsDocuTame(docu)) return html;
    }
    const QString html = head + fRowsTextPlai(row.text) + QStringLiteral("</p>");
    docu.setHtml(html);
    return html;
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

// A picture of the background alone. An opaque background needs no alpha channel, which
// spares the pixmap an alpha scan.
QImage fRowsBack(int widt, int heig, const QColor& back) {
    QImage imag(widt, heig,
                back.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    imag.fill(back);
    return imag;
}

} // namespace

bool fRowsTextTame(const QString& text) {
    if (text.size() > iRowsTextMost) return false;
    const QString read = fRowsTextRefs(text);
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
    bool tag = false;
    for (qsizetype i = 0; i < text.size() && plain.size() < iRowsTextMost; ++i) {
        const QChar c = text.at(i);
        if (tag)
            tag = c != '>';
        else if (c == '<')
            tag = true;
        else
            plain += c;
    }
    return plain.toHtmlEscaped();
}

QString fRowsTextHtml(const winMain::objRows& row) {
    ownTextDocu docu;
    return fRowsHtmlSet(docu, row);
}

rowsDraw::rowsDraw(QObject* parent, rowsDraw* shar) : QObject(parent), oDocu(this), pShar(shar) {}

QPixmap rowsDraw::fEmpt(int widt, int heig, const QColor& back) {
    if (pShar) return pShar->fEmpt(widt, heig, back);
    if (oEmpt.size() != QSize(widt, heig) || cEmpt != back) {
        oEmpt = QPixmap::fromImage(fRowsBack(widt, heig, back));
        cEmpt = back;
    }
    return oEmpt;
}

namespace {

// dst[x] := max(dst[x], src[x]) for n bytes.
void fRowsMaxi(uchar* dst, const uchar* src, int n) {
    int x = 0;
#ifdef __SSE2__
    for (; x + 16 <= n; x += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_max_epu8(d, t));
    }
#endif
    for (; x < n; ++x)
        if (src[x] > dst[x]) dst[x] = src[x];
}

} // namespace

void rowsDraw::fKernMake(int outl) {
    if (oKern.outl == outl) return;
    oKern = outlKern();
    oKern.outl = outl;
    // A stroke of width w reaches w/2 beyond the glyph edge; its anti-aliased border
    // adds up to one pixel of partial cover.
    const double reach = outl / 2.0;
    int most = 0;
    while (most + 1 < reach + 1.0)
        ++most;
    oKern.reach = most;
    oKern.wide.fill(-1, 2 * most + 1);
    oKern.part.resize(2 * most + 1);
    for (int dy = -most; dy <= most; ++dy) {
        int wide = -1;
        QVector<QPair<int, int>> part;
        for (int dx = 0; dx <= most; ++dx) {
            const double weig = std::clamp(reach + 1.0 - std::hypot(dx, dy), 0.0, 1.0);
            if (weig >= 1.0) {
                wide = dx;
                continue;
            }
            const int level = static_cast<int>(std::lround(weig * 255.0));
            if (level <= 0) continue;
            int index = oKern.weig.indexOf(level);
            if (index < 0) {
                index = oKern.weig.size();
                oKern.weig.append(level);
            }
            part.append({dx, index});
            if (dx > 0) part.append({-dx, index});
        }
        oKern.wide[dy + most] = wide;
        oKern.part[dy + most] = part;
        oKern.wideMaxi = std::max(oKern.wideMaxi, wide);
    }
}

// Paints the outline under the text: the text's coverage grown by the outline's reach,
// filled with the outline colour. Returns the text's bounding box.
QRect rowsDraw::fOutlDraw(QImage& imag, const QImage& layer, const QColor& colo) {
    const int widt = layer.width();
    const int heig = layer.height();

    // Bounding box of the text (a premultiplied pixel without cover is 0).
    int x0 = widt, x1 = -1, y0 = heig, y1 = -1;
    for (int y = 0; y < heig; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        int first = 0;
        while (first < widt && line[first] == 0)
            ++first;
        if (first == widt) continue;
        int last = widt - 1;
        while (line[last] == 0)
            --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return QRect();

    const int most = oKern.reach;
    const int rx0 = std::max(0, x0 - most), rx1 = std::min(widt - 1, x1 + most);
    const int ry0 = std::max(0, y0 - most), ry1 = std::min(heig - 1, y1 + most);
    const int cols = rx1 - rx0 + 1;
    const int rows = ry1 - ry0 + 1;
    const int area = cols * rows;
    const int levels = oKern.wideMaxi;
    const int weigs = oKern.weig.size();

    // Planes: the cover, its row maxima of half-width 1..levels, and the cover scaled
    // by each rim weight.
    aPlan.resize(static_cast<qsizetype>(1 + std::max(levels, 0) + weigs) * area);
    uchar* sour = aPlan.data();
    for (int y = 0; y < rows; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(ry0 + y)) + rx0;
        uchar* cover = sour + y * cols;
        for (int x = 0; x < cols; ++x)
            cover[x] = static_cast<uchar>(qAlpha(line[x]));
    }
    auto plane = [&](int k) { return aPlan.data() + static_cast<qsizetype>(k) * area; };
    for (int k = 1; k <= levels; ++k) {
        const uchar* prev = plane(k - 1);
        uchar* next = plane(k);
        for (int y = 0; y < rows; ++y) {
            const uchar* p = prev + y * cols;
            uchar* n = next + y * cols;
            std::copy(p, p + cols, n);
            if (cols > 1) {
                fRowsMaxi(n + 1, p, cols - 1);
                fRowsMaxi(n, p + 1, cols - 1);
            }
        }
    }
    for (int w = 0; w < weigs; ++w) {
        uchar scale[256];
        const int weig = oKern.weig.at(w);
        for (int v = 0; v < 256; ++v)
            scale[v] = static_cast<uchar>((v * weig + 127) / 255);
        uchar* dest = plane(1 + levels + w);
        for (int i = 0; i < area; ++i)
            dest[i] = scale[sour[i]];
    }

    const QRgb fill = qPremultiply(colo.rgba());
    const uint fa = qAlpha(fill), fr = qRed(fill), fg = qGreen(fill), fb = qBlue(fill);
    aRowx.resize(cols);
    uchar* grow = aRowx.data();
    for (int y = 0; y < rows; ++y) {
        std::fill(grow, grow + cols, uchar(0));
        for (int dy = -most; dy <= most; ++dy) {
            const int sy = y + dy;
            if (sy < 0 || sy >= rows) continue;
            const int wide = oKern.wide[dy + most];
            if (wide >= 0) fRowsMaxi(grow, plane(wide) + sy * cols, cols);
            for (const auto& part : oKern.part[dy + most]) {
                const int dx = part.first;
                const uchar* src = plane(1 + levels + part.second) + sy * cols;
                if (dx > 0)
                    fRowsMaxi(grow, src + dx, cols - dx);
                else
                    fRowsMaxi(grow - dx, src, cols + dx);
            }
        }
        // Source over: the outline colour at the grown cover.
        QRgb* dest = reinterpret_cast<QRgb*>(imag.scanLine(ry0 + y)) + rx0;
        for (int x = 0; x < cols; ++x) {
            const uint a = grow[x];
            if (a == 0) continue;
            if (a == 255 && fa == 255) {
                dest[x] = fill;
                continue;
            }
            const uint keep = 255 - (fa * a + 127) / 255;
            const QRgb d = dest[x];
            dest[x] = qRgba((fr * a + 127) / 255 + (qRed(d) * keep + 127) / 255,
                            (fg * a + 127) / 255 + (qGreen(d) * keep + 127) / 255,
                            (fb * a + 127) / 255 + (qBlue(d) * keep + 127) / 255,
                            (fa * a + 127) / 255 + (qAlpha(d) * keep + 127) / 255);
        }
    }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QPixmap rowsDraw::fDraw(const winMain::objRows& row, int widt, int heig) {
    if (widt <= 0 || heig <= 0) {
        iLastWidt = -1;
        oLast = QPixmap();
        return oLast;
    }
    // The input as stored decides whether the last picture still holds.
    const QString head = fRowsTextHead(row);
    const int outl = std::max(row.outl, 0);
    if (!oLast.isNull() && head == sLastHead && row.text == sLastText && widt == iLastWidt &&
        heig == iLastHeig && row.vert == iLastVert && outl == iLastOutl && row.rota == dLastRota &&
        row.backColo == cLastBack && (outl == 0 || row.outlColo == cLastOutl))
        return oLast;

    if (row.text.isEmpty()) {
        // A line without text is its background alone, the same picture for every line.
        dDocuHeig = 0;
        oLast = fEmpt(widt, heig, row.backColo);
    } else {
        QImage imag = fRowsBack(widt, heig, row.backColo);
        oDocu.setTextWidth(widt);
        fRowsHtmlSet(oDocu, row);
        dDocuHeig = oDocu.size().height();

        QTransform tran;
        qreal topy = 0;
        if (row.vert == 0)
            topy = heig / 2 - dDocuHeig / 2;
        else if (row.vert < 0)
            topy = heig - dDocuHeig;
        tran.translate(0, topy);
        if (row.rota != 0.0) {
            // The text turns about its own middle, so that it stays where its alignment
            // put it: turned about the label's middle, a left- or right-aligned line on a
            // wide label would leave the label.
            const qreal wide = std::min<qreal>(oDocu.idealWidth(), widt);
            const qreal left = row.hori < 0 ? 0 : row.hori == 0 ? (widt - wide) / 2 : widt - wide;
            const QPointF midd(left + wide / 2, dDocuHeig / 2);
            tran.translate(midd.x(), midd.y());
            tran.rotate(row.rota);
            tran.translate(-midd.x(), -midd.y());
        }
        // The document is cut at the label's own edges, taken into the document's
        // coordinates: a shifted or turned text shows the part that lies on the label.
        // A document that fits needs no cut, and leaving it out spares the slow clip of
        // a rotated painter.
        const QRectF clip = tran.inverted().mapRect(QRectF(0, 0, widt, heig));
        const bool fits = dDocuHeig <= heig && oDocu.idealWidth() <= widt;
        auto draw = [&](QPainter& painter) {
            painter.setTransform(tran);
            if (fits)
                oDocu.drawContents(&painter);
            else
                oDocu.drawContents(&painter, clip);
        };

        if (outl == 0) {
            QPainter painter(&imag);
            draw(painter);
        } else {
            if (oLayer.size() != imag.size())
                oLayer = QImage(widt, heig, QImage::Format_ARGB32_Premultiplied);
            oLayer.fill(Qt::transparent);
            {
                QPainter painter(&oLayer);
                draw(painter);
            }
            fKernMake(outl);
            const QRect text = fOutlDraw(imag, oLayer, row.outlColo);
            if (!text.isNull()) {
                QPainter painter(&imag);
                painter.drawImage(text.topLeft(), oLayer, text);
            }
        }
        oLast = QPixmap::fromImage(std::move(imag));
    }

    sLastHead = head;
    sLastText = row.text;
    iLastWidt = widt;
    iLastHeig = heig;
    iLastVert = row.vert;
    iLastOutl = outl;
    dLastRota = row.rota;
    cLastBack = row.backColo;
    cLastOutl = row.outlColo;
    return oLast;
}

// ---- winMain ----

winMain::objRows& winMain::fRowsObje(int line) {
    switch (line) {
    case 0:
        return objRow0;
    case 2:
        return objRow2;
    case 3:
        return objRow3;
    case 4:
        return objRow4;
    default:
        return objRow1;
    }
}

QLabel* winMain::fRowsLabe(int line) const {
    switch (line) {
    case 2:
        return texRow2;
    case 3:
        return texRow3;
    case 4:
        return texRow4;
    default:
        return texRow1;
    }
}

void winMain::fRowsTextDraw(int line) {
    if (line < 2 || line > 4) line = 1;
    QLabel* label = fRowsLabe(line);
    if (!label) return;
    // The four lines' drawers share the picture of a line without text.
    if (!pRowsDraw[0])
        for (int k = 0; k < 4; ++k)
            pRowsDraw[k] = new rowsDraw(this, k ? pRowsDraw[0] : nullptr);
    label->setPixmap(pRowsDraw[line - 1]->fDraw(fRowsObje(line), label->width(), label->height()));
}

void winMain::fRowsTextForm() {
    for (int line = 1; line <= 4; ++line)
        fRowsTextDraw(line);
}

void winMain::fRowsClear() {
    objRow1.text.clear();
    objRow2.text.clear();
    objRow3.text.clear();
    objRow4.text.clear();
    iRowsShow = -1;
    fRowsTextForm();
}

void winMain::fRowsInit() {
    if (butRowsCent) butRowsCent->hide();
    if (bGridShow) return;
    if (!bSettShow) {
        fRowsClear();
    } else {
        const QString line = fL("fRowsInit");
        objRow1.text = line + " 1 - " + line + " 1";
        objRow2.text = bTextSecoText ? line + " 2 / " + line + " 1" : line + " 2 - " + line + " 2";
        if (bTextSecoItal) objRow2.text = "<i>" + objRow2.text + "</i>";
        objRow3.text = line + " 3 - " + line + " 3";
        objRow4.text = line + " 4 - " + line + " 4";
    }
    fRowsFram();
    fRowsTextForm();
    fRowsShow(1);
}

void winMain::fRowsItal(int state) {
    bTextSecoItal = state != 0;
    if (bFileLoad && griTitl)
        fGridRows(griTitl->currentRow());
    else
        fRowsInit();
}

void winMain::fRowsSeco(int state) {
    bTextSecoText = state != 0;
    if (bFileLoad && griTitl)
        fGridRows(griTitl->currentRow());
    else
        fRowsInit();
}
