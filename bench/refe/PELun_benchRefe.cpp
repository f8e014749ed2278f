/*
 * Does the reference's share of the work: it reports the first paint, reads its own processor time
 * and memory, loads a title file into a table, and plays or steps through it. benchRefe::fOpen has
 * to fill the table first, with an empty row before and after the titles; benchRefePlay and
 * benchRefeStep count on that layout when they move their row. Paints and keys are seen through
 * event filters on the application. benchCmds reads commands from standard input and answers on
 * standard output, flushing each answer because the other side waits for it.
 */
#include "PELun_benchRefe.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QTableWidget>
#include <QTextDocument>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <unistd.h>

// The filter sits on the application, so the first paint of whichever widget comes first counts.
// `word` may be null for no mark, and `then` may be empty.
benchFram::benchFram(const char* word, std::function<void()> then)
    : pWord(word), fThen(std::move(then)) {
    qApp->installEventFilter(this);
}

benchFram::~benchFram() {
    qApp->removeEventFilter(this);
}

bool benchFram::eventFilter(QObject*, QEvent* event) {
    // bDone lets only the first paint through to the timer; later ones would run fThen again.
    if (event->type() == QEvent::Paint && !bDone) {
        bDone = true;
        // Posted: it runs once the whole pass has been painted and flushed.
        QTimer::singleShot(0, qApp, [this]() {
            if (pWord) fBenchMark(pWord);
            if (fThen) fThen();
        });
    }
    // The event still goes on to its widget.
    return false;
}

void fBenchMark(const char* word) {
    std::printf("%s %.2f %.1f %.1f\n", word, fBenchCpux(), fBenchMemo("VmHWM:"),
                fBenchMemo("VmRSS:"));
    // Output to a pipe is held in a buffer, so without the flush the reader would wait.
    std::fflush(stdout);
}

// Counts each widget under its nearest class whose name begins with "Q"; QWidget ends the climb at
// the latest. The map sorts by name, so two lists can be compared side by side.
QString fBenchKinds() {
    QMap<QString, int> kinds;
    for (const QWidget* widg : QApplication::allWidgets()) {
        const QMetaObject* meta = widg->metaObject();
        // The program's own classes are named without Qt's leading "Q".
        while (!QByteArray(meta->className()).startsWith('Q'))
            meta = meta->superClass();
        ++kinds[QString::fromLatin1(meta->className())];
    }
    QStringList list;
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        list << QString("%1 %2").arg(kind.key()).arg(kind.value());
    return list.join(", ");
}

// Time used by the whole process, its threads included: 1 s and 500,000,000 ns give 1500 ms.
double fBenchCpux() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// `field` includes its colon, as in "VmHWM:". The kernel gives kB, so 51200 becomes 50.0 MiB. An
// absent field gives 0.
double fBenchMemo(const char* field) {
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith(field)) continue;
        return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

// ---- The reference that shows a title file ----

namespace {
// Fonts of a style strategy of their own, which changes nothing of how they look: the
// reference measures and draws with font engines of its own, never with the program's, whose
// glyphs the program loaded in its own time.
QFont fRefeFont(int pixels, int points) {
    // A size of 0 leaves the application font's own size in place.
    QFont font = QApplication::font();
    if (pixels > 0) font.setPixelSize(pixels);
    if (points > 0) font.setPointSize(points);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}
} // namespace

// Builds a window of its own, which the destructor deletes together with the table, its child.
benchRefe::benchRefe() : oTitl(fRefeFont(22, 0)), oGrid(fRefeFont(0, 9)), bOwns(true) {
    pWind = new QWidget(nullptr, Qt::FramelessWindowHint);
    QPalette pale = pWind->palette();
    pale.setColor(QPalette::Window, Qt::black);
    pWind->setPalette(pale);
    pWind->setGeometry(QGuiApplication::primaryScreen()->virtualGeometry());
    pTabl = new QTableWidget(pWind);
    pTabl->setColumnCount(7);
    pTabl->setGeometry(0, 600, 1918, 300);
    pTabl->verticalHeader()->setDefaultSectionSize(18);
    pTabl->hide();
    pTabl->setFont(oGrid);
    pShow = pTabl;
}

