/*
 * Runs Qt Test cases against the kit's placement and text-sizing functions, its message box, tool
 * buttons, spin boxes and movable frames. Input is synthetic: key and mouse events are sent
 * straight to a widget, and a recording parent shows which keys travel on from it. The message box
 * cases hand over a callback before they call fMess, because that call returns only once the box
 * is answered; the callback reads the open box and then answers it. Expected positions rest on a
 * desktop of 1920 x 1080, so the numbers here hold only for that size.
 */
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_kitText.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>

namespace {

// A copy of what a key event carried, since the event itself is gone by the time a test compares
// it.
struct keySeen {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
};

// A plain parent that records the key presses reaching it.
class widKeys : public QWidget {
  public:
    // In order of arrival, so first() is the earliest key that got here. An empty list proves that
    // the child kept the key for itself.
    QList<keySeen> lKeys;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // QTest presses the modifier keys themselves first; only the key itself counts.
        const int key = event->key();
        // For Ctrl+Q, QTest sends a press of Control and then one of Q. Without this filter
        // first() would be Control, and the Shift+Space row would find a key in the list although
        // Space itself never rose.
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
            key == Qt::Key_Meta) {
            event->ignore();
            return;
        }
        lKeys << keySeen{event->key(), event->modifiers(), event->text()};
        // Recorded but left unaccepted. An event that a child ignores and Qt passes up to here
        // therefore still reads as ignored in sendKey, so a true result there means the child took
        // the key itself.
        event->ignore();
    }
};

// Takes the point in global coordinates and works out the local one from where the widget stands
// now. A dragged frame moves between two calls, so a fixed local point would mean a different spot
// each time. A release reports no button as still held, a press or a move reports the left one.
void sendMouse(QWidget* wid, QEvent::Type type, QPoint glob) {
    QMouseEvent event(type, QPointF(wid->mapFromGlobal(glob)), QPointF(glob), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(wid, &event);
}

// A shown desktop-sized parent with a menu bar at `refeTopy`, for placing message boxes.
struct messBack {
    // Declared before refe, which takes it as parent. Members are destroyed in reverse order, so
    // refe leaves its parent first; the other way round, back would try to delete a child that is
    // a member and not on the heap.
    QWidget back;
    QFrame refe{&back};
    explicit messBack(int refeTopy) {
        back.setGeometry(0, 0, 1920, 1080);
        back.show();
        // 236 wide at x 842 is centred: (1920 - 236) / 2 = 842. The height of 40 is what a box
        // placed under the bar has to clear.
        refe.setGeometry(842, refeTopy, 236, 40);
    }
};

// Sends one press and tells whether it ended up accepted. A new QKeyEvent starts out accepted, so
// false means that the last widget to get it called ignore(). The event may live on the stack
// because sendEvent returns after delivery.
bool sendKey(QWidget* wid, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(wid, &event);
    return event.isAccepted();
}

} // namespace

// Each private slot is a test that Qt Test finds by name; a slot with the same name plus _data
// supplies its rows, and the test then runs once per row.
class tstKit : public QObject {
    Q_OBJECT
  private slots:
    // ---- placement ----
    void calcPosX_data() {
        QTest::addColumn<int>("widt");
        QTest::addColumn<int>("left");
        // Half of what is left of the desktop, as an integer: (1920 - 181) / 2 = 869.
        QTest::newRow("narrow") << 181 << 869;
        QTest::newRow("full") << 1920 << 0;
        // The division cuts towards zero: (1920 - 1923) / 2 gives -1, not -2. A width above the
        // desktop's is not clamped, so the left edge falls outside.
        QTest::newRow("wider than desktop") << 1923 << -1;
    }
    void calcPosX() {
        QFETCH(int, widt);
        QFETCH(int, left);
        QCOMPARE(fCalcPosX(widt), left);
    }

    void calcPosY_data() {
        QTest::addColumn<int>("refeTopy");
        QTest::addColumn<int>("heig");
        QTest::addColumn<int>("topy");
        // Under the bar means its top plus its height: 100 + 40 = 140. The box's own height plays
        // no part in this half.
        QTest::newRow("upper half: under it") << 100 << 68 << 140;
        QTest::newRow("on the middle row: under it") << 540 << 68 << 580;
        // Above the bar means its top less the box's height: 541 - 68 = 473. Row 540, half of
        // 1080, still belongs to the upper half, so these two rows pin the boundary from both
        // sides.
        QTest::newRow("lower half: above it") << 541 << 68 << 473;
        // 600 - 700 = -100 comes back as it is; the function does not keep a tall box on the
        // desktop.
        QTest::newRow("lower half, too high: negative") << 600 << 700 << -100;
    }
    void calcPosY() {
        QFETCH(int, refeTopy);
        QFETCH(int, heig);
        QFETCH(int, topy);
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        QFrame refe(&back);
        refe.setGeometry(800, refeTopy, 200, 40);
        QCOMPARE(fCalcPosY(heig, &refe), topy);
    }

