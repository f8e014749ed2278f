// The picker frames as the operator uses them: every part of the toolkit's dialog lies
// inside its frame and answers the mouse there, the buttons read as the program's own,
// and each frame counts its own drag. Linked with the widget kit alone.
#include "PELun_testMain.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_diaSkin.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The visible push buttons of a dialog, by their text.
QStringList visibleButtons(QWidget* dial) {
    QStringList texts;
    for (QPushButton* butt : dial->findChildren<QPushButton*>())
        if (butt->isVisible()) texts << butt->text();
    texts.sort();
    return texts;
}

// The button of a dialog's button box that has the role.
QPushButton* boxButton(QWidget* dial, QDialogButtonBox::ButtonRole role) {
    for (QDialogButtonBox* box : dial->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* butt : box->buttons())
            if (box->buttonRole(butt) == role) return qobject_cast<QPushButton*>(butt);
    return nullptr;
}

// The row of a view's current folder that shows `name`; invalid until the folder is read.
QModelIndex rowNamed(QAbstractItemView* view, const QString& name) {
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r) {
        const QModelIndex idx = view->model()->index(r, 0, root);
        if (idx.data().toString() == name) return idx;
    }
    return QModelIndex();
}

// The widget that a click at the middle of `widg` would reach on the screen.
QWidget* underMiddle(QWidget* widg) {
    return QApplication::widgetAt(widg->mapToGlobal(widg->rect().center()));
}

// A mouse event at a global place, as the frame receives it while the button is held.
void sendMouse(QWidget* widg, QEvent::Type type, QPoint glob) {
    QMouseEvent ev(type, QPointF(widg->mapFromGlobal(glob)), QPointF(glob), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widg, &ev);
}

// Moves the pointer 10 pixels to the right; true when the frame moved.
bool dragStep(QWidget* fram, QPoint& glob) {
    const QPoint before = fram->pos();
    glob += QPoint(10, 0);
    sendMouse(fram, QEvent::MouseMove, glob);
    return fram->pos() != before;
}

} // namespace

class tstDiaPick : public QObject {
    Q_OBJECT

    // The screen the pickers are made on: a full-desktop parent and a menu bar stand-in.
    QWidget* back = nullptr;
    QFrame* menu = nullptr;

    using makePick = std::function<QFrame*(QWidget*, QFrame*)>;
    using makeDrag = std::function<QWidget*(QWidget*, QFrame*)>;
    // A modal frame shown without its own event loop.
    static makeDrag makeDial(std::function<QDialog*(QWidget*, QFrame*)> make) {
        return [make](QWidget* pare, QFrame* refe) -> QWidget* {
            QDialog* dial = make(pare, refe);
            dial->show();
            return dial;
        };
    }

  private slots:
    void initTestCase() {
        back = new QWidget;
        back->setGeometry(0, 0, 1920, 1080);
        menu = new QFrame(back);
        menu->setGeometry(800, 1039, 300, 40);
        back->show();
        QVERIFY(QTest::qWaitForWindowExposed(back));
    }
    void cleanupTestCase() { delete back; }

    void wholeDialogInside_data() {
        QTest::addColumn<makePick>("make");
        QTest::newRow("colour") << makePick([](QWidget* pare, QFrame* refe) -> QFrame* {
            return new diaColoSkin(pare, refe, "Colour", "#ff0000");
        });
        QTest::newRow("font") << makePick([](QWidget* pare, QFrame* refe) -> QFrame* {
            return new diaFontSkin(pare, refe, "Font", QFont("DejaVu Sans", 12));
        });
        QTest::newRow("file") << makePick([](QWidget* pare, QFrame* refe) -> QFrame* {
            return new diaFileSkin(pare, refe, "File", "Folder", "File", "Type");
        });
    }
    // The frame holds its whole dialog, each visible button answers a click at its place,
    // and the frame itself stays on the desktop beside the menu bar.
    void wholeDialogInside() {
        QFETCH(makePick, make);
        std::unique_ptr<QFrame> fram(make(back, menu));
        auto* dial = fram->findChild<QDialog*>();
        QVERIFY(dial && dial->isVisible());
        QVERIFY2(fram->rect().contains(QRect(dial->mapTo(fram.get(), QPoint(0, 0)), dial->size())),
                 qPrintable(QString("dialog %1x%2 in frame %3x%4")
                                .arg(dial->width())
                                .arg(dial->height())
                                .arg(fram->width())
                                .arg(fram->height())));
        QVERIFY(QRect(0, 0, 1920, 1080).contains(fram->geometry()));
        QCOMPARE(fram->geometry().bottom() + 1, menu->y());
        int seen = 0;
        for (QPushButton* butt : dial->findChildren<QPushButton*>()) {
            if (!butt->isVisible()) continue;
            ++seen;
            QCOMPARE(underMiddle(butt), butt);
        }
        QVERIFY(seen >= 2);
    }

