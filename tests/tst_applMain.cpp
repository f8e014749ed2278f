// The application object: an event whose handler runs out of memory ends there, the
// operator is told, and the program goes on.
#include "PELun_testMain.h"
#include "app/PELun_applMain.h"

#include <QtTest>

#include <stdexcept>

namespace {
// Runs out of memory, or fails otherwise, at each event it is sent.
class failing : public QObject {
  public:
    enum { eMemo, eOthe, eNone } kind = eMemo;
    int seen = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++seen;
        if (kind == eMemo) throw std::bad_alloc();
        if (kind == eOthe) throw std::runtime_error("a fault");
        return true;
    }
};

applMain& appl() {
    return *static_cast<applMain*>(QCoreApplication::instance());
}
} // namespace

class tstApplMain : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { appl().pMemoTell = nullptr; }

    // Each event that runs out of memory is told once; the next events are handled.
    void memoryRunningOutIsToldAndTheProgramGoesOn() {
        QStringList told;
        appl().pMemoTell = [&told](const QString& reason) { told << reason; };
        failing obj;
        QEvent ev(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&obj, &ev));
        QVERIFY(!QCoreApplication::sendEvent(&obj, &ev));
        QCOMPARE(told, (QStringList{"Cannot allocate memory", "Cannot allocate memory"}));
        obj.kind = failing::eNone;
        QVERIFY(QCoreApplication::sendEvent(&obj, &ev));
        QCOMPARE(obj.seen, 3);
        QCOMPARE(told.size(), 2);
    }

    // Memory that runs out while it is told (its box is itself an event's handler) is not
    // told once more, and the first telling still ends.
    void memoryRunningOutWhileTellingIsNotToldAgain() {
        failing obj;
        QEvent ev(QEvent::User);
        int tells = 0;
        appl().pMemoTell = [&](const QString&) {
            ++tells;
            QCoreApplication::sendEvent(&obj, &ev);
            throw std::bad_alloc();
        };
        QVERIFY(!QCoreApplication::sendEvent(&obj, &ev));
        QCOMPARE(tells, 1);
        QCOMPARE(obj.seen, 2);
    }

    // Any other fault is no business of this object: it passes on as it would without it.
    void otherFaultsPassOn() {
        QStringList told;
        appl().pMemoTell = [&told](const QString& reason) { told << reason; };
        failing obj;
        obj.kind = failing::eOthe;
        QEvent ev(QEvent::User);
        bool thrown = false;
        try {
            QCoreApplication::sendEvent(&obj, &ev);
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QVERIFY(thrown);
        QCOMPARE(told, QStringList());
    }
};

int main(int argc, char** argv) {
    return pelunTest::run<applMain>(
        argc, argv, []() -> QObject* { return new tstApplMain; }, PELUN_TEST_SCREENS);
}
#include "tst_applMain.moc"