// Borrows the window and table of `star`, which must outlive this object; only the other
// constructor sets bOwns.
benchRefe::benchRefe(benchStar& star)
    : pWind(star.pWind), pTabl(star.pTabl), oTitl(fRefeFont(22, 0)), oGrid(fRefeFont(0, 9)),
      pShow(star.pGrid) {
    pTabl->setFont(oGrid);
}

benchRefe::~benchRefe() {
    if (bOwns) delete pWind;
}

// Replaces the table's rows with the titles of `path` and shows the window. A file that cannot be
// opened leaves the table as it was.
void benchRefe::fOpen(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The lines are views into `text`, which has to stay alive and unchanged while they are used.
    const QList<QStringView> lines = QStringView(text).split(u'\n');

    pTabl->setRowCount(0);
    // Titles are inserted between these two empty rows. Three titles take rows 1 to 3 of 5, so the
    // last title is at rowCount() - 2.
    pTabl->setRowCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c)
            pTabl->setItem(r, c, new QTableWidgetItem(QString()));
    int row = 0;
    const QFontMetricsF titl(oTitl);
    const QFontMetricsF grid(oGrid);
    // The widest line in the title font, and below it the widest text of each line column in the
    // grid font; both start afresh with every file.
    dWide = 0;
    std::fill(std::begin(aColu), std::end(aColu), 0.0);
    // Adds one title: columns 1 and 2 hold the times, 3 to 6 its lines. A fifth line and later
    // ones are dropped, missing ones become empty cells.
    auto store = [&](const QString& in, const QString& out, const QStringList& parts) {
        for (int c = 0; c < parts.size() && c < 4; ++c) {
            dWide = std::max(dWide, titl.horizontalAdvance(parts.at(c)));
            aColu[c] = std::max(aColu[c], grid.horizontalAdvance(parts.at(c)));
        }
        ++row;
        pTabl->insertRow(row);
        pTabl->setItem(row, 0, new QTableWidgetItem(QString()));
        pTabl->setItem(row, 1, new QTableWidgetItem(in));
        pTabl->setItem(row, 2, new QTableWidgetItem(out));
        for (int c = 0; c < 4; ++c)
            pTabl->setItem(row, 3 + c, new QTableWidgetItem(parts.value(c)));
    };
    if (path.endsWith(".srt")) {
        int state = 0; // 0 number, 1 timecode, 2 text
        QString in, out;
        QStringList parts;
        for (const QStringView raw : lines) {
            // Trimming also takes off the carriage return of a "\r\n" line end, so that a blank
            // line is seen as empty.
            const QStringView line = raw.trimmed();
            if (state == 0) {
                // The number itself is not checked; further blank lines before it are skipped.
                if (!line.isEmpty()) state = 1;
            } else if (state == 1) {
                // Two times of 12 characters and the arrow's 5 make 29, as in "00:00:01,000 -->
                // 00:00:02,500". Another shape ends the load here, with the titles stored so far
                // left in the table.
                if (line.size() != 29 || line.mid(12, 5) != u" --> ") return;
                in = line.left(12).toString();
                out = line.mid(17).toString();
                parts.clear();
                state = 2;
            } else if (line.isEmpty()) {
                store(in, out, parts);
                state = 0;
            } else {
                parts << line.toString();
            }
        }
        // The last title may have no blank line after it.
        if (state == 2) store(in, out, parts);
    } else {
        // A newline at the end makes split() give one empty entry more: "a\nb\n" gives three for
        // two titles.
        const int count = int(lines.size()) - (text.endsWith(u'\n') ? 1 : 0);
        for (int k = 0; k < count; ++k) {
            QStringList parts;
            // A backslash parts the lines of one title.
            for (const QStringView part : lines.at(k).trimmed().split(u'\\'))
                parts << part.toString();
            store(QString(), QString(), parts);
        }
    }
    pShow->show();
    pWind->show();
    // The paints, and what they post in turn (the view's delayed layout and its repaint).
    QApplication::processEvents();
    // The second call handles what the first one posted.
    QApplication::processEvents();
}

// ---- Idle and playing ----

benchRefePlay::benchRefePlay(benchRefe& refe, QLabel* clok, QLabel* line)
    : oRefe(refe), pClok(clok), pLine(line) {
    // As children of this object, both timers go with it.
    pSecond = new QTimer(this);
    connect(pSecond, &QTimer::timeout, this,
            [this]() { pClok->setText(QTime::currentTime().toString("hh:mm:ss")); });
    pTick = new QTimer(this);
    connect(pTick, &QTimer::timeout, this, &benchRefePlay::fTick);
}

