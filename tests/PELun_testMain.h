// Common start for every test program: a private HOME and working folder, the
// offscreen platform with a fixed screen layout, no high-DPI scaling, Fusion.
#ifndef PELUN_TESTMAIN_H
#define PELUN_TESTMAIN_H

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#ifndef PELUN_SCREENS_DIR
#error "PELUN_SCREENS_DIR must name the folder of the screen layouts"
#endif

namespace pelunTest {
// Runs the test object in a fresh HOME and working folder on the given screen layout
// ("one": 1920x1080, "two": 1920x1080 and 1280x1024 side by side, "small": 1280x720),
// with an application object of the type `App`.
template <typename App = QApplication>
inline int run(int argc, char** argv, QObject* (*make)(), const char* screens) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QDir(home.path()).mkpath("work");
    QDir::setCurrent(home.path() + "/work");
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + PELUN_SCREENS_DIR + "/" + screens + ".json");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    App app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QObject* test = make();
    const int rc = QTest::qExec(test, argc, argv);
    delete test;
    return rc;
}

namespace detail {
// The one answerer of modal windows: every helper that answers dialogs and message boxes
// goes through it, so that a test's own answer and a watchdog never reach the same box. Each
// poll hands the open modal window to one answerer: the oldest answer queued (whenModal),
// else the innermost watchdog that lives (answerBoxes, a guard...), which may pass it on.
// A window is not handed out again while its answerer runs, nested event loops included;
// one its answerer left open is handed out anew. Once the test has failed, a window that
// nothing is left to answer is closed, so that a failed answer cannot hang the program.
class modalDesk : public QObject {
  public:
    using act_t = std::function<void(QWidget*)>;
    using take_t = std::function<bool(QWidget*)>; // true: the window is answered

    static modalDesk& the() {
        static QPointer<modalDesk> desk;
        if (!desk) desk = new modalDesk(qApp);
        return *desk;
    }

    // Queues `act` for the next modal window; it is dropped with `context` (when given),
    // when the test that queued it has ended, or when no window has come for `waitedMs`
    // of polls.
    void queue(QObject* context, act_t act, int waitedMs) {
        lQueu.push_back({context, context != nullptr, std::move(act), waitedMs / kPollMs, fTest()});
        fPollLate();
    }

    // Registers a watchdog that answers what no queued answer takes, before those that
    // live already or, when `last`, after them; returns its key.
    int guard(take_t take, bool last = false) {
        lGuar.insert(last ? lGuar.begin() : lGuar.end(), guar_t{++iKeys, std::move(take)});
        fPollLate();
        return iKeys;
    }
    void unguard(int key) {
        lGuar.erase(std::remove_if(lGuar.begin(), lGuar.end(),
                                   [key](const guar_t& g) { return g.key == key; }),
                    lGuar.end());
    }

    // The open modal window when nothing answers it and no answer waits for it, now handed
    // to the caller, which must answer it at once; else null.
    QWidget* claim() {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && !fBusy(modal) && lQueu.empty() ? modal : nullptr;
    }

  private:
    static constexpr int kPollMs = 5;
    struct queu_t {
        QPointer<QObject> context;
        bool bound;
        act_t act;
        int polls;       // left before it gives up
        QByteArray test; // the test function and data row that queued it
    };
    struct guar_t {
        int key;
        take_t take;
    };

    explicit modalDesk(QObject* pare) : QObject(pare) {}

    static QByteArray fTest() {
        const char* func = QTest::currentTestFunction();
        const char* row = QTest::currentDataTag();
        return QByteArray(func ? func : "") + ':' + (row ? row : "");
    }

    bool fBusy(QWidget* w) const {
        return std::any_of(lBusy.begin(), lBusy.end(),
                           [w](const QPointer<QWidget>& b) { return b == w; });
    }

    void fPollLate() {
        if (bPoll) return;
        bPoll = true;
        QTimer::singleShot(kPollMs, this, [this]() { fPoll(); });
    }

