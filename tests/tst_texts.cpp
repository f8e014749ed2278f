// Every label and button text of the settings window, the dialogs and the pickers is
// shown whole with the default font, in English and in the longer German of the other
// language file: each text's width, measured with its widget's own font, fits the room
// its widget gives it, no parent cuts that room off, and no text runs into another.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <cerrno>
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

// The texts below `root` that are not shown whole, or run into each other, one line each.
QStringList cutTexts(QWidget* root) {
    QStringList cut;
    // The place each text takes in its parent, to find texts that run into each other.
    QList<std::pair<QWidget*, QRect>> placed;
    for (QWidget* widg : root->findChildren<QWidget*>()) {
        if (!widg->isVisibleTo(root)) continue;
        widg->ensurePolished();
        QString text;
        QRect room, used;
        if (!textRoom(widg, text, room, used)) continue;
        // One line of text high, in the middle of the room it is given; two texts side
        // by side keep a few pixels between them.
        const int line = widg->fontMetrics().height();
        const QRect here(widg->pos() + QPoint(used.x(), used.center().y() - line / 2),
                         QSize(used.width(), line));
        for (const auto& [other, there] : placed)
            if (other->parentWidget() == widg->parentWidget() &&
                here.adjusted(-2, 0, 2, 0).intersects(there))
                cut << QString("\"%1\" (%2) runs into \"%3\" (%4)")
                           .arg(text, where(widg), other->property("text").toString(),
                                where(other));
        placed.append({widg, here});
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
    // Table cells, which the operator may scroll to: each column is as wide as the
    // toolkit's measure of every text in it. The title grid shares its width out instead.
    for (QTableView* tabl : root->findChildren<QTableView*>()) {
        if (!tabl->isVisibleTo(root) || qobject_cast<diaGridC*>(tabl)) continue;
        QStyleOptionViewItem opti;
        opti.initFrom(tabl);
        opti.font = tabl->font();
        opti.fontMetrics = tabl->fontMetrics();
        const int icon = tabl->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tabl);
        opti.decorationSize = QSize(icon, icon);
        opti.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        for (int r = 0; r < tabl->model()->rowCount(); ++r)
            for (int c = 0; c < tabl->model()->columnCount(); ++c) {
                const QModelIndex cell = tabl->model()->index(r, c);
                const QString text = cell.data().toString();
                if (text.isEmpty()) continue;
                const int need = tabl->itemDelegate()->sizeHint(opti, cell).width();
                if (need > tabl->columnWidth(c))
                    cut << QString("cell \"%1\": needs %2 px, has %3")
                               .arg(text)
                               .arg(need)
                               .arg(tabl->columnWidth(c));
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

// Opens a modal dialog with `open` and returns its cut texts, and its right edge when it
// is not at `right` (none asked: -1); the dialog is then closed.
QStringList cutInModal(const std::function<void()>& open, int right = -1) {
    auto cut = std::make_shared<QStringList>();
    auto seen = std::make_shared<bool>(false);
    pelunTest::whenModal([cut, seen, right](QWidget* dial) {
        *seen = true;
        *cut = cutTexts(dial);
        const int edge = dial->x() + dial->width();
        if (right >= 0 && edge != right)
            *cut << QString("%1: right edge at %2, not %3").arg(where(dial)).arg(edge).arg(right);
        static_cast<QDialog*>(dial)->reject();
    });
    open();
    if (!*seen) *cut << "no dialog opened";
    return *cut;
}

// Title 2 carries the longest problem message the reader gives.
const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nHello\nthere\n\n"
                       "2\n00:00:03,000 ==> 00:00:04,000\nWorld\n\n";

// The windows the texts are looked at in: English throughout; switched to German after
// every window had been shown in English; switched to German before any was made.
enum lang { english, switched, germanFirst, langs };
const char* const langName[langs] = {"English", "German after a switch", "German from the start"};

} // namespace

class tstTexts : public QObject {
    Q_OBJECT

    winMain* wins[langs] = {};
    using look = std::function<QStringList(winMain&)>;

    // A window with the title file read, so that every window can open.
    winMain* newWindow(bool german) {
        winMain* w = pelunTest::newMainWindow();
        if (german) w->radLangOthe->click();
        [&]() { QVERIFY(pelunTest::showActive(*w)); }();
        pelunTest::readFile(*w, pelunTest::work("texts.srt"));
        w->fSettAdapt(); // the jump-step controls show for a SubRip file
        return w;
    }

  private slots:
    void initTestCase() {
        QFile::remove("PELun_Lang.txt");
        QVERIFY(QFile::copy(PELUN_FIXTURES_DIR "/lang/PELun_Lang_De.txt", "PELun_Lang.txt"));
        pelunTest::writeFile(pelunTest::work("texts.srt"), srt);
        wins[english] = newWindow(false);
        wins[germanFirst] = newWindow(true);
        QVERIFY(wins[germanFirst]->fL("tabSett3") != wins[english]->fL("tabSett3"));

        // Every tab shown in English first, then the operator's switch.
        winMain* w = wins[switched] = newWindow(false);
        w->fSettShow();
        for (int tab = 0; tab < 4; ++tab)
            w->tabSett->setCurrentIndex(tab);
        w->radLangOthe->click();
        QCOMPARE(w->iLang, 1);
        w->fSettShow();
        for (winMain* each : wins)
            QVERIFY(each->bGridShow);
    }
    void cleanupTestCase() {
        for (winMain* w : wins)
            delete w;
        QFile::remove("PELun_Lang.txt");
    }

    void shownWhole_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<look>("open");
        for (int lang = 0; lang < langs; ++lang)
            shownWholeRows(lang);
    }
    void shownWhole() {
        QFETCH(int, lang);
        QFETCH(look, open);
        const QStringList cut = open(*wins[lang]);
        QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
    }

  private:
    void shownWholeRows(int lang) {
        const auto row = [lang](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", langName[lang], name) << lang;
        };
        for (int tab = 0; tab < 4; ++tab)
            QTest::addRow("%s: settings window, tab %d", langName[lang], tab)
                << lang << look([tab](winMain& w) {
                       if (w.diaSett->isHidden()) w.fSettShow();
                       w.tabSett->setCurrentIndex(tab);
                       return cutTexts(w.diaSett);
                   });
        row("settings window, layout statistics") << look([](winMain& w) {
            if (w.diaSett->isHidden()) w.fSettShow();
            w.tabSett->setCurrentIndex(1);
            if (!w.radShedStat->isChecked()) w.radShedStat->click();
            const QStringList cut = cutTexts(w.diaSett);
            w.radShedStat->click();
            return cut;
        });
        row("quit dialog") << look(
            [](winMain& w) { return cutInModal([&w]() { w.fWindExitDial(); }); });
        row("settings question") << look(
            [](winMain& w) { return cutInModal([&w]() { w.fConfDial(); }); });
        row("message box") << look(
            [](winMain& w) { return cutInModal([&w]() { w.fClearGrid(); }); });
        row("message box of a log not written at quit") << look([](winMain& w) {
            w.sFileWritErro = qt_error_string(ENOSPC);
            return cutInModal([&w]() { w.fWindExitFlog(); });
        });
        // The grid's dialogs stand beside its tool buttons, however wide their texts make
        // them.
        const auto besideButtons = [](winMain& w) {
            const QRect fram = w.diaGrid->frameGeometry();
            return fram.left() + fram.width() - 79;
        };
        row("find dialog") << look([besideButtons](winMain& w) {
            return cutInModal([&w]() { w.griTitl->fGridFind(); }, besideButtons(w));
        });
        row("go-to dialog") << look([besideButtons](winMain& w) {
            return cutInModal([&w]() { w.griTitl->fGridGoto(); }, besideButtons(w));
        });
        row("edit dialog") << look([besideButtons](winMain& w) {
            return cutInModal([&w]() { w.fGridEdit(1, 3); }, besideButtons(w));
        });
        row("file information") << look([](winMain& w) {
            w.fFileInfoDial();
            const QStringList cut = cutTexts(w.diaInfo);
            w.fFileInfoDial();
            return cut;
        });
        row("help window") << look([](winMain& w) {
            w.fHelpDial();
            const QStringList cut = cutTexts(w.diaHelp);
            w.fHelpDial();
            return cut;
        });
        row("colour picker") << look([](winMain& w) {
            w.fRowsColo();
            const QStringList cut = cutTexts(w.diaTextColo);
            w.fRowsColo();
            return cut;
        });
        row("font picker") << look([](winMain& w) {
            w.fRowsFont();
            const QStringList cut = cutTexts(w.diaFont);
            w.fRowsFont();
            return cut;
        });
        row("file picker") << look([](winMain& w) {
            // The picker the file button opens; a loaded file asks first.
            pelunTest::answerBoxes([&w]() { w.fFileDial(); });
            if (!w.diaFile) return QStringList("no file picker");
            const QStringList cut = cutTexts(w.diaFile);
            w.fFileDial();
            return cut;
        });
        row("menu bar") << look([](winMain& w) { return cutTexts(w.fraMenu); });
        row("grid frame") << look([](winMain& w) { return cutTexts(w.diaGrid); });
    }
};

PELUN_TEST_MAIN(tstTexts)
#include "tst_texts.moc"