    void frameStyleUsesApplicationFamily() {
        QVERIFY(fStylFram().startsWith("font:normal 11px " + QApplication::font().family() +
                                       ";background-color:#151515;"));
    }

    // ---- text sizing ----
    // A frame widened for a longer language's texts keeps the edge or the middle it is
    // placed by, also when its width is fixed, and shrinks back to no less than it was made.
    void textGrowKeepsItsEdge_data() {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("keep");
        QTest::newRow("fixed width, right edge") << true << int(Qt::AlignRight);
        QTest::newRow("fixed width, middle") << true << int(Qt::AlignHCenter);
        QTest::newRow("fixed width, left edge") << true << int(Qt::AlignLeft);
        QTest::newRow("free width, right edge") << false << int(Qt::AlignRight);
    }
    void textGrowKeepsItsEdge() {
        QFETCH(bool, fixed);
        QFETCH(int, keep);
        QWidget back;
        back.resize(800, 300);
        QWidget fram(&back);
        fram.setGeometry(100, 10, 200, 65);
        if (fixed) fram.setFixedSize(200, 65);
        // The one coordinate that must not move. For the middle of the frame made at x 100 and 200
        // wide it is 200; at 260 wide the frame has to stand at x 70, since 70 + 130 = 200.
        const auto kept = [&fram, keep]() {
            const QRect g = fram.geometry();
            return keep == Qt::AlignRight     ? g.x() + g.width()
                   : keep == Qt::AlignHCenter ? g.x() + g.width() / 2
                                              : g.x();
        };
        const int edge = kept();
        // Pairs of the width asked for and the width expected. They run in sequence on the same
        // frame: it grows to 260, shrinks to 230, and a wish for 150 stops at the 200 it was made
        // with. Asking for 200 after that changes nothing.
        for (const auto& [asked, widt] :
             {std::pair(260, 260), std::pair(230, 230), std::pair(150, 200), std::pair(200, 200)}) {
            const int was = fram.width();
            // The return value is the signed change in width: 60 for the first step, -30 for the
            // second and third, 0 for the last.
            QCOMPARE(fTextGrow(&fram, asked, Qt::Alignment(keep)), widt - was);
            QCOMPARE(fram.width(), widt);
            QCOMPARE(kept(), edge);
            QCOMPARE(fram.y(), 10);
            // A frame of fixed width has to stay fixed at the new width, with both limits moved
            // together; if only one moved, a layout or a later resize could change it.
            if (fixed) QCOMPARE(fram.minimumWidth(), fram.maximumWidth());
        }
    }

