/*
 * Checks how the program looks: the style strings a winMain builds, the sheet it puts on the
 * application, the pixels widgets paint with them, and the images compiled in under :/Imag.
 * Expected text comes from literals and fSheet, while painted results are read from rendered
 * images through fPixe, fPixeOwnx or a direct grab. Tests that need a window build their own
 * winMain, so changed members do not reach the next test, but the application sheet is shared by
 * the whole process. The image tests open no window and depend on initTestCase having run first.
 */
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

namespace {
// PELUN_FIXTURES_DIR has to be a string literal, as it is joined to the next literal at compile
// time. Two levels above it lies the folder that holds src, which fImagUsed scans.
const QString sRepo = QStringLiteral(PELUN_FIXTURES_DIR "/../..");

// grab() paints the children too, so a widget lying on w hides w's own colour. The position counts
// in image pixels, which match widget coordinates at a device pixel ratio of 1.
QColor fPixe(QWidget* w, int x, int y) {
    return w->grab().toImage().pixelColor(x, y);
}

// A pixel of the widget's own painting, without the frames that lie on it.
QColor fPixeOwnx(QWidget* w, int x, int y) {
    QImage img(w->size(), QImage::Format_ARGB32);
    // Magenta marks what the widget leaves unpainted, so a missing background fails a colour check
    // instead of passing by chance.
    img.fill(Qt::magenta);
    // The flags leave out DrawChildren, which render() would otherwise include; that keeps the
    // frames out of the image.
    w->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return img.pixelColor(x, y);
}

// The application sheet for font family F and grid background G.
QString fSheet(const QString& F, const QString& G) {
    // The rules are joined without separators and compared as one exact string, so their order,
    // spacing and repeats count: the QScrollBar::handle:hover rule has to stand twice. G goes only
    // into the horizontal header rule, as both ground and text colour, which makes the column
    // captions invisible.
    QStringList r;
    r << "* {background-color:#000000;color:#ffffff;border:none;}"
      << "QLabel {font:normal 11px " + F + ";background-color:#151515;border:none;}"
      << "QRadioButton {border:none;min-height:16px;max-height:16px;min-width:64px;}"
      << "QRadioButton::indicator:checked {image:url(:/Imag/PELun_butY.png);}"
      << "QRadioButton::indicator:unchecked {image:url(:/Imag/PELun_butN.png);}"
      << "QMessageBox {background-color:#151515;color:#ffffff;border:1px solid "
         "#0055aa;border-radius:3px;}"
      << "QPushButton {font:normal 11px " + F +
             ";height:20px;width:70px;background-color:#202020;color:#ffffff;border:1px solid "
             "#555555;border-radius:3px;text-align:left;padding-left:2px;}"
      << "QPushButton:hover {border-color:#0055aa;}"
      << "QTabWidget {background-color:#151515;color:#ffffff;border:none;}"
      << "QTabWidget::pane {background-color:#151515;color:#ffffff;border:none;margin:0 0 0 0;}"
      << "QTabWidget::tab-bar {background-color:#151515;color:#ffffff;}"
      << "QTabWidget::tab {border:1px solid #ffffff;border-bottom-color:#151515;margin:5px;"
         "width:70px;height:20px;}"
      << "QTabBar::tab:selected {background-color:#0055aa;color:#000000;min-width:70px;"
         "height:20px;margin-bottom:1px;margin-right:6px;border:1px solid #555555;"
         "border-radius:3px;}"
      << "QTabBar::tab:!selected {background-color:#151515;color:#ffffff;min-width:70px;"
         "height:20px;margin-bottom:1px;margin-right:6px;border:1px solid #555555;"
         "border-radius:3px;}"
      << "QTabBar::tab:hover {border-color:#0055aa;}"
      << "QTableCornerButton::section {background:#151515;border:none;border-right:1px solid "
         "#0055aa;}"
      << "QHeaderView::section:horizontal {background-color:" + G + ";color:" + G + ";border:none;}"
      << "QHeaderView::section:vertical {font:normal 11px " + F +
             ";background:#151515;color:#0055aa;padding-left:1px;border:1px solid #0055aa;"
             "border-top:0px;border-left:0px;}"
      << "QToolTip {font:normal 11px " + F +
             ";background-color:#33ff33;color:#000000;border-style:outset;border:1px solid "
             "#33ff33;padding:0px;}"
      << "QScrollBar:vertical {width:10px;background-color:#aaaaaa;margin:10 0 10 0;}"
      << "QScrollBar::handle:vertical {background-color:#777777;min-height:30px;"
         "border-radius:4px;}"
      << "QScrollBar::handle:hover {background-color:#0055aa;}"
      << "QScrollBar::add-line:vertical {background-image:url(:/Imag/PELun_scro_down.png); "
         "height:12px; subcontrol-position:bottom;subcontrol-origin:margin;}"
      << "QScrollBar::sub-line:vertical {background-image:url(:/Imag/PELun_scro_upup.png);"
         "height:12px;subcontrol-position:top;subcontrol-origin:margin;}"
      << "QScrollBar::add-page:vertical {background:none;}"
      << "QScrollBar::sub-page:vertical {background:none;}"
      << "QScrollBar:horizontal {height:10px;background-color:#aaaaaa;margin:0 10px 0 10px;}"
      << "QScrollBar::handle:horizontal {background-color:#777777;min-width:30px;"
         "border-radius:4px;}"
      << "QScrollBar::handle:hover {background-color:#0055aa;}"
      << "QScrollBar::add-line:horizontal {background-image:url(:/Imag/PELun_scro_righ.png); "
         "width:12px; subcontrol-position:right;subcontrol-origin:margin;}"
      << "QScrollBar::sub-line:horizontal {background-image:url(:/Imag/PELun_scro_left.png);"
         "width:12px;subcontrol-position:left;subcontrol-origin:margin;}"
      << "QScrollBar::add-page:horizontal {background:none;}"
      << "QScrollBar::sub-page:horizontal {background:none;}"
      << "QProgressBar::chunk:horizontal {background:qlineargradient(x1:0,y1:0.5,x2:1,y2:0.5,"
         "stop:0 #0055aa,stop:1 #222222);}"
      << "QCheckBox {spacing:2px;}"
      << "QCheckBox::indicator {width:16px;height:16px;}"
      << "QCheckBox::indicator:unchecked {image:url(:/Imag/PELun_chck_unch.png);}"
      << "QCheckBox::indicator:checked {image:url(:/Imag/PELun_chck_chck.png);}";
    // Kept apart from the list because the same rules are needed a second time for QDoubleSpinBox.
    const QString spin =
        "QSpinBox::up-button {width:9px;height:7px;subcontrol-origin:border;subcontrol-position:"
        "top right;background-color:#eeeeee;border:1px solid #777777;"
        "border-top-right-radius:2px;}"
        "QSpinBox::up-button:hover {background-color:#cbcbcb;}"
        "QSpinBox::up-button:pressed {background-color:#eeeeee;}"
        "QSpinBox::up-arrow {image:url(:/Imag/PELun_spin_upup.png);}"
        "QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off "
        "{image:url(:/Imag/PELun_spin_upup_disa.png);}"
        "QSpinBox::down-button {width:9px;height:7px;subcontrol-origin:border;"
        "subcontrol-position:bottom right;background-color:#eeeeee;border:1px solid #777777;"
        "border-bottom-right-radius:2px;}"
        "QSpinBox::down-button:hover {background-color:#cbcbcb;}"
        "QSpinBox::down-button:pressed {background-color:#eeeeee;}"
        "QSpinBox::down-arrow {image:url(:/Imag/PELun_spin_down.png);}"
        "QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off "
        "{image:url(:/Imag/PELun_spin_down_disa.png);}";
    // replace() changes its string in place, so it works on a copy of spin. It renames both
    // selectors of a pair such as "up-arrow:disabled, up-arrow:off".
    return r.join(QString()) + spin + QString(spin).replace("QSpinBox", "QDoubleSpinBox");
}

// Every ":/Imag/NAME" the sources name.
QStringList fImagUsed() {
    // The group captures the file name alone: "url(:/Imag/PELun_butY.png)" gives "PELun_butY.png".
    // A path put together at run time from ":/Imag/" and a variable does not match.
    const QRegularExpression name(QStringLiteral(R"(:/Imag/([A-Za-z0-9_]+\.png))"));
    QStringList used;
    QDirIterator it(sRepo + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile src(it.next());
        // A file that cannot be opened adds no names. A wrong source folder still shows up,
        // because imagesNamedInSourcesLoad demands a minimum number of names.
        if (!src.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(src.readAll());
        for (auto m = name.globalMatch(text); m.hasNext();)
            used << m.next().captured(1);
    }
    // Keeps the count in imagesNamedInSourcesLoad one of distinct names, however often the sources
    // repeat an image.
    used.removeDuplicates();
    return used;
}
} // namespace

class tstStyle : public QObject {
    Q_OBJECT

