// Every label and button text of the settings window, the dialogs and the pickers is
// shown whole with the default font: each text's width, measured with its widget's own
// font, fits the room its widget gives it, and no parent cuts that room off.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

QString plain(QString text) {
    return text.remove('&');
}

QString where(QWidget* widg) {
    const QRect g = widg->geometry();
    return QString("%1 at %2,%3 %4x%5")
        .arg(widg->metaObject()->className())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// The room a widget gives its text and the place the text takes in it (wider than the
// room when the text does not fit); false for a widget that shows no text of its own
// (the icon buttons show theirs as a tool tip).
bool textRoom(QWidget* widg, QString& text, QRect& room, QRect& used) {
    const QFontMetrics metr = widg->fontMetrics();
    if (qobject_cast<QToolButton*>(widg)) return false;
    if (auto* labe = qobject_cast<QLabel*>(widg)) {
        text = labe->text();
        if (text.isEmpty() || labe->textFormat() == Qt::RichText || labe->wordWrap()) return false;
        int need = 0;
        for (const QString& line : text.split('\n'))
            need = qMax(need, metr.horizontalAdvance(labe->buddy() ? plain(line) : line));
        room = labe->contentsRect();
        // Inside a border the text keeps a pixel of air on each side.
        if (room != labe->rect()) need += 2;
        used = QStyle::alignedRect(Qt::LeftToRight, labe->alignment() & Qt::AlignHorizontal_Mask,
                                   QSize(need, room.height()), room);
        return true;
    }
    if (auto* butt = qobject_cast<QPushButton*>(widg)) {
        text = butt->text();
        if (text.isEmpty()) return false;
        QStyleOptionButton opti;
        opti.initFrom(butt);
        opti.text = text;
        opti.icon = butt->icon();
        opti.iconSize = butt->iconSize();
        room = butt->style()->subElementRect(QStyle::SE_PushButtonContents, &opti, butt);
        // Icon, gap and text from the left, and a pixel of air before the right border.
        int need = metr.horizontalAdvance(plain(text)) + 1;
        if (!butt->icon().isNull() && butt->iconSize().width() > 0)
            need += butt->iconSize().width() + 4;
        used = QRect(room.topLeft(), QSize(need, room.height()));
        return true;
    }
    const bool radi = qobject_cast<QRadioButton*>(widg);
    if (radi || qobject_cast<QCheckBox*>(widg)) {
        text = static_cast<QAbstractButton*>(widg)->text();
        if (text.isEmpty()) return false;
        QStyleOptionButton opti;
        opti.initFrom(widg);
        opti.text = text;
        // The toolkit's own measure of indicator, gap and text.
        room = widg->rect();
        used = QRect(QPoint(0, 0), QSize(widg->sizeHint().width(), widg->height()));
        if (used.width() > room.width()) return true;
        // Only as far as the text reaches must stay uncut: a minimum width in the style
        // sheet may stretch the button beyond its parent.
        const QRect body = widg->style()->subElementRect(
            radi ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opti, widg);
        used.setWidth(qMin(used.width(), body.left() + metr.horizontalAdvance(plain(text))));
        return true;
    }
    return false;
}

// The texts below `root` that are not shown whole, one line each.
QStringList cutTexts(QWidget* root) {
    QStringList cut;
    for (QWidget* widg : root->findChildren<QWidget*>()) {
        if (!widg->isVisibleTo(root)) continue;
        widg->ensurePolished();
        QString text;
        QRect room, used;
        if (!textRoom(widg, text, room, used)) continue;
        if (used.width() > room.width()) {
            cut << QString("\"%1\" (%2): needs %3 px, has %4")
                       .arg(text, where(widg))
                       .arg(used.width())
                       .arg(room.width());
            continue;
        }
        // The place the text takes must lie inside every parent.
        for (QWidget* pare = widg->parentWidget(); pare; pare = pare->parentWidget()) {
            const QRect inPare(widg->mapTo(pare, used.topLeft()), used.size());
            if (!pare->rect().contains(inPare)) {
                cut << QString("\"%1\" (%2): cut by %3").arg(text, where(widg), where(pare));
                break;
            }
            if (pare == root) break;
        }
    }
    for (QTabBar* tabs : root->findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(root)) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const int need = tabs->fontMetrics().horizontalAdvance(plain(tabs->tabText(i)));
            if (need > tabs->tabRect(i).width())
                cut << QString("tab \"%1\": needs %2 px, has %3")
                           .arg(tabs->tabText(i))
                           .arg(need)
                           .arg(tabs->tabRect(i).width());
        }
    }
    return cut;
}

