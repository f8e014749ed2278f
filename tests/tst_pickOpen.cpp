// The main window's pickers opened and closed from their buttons: each picker keeps its
// own pointer and open flag, whatever else is open, and a picker that deleted itself
// leaves no dangling pointer behind.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_diaPick.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPointer>
#include <QPushButton>

namespace {
// Confirms a picker by a click on its accept button.
void confirm(QDialog* dial) {
    for (QDialogButtonBox* box : dial->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* butt : box->buttons())
            if (box->buttonRole(butt) == QDialogButtonBox::AcceptRole) {
                QTest::mouseClick(butt, Qt::LeftButton);
                return;
            }
    QFAIL("no accept button");
}
} // namespace

class tstPickOpen : public QObject {
    Q_OBJECT

  private slots:
    // Both font pickers on the screen: each button closes its own picker only, and the
    // picker left open still delivers its font to its own use.
    void twoFontPickers() {
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        win->bSettEnab = true;
        win->fSettShow(); // the font buttons of the General and Display tabs
        QVERIFY(win->butGridFont && win->butFont);
        const QFont titl = win->oRowsFont;

        win->butGridFont->click();
        QPointer<diaFontSkin> grid = win->diaGridFont;
        win->butFont->click();
        QPointer<diaFontSkin> line = win->diaFont;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(grid && line && grid != line);
        QVERIFY(grid->isVisible() && line->isVisible());
        QVERIFY(win->bGridFontDial && win->bFontDial);

        win->butGridFont->click(); // closes the grid font's picker
        QVERIFY(grid && !grid->isVisible());
        QVERIFY(line->isVisible());
        QVERIFY(!win->bGridFontDial);
        QVERIFY(win->bFontDial);

        win->butGridFont->click(); // opens it again, beside the title font's picker
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(win->diaGridFont && win->diaGridFont->isVisible());
        QVERIFY(line && line->isVisible());
        win->butFont->click(); // closes the title font's picker
        QVERIFY(!line->isVisible());
        QVERIFY(!win->bFontDial);
        QVERIFY(win->diaGridFont->isVisible());
        QVERIFY(win->bGridFontDial);

        win->diaGridFont->diaDial->setCurrentFont(QFont("DejaVu Serif", 12));
        confirm(win->diaGridFont->diaDial);
        QVERIFY(!win->bGridFontDial);
        QCOMPARE(win->oGridFont.family(), QString("DejaVu Serif"));
        QCOMPARE(win->oRowsFont, titl);

        // The other way round: the title font's picker answers while the grid's is open.
        win->butGridFont->click();
        win->butFont->click();
        win->diaFont->diaDial->setCurrentFont(QFont("DejaVu Sans Mono", 20));
        confirm(win->diaFont->diaDial);
        QVERIFY(!win->bFontDial);
        QCOMPARE(win->oRowsFont.family(), QString("DejaVu Sans Mono"));
        QCOMPARE(win->oGridFont.family(), QString("DejaVu Serif"));
        QVERIFY(win->bGridFontDial && win->diaGridFont->isVisible());
    }

    // The file picker deletes itself when it closes; its pointer clears with it.
    void filePickerPointer() {
        std::unique_ptr<winMain> win(pelunTest::newMainWindow());
        win->show();
        QTest::keyClick(win.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(win->bFileDial && win->diaFile);
        QTest::keyClick(win->diaFile, Qt::Key_Escape);
        QVERIFY(!win->bFileDial);
        QTRY_VERIFY(!win->diaFile);

        // Opened and closed again by its toggle.
        QTest::keyClick(win.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(win->diaFile && win->diaFile->isVisible());
        QTest::keyClick(win.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(!win->diaFile);
        QTest::keyClick(win.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(win->bFileDial && win->diaFile && win->diaFile->isVisible());
    }
};

PELUN_TEST_MAIN(tstPickOpen)
#include "tst_pickOpen.moc"