// Starts the one-second clock only; titles wait for fPlay().
void benchRefePlay::fStart() {
    pSecond->start(1000);
}

void benchRefePlay::fStop() {
    pSecond->stop();
    // Goes through fPlay, so that the stretch under way is still added to iPlayed.
    if (bPlay) fPlay();
}

// Starts or pauses. iPlayed adds up the finished stretches and oClock times the present one: after
// 2000 ms and a pause, 500 ms more make 2500.
void benchRefePlay::fPlay() {
    bPlay = !bPlay;
    if (bPlay) {
        oClock.start();
        pTick->start(100);
    } else {
        iPlayed += oClock.elapsed();
        pTick->stop();
    }
}

void benchRefePlay::fTick() {
    QTableWidget* tabl = oRefe.pTabl;
    const QTime now = QTime(0, 0).addMSecs(int(iPlayed + oClock.elapsed()));
    auto time = [tabl](int r, int c) {
        return QTime::fromString(tabl->item(r, c)->text(), "hh:mm:ss,zzz");
    };
    // iRow only moves forward and stops at the last title; the loop passes several titles when a
    // tick comes late.
    while (iRow < tabl->rowCount() - 2 && now > time(iRow, 2))
        ++iRow;
    // A title shows from its time in to its time out, the empty line between titles.
    const int want = now >= time(iRow, 1) && now <= time(iRow, 2) ? iRow : 0;
    // Ticks come ten times a second, but the widgets are touched only when the title changes, so
    // the others cause no repaint.
    if (want == iShow) return;
    iShow = want;
    if (want > 0) {
        tabl->setCurrentCell(want, 1);
        tabl->scrollToItem(tabl->item(want, 1), QAbstractItemView::PositionAtCenter);
        pLine->setText(tabl->item(want, 3)->text());
    } else {
        pLine->clear();
    }
}

// ---- Stepping ----

benchRefeStep::benchRefeStep(benchRefe& refe, const QString& look, QLabel* const (&lines)[4])
    : oRefe(refe) {
    // Ten fields: font family, pixel size, the colours of text, background and outline, the
    // outline's width, then four rectangles "x,y,width,height" in screen coordinates.
    const QStringList part = look.split('|');
    oFont = QFont(part.value(0));
    // A pixel size has to be above zero; a missing field would give 0.
    oFont.setPixelSize(qMax(1, part.value(1).toInt()));
    cText = QColor(part.value(2));
    cBack = QColor(part.value(3));
    cOutl = QColor(part.value(4));
    iOutl = part.value(5).toInt();
    // The frame of the lines spans them all.
    QRect span[4], all;
    for (int k = 0; k < 4; ++k) {
        const QStringList rect = part.value(6 + k).split(',');
        span[k] = QRect(rect.value(0).toInt(), rect.value(1).toInt(), rect.value(2).toInt(),
                        rect.value(3).toInt());
        all |= span[k];
    }
    // The four lines must share this parent. It is placed within its own parent, and the lines
    // then relative to it: with the frame at (100, 800), a line at (100, 840) goes to (0, 40).
    QWidget* fram = lines[0]->parentWidget();
    fram->setGeometry(QRect(fram->parentWidget()->mapFromGlobal(all.topLeft()), all.size()));
    for (int k = 0; k < 4; ++k) {
        pLine[k] = lines[k];
        pLine[k]->setGeometry(span[k].translated(-all.topLeft()));
        pLine[k]->setPixmap(fDraw(QString(), pLine[k]->width(), pLine[k]->height()));
    }
    // The keys are the window's: the table keeps none.
    refe.pTabl->setFocusPolicy(Qt::NoFocus);
    // On the application, so a key counts whichever widget has the focus.
    qApp->installEventFilter(this);
}

bool benchRefeStep::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The keypad key arrives as Key_2 while Num Lock is on.
    if (key != Qt::Key_Down && key != Qt::Key_2) return false;
    fStep();
    // Taken here, so that no widget acts on the key as well.
    return true;
}

