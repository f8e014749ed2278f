// Common start for every test program: a private HOME and working folder, the
// offscreen platform with a fixed screen layout, no high-DPI scaling, Fusion.
#ifndef PELUN_TESTMAIN_H
#define PELUN_TESTMAIN_H

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

// Answers the next modal dialog or message box with `act`, as soon as it is open.
// Gives up after two seconds so that a missing dialog fails the test instead of hanging.
// The waiting dies with `context` (the test's window): an answer left over by a test
// that failed never reaches the dialogs of the next one.
template <typename Act> void whenModal(QObject* context, Act act, int waitedMs = 0) {
    QTimer::singleShot(10, context, [context, act, waitedMs]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            act(w);
        } else if (waitedMs < 2000) {
            whenModal(context, act, waitedMs + 10);
        }
    });
}
template <typename Act> void whenModal(Act act) {
    whenModal(qApp, act);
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