  private slots:
    // The first program object registers the built-in resources for the whole run.
    void initTestCase() { winMain win; }

    void styleStrings() {
        winMain win;
        const QString F = win.sApplFami;
        // The family stands on both sides of the comparisons below, so an empty one would match
        // itself and go unnoticed.
        QVERIFY(!F.isEmpty());
        QCOMPARE(win.sStylGrid, QString("background-color:#222222;color:#ffffff;selection-"
                                        "background-color:#0055aa;selection-color:#ffffff;"
                                        "border:none;"));
        QCOMPARE(win.sStylDisa, QString("color:#555555;border:none;"));
        QCOMPARE(win.sStylClok,
                 "font:normal 11px " + F + ";background-color:#000000;color:#555555;border:none;");
        QCOMPARE(win.sStylTestButt,
                 "font:normal 9px " + F +
                     ";background-color:#ff0000;color:#ffffff;border:none;border-radius:0px;");
        QCOMPARE(win.sStylTestFram, QString("background-color:transparent;color:transparent;"
                                            "border:1px solid #ff0000;border-radius:0px;"));
        QCOMPARE(win.sStylTime, "font:normal 11px " + F +
                                    ";background-color:#000000;color:#ffffff;border:1px solid "
                                    "#000000;border-radius:3px;");
        QCOMPARE(win.sStylValu, "font:normal 10px " + F +
                                    ";background-color:#000000;color:#ffffff;border:1px solid "
                                    "#000000;border-radius:3px;height:20px;width:20px;");
        QCOMPARE(win.sStylCapt, "font:normal 9px " + F + ";color:#555555;border:none;");
        QCOMPARE(win.sStylCove, QString("background-color:#222222;color:#ffffff;border:1px solid "
                                        "#222222;border-radius:3px;"));
    }

