// Display section: four display lines of a new title, redrawn as a step or a playback tick
// does, against the straightforward drawing of the same lines: each line's rich text laid
// out by a text document in a picture of the label's size, turned about the label's centre,
// and for an outline a second document with a text outline drawn first, the plain one on top.
#include "PELun_bench.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The row's text goes in unescaped, so its own italic and bold tags act as markup, as they must
// for the same title to be drawn on both sides.
QString fBenchHtml(const winMain::objRows& row) {
    QString html = "<body><style>body{border:none;background-color:transparent;}p{border:none;";
    html += QString("color:%1;").arg(row.textColo.name());
    html += QString("font-family:%1;").arg(row.font.family());
    // The point size is written as a number of pixels: a font of 22 gives 22px whatever the dpi. A
    // font set by pixel size has a pointSize() of -1 and would not fit here.
    html += QString("font-size:%1px;").arg(row.font.pointSize());
    if (row.font.bold()) html += "font-weight:bold;";
    if (row.font.italic()) html += "font-style:italic;";
    html += "}</style>";
    html += row.hori < 0    ? "<p align=left>"
            : row.hori == 0 ? "<p align=center>"
                            : "<p align=right>";
    return html + row.text + "</p>";
}

QPixmap fBenchLine(const winMain::objRows& row, int widt, int heig) {
    QPixmap pict(widt, heig);
    pict.fill(row.backColo);
    QPainter painter(&pict);
    // Both documents of an outlined line are set up here, so that they wrap at the same width and
    // their glyphs fall on the same places.
    auto docu = [&](QTextDocument& doc) {
        doc.setDocumentMargin(0);
        doc.setPageSize(QSizeF(widt, heig));
        doc.setTextWidth(widt);
        doc.setHtml(fBenchHtml(row));
    };
    // Laid out before anything is drawn, because the vertical position depends on the height that
    // the text takes once wrapped.
    QTextDocument plain;
    docu(plain);
    const int docuHeig = int(plain.size().height());
    // Zero centres, below zero puts the text at the bottom, above zero leaves it at the top. In a
    // label 33 high, a document 27 high moves down by 16 - 13 = 3 when centred and by 6 at the
    // bottom.
    if (row.vert == 0)
        painter.translate(0, heig / 2 - docuHeig / 2);
    else if (row.vert < 0)
        painter.translate(0, heig - docuHeig);
    // QPainter applies the latest transformation first, so these calls read backwards: the point
    // (959, 16) of a 1918 x 33 label goes to the origin, the text is turned, and the point goes
    // back.
    if (row.rota != 0.0) {
        painter.translate(widt / 2, heig / 2);
        painter.rotate(row.rota);
        painter.translate(-(widt / 2), -(heig / 2));
    }
    const QRectF rect(0, 0, widt, heig);
    // The pen runs along the middle of each glyph's edge, half of it inside the letter. The plain
    // text drawn afterwards covers that inner half, so this order keeps the letters at their full
    // weight.
    if (row.outl != 0) {
        QTextDocument outline;
        docu(outline);
        QTextCharFormat form;
        form.setTextOutline(QPen(row.outlColo, row.outl, Qt::SolidLine));
        QTextCursor curs(&outline);
        curs.select(QTextCursor::Document);
        curs.mergeCharFormat(form);
        outline.drawContents(&painter, rect);
    }
    plain.drawContents(&painter, rect);
    return pict;
}
} // namespace

// Needs a window already shown. The rows keep the settings made here and the last variant's
// outline, and main() hands the same window to the sections that follow.
void fBenchRowsDraw(winMain& win) {
    for (int line = 1; line <= 4; ++line) {
        winMain::objRows& row = win.fRowsObje(line);
        row.show = true;
        row.heig = 33;
        row.spac = 0;
        row.font = QFont(win.sApplFami, 22);
    }
    win.objRow0.heig = 33;
    win.fRowsWidtCalc(); // no file: the narrowest frame; widen to the desktop below
    for (int line = 0; line <= 4; ++line)
        win.fRowsObje(line).widt = win.iWindWidtMaxi;
    win.fraRows->iWidt = win.iWindWidtMaxi;
    win.fRowsAdapt();

    const QStringList words = {"Where", "were", "you", "<i>last night</i>", "when", "the", "lights",
                               "went",  "out",  "in",  "<b>the whole</b>",  "town?"};
    int title = 0;
    auto newTitle = [&]() {
        ++title;
        for (int line = 1; line <= 4; ++line) {
            QString text;
            for (int w = 0; w < 7 + line; ++w)
                text += words.at((title * 3 + w + line) % words.size()) + " ";
            win.fRowsObje(line).text = text + QString::number(title);
        }
    };

    struct variant {
        QString name;
        int outl;
        double rota;
        // When set, both sides also paint at once, inside the timed span.
        bool paint;
    };
    QWidget refe(nullptr, Qt::FramelessWindowHint);
    refe.setGeometry(0, 0, 1920, 1080);
    QLabel* labels[4];
    for (int k = 0; k < 4; ++k) {
        labels[k] = new QLabel(&refe);
        // The height equals the rows' heig above, so that both sides draw lines of one size.
        labels[k]->setGeometry(1, 700 + 33 * k, 1918, 33);
    }
    // Must be visible: repaint() does nothing on a hidden widget.
    refe.show();
    const QList<variant> variants = {
        {"display: 4 lines, new title, no outline", 0, 0.0, false},
        {"display: 4 lines, new title, outline 3 px", 3, 0.0, false},
        {"display: 4 lines, new title, no outline, 2 deg", 0, 2.0, false},
        {"display: 4 lines, new title, outline 3 px, 2 deg", 3, 2.0, false},
        {"display: 4 lines, new title, outline 3 px + repaint", 3, 0.0, true},
        {"display: 4 lines, new title, outline 12 px", 12, 0.0, false},
    };
    QElapsedTimer clock;
    for (const variant& v : variants) {
        for (int line = 1; line <= 4; ++line) {
            win.fRowsObje(line).outl = v.outl;
            win.fRowsObje(line).rota = v.rota;
        }
        // Untimed titles after each change of outline or rotation, so that work the program does
        // only once for new settings stays out of the pairs.
        for (int warm = 0; warm < 20; ++warm) {
            newTitle();
            win.fRowsTextForm();
        }
        const QVector<benchPair> pairs = fBenchPairs(
            [&]() {
                benchPair pair;
                // Made before the clock starts: building the strings is timed on neither side, and
                // both then draw the same title.
                newTitle();
                clock.start();
                win.fRowsTextForm();
                if (v.paint) win.fraRows->repaint();
                pair.prog = clock.nsecsElapsed() / 1e6;
                clock.start();
                for (int line = 1; line <= 4; ++line) {
                    QLabel* label = labels[line - 1];
                    label->setPixmap(
                        fBenchLine(win.fRowsObje(line), label->width(), label->height()));
                    // setPixmap() only schedules a paint; repaint() carries it out before the
                    // clock is read.
                    if (v.paint) label->repaint();
                }
                pair.refe = clock.nsecsElapsed() / 1e6;
                return pair;
            },
            20, 400, 5);
        // A median ratio above 1.5 is over the goal: 3 ms against 2.5 ms is 1.2 and passes, 4 ms
        // against 2.5 ms is 1.6 and does not.
        fBenchFigu(v.name, pairs, "ms", 1.5);
    }
    refe.hide();
}
