// Helpers shared by several test programs: whole files, message boxes answered while a
// call runs, edits made through the edit dialog, title files read into the main window, a
// fake playback clock, button icons, a line's drawn width, the shown-and-active window,
// the images a document looks for, and a watchdog for boxes nothing answers.
#ifndef PELUN_TESTUTIL_H
#define PELUN_TESTUTIL_H

#include "PELun_testMain.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsFont.h"
#include "display/PELun_rowsMark.h"
#include "files/PELun_textNorm.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_messSkin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace pelunTest {
// The path of `name` in the working folder.
inline QString work(const QString& name) {
    return QDir::currentPath() + "/" + name;
}

// The whole content of a file, "<missing>" when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes `bytes` as the whole content of a file.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Puts at `path` what a file must not be read as: "folder", "pipe" (a named pipe, which
// keeps its reader waiting for a writer) or "device" (a link to /dev/zero, which never
// ends). Any other kind puts nothing there.
inline void makeOther(const QString& path, const QString& kind) {
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/zero", path));
    }
}

// A data row for each kind makeOther puts, in a column "kind".
inline void otherRows() {
    QTest::newRow("a folder") << QString("folder");
    QTest::newRow("a named pipe") << QString("pipe");
    QTest::newRow("a link to a device") << QString("device");
}

// Links `path` to a regular file that reports the size 0 and never ends: Linux's page map
// of the process reading it. False where there is none to link to.
inline bool linkEndless(const QString& path) {
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly) || map.size() != 0 || map.read(4096).size() != 4096)
        return false;
    return QFile::link(map.fileName(), path);
}

// Removes what makeOther put at `path`.
inline void dropOther(const QString& path) {
    if (!QFile::remove(path)) QDir().rmdir(path);
}

// Edits a grid cell as the operator does: Ctrl+E on it, `text` typed over the field's
// text, then Return.
inline void editCell(winMain& win, int row, int column, const QString& text) {
    win.griTitl->setCurrentCell(row, column);
    whenModal([text](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(win.griTitl, Qt::Key_E, Qt::ControlModifier);
}

// While `guard` lives, closes whatever modal window opens above `question` and that nothing
// else answers, naming its class in `stacked`: the test then fails instead of hanging.
inline void closeAbove(QTimer& guard, QWidget* question, QStringList& stacked) {
    const int key = detail::modalDesk::the().guard([&stacked, question](QWidget* modal) {
        if (modal == question) return false;
        stacked << modal->metaObject()->className();
        modal->close();
        return true;
    });
    QObject::connect(&guard, &QObject::destroyed,
                     [key]() { detail::modalDesk::the().unguard(key); });
    guard.start(5);
}

namespace detail {
// Confirms every message box that nothing else answers.
inline bool confirmBox(QWidget* modal) {
    auto* box = qobject_cast<messSkin*>(modal);
    if (box) box->fButY();
    return box != nullptr;
}
} // namespace detail

// Confirms every message box that nothing else answers, a test's own watchdog included,
// until *done is set.
inline void answerAll(std::shared_ptr<bool> done) {
    const int key = detail::modalDesk::the().guard(
        [done](QWidget* modal) { return !*done && detail::confirmBox(modal); }, true);
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [watch, done, key]() {
        if (!*done) return;
        detail::modalDesk::the().unguard(key);
        watch->deleteLater();
    });
    watch->start(5);
}

// Reads a title file into the window, confirming any message the reading shows that the
// test does not answer itself (a watchdog of its own included).
inline void readFile(winMain& win, const QString& path) {
    win.sFilePath = path;
    win.bFileSrtx = path.endsWith(".srt", Qt::CaseInsensitive);
    detail::deskGuard confirm(&detail::confirmBox, true);
    if (win.bFileSrtx)
        win.fFileReadSrtx();
    else
        win.fFileRead();
}

// Opens a title file as the file picker delivers it: the settings question is confirmed
// as it stands and every message box with its yes button; any other modal window is
// closed, so that a test fails instead of hanging.
inline void openFile(winMain& win, const QString& path) {
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&win]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<messSkin*>(modal))
            box->fButY();
        else if (modal && win.butConfOkok && modal == win.butConfOkok->window())
            win.butConfOkok->click();
        else if (modal)
            modal->close();
    });
    guard.start(5);
    win.fFileDialRepo(path);
}