    // The operator clicks Confirm where it shows: the colour arrives, the picker closes.
    void colourConfirmedByClick() {
        auto* pick = new diaColoSkin(back, menu, "Colour", "#ff0000");
        std::unique_ptr<QFrame> owner(pick);
        pick->diaDial->setCurrentColor(QColor("#12ab34"));
        QSignalSpy got(pick, &diaColoSkin::sColorGet);
        QSignalSpy closed(pick, &diaColoSkin::sClosed);
        QPushButton* confirm = boxButton(pick->diaDial, QDialogButtonBox::AcceptRole);
        QVERIFY(confirm);
        QCOMPARE(confirm->text(), QString("Confirm"));
        QWidget* hit = underMiddle(confirm);
        QVERIFY(hit);
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->rect().center());
        QCOMPARE(got.count(), 1);
        QCOMPARE(got.at(0).at(0).value<QColor>(), QColor("#12ab34"));
        QCOMPARE(closed.count(), 0);
        QVERIFY(!pick->isVisible());

        // Cancel likewise.
        auto* other = new diaColoSkin(back, menu, "Colour", "#000000");
        std::unique_ptr<QFrame> ownerToo(other);
        QSignalSpy cancelled(other, &diaColoSkin::sClosed);
        QWidget* canc = underMiddle(boxButton(other->diaDial, QDialogButtonBox::RejectRole));
        QVERIFY(canc);
        QTest::mouseClick(canc, Qt::LeftButton, Qt::NoModifier, canc->rect().center());
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!other->isVisible());
    }

    // The colour picker shows the three buttons of the program and nothing Qt 6 adds.
    void colourButtonsOnly() {
        std::unique_ptr<diaColoSkin> pick(new diaColoSkin(back, menu, "Colour", "#ff0000"));
        QCOMPARE(visibleButtons(pick->diaDial),
                 (QStringList{"Add to custom", "Cancel", "Confirm"}));
        for (QPushButton* butt : pick->diaDial->findChildren<QPushButton*>())
            if (butt->text() == "Add to custom") {
                QVERIFY(butt->styleSheet().contains("color:#555555"));
                QCOMPARE(butt->iconSize(), QSize(0, 0));
            }
    }

    // Whatever the operator selects in the file picker, its accept button reads "Confirm".
    void fileAcceptLabel() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QFile file(dir.path() + "/titles.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        auto* pick = new diaFileSkin(back, menu, "File", "Folder", "File", "Type");
        QPointer<diaFileSkin> guard(pick);
        pick->diaDial->setDirectory(dir.path());
        auto* view = pick->diaDial->findChild<QTreeView*>();
        QVERIFY(view && view->isVisible());
        QPushButton* accept = boxButton(pick->diaDial, QDialogButtonBox::AcceptRole);
        QVERIFY(accept);

        auto rowOf = [view](const QString& name) { return rowNamed(view, name); };
        QTRY_VERIFY(rowOf("folder").isValid() && rowOf("titles.txt").isValid());
        for (const char* name : {"folder", "titles.txt", "folder"}) {
            const QRect cell = view->visualRect(rowOf(name));
            QVERIFY(view->viewport()->rect().contains(cell.center()));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QCOMPARE(view->currentIndex(), rowOf(name));
            QCOMPARE(accept->text(), QString("Confirm"));
        }
        // A folder's name typed in, then the folder opened by a double click.
        auto* name = pick->diaDial->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->clear();
        QTest::keyClicks(name, "folder");
        QCOMPARE(accept->text(), QString("Confirm"));
        const QPoint into = view->visualRect(rowOf("folder")).center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, into);
        QTRY_COMPARE(pick->diaDial->directory().dirName(), QString("folder"));
        QCOMPARE(accept->text(), QString("Confirm"));
        pick->close();
        QTRY_VERIFY(guard.isNull());
    }

    void fileNameField_data() {
        QTest::addColumn<QString>("typed"); // a file in the folder, or in its sub-folder
        QTest::addColumn<QString>("kept");  // the name once the sub-folder is entered
        QTest::newRow("name of the folder left goes") << "a.srt"
                                                      << "";
        QTest::newRow("name in the folder entered stays") << "b.srt"
                                                          << "b.srt";
    }
    // The name field takes what the operator types at once; entering a folder clears a
    // name that is not in it, and Confirm looks disabled whenever it is.
    void fileNameField() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        for (const QString& path : {dir.path() + "/a.srt", dir.path() + "/sub/b.srt"}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        back->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(back));

        auto* pick = new diaFileSkin(back, menu, "File", "Folder", "File", "Type");
        QPointer<diaFileSkin> guard(pick);
        pick->diaDial->setDirectory(dir.path());
        auto* name = pick->diaDial->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        QCOMPARE(QApplication::focusWidget(), name);
        QPushButton* accept = boxButton(pick->diaDial, QDialogButtonBox::AcceptRole);
        QVERIFY(accept);
        auto* view = pick->diaDial->findChild<QTreeView*>();
        QTRY_VERIFY(rowNamed(view, "sub").isValid() && rowNamed(view, "a.srt").isValid());
        QVERIFY(!accept->isEnabled());
        const QImage off = accept->grab().toImage();
        // Pixels brighter than `least`, in the whole button or in its left 20 columns, where
        // the check mark stands before the text.
        auto bright = [](const QImage& img, int least, int columns) {
            int seen = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < qMin(columns, img.width()); ++x)
                    if (qGray(img.pixel(x, y)) > least) ++seen;
            return seen;
        };
        // Enabled, the button has white text and a white check mark; disabled, a grey mark
        // and grey text, nothing white. The program's images are there to be drawn.
        QVERIFY(!QPixmap(":/Imag/PELun_okok.png").isNull());
        const QImage mark = accept->icon().pixmap(16, QIcon::Disabled).toImage();
        QVERIFY(bright(mark, 60, 16) > 0);
        QCOMPARE(bright(mark, 200, 16), 0);
        QCOMPARE(bright(off, 200, off.width()), 0);

        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(name->text(), typed);
        const bool here = typed == "a.srt";
        QCOMPARE(accept->isEnabled(), here);
        if (here)
            QVERIFY(bright(accept->grab().toImage(), 200, 20) > 0);
        else
            QCOMPARE(accept->grab().toImage(), off);

        // The operator opens the sub-folder as usual: a click, then a double click.
        const QPoint into = view->visualRect(rowNamed(view, "sub")).center();
        QVERIFY(view->viewport()->rect().contains(into));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, into);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, into);
        QTRY_COMPARE(pick->diaDial->directory().dirName(), QString("sub"));
        QCOMPARE(name->text(), kept);
        QCOMPARE(accept->isEnabled(), !kept.isEmpty());
        if (kept.isEmpty()) QCOMPARE(accept->grab().toImage(), off);
        pick->close();
        QTRY_VERIFY(guard.isNull());
    }

    // The size, type and date of a file show whole beside its name, with no scrolling.
    void fileColumnsWhole() {
        QTemporaryDir dir;
        for (const char* name : {"film.srt", "film.txt"}) {
            QFile file(dir.path() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(123456, 'x'));
        }
        auto* pick = new diaFileSkin(back, menu, "File", "Folder", "File", "Type");
        QPointer<diaFileSkin> guard(pick);
        pick->diaDial->setDirectory(dir.path());
        auto* view = pick->diaDial->findChild<QTreeView*>();
        QVERIFY(view && view->isVisible());
        QTRY_VERIFY(rowNamed(view, "film.srt").isValid() && rowNamed(view, "film.txt").isValid());
        QHeaderView* head = view->header();
        // The width the texts of a column need (the tree view keeps its own protected).
        auto need = [view](int col) {
            return static_cast<QAbstractItemView*>(view)->sizeHintForColumn(col);
        };
        for (int col = 1; col <= 3; ++col)
            QTRY_VERIFY2(head->sectionSize(col) >= need(col),
                         qPrintable(QString("column %1: %2 for %3")
                                        .arg(col)
                                        .arg(head->sectionSize(col))
                                        .arg(need(col))));
        QVERIFY(head->sectionSize(0) >= need(0));
        QVERIFY(head->length() <= view->viewport()->width());
        pick->close();
        QTRY_VERIFY(guard.isNull());
    }

    void ownDragCount_data() {
        QTest::addColumn<makeDrag>("make");
        QTest::newRow("colour picker") << makeDrag([](QWidget* pare, QFrame* refe) -> QFrame* {
            return new diaColoSkin(pare, refe, "Colour", "#000000");
        });
        QTest::newRow("font picker") << makeDrag([](QWidget* pare, QFrame* refe) -> QFrame* {
            return new diaFontSkin(pare, refe, "Font", QFont("DejaVu Sans", 12));
        });
        QTest::newRow("file picker") << makeDrag([](QWidget* pare, QFrame* refe) -> QFrame* {
            auto* pick = new diaFileSkin(pare, refe, "File", "Folder", "File", "Type");
            pick->setAttribute(Qt::WA_DeleteOnClose, false);
            return pick;
        });
        QTest::newRow("dialog frame") << makeDrag([](QWidget* pare, QFrame* refe) -> QFrame* {
            auto* fram = new diaSkin(pare, refe, "Frame", 300, 200, -1, -1);
            fram->show();
            return fram;
        });
        // The modal frames, shown without their own event loop.
        QTest::newRow("quit dialog frame") << makeDial([](QWidget* pare, QFrame* refe) -> QDialog* {
            return new diaExitSkin(pare, refe, "Quit", 300, 150, -1, -1);
        });
        QTest::newRow("question frame") << makeDial([](QWidget* pare, QFrame* refe) -> QDialog* {
            return new diaConfSkin(pare, refe, "Question", 300, 170, -1, -1);
        });
    }
    // A drag applies every second move event; a drag half done on one frame does not
    // make another frame of the same class move on its first event.
    void ownDragCount() {
        QFETCH(makeDrag, make);
        std::unique_ptr<QWidget> one(make(back, menu));
        std::unique_ptr<QWidget> two(make(back, menu));
        QPoint x1 = one->mapToGlobal(QPoint(100, 10));
        QPoint x2 = two->mapToGlobal(QPoint(100, 10));
        sendMouse(one.get(), QEvent::MouseButtonPress, x1);
        // Until the first applied step, then one more event: a half-counted step.
        bool moved = false;
        for (int k = 0; k < 3 && !moved; ++k)
            moved = dragStep(one.get(), x1);
        QVERIFY(moved);
        QVERIFY(!dragStep(one.get(), x1));

        sendMouse(two.get(), QEvent::MouseButtonPress, x2);
        QVERIFY(!dragStep(two.get(), x2));
        QVERIFY(dragStep(two.get(), x2));
        // The first frame finishes its own step.
        QVERIFY(dragStep(one.get(), x1));
    }
};

PELUN_TEST_MAIN(tstDiaPick)
#include "tst_diaPick.moc"