    void applicationSheet() {
        winMain win;
        // The sheet is compared whole, so a changed rule has to be changed in fSheet as well.
        // "#222222" is the grid background a new window starts with.
        QCOMPARE(qApp->styleSheet(), fSheet(win.sApplFami, "#222222"));
    }

    // The grid-style switch changes sGridBack and runs fWindStyle again: the column
    // header strip takes the new colour, and the grid's own string is the dark one again.
    void headerStripFollowsGridBackground() {
        winMain win;
        // A plain table without a sheet of its own, so its header shows what the application's
        // header rule gives it. widBack owns it as its parent.
        auto* grid = new QTableWidget(3, 2, win.widBack);
        grid->setGeometry(10, 10, 200, 120);
        // With a height of 12, y = 6 in the checks below is the middle of the strip. Caption and
        // ground share one colour, so a letter at that point would not disturb the reading.
        grid->horizontalHeader()->setFixedHeight(12);
        grid->show();

        win.sGridBack = "#ffffff";
        // A marker that fWindStyle must overwrite: the string has to be built anew, not merely
        // left as it was. The 24 characters compared below are exactly "background-color:#222222".
        win.sStylGrid = "changed";
        win.fWindStyle();
        QCOMPARE(fPixe(grid->horizontalHeader(), 20, 6), QColor("#ffffff"));
        QCOMPARE(win.sStylGrid.left(24), QString("background-color:#222222"));

        // Checks the way back, and leaves the shared application sheet dark for the tests that
        // follow.
        win.sGridBack = "#222222";
        win.fWindStyle();
        QCOMPARE(fPixe(grid->horizontalHeader(), 20, 6), QColor("#222222"));
    }