namespace detail {
// Runs `call`, answering every message box it shows with its yes (or no) button and, when
// `dialogs` is set, accepting any other modal dialog as it stands; returns the texts of
// the boxes, one entry per box ("dialog" for another dialog). Windows that the test
// answers itself (whenModal) are left to it.
template <typename Call> QStringList answerWhile(bool yes, bool dialogs, Call call) {
    QStringList seen;
    {
        deskGuard guard([&seen, yes, dialogs](QWidget* modal) {
            if (auto* box = qobject_cast<messSkin*>(modal)) {
                QStringList text;
                for (QLabel* l : box->findChildren<QLabel*>())
                    text << l->text();
                seen << text.join(' ').trimmed();
                yes ? box->fButY() : box->fButN();
                return true;
            }
            auto* dial = qobject_cast<QDialog*>(modal);
            if (!dial || !dialogs) return false;
            seen << QStringLiteral("dialog");
            dial->accept();
            return true;
        });
        call();
    }
    QCoreApplication::processEvents();
    return seen;
}
} // namespace detail

// Runs `call`, answering every message box it shows with its yes (or no) button and
// accepting any other modal dialog as it stands; returns the texts of the boxes, one
// entry per box ("dialog" for another dialog).
template <typename Call> QStringList answerBoxes(bool yes, Call call) {
    return detail::answerWhile(yes, true, call);
}

template <typename Call> QStringList answerBoxes(Call call) {
    return answerBoxes(true, call);
}

// Runs `call`, a step that should show no message box, and returns the texts of the boxes
// it showed all the same: each is answered yes at once, so that the step fails instead of
// waiting on it. Other dialogs are left to the test's own answers.
template <typename Call> QStringList boxesShown(Call call) {
    return detail::answerWhile(true, false, call);
}

// While the returned timer lives, a modal window that nothing answers (a box a fault
// brought) fails the test and is closed, so that the test ends instead of hanging: one
// still open and unanswered at two polls a second apart.
inline std::unique_ptr<QTimer> failUnanswered() {
    auto poll = std::make_unique<QTimer>();
    auto seen = std::make_shared<QPointer<QWidget>>();
    QObject::connect(poll.get(), &QTimer::timeout, [seen]() {
        QWidget* modal = unanswered();
        if (modal && modal == *seen) {
            QStringList text;
            for (const QLabel* l : modal->findChildren<QLabel*>())
                text << l->text();
            QTest::qFail(qPrintable(QStringLiteral("no answer for ") +
                                    modal->metaObject()->className() + ": " + text.join(' ')),
                         __FILE__, __LINE__);
            if (auto* dial = qobject_cast<QDialog*>(modal))
                dial->reject();
            else
                modal->close();
            modal = nullptr;
        }
        *seen = modal;
    });
    poll->start(1000);
    return poll;
}

// Runs the program's event loop as main() does, starting with `start`; a watchdog ends a
// loop that nothing ends. Once it has fired the result is 99 whatever the program does next:
// ending the loops also ends an unanswered dialog, which the program takes as an answer and
// quits with 0.
inline int runEventLoop(const std::function<void()>& start) {
    bool fired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&fired]() {
        fired = true;
        QCoreApplication::exit(99);
    });
    watchdog.start(5000);
    QTimer::singleShot(0, start);
    const int rc = QApplication::exec();
    return fired ? 99 : rc;
}