    // A widget sized for its text keeps the edge it stands by and, once the text is short
    // again, the width it was made with; a label made without a size follows its text,
    // narrower too.
    void textFitKeepsItsPlace_data() {
        QTest::addColumn<QString>("kind"); // "button", "label" (made 60 wide) or "free label"
        QTest::addColumn<int>("align");    // a label's alignment
        QTest::addColumn<int>("keep");     // the edge asked for; 0: the text's side
        QTest::addColumn<int>("edge");     // the edge that stays: right, middle or left
        QTest::newRow("button, right edge")
            << "button" << 0 << int(Qt::AlignRight) << int(Qt::AlignRight);
        QTest::newRow("button, middle")
            << "button" << 0 << int(Qt::AlignHCenter) << int(Qt::AlignHCenter);
        QTest::newRow("button, left edge")
            << "button" << 0 << int(Qt::AlignLeft) << int(Qt::AlignLeft);
        QTest::newRow("right-aligned label")
            << "label" << int(Qt::AlignRight) << 0 << int(Qt::AlignRight);
        QTest::newRow("label sized by its text") << "free label" << 0 << 0 << int(Qt::AlignLeft);
    }
    void textFitKeepsItsPlace() {
        QFETCH(QString, kind);
        QFETCH(int, align);
        QFETCH(int, keep);
        QFETCH(int, edge);
        QWidget back;
        back.resize(800, 300);
        QWidget* widg = nullptr;
        if (kind == "button") {
            widg = new QPushButton("Go", &back);
        } else {
            auto* labe = new QLabel("Go", &back);
            if (align) labe->setAlignment(Qt::Alignment(align) | Qt::AlignVCenter);
            widg = labe;
        }
        // A free label is only moved, never given a size, so it has no made width to fall back to.
        // The other kinds start at 60, which is wider than "Go" needs.
        if (kind == "free label")
            widg->move(100, 10);
        else
            widg->setGeometry(100, 10, 60, 20);
        const auto place = [widg, edge]() {
            const QRect g = widg->geometry();
            return edge == Qt::AlignRight     ? g.x() + g.width()
                   : edge == Qt::AlignHCenter ? g.x() + g.width() / 2
                                              : g.x();
        };
        // The first fit with the short text sets the reference for the rest of the test: its width
        // and its standing edge are what the last fit has to restore.
        fTextFit(widg, Qt::Alignment(keep));
        const int made = widg->width();
        const int stands = place();
        if (kind != "free label") QCOMPARE(made, 60);

        // Buttons and labels both have a Qt property named text, so one call changes either
        // without a cast. Setting the text does not do the fitting; fTextFit has to be called
        // after each change.
        widg->setProperty("text", "A much longer text than before");
        fTextFit(widg, Qt::Alignment(keep));
        QVERIFY(widg->width() >= fTextNeed(widg));
        QVERIFY(widg->width() > made);
        QCOMPARE(place(), stands);

        widg->setProperty("text", "Go");
        fTextFit(widg, Qt::Alignment(keep));
        QCOMPARE(widg->width(), made);
        QCOMPARE(place(), stands);
        QCOMPARE(widg->y(), 10);
    }

    // A frame makes room for the texts of its children that show, not the hidden ones.
    void textRoomCountsShownTexts() {
        // The frame itself is never shown, so isVisible() is false for both children all through
        // the test. The room must therefore go by whether a child was hidden explicitly; going by
        // visibility would leave out the label too.
        QWidget fram;
        auto* labe = new QLabel("Hello", &fram);
        labe->move(10, 5);
        auto* hide = new QPushButton("A very long text that is not shown", &fram);
        hide->setGeometry(20, 30, 70, 20);
        hide->hide();
        // The room is the child's x, plus the width its text needs, plus the margin passed in,
        // here 7. The button's set width of 70 does not count, only what its text needs.
        QCOMPARE(fTextRoom(&fram, 7), 10 + fTextNeed(labe) + 7);
        hide->show();
        // With both children showing, the one that reaches furthest right decides, and that is now
        // the button.
        QCOMPARE(fTextRoom(&fram, 7), 20 + fTextNeed(hide) + 7);
    }