// Presses take turns: one shows the next title, the following one clears the lines and leaves the
// grid alone. At the last title iRow stays, and that title is shown again.
void benchRefeStep::fStep() {
    QTableWidget* tabl = oRefe.pTabl;
    bShow = !bShow;
    if (bShow && iRow < tabl->rowCount() - 2) {
        ++iRow;
        tabl->setCurrentCell(iRow, 1);
        tabl->scrollToItem(tabl->item(iRow, 1), QAbstractItemView::PositionAtCenter);
    }
    for (int k = 0; k < 4; ++k) {
        const QString text = bShow ? tabl->item(iRow, 3 + k)->text() : QString();
        pLine[k]->setPixmap(fDraw(text, pLine[k]->width(), pLine[k]->height()));
    }
}

// Gives a picture of the given size with `text` centred both ways, or the background alone for an
// empty text.
QPixmap benchRefeStep::fDraw(const QString& text, int widt, int heig) const {
    QPixmap pict(widt, heig);
    pict.fill(cBack);
    if (text.isEmpty()) return pict;
    QTextDocument docu;
    docu.setDocumentMargin(0);
    docu.setDefaultFont(oFont);
    // The width has to be set before the height is asked for below, since it decides where lines
    // wrap.
    docu.setTextWidth(widt);
    // The text goes in as HTML, so tags within a title take effect.
    docu.setHtml("<p align=center>" + text + "</p>");
    QPainter painter(&pict);
    painter.translate(0, (heig - docu.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext context;
    if (iOutl > 0) {
        context.palette.setColor(QPalette::Text, cOutl);
        // 0.7071 is one over the square root of two: an outline of 3 moves 2.12 each way, so the
        // diagonal copies also lie 3 pixels off.
        const double diag = iOutl * 0.7071;
        const QPointF steps[8] = {{-1.0 * iOutl, 0}, {1.0 * iOutl, 0}, {0, -1.0 * iOutl},
                                  {0, 1.0 * iOutl},  {-diag, -diag},   {diag, -diag},
                                  {-diag, diag},     {diag, diag}};
        // The outline is the text drawn eight times around its place. Each shift is undone, so
        // that the next starts from the same point.
        for (const QPointF& step : steps) {
            painter.translate(step);
            docu.documentLayout()->draw(&painter, context);
            painter.translate(-step);
        }
    }
    // The text itself comes last, or the outline's copies would cover it.
    context.palette.setColor(QPalette::Text, cText);
    docu.documentLayout()->draw(&painter, context);
    return pict;
}

// ---- Paints and commands ----

benchPain::benchPain() {
    qApp->installEventFilter(this);
}

benchPain::~benchPain() {
    qApp->removeEventFilter(this);
}

bool benchPain::eventFilter(QObject*, QEvent* event) {
    // Counts only; benchCmds reads and resets the number on "mark".
    if (event->type() == QEvent::Paint) ++iPain;
    return false;
}

// `front` may be left empty, but `play` must be callable, as fRead calls it unchecked.
benchCmds::benchCmds(std::function<void()> play, std::function<void()> front)
    : fPlay(std::move(play)), fFront(std::move(front)) {
    // The event loop sleeps until input arrives, so waiting for commands adds no wake-ups to the
    // idle figures.
    auto* note = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(note, &QSocketNotifier::activated, this, &benchCmds::fRead);
}

void benchCmds::fRead() {
    char buff[256];
    // Reads past stdio's buffer, so what is left over stays in the pipe and wakes the notifier
    // again.
    const ssize_t size = ::read(STDIN_FILENO, buff, sizeof buff);
    // End of input, which comes when the other side closes the pipe, ends the program; so does a
    // failed read.
    if (size <= 0) {
        QCoreApplication::exit(0);
        return;
    }
    // A read can end within a line: after "mark\npl" the "pl" stays here until "ay\n" completes
    // it.
    aBuff.append(buff, int(size));
    int end;
    while ((end = aBuff.indexOf('\n')) >= 0) {
        const QByteArray line = aBuff.left(end).trimmed();
        aBuff.remove(0, end + 1);
        if (line == "mark") {
            // The paints since the last "mark"; counting starts again from zero.
            std::printf("%d\n", oPain.iPain);
            std::fflush(stdout);
            oPain.iPain = 0;
        } else if (line == "play") {
            fPlay();
        } else if (line == "front") {
            if (fFront) fFront();
            // The raise and its repaint are handled before the answer, as the other side goes on
            // once it reads it.
            QApplication::processEvents();
            QApplication::processEvents();
            std::printf("front\n");
            std::fflush(stdout);
        } else if (line == "quit") {
            QCoreApplication::exit(0);
        }
    }
}