// Opens a modal dialog with `open` and returns its cut texts; the dialog is then closed.
QStringList cutInModal(const std::function<void()>& open) {
    auto cut = std::make_shared<QStringList>();
    auto seen = std::make_shared<bool>(false);
    pelunTest::whenModal([cut, seen](QWidget* dial) {
        *seen = true;
        *cut = cutTexts(dial);
        static_cast<QDialog*>(dial)->reject();
    });
    open();
    if (!*seen) *cut << "no dialog opened";
    return *cut;
}

const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nHello\nthere\n\n"
                       "2\n00:00:03,000 --> 00:00:04,000\nWorld\n\n";

} // namespace

class tstTexts : public QObject {
    Q_OBJECT

    winMain* win = nullptr;
    using look = std::function<QStringList(winMain&)>;

  private slots:
    void initTestCase() {
        win = pelunTest::newMainWindow();
        QVERIFY(pelunTest::showActive(*win));
        pelunTest::writeFile(pelunTest::work("texts.srt"), srt);
        pelunTest::readFile(*win, pelunTest::work("texts.srt"));
        win->fSettAdapt(); // the jump-step controls show for a SubRip file
        QVERIFY(win->bGridShow);
    }
    void cleanupTestCase() { delete win; }

    void shownWhole_data() {
        QTest::addColumn<look>("open");
        for (int tab = 0; tab < 4; ++tab)
            QTest::addRow("settings window, tab %d", tab) << look([tab](winMain& w) {
                if (!w.diaSett || w.diaSett->isHidden()) w.fSettShow();
                w.tabSett->setCurrentIndex(tab);
                return cutTexts(w.diaSett);
            });
        QTest::newRow("settings window, layout statistics") << look([](winMain& w) {
            if (!w.diaSett || w.diaSett->isHidden()) w.fSettShow();
            w.tabSett->setCurrentIndex(1);
            if (!w.radShedStat->isChecked()) w.radShedStat->click();
            const QStringList cut = cutTexts(w.diaSett);
            w.radShedStat->click();
            return cut;
        });
        QTest::newRow("quit dialog")
            << look([](winMain& w) { return cutInModal([&w]() { w.fWindExitDial(); }); });
        QTest::newRow("settings question")
            << look([](winMain& w) { return cutInModal([&w]() { w.fConfDial(); }); });
        QTest::newRow("message box")
            << look([](winMain& w) { return cutInModal([&w]() { w.fClearGrid(); }); });
        QTest::newRow("find dialog")
            << look([](winMain& w) { return cutInModal([&w]() { w.griTitl->fGridFind(); }); });
        QTest::newRow("go-to dialog")
            << look([](winMain& w) { return cutInModal([&w]() { w.griTitl->fGridGoto(); }); });
        QTest::newRow("edit dialog")
            << look([](winMain& w) { return cutInModal([&w]() { w.fGridEdit(1, 3); }); });
        QTest::newRow("file information") << look([](winMain& w) {
            w.fFileInfoDial();
            const QStringList cut = cutTexts(w.diaInfo);
            w.fFileInfoDial();
            return cut;
        });
        QTest::newRow("help window") << look([](winMain& w) {
            w.fHelpDial();
            const QStringList cut = cutTexts(w.diaHelp);
            w.fHelpDial();
            return cut;
        });
        QTest::newRow("colour picker") << look([](winMain& w) {
            w.fRowsColo();
            const QStringList cut = cutTexts(w.diaTextColo);
            w.fRowsColo();
            return cut;
        });
        QTest::newRow("font picker") << look([](winMain& w) {
            w.fRowsFont();
            const QStringList cut = cutTexts(w.diaFont);
            w.fRowsFont();
            return cut;
        });
        QTest::newRow("file picker") << look([](winMain& w) {
            // The picker the file button opens; a loaded file asks first.
            pelunTest::answerBoxes([&w]() { w.fFileDial(); });
            if (!w.diaFile) return QStringList("no file picker");
            const QStringList cut = cutTexts(w.diaFile);
            w.fFileDial();
            return cut;
        });
    }
    void shownWhole() {
        QFETCH(look, open);
        const QStringList cut = open(*win);
        QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
    }
};

PELUN_TEST_MAIN(tstTexts)
#include "tst_texts.moc"