    // The save dialog's column headers read against the dark sheet, and its columns hold
    // their texts whole, the size of a small file among them ("130 bytes").
    void saveDialogReadable() {
        winMain win;
        QVERIFY(pelunTest::showActive(win));
        const QString path = pelunTest::work("save.txt");
        // 129 characters and the newline make the 130 bytes whose size text the column must hold.
        pelunTest::writeFile(path, QByteArray(129, 'x') + "\n");
        pelunTest::readFile(win, path);
        win.bGridModi = true; // an edit waits to be saved
        QStringList faults;
        bool seen = false;
        // Set up before fGridSave, since the dialog is examined while that call is still running.
        // Faults are collected instead of verified here: QVERIFY would only return from the lambda
        // and leave the dialog open.
        pelunTest::whenModal([&](QWidget* modal) {
            seen = true;
            auto* dial = qobject_cast<QFileDialog*>(modal);
            auto* view = dial ? dial->findChild<QTreeView*>() : nullptr;
            if (!view) {
                faults << "no save dialog with a detail view";
                // Closes whatever dialog came up, so that fGridSave can return and the fault be
                // reported.
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            QHeaderView* head = view->header();
            // The columns' texts, once the folder has been read in.
            const auto cut = [view, head]() {
                QStringList found;
                const QModelIndex root = view->rootIndex();
                const int rows = view->model()->rowCount(root);
                // The file model fills in the background and has no rows at first. Counting that
                // as a fault keeps the wait below from ending before the folder is listed.
                if (rows == 0) found << "no files listed";
                for (int r = 0; r < rows; ++r)
                    for (int c = 0; c < head->count(); ++c) {
                        const QModelIndex cell = view->model()->index(r, c, root);
                        const int need = view->sizeHintForIndex(cell).width();
                        // A hidden section has size 0 and would otherwise be reported as too
                        // narrow for its text.
                        if (!head->isSectionHidden(c) && need > head->sectionSize(c))
                            found << QString("\"%1\" needs %2 px, has %3")
                                         .arg(cell.data().toString())
                                         .arg(need)
                                         .arg(head->sectionSize(c));
                    }
                return found;
            };
            // Waiting runs the event loop, which lets the listing and the column widths settle. If
            // faults remain after 5 seconds, cut() runs once more to report them.
            if (!QTest::qWaitFor([&cut]() { return cut().isEmpty(); }, 5000)) faults << cut();

            // Each header's caption stands out from its ground.
            const QImage shot = head->grab().toImage();
            for (int c = 0; c < head->count(); ++c) {
                const int left = head->sectionViewportPosition(c);
                const int widt = head->sectionSize(c);
                // The ground is sampled 4 pixels inside the section's right edge, and that point
                // must lie in the image. A section at 500, 100 wide, in a shot of 550 gives 596
                // and is skipped.
                if (left + widt - 4 >= shot.width()) continue; // scrolled out of view
                const int back = qGray(shot.pixel(left + widt - 4, shot.height() / 2));
                // The greatest gray difference between the ground and a pixel of the section. The
                // application's header rule alone, #222222 on #222222, gives 0 and fails; white on
                // #222222 gives up to 255 - 34 = 221.
                int most = 0;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = left; x < left + widt - 4 && x < shot.width(); ++x)
                        most = qMax(most, qAbs(qGray(shot.pixel(x, y)) - back));
                if (most < 100)
                    faults << QString("header \"%1\" does not stand out")
                                  .arg(view->model()->headerData(c, Qt::Horizontal).toString());
            }
            dial->reject();
        });
        win.fGridSave();
        // Without this, a save that opened no dialog would leave the fault list empty and pass.
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
        // The dialog was rejected, so the edit must still count as unsaved.
        QVERIFY(win.bGridModi);
    }

    // Each tab of the settings window shows its text in its own colour: black on the
    // selected tab's blue, white on the others' dark ground.
    void tabsText() {
        winMain win;
        QVERIFY(pelunTest::showActive(win));
        QTabBar* bar = win.tabSett->tabBar();
        // Selects the tabs in turn and looks at the whole bar each time, so a tab is checked in
        // its selected and its unselected state.
        for (int sele = 0; sele < bar->count(); ++sele) {
            win.tabSett->setCurrentIndex(sele);
            const QImage shot = bar->grab().toImage();
            for (int t = 0; t < bar->count(); ++t) {
                // Moving in by 3 pixels takes the ground sample, at the left edge and half height,
                // past the 1-pixel border and its rounded corner.
                const QRect tab = bar->tabRect(t).adjusted(3, 3, -3, -3);
                const QColor back = shot.pixelColor(tab.left(), tab.center().y());
                QCOMPARE(back, QColor(t == sele ? "#0055aa" : "#151515"));
                // The text's strongest pixel, the one farthest from the ground.
                int text = qGray(back.rgb());
                for (int y = tab.top(); y <= tab.bottom(); ++y)
                    for (int x = tab.left(); x <= tab.right(); ++x) {
                        const int gray = qGray(shot.pixel(x, y));
                        if (qAbs(gray - qGray(back.rgb())) > qAbs(text - qGray(back.rgb())))
                            text = gray;
                    }
                // The limits leave room for smoothed letter edges, which may miss pure black or
                // white. Text that cannot be seen keeps the ground's gray and fails: 69 for
                // #0055aa is above 20, 21 for #151515 is below 235.
                QVERIFY2(t == sele ? text <= 20 : text >= 235,
                         qPrintable(QString("tab \"%1\" with \"%2\" selected: text gray %3")
                                        .arg(bar->tabText(t), bar->tabText(sele))
                                        .arg(text)));
            }
        }
    }