    // ---- message box ----
    void messSize_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("heig");
        // An empty text still counts as one line. The height is 18 per line plus 50: 18 + 50 = 68
        // for one, 36 + 50 = 86 for two.
        QTest::newRow("empty") << "" << QStringList{""} << 68;
        QTest::newRow("trailing bar") << "a|" << QStringList{"a", ""} << 86;
        QTest::newRow("trimmed") << "  one | two  " << QStringList{"one", "two"} << 86;
        // Parts beyond the fifth are dropped, so the height stops at 5 * 18 + 50 = 140.
        QTest::newRow("seven parts")
            << "1|2|3|4|5|6|7" << QStringList{"1", "2", "3", "4", "5"} << 140;
    }
    void messSize() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(int, heig);
        QCOMPARE(messSkin::fMessLines(text), lines);
        const messSkin::Size size = messSkin::fMessSize(text);
        QCOMPARE(size.textHeig, 18 * int(lines.size()));
        QCOMPARE(size.boxxHeig, heig);
        // These texts are all short, so they show the least width of the box, 180.
        QCOMPARE(size.boxxWidt, 180);
    }

    // The longest line is picked by its number of characters, and the first of equals wins. Only
    // that line is measured, so a text of many narrow letters can decide the width over a shorter
    // one of wide letters.
    void messWidthFollowsFirstLongestLine() {
        QFont font(QApplication::font().family(), 11);
        const QFontMetrics metr(font);
        const QString lon1 = QString("W").repeated(30);
        const QString lon2 = QString("i").repeated(30); // as long, narrower: not measured
        const messSkin::Size size = messSkin::fMessSize("short|" + lon1 + "|" + lon2);
        int widt = metr.horizontalAdvance(lon1);
        // An odd width is rounded up to the next even one, so 331 would become 332 and the box
        // 352, with 20 added for the sides.
        widt += widt % 2;
        // Guards the test itself: if the application font were so narrow that the line fitted the
        // least width of 180, the comparison below would prove nothing about measuring.
        QVERIFY(widt + 20 > 180);
        QCOMPARE(size.textWidt, widt);
        QCOMPARE(size.boxxWidt, widt + 20);
    }

    // A path longer than the desktop is wide (a file name of 255 bytes in deep folders):
    // the box fits the desktop, the path is shortened in its middle and keeps both ends,
    // the message and the reason stay whole, and every shown line fits the text's room.
    void messLongPathFitsTheDesktop() {
        messBack bar(1039);
        // 12 + 8 * 14 + 255 = 379 characters, far more than fits across 1920 pixels. The last
        // part, 251 letters and ".log", makes up the file name of 255.
        const QString path =
            "/media/show/" + QString("Festival 2024/").repeated(8) + QString(251, 'W') + ".log";
        const QString text = "The log could not be written:|" + path + "|Permission denied";

        QRect geom, room;
        QStringList shown;
        // Handed over before fMess is called, since that call does not return until the box is
        // answered. The values are taken while the box is open, and the click on butY comes last
        // because it ends the call. A failed QVERIFY in here leaves only the lambda, not the test.
        pelunTest::whenModal([&](QWidget* w) {
            auto* mess = qobject_cast<messSkin*>(w);
            QVERIFY(mess);
            geom = mess->geometry();
            auto* labe = mess->findChild<QLabel*>("labMessText");
            room = labe->geometry();
            shown = labe->text().split('\n');
            mess->butY->click();
        });
        messSkin mess;
        QVERIFY(mess.fMess(&bar.back, &bar.refe, text, "OK", ""));
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(geom), qPrintable(QString::number(geom.width())));
        QVERIFY(geom.width() > 1800); // no shorter than the room needs
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0], QString("The log could not be written:"));
        QCOMPARE(shown[2], QString("Permission denied"));
        QVERIFY(shown[1].startsWith("/media/show/Festival 2024/"));
        QVERIFY(shown[1].endsWith("WWW.log"));
        // The ellipsis character that stands for the part cut out of the middle.
        QVERIFY(shown[1].contains(QChar(0x2026)));
        // The shortening happens in fMessLines itself, so the lines that the size is worked out
        // from are the very lines the label shows.
        QCOMPARE(messSkin::fMessLines(text), shown);
        const QFontMetrics metr(QFont(QApplication::font().family(), 11));
        for (const QString& line : shown)
            QVERIFY2(metr.horizontalAdvance(line) <= room.width(), qPrintable(line));
        QVERIFY(room.right() < geom.width());
    }

    void messAnswers_data() {
        QTest::addColumn<QString>("noxx");
        QTest::addColumn<int>("key"); // 0: click the yes button
        QTest::addColumn<bool>("answ");
        // With two buttons, a bare Return must not confirm anything. Only a box without a No
        // button takes Return as yes.
        QTest::newRow("Return answers No") << "No" << int(Qt::Key_Return) << false;
        QTest::newRow("Escape answers false") << "No" << int(Qt::Key_Escape) << false;
        QTest::newRow("Yes clicked") << "No" << 0 << true;
        QTest::newRow("notice: Return presses OK") << "" << int(Qt::Key_Return) << true;
        QTest::newRow("notice: Escape") << "" << int(Qt::Key_Escape) << false;
    }
    void messAnswers() {
        QFETCH(QString, noxx);
        QFETCH(int, key);
        QFETCH(bool, answ);
        messBack bar(1039);

        QRect geom;
        QPoint yesPosi;
        bool twoButt = false;
        pelunTest::whenModal([&](QWidget* w) {
            auto* mess = qobject_cast<messSkin*>(w);
            QVERIFY(mess);
            geom = mess->geometry();
            yesPosi = mess->butY->pos();
            twoButt = mess->butN != nullptr;
            if (key == 0) {
                QTest::mouseClick(mess->butY, Qt::LeftButton);
                return;
            }
            // A real key press goes to the widget that holds the focus, so the test sends it
            // there, and to the box itself only if none of its children has the focus. That is how
            // the rows show which button Return lands on.
            QWidget* focu = mess->focusWidget() ? mess->focusWidget() : mess;
            QTest::keyClick(focu, Qt::Key(key));
        });
        messSkin mess;
        QCOMPARE(mess.fMess(&bar.back, &bar.refe, "", "Yes", noxx), answ);
        // An empty text for No means that the button is not made at all and butN stays null.
        QCOMPARE(twoButt, !noxx.isEmpty());
        // 180 x 68, centred, on the row above the menu bar in the lower half.
        QCOMPARE(geom, QRect(870, 1039 - 68, 180, 68));
        // A single button sits in the middle at x 55; with two, the yes button moves left to 10.
        // The row is 20 below the height of the text: 18 + 20 = 38.
        QCOMPARE(yesPosi, noxx.isEmpty() ? QPoint(55, 38) : QPoint(10, 38));
    }

    void messSevenLinesShowsFive() {
        messBack bar(10);
        QSize size;
        QString shown;
        QPoint noxxPosi;
        QColor face;
        pelunTest::whenModal([&](QWidget* w) {
            auto* mess = qobject_cast<messSkin*>(w);
            QVERIFY(mess);
            size = mess->size();
            shown = mess->findChild<QLabel*>("labMessText")->text();
            noxxPosi = mess->butN->pos();
            // The point lies left of the buttons, which start at x 10, and above their row at y
            // 110, so it samples the face of the box and no button.
            face = mess->grab().toImage().pixelColor(3, 105);
            mess->butN->click();
        });
        messSkin mess;
        QVERIFY(!mess.fMess(&bar.back, &bar.refe, "a | b|c|d|e|f|g", "Yes", "No"));
        QCOMPARE(size, QSize(180, 140));
        QCOMPARE(shown, QString("a\nb\nc\nd\ne"));
        // Five lines put the button row at 90 + 20 = 110.
        QCOMPARE(noxxPosi, QPoint(97, 110));
        QCOMPARE(face, QColor("#33ff33"));
    }

    // ---- tool buttons ----
    void toolSize_data() {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("tip");
        // The first letter of the description picks the size and the rest becomes the text, which
        // serves as the tip. A letter on its own leaves the tip empty.
        QTest::newRow("L") << "LQuit" << QSize(35, 35) << "Quit";
        QTest::newRow("M alone") << "M" << QSize(28, 28) << "";
        QTest::newRow("S") << "Sx" << QSize(17, 17) << "x";
        QTest::newRow("R") << "Rx" << QSize(65, 35) << "x";
    }
    void toolSize() {
        QFETCH(QString, desc);
        QFETCH(QSize, size);
        QFETCH(QString, tip);
        QWidget back;
        butToolC butt(&back, QPixmap(), desc, false);
        QCOMPARE(butt.size(), size);
        // The icon is 3 pixels smaller each way, so a button of 35 x 35 shows an icon of 32 x 32.
        QCOMPARE(butt.iconSize(), size - QSize(3, 3));
        QCOMPARE(butt.text(), tip);
        QVERIFY(!butt.autoRepeat());
    }

    void toolRepeat() {
        QWidget back;
        butToolC butt(&back, QPixmap(), "L", true);
        QVERIFY(butt.autoRepeat());
        QCOMPARE(butt.autoRepeatDelay(), 200);
        QCOMPARE(butt.autoRepeatInterval(), 50);
    }

    void toolTipShowsCurrentText() {
        QWidget back;
        back.resize(200, 200);
        back.show();
        butToolC butt(&back, QPixmap(), "MOld", false);
        // The text is changed after the button is made, so a tip fixed at construction would still
        // read "Old" and fail here.
        butt.setText("New tip");
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), QPoint(105, 105));
        QVERIFY(QCoreApplication::sendEvent(&butt, &help));
        QCOMPARE(QToolTip::text(), QString("New tip"));
        // The tip is shared by the whole application; it is hidden so that it does not carry over
        // into later tests.
        QToolTip::hideText();
    }

    void toolKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        // The middle button, index 1, has the focus at the start, so 2 means next, 0 means
        // previous and 1 means that the focus stayed.
        QTest::addColumn<int>("focu");   // index of the focused button afterwards
        QTest::addColumn<bool>("rises"); // the key reaches the parent
        QTest::addColumn<bool>("frame"); // the buttons lie in a dialog frame
        QTest::newRow("Space: next") << int(Qt::Key_Space) << 0 << 2 << false << false;
        QTest::newRow("Shift+Space: previous")
            << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 0 << false << false;
        QTest::newRow("Return swallowed") << int(Qt::Key_Return) << 0 << 1 << false << false;
        QTest::newRow("keypad Enter swallowed")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << false << false;
        QTest::newRow("Escape swallowed") << int(Qt::Key_Escape) << 0 << 1 << false << false;
        QTest::newRow("Down: next") << int(Qt::Key_Down) << 0 << 2 << false << false;
        QTest::newRow("Left: previous") << int(Qt::Key_Left) << 0 << 0 << false << false;
        QTest::newRow("F1 rises") << int(Qt::Key_F1) << 0 << 1 << true << false;
        QTest::newRow("Ctrl+Q rises")
            << int(Qt::Key_Q) << int(Qt::ControlModifier) << 1 << true << false;
        // A dialog frame re-sends the arrows of its other buttons, not of these.
        QTest::newRow("in a frame, Down: next") << int(Qt::Key_Down) << 0 << 2 << false << true;
        QTest::newRow("in a frame, F1 rises") << int(Qt::Key_F1) << 0 << 1 << true << true;
    }
    void toolKeys() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, focu);
        QFETCH(bool, rises);
        QFETCH(bool, frame);
        widKeys back;
        back.resize(300, 100);
        // The frame is a child of the recording parent, so a key that rises has to pass through
        // the frame before it is counted.
        diaSkin* fram = frame ? new diaSkin(&back, nullptr, "Frame", 300, 100, 0, 0) : nullptr;
        QList<butToolC*> butts;
        for (int i = 0; i < 3; ++i) {
            butts << new butToolC(fram ? static_cast<QWidget*>(fram) : &back, QPixmap(), "M",
                                  false);
            butts.last()->move(40 * i, 40);
        }
        // The buttons are put in first and appear together with the frame. A button inside a
        // hidden frame could not take the focus that the test needs.
        if (fram) fram->show();
        QSignalSpy clic(butts[1], &QToolButton::clicked);
        QVERIFY(pelunTest::showActive(back));
        butts[1]->setFocus();
        QVERIFY(butts[1]->hasFocus());
        QTest::keyClick(butts[1], Qt::Key(key), Qt::KeyboardModifiers(mods));
        // None of these keys may click the button, not even Space, which presses a plain Qt
        // button.
        QCOMPARE(clic.count(), 0);
        QCOMPARE(QApplication::focusWidget(), butts[focu]);
        QCOMPARE(!back.lKeys.isEmpty(), rises);
        if (rises) QCOMPARE(back.lKeys.first().key, key);
    }

    void toolCtrlSpaceClicks() {
        QWidget back;
        butToolC butt(&back, QPixmap(), "M", false);
        QVERIFY(pelunTest::showActive(back));
        butt.setFocus();
        QSignalSpy clic(&butt, &QToolButton::clicked);
        // As Space alone moves the focus, Ctrl+Space is the way to press the button from the
        // keyboard.
        QTest::keyClick(&butt, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(clic.count(), 1);
    }

    // ---- spin boxes ----
    void spinKeys_data() {
        QTest::addColumn<bool>("deci");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("resent");
        QTest::addColumn<QString>("after"); // the spin box's text after the key
        QTest::newRow("int: keypad 5 kept")
            << false << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << false << "5";
        QTest::newRow("int: Shift+Left kept")
            << false << int(Qt::Key_Left) << int(Qt::ShiftModifier) << "" << false << "1";
        QTest::newRow("int: Up re-sent") << false << int(Qt::Key_Up) << 0 << "" << true << "1";
        QTest::newRow("int: keypad + re-sent")
            << false << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "+" << true << "1";
        QTest::newRow("int: keypad Enter re-sent")
            << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << true << "1";
        QTest::newRow("int: Escape re-sent")
            << false << int(Qt::Key_Escape) << 0 << "" << true << "1";
        QTest::newRow("double: period re-sent")
            << true << int(Qt::Key_Period) << 0 << "." << true << "1.0";
        QTest::newRow("double: comma re-sent")
            << true << int(Qt::Key_Comma) << 0 << "," << true << "1.0";
        QTest::newRow("double: 7 kept") << true << int(Qt::Key_7) << 0 << "7" << false << "7";
        // Until the operator types in the box, the keypad's keys that run the show go on.
        QTest::newRow("int: keypad 2 re-sent")
            << false << int(Qt::Key_2) << int(Qt::KeypadModifier) << "2" << true << "1";
        QTest::newRow("int: keypad - re-sent")
            << false << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << "-" << true << "1";
        QTest::newRow("double: keypad Left re-sent")
            << true << int(Qt::Key_Left) << int(Qt::KeypadModifier) << "" << true << "1.0";
    }
    void spinKeys() {
        QFETCH(bool, deci);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(bool, resent);
        QFETCH(QString, after);
        widKeys back;
        QAbstractSpinBox* spin = nullptr;
        if (deci)
            spin = new butDspi(&back, 5, 6, 0.0, 100.0, 0.5, 1.0, 1);
        else
            spin = new butSpin(&back, 5, 6, 0, 100, 1, 1);
        QCOMPARE(spin->pos(), QPoint(5, 6));
        // With the value selected, typing 5 turns "1" into "5"; without the selection the digit
        // would be added to the old text.
        spin->selectAll(); // a kept digit replaces the value
        const QString before = spin->text();
        const bool acce = sendKey(spin, key, Qt::KeyboardModifiers(mods), text);
        // The box accepts the key in both cases. If it ignored a key it re-sends, Qt would pass
        // the original up as well and the parent would record it twice.
        QVERIFY(acce);
        QCOMPARE(back.lKeys.size(), resent ? 1 : 0);
        if (resent) {
            QCOMPARE(back.lKeys.first().key, key);
            QCOMPARE(int(back.lKeys.first().mods), mods);
            // The re-sent key carries its code and modifiers but no text. For the keypad 2 row, a
            // recorded "2" would mean that the original event had come through instead.
            QVERIFY(back.lKeys.first().text.isEmpty());
            QCOMPARE(spin->text(), before);
        }
        QCOMPARE(spin->text(), after);
    }

    void spinClampsValue() {
        QWidget back;
        // After the position come least, greatest, step and value. A start value of 9 outside 1 to
        // 4 is pulled to the nearer limit, 4; the second box does the same with -7.25 and its
        // lower limit of -5.
        butSpin spin(&back, 0, 0, 1, 4, 1, 9);
        QCOMPARE(spin.value(), 4);
        QCOMPARE(spin.focusPolicy(), Qt::StrongFocus);
        butDspi dspi(&back, 0, 0, -5.0, 5.0, 0.1, -7.25, 1);
        QCOMPARE(dspi.value(), -5.0);
        QCOMPARE(dspi.decimals(), 1);
    }

    // ---- movable frames ----
    void menuSkinPlacement() {
        QWidget back;
        back.setGeometry(0, 0, 1921, 1080);
        // -1 asks for the default place: centred across and on the bottom edge. (1921 - 226) / 2
        // cuts to 847, and 1079 - 40 = 1039 leaves one row free, because the limits are the last
        // pixel's index and not the size.
        menuSkin menu(&back, 226, 40, -1, -1);
        QCOMPARE(QPoint(menu.iLeft, menu.iTopy), QPoint(847, 1039));
        QCOMPARE(menu.geometry(), QRect(847, 1039, 226, 40));
        QCOMPARE(menu.iPareRigh, 1920);
        QCOMPARE(menu.iPareBott, 1079);
        QVERIFY(!menu.bLink);
        QCOMPARE(menu.focusPolicy(), Qt::NoFocus);
    }

    void menuSkinDrag() {
        QWidget back;
        back.setGeometry(0, 0, 1920, 1080);
        back.show();
        menuSkin menu(&back, 226, 40, 500, 500);
        QSignalSpy move(&menu, &menuSkin::sMoved);

        // The press only sets the point from which the first move is measured. The next one, 10
        // right and 5 up, takes the frame from 500, 500 to 510, 495.
        sendMouse(&menu, QEvent::MouseButtonPress, QPoint(600, 510));
        sendMouse(&menu, QEvent::MouseMove, QPoint(610, 505));
        QCOMPARE(menu.pos(), QPoint(510, 495));
        // Far left and up: stops one pixel inside.
        sendMouse(&menu, QEvent::MouseMove, QPoint(-2000, -2000));
        QCOMPARE(menu.pos(), QPoint(1, 1));
        QCOMPARE(QPoint(menu.iLeft, menu.iTopy), QPoint(1, 1));
        // Moving back moves the frame back at once.
        sendMouse(&menu, QEvent::MouseMove, QPoint(-1990, -1995));
        QCOMPARE(menu.pos(), QPoint(11, 6));
        // Far right and down.
        sendMouse(&menu, QEvent::MouseMove, QPoint(5000, 5000));
        QCOMPARE(menu.pos(), QPoint(1919 - 226, 1079 - 40));
        // A step the clamps hold in place still reports a move.
        sendMouse(&menu, QEvent::MouseMove, QPoint(5010, 5010));
        QCOMPARE(menu.pos(), QPoint(1919 - 226, 1079 - 40));
        // One signal for each of the five moves so far, the held one included; the press sends
        // none.
        QCOMPARE(move.count(), 5);

        // Bound to the grid: pressing still raises and focuses, dragging does nothing.
        menu.bLink = true;
        // Made after the menu, so it lies above it. Qt keeps children in stacking order, and
        // raise() moves a widget to the end of the list, which is what the checks on last() rely
        // on.
        QWidget cover(&back);
        cover.show();
        QCOMPARE(back.children().last(), &cover);
        QVERIFY(pelunTest::showActive(back));
        cover.setFocusPolicy(Qt::StrongFocus);
        // The focus is parked on another widget first, so the check after the press shows that the
        // press itself moved it, although the menu's focus policy is NoFocus.
        cover.setFocus();
        QVERIFY(cover.hasFocus());
        sendMouse(&menu, QEvent::MouseButtonPress, QPoint(1800, 1050));
        QCOMPARE(back.children().last(), &menu);
        QVERIFY(menu.hasFocus());
        sendMouse(&menu, QEvent::MouseMove, QPoint(1000, 500));
        QCOMPARE(menu.pos(), QPoint(1919 - 226, 1079 - 40));
        QCOMPARE(move.count(), 5);
    }

    void rowSkinDragUsesDesktopBounds() {
        QWidget back;
        back.setGeometry(0, 0, 800, 600); // smaller than the desktop on purpose
        back.show();
        rowSkin rows(&back, 1000, 120);
        QCOMPARE(rows.geometry(), QRect(1, 1, 1000, 120));
        QCOMPARE(rows.iDeskRigh, 1919);
        QCOMPARE(rows.iDeskBott, 1079);
        QSignalSpy move(&rows, &rowSkin::sMoved);
        sendMouse(&rows, QEvent::MouseButtonPress, QPoint(10, 10));
        sendMouse(&rows, QEvent::MouseMove, QPoint(3000, 3000));
        // The limit comes from the desktop: 1919 - 1000 = 919 and 1079 - 120 = 959. The parent's
        // 800 x 600 would leave no room at all for a frame 1000 wide.
        QCOMPARE(rows.pos(), QPoint(919, 959));
        QCOMPARE(move.count(), 1);
    }

    void framesResendEveryKey_data() {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::newRow("menu: letter") << false << int(Qt::Key_A) << 0 << "a";
        QTest::newRow("menu: Escape") << false << int(Qt::Key_Escape) << 0 << "";
        QTest::newRow("menu: Ctrl+S") << false << int(Qt::Key_S) << int(Qt::ControlModifier) << "";
        QTest::newRow("rows: Escape") << true << int(Qt::Key_Escape) << 0 << "";
        QTest::newRow("rows: keypad 8") << true << int(Qt::Key_8) << int(Qt::KeypadModifier) << "8";
    }
    void framesResendEveryKey() {
        QFETCH(bool, rows);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        widKeys back;
        back.setGeometry(0, 0, 1920, 1080);
        QWidget* fram = nullptr;
        if (rows)
            fram = new rowSkin(&back, 300, 100);
        else
            fram = new menuSkin(&back, 226, 40, -1, -1);
        // The frame accepts the key and sends a fresh one to its parent, so exactly one arrives,
        // again with modifiers but without text. Unlike in the spin boxes, a plain letter goes on
        // too.
        QVERIFY(sendKey(fram, key, Qt::KeyboardModifiers(mods), text));
        QCOMPARE(back.lKeys.size(), 1);
        QCOMPARE(back.lKeys.first().key, key);
        QCOMPARE(int(back.lKeys.first().mods), mods);
        QVERIFY(back.lKeys.first().text.isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the output of moc has to be included after the
// class definition; without it the slots and meta-object would not be defined at link time.
PELUN_TEST_MAIN(tstKit)
#include "tst_kit.moc"