// One edit as the operator makes it: Ctrl+E on the cell, `text` put in the field as a whole
// (keyClicks cannot type every character), then Return. A refused edit keeps its dialog
// open behind the message: the message is answered, like any box where none belongs, and
// the dialog then closed, so that a refusal fails a test at once instead of waiting on it.
// A cell that opens no dialog gets its message answered, and nothing waits for a dialog
// after the call.
struct editTry {
    QString mess;                  // the texts of the boxes shown, one a line
    bool open = false;             // the dialog stayed open after Return
    QString field = "<no dialog>"; // the field's text after Return
};
inline editTry tryEdit(winMain& win, int row, int column, const QString& text) {
    editTry got;
    win.griTitl->setCurrentCell(row, column);
    auto done = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&got, text, done, poll]() {
        if (*done) return;
        QWidget* w = QApplication::activeModalWidget();
        auto* edit = w && !qobject_cast<messSkin*>(w) ? w->findChild<QLineEdit*>() : nullptr;
        if (!edit) {
            QTimer::singleShot(5, *poll);
            return;
        }
        *done = true;
        edit->selectAll();
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
        got.open = w->isVisible();
        got.field = edit->text();
        if (got.open) QTest::keyClick(edit, Qt::Key_Escape);
    };
    QTimer::singleShot(0, *poll);
    got.mess = boxesShown([&win]() {
                   QTest::keyClick(win.griTitl, Qt::Key_E, Qt::ControlModifier);
               }).join('\n');
    *done = true;
    return got;
}

// The fake elapsed-time source of the playback stopwatch: a test moves fakeNow by hand
// and puts fakeClock into winMain::pAutoNow.
inline qint64 fakeNow = 0;
inline qint64 fakeClock() {
    return fakeNow;
}

// Writes a SubRip file into the working folder; returns its path.
inline QString writeSrt(const QString& name, const QByteArray& text) {
    const QString path = work(name);
    writeFile(path, text);
    return path;
}

// Reads SubRip text as the file `name` into the window, which must show no message, and
// puts the fake clock into the playback stopwatch.
inline void loadSrt(winMain& w, const QByteArray& text, const QString& name = "play.srt") {
    w.sFilePath = writeSrt(name, text);
    w.bFileSrtx = true;
    const QStringList boxes = answerBoxes([&w]() { w.fFileReadSrtx(); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(';')));
    w.pAutoNow = &fakeClock;
}

// Whether a button shows the built-in image `path` as its icon.
inline bool sameIcon(const QAbstractButton* b, const char* path) {
    const QImage want =
        QPixmap(QString::fromLatin1(path)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage have =
        b->icon().pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    return !want.isNull() && want == have;
}

// The width of a stored title line as the display draws it in the line font `font`: each
// piece of one format shaped whole in the face its weight and slant give it.
inline int drawnWidth(const QFont& font, const QString& stored) {
    double widt = 0.0;
    for (const textPart& part : fTextPart(fRowsTextSeen(stored)))
        widt +=
            QFontMetricsF(fRowsTextFont(font, part.bold, part.ital)).horizontalAdvance(part.text);
    return qRound(widt);
}

// Extent of the pixels that differ from the background: left, top, right, bottom.
inline QRect fInk(const QImage& image, const QColor& back) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Shows `w` as the active window, so that focus moves can be seen; false when it does
// not become active.
[[nodiscard]] inline bool showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// A new main window whose menu timer is stopped.
inline winMain* newMainWindow() {
    auto* win = new winMain;
    win->pMenuTimr->stop();
    return win;
}
// Counts the paint events of the widgets it watches.
class paintCount : public QObject {
  public:
    explicit paintCount(std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }
    int of(QWidget* w) const { return seen.value(w); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++seen[o];
        return false;
    }

  private:
    QHash<QObject*, int> seen;
};

// Counts, while it lives, the images that a rich-text document had to look for itself:
// the program's own documents answer for every image, and a label that shows its text
// as written looks for none.
class imageSeek {
  public:
    imageSeek() {
        QTextDocument::setDefaultResourceProvider([this](const QUrl&) {
            ++asked;
            return QVariant();
        });
    }
    ~imageSeek() { QTextDocument::setDefaultResourceProvider(nullptr); }
    imageSeek(const imageSeek&) = delete;
    imageSeek& operator=(const imageSeek&) = delete;
    int asked = 0;
};

} // namespace pelunTest

#endif