    void screenBackground() {
        winMain win;
        // No rule in the application sheet uses this colour, so finding it on the screen shows
        // that the setting was applied.
        win.sWindBack = "#123456";
        win.fWindBack();
        QCOMPARE(win.widBack->styleSheet(),
                 QString("background-color:#123456;color:#ffffff;border:none;"));
        QCOMPARE(fPixeOwnx(win.widBack, 960, 540), QColor("#123456"));

        // Black whatever the setting; the next fWindBack brings the setting back.
        win.fWindClear();
        QCOMPARE(fPixeOwnx(win.widBack, 960, 540), QColor("#000000"));
        win.fWindBack();
        QCOMPARE(fPixeOwnx(win.widBack, 960, 540), QColor("#123456"));

        win.sWindBack = "#000000";
        win.fWindBack();
        // For a black setting, fWindClear and fWindBack must write the same string, text colour
        // and border included, not just the same ground.
        const QString back = win.widBack->styleSheet();
        win.fWindClear();
        QCOMPARE(win.widBack->styleSheet(), back);
    }

    void imagesNamedInSourcesLoad() {
        QStringList used = fImagUsed();
        used << "PELun_logo.png"
             << "pelun.png"; // the help page names the product logo
        // The two names added above are counted too, so the scan must have found at least nine
        // itself.
        QVERIFY(used.size() > 10);
        const QStringList all = QDir(":/Imag").entryList({"*.png"});
        for (const QString& n : used)
            QVERIFY2(all.contains(n), qPrintable(n));
        // Goes through all embedded images, also those that no source names, since a listed file
        // may still fail to decode.
        for (const QString& n : all) {
            const QImage img(":/Imag/" + n);
            QVERIFY2(!img.isNull(), qPrintable(n));
            // Reading a pixel needs a loaded image, hence the null check first. The loops stop at
            // the first pixel that differs from the corner.
            const QRgb first = img.pixel(0, 0);
            bool flat = true;
            for (int y = 0; y < img.height() && flat; ++y)
                for (int x = 0; x < img.width() && flat; ++x)
                    flat = img.pixel(x, y) == first;
            QVERIFY2(!flat, qPrintable(n + " is one flat colour"));
        }
    }

    void imageSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << "PELun_logo" << QSize(250, 300);
        QTest::newRow("radio on") << "PELun_butY" << QSize(12, 12);
        QTest::newRow("radio off") << "PELun_butN" << QSize(12, 12);
        // The scroll arrows fit the sheet: bars 10 pixels thick with 12-pixel line buttons, so the
        // size turns from 10 x 12 to 12 x 10 for the horizontal bar.
        QTest::newRow("scroll down") << "PELun_scro_down" << QSize(10, 12);
        QTest::newRow("scroll up") << "PELun_scro_upup" << QSize(10, 12);
        QTest::newRow("scroll right") << "PELun_scro_righ" << QSize(12, 10);
        QTest::newRow("scroll left") << "PELun_scro_left" << QSize(12, 10);
        QTest::newRow("check off") << "PELun_chck_unch" << QSize(16, 16);
        QTest::newRow("check on") << "PELun_chck_chck" << QSize(16, 16);
        // 9 x 7 is the size the sheet gives the spin box buttons.
        QTest::newRow("spin up") << "PELun_spin_upup_disa" << QSize(9, 7);
        QTest::newRow("spin down") << "PELun_spin_down" << QSize(9, 7);
        QTest::newRow("screen cursor") << "PELun_curV" << QSize(11, 11);
        QTest::newRow("display cursor") << "PELun_curH" << QSize(11, 11);
        QTest::newRow("centre mark") << "PELun_cent" << QSize(16, 16);
        QTest::newRow("close box") << "PELun_clos_over" << QSize(16, 16);
        QTest::newRow("flag") << "PELun_flag" << QSize(16, 16);
        QTest::newRow("grip") << "PELun_size_vert" << QSize(16, 16);
        QTest::newRow("link") << "PELun_link_none" << QSize(24, 24);
        QTest::newRow("play") << "PELun_play" << QSize(62, 32);
    }
    void imageSizes() {
        QFETCH(QString, name);
        // An image that does not load has the size 0 x 0, so a missing file fails here as well.
        QTEST(QImage(":/Imag/" + name + ".png").size(), "size");
    }
};

PELUN_TEST_MAIN(tstStyle)
#include "tst_style.moc"
