// The grid frame's tool buttons: their place, tool tips, wiring and availability icons.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"

#include <QFile>
#include <QtTest>

namespace {

using pelunTest::fakeNow;

// One title is enough here: the icon tests need a loaded file that can run, not its content.
void loadSrt(winMain& w) {
    pelunTest::loadSrt(w, "1\n00:00:01,000 --> 00:00:02,000\nOne\n", "butt.srt");
}

// The name of the icon a button shows, "?" when it is none of the candidates.
QString iconName(const QAbstractButton* b, const QStringList& names) {
    for (const QString& n : names) {
        // Both pictures are brought to ARGB32 because QImage's comparison also takes the pixel
        // format into account, so equal pictures in different formats would not match.
        const QImage want =
            QPixmap(":/Imag/PELun_" + n + ".png").toImage().convertToFormat(QImage::Format_ARGB32);
        // The icon is asked for at the candidate's own size, so that scaling cannot make the same
        // picture differ.
        const QImage have =
            b->icon().pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        // A picture missing from the resources gives a null image, and the icon asked for at its
        // empty size is null too. The two would compare equal, so without the null check a missing
        // file would count as a match.
        if (!want.isNull() && want == have) {
            return n;
        }
    }
    return "?";
}

QStringList both(const QString& stem) {
    return {stem + "_enab", stem + "_disa"};
}
} // namespace

class tstGridButt : public QObject {
    Q_OBJECT

  private slots:
    void created();
    void icons_data();
    void icons();
    void linkButton();
};

void tstGridButt::created() {
    winMain w;
    // The buttons stand in two columns measured from this edge, 30 pixels apart. With a window
    // width of 800, right is 798 and the columns start at 729 and 759; buttons 28 wide leave a gap
    // of 2.
    const int right = w.iWindWidt - 2;
    struct want {
        butToolC* butt;
        const char* tip;
        int x, y;
    };
    const want wants[] = {
        {w.butGridInfo, "File info [Ctrl+I]", right - 69, 36},
        {w.butGridSave, "Save modified file as...", right - 39, 36},
        {w.butGridEdit, "Edit text / timecode [Ctrl+E]", right - 69, 66},
        {w.butGridUndo, "Undo changes (in reverse chronology) [Ctrl+Z]", right - 39, 66},
        {w.butGridGoto, "Go to... [Ctrl+G]", right - 69, 96},
        {w.butGridFind, "Find... [Ctrl+F]", right - 39, 96},
        {w.butGridClea, "Clear display and reset file at beginning [Ctrl+C]", right - 69, 126},
        {w.butLink, "(Un)bind menu bar and grid", right - 39, 126},
    };
    for (const want& b : wants) {
        QVERIFY(b.butt);
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(b.butt->parentWidget(), static_cast<QWidget*>(w.diaGrid));
        QCOMPARE(b.butt->text(), QString::fromLatin1(b.tip));
        QCOMPARE(b.butt->geometry(), QRect(b.x, b.y, 28, 28));
        QVERIFY(b.butt->isEnabled());
        // With auto-repeat, holding a button down would click it again and again, for instance
        // undoing several edits.
        QVERIFY(!b.butt->autoRepeat());
    }
    QCOMPARE(iconName(w.butGridClea, {"clea"}), QString("clea"));
    QCOMPARE(iconName(w.butLink, {"link_none", "link_done"}), QString("link_none"));
}

// The two icon groups depend on different things: "use" follows the timer alone and "save" follows
// the edits alone, hence all four combinations.
void tstGridButt::icons_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("edits");
    QTest::addColumn<QString>("use");  // edit, find, go to, info, help
    QTest::addColumn<QString>("save"); // save and undo
    QTest::newRow("paused, no edits") << false << false << "enab"
                                      << "disa";
    QTest::newRow("paused, edits") << false << true << "enab"
                                   << "enab";
    QTest::newRow("running, no edits") << true << false << "disa"
                                       << "disa";
    QTest::newRow("running, edits") << true << true << "disa"
                                    << "enab";
}

void tstGridButt::icons() {
    QFETCH(bool, running);
    QFETCH(bool, edits);
    QFETCH(QString, use);
    QFETCH(QString, save);
    winMain w;
    loadSrt(w);
    w.fAutoStar(); // run, then pause, so that both paths have passed
    w.fAutoStar();
    if (running) {
        w.fAutoStar();
        // Only the timer is stopped, so no tick can move the titles on during the checks; the
        // running state stays, as bGridEditEnab shows below.
        w.pAutoTimr->stop();
    }
    // The undo count is set directly instead of making an edit, so the icons have to be refreshed
    // by the call that follows.
    w.iMemoNumb = edits ? 1 : 0;
    w.fGridSaveIcon();

    QCOMPARE(w.bGridEditEnab, !running);
    QCOMPARE(iconName(w.butGridEdit, both("edit")), "edit_" + use);
    QCOMPARE(iconName(w.butGridFind, both("find")), "find_" + use);
    QCOMPARE(iconName(w.butGridGoto, both("goto")), "goto_" + use);
    QCOMPARE(iconName(w.butGridInfo, both("info")), "info_" + use);
    QCOMPARE(iconName(w.butHelp, both("help")), "help_" + use);
    QCOMPARE(iconName(w.butGridSave, both("save")), "save_" + save);
    QCOMPARE(iconName(w.butGridUndo, both("undo")), "undo_" + save);
    // Icons only tell: no button is ever disabled.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(w.butGridEdit),
                               static_cast<QAbstractButton*>(w.butGridSave)}) {
        QVERIFY(b->isEnabled());
    }
}

void tstGridButt::linkButton() {
    winMain w;
    QVERIFY(w.diaGrid->bLink);
    w.butLink->click();
    QVERIFY(!w.diaGrid->bLink);
    // link_done is the picture of the unbound state, whatever its name suggests; created() finds
    // link_none while the two are bound.
    QCOMPARE(iconName(w.butLink, {"link_none", "link_done"}), QString("link_done"));
}

PELUN_TEST_MAIN(tstGridButt)
#include "tst_gridButt.moc"