    // Runs `answer` on `modal`, marked busy meanwhile. The next poll is already due, so that
    // windows opened in the answer's own event loops are answered too.
    template <typename Answer> bool fHand(QWidget* modal, Answer answer) {
        fPollLate();
        lBusy.push_back(modal);
        const bool took = answer(modal);
        lBusy.removeLast(); // answers nest: the last mark is this one's, even if `modal` died
        fPollLate();        // a window the answer left open is seen to
        return took;
    }

    void fPoll() {
        bPoll = false;
        const QByteArray test = fTest();
        lQueu.erase(std::remove_if(lQueu.begin(), lQueu.end(),
                                   [&test](queu_t& q) {
                                       return (q.bound && !q.context) || q.test != test ||
                                              --q.polls < 0;
                                   }),
                    lQueu.end());
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || fBusy(modal)) {
            if (!lQueu.empty() || !lGuar.empty()) fPollLate();
            return;
        }
        if (!lQueu.empty()) {
            act_t act = std::move(lQueu.front().act);
            lQueu.pop_front();
            fHand(modal, [&act](QWidget* w) {
                act(w);
                return true;
            });
            return;
        }
        // The innermost watchdog first; each one copied, as an answer may add or end one.
        for (int k = int(lGuar.size()) - 1; k >= 0; --k) {
            if (k >= int(lGuar.size())) continue;
            take_t take = lGuar[size_t(k)].take;
            if (fHand(modal, take)) return;
        }
        if (QTest::currentTestFailed()) {
            if (auto* dial = qobject_cast<QDialog*>(modal))
                dial->reject();
            else
                modal->close();
        }
        // Left open: a watchdog registered later, or the test's own code, may answer it.
        fPollLate();
    }

    std::deque<queu_t> lQueu;
    std::vector<guar_t> lGuar;
    QList<QPointer<QWidget>> lBusy;
    int iKeys = 0;
    bool bPoll = false;
};

// A watchdog on the desk for as long as it lives.
class deskGuard {
  public:
    explicit deskGuard(modalDesk::take_t take, bool last = false)
        : iKey(modalDesk::the().guard(std::move(take), last)) {}
    ~deskGuard() { modalDesk::the().unguard(iKey); }
    deskGuard(const deskGuard&) = delete;
    deskGuard& operator=(const deskGuard&) = delete;

  private:
    int iKey;
};
} // namespace detail

// Answers the next modal dialog or message box with `act`, as soon as it is open; answers
// queued so reach the windows in their order, and before any watchdog. Gives up after two
// seconds of polls so that a missing dialog fails the test instead of hanging. The waiting
// dies with `context` (the test's window) and with the test function, or its data row, that
// queued it: an answer left over never reaches the dialogs of the next test.
template <typename Act> void whenModal(QObject* context, Act act, int waitedMs = 0) {
    detail::modalDesk::the().queue(context, detail::modalDesk::act_t(act), 2000 - waitedMs);
}
template <typename Act> void whenModal(Act act) {
    detail::modalDesk::the().queue(nullptr, detail::modalDesk::act_t(act), 2000);
}

// The open modal window when nothing else answers it or waits to, for a test's own watchdog
// to answer at once; else null. Use it in place of QApplication::activeModalWidget(), so
// that the watchdog never answers a box that the test answers.
inline QWidget* unanswered() {
    return detail::modalDesk::the().claim();
}
} // namespace pelunTest

#define PELUN_TEST_MAIN_SCREENS(TestClass, screens)                                                \
    int main(int argc, char** argv) {                                                              \
        return pelunTest::run(                                                                     \
            argc, argv, []() -> QObject* { return new TestClass; }, screens);                      \
    }
// The layout a program's build names ("one" unless it says otherwise).
#ifndef PELUN_TEST_SCREENS
#define PELUN_TEST_SCREENS "one"
#endif
#define PELUN_TEST_MAIN(TestClass) PELUN_TEST_MAIN_SCREENS(TestClass, PELUN_TEST_SCREENS)

#endif
