#include "kit/PELun_kitText.h"

#include <algorithm>
#include <climits>

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {
// The width a widget or frame had when it was first fitted: it never gets narrower.
const char* const kTextBase = "pelunTextBase";

int fTextBase(QWidget* widg, int made) {
    QVariant base = widg->property(kTextBase);
    if (!base.isValid()) {
        base = made;
        widg->setProperty(kTextBase, base);
    }
    return base.toInt();
}

// The rectangle `geom` made `widt` wide, its edge or middle `keep` in place.
QRect fTextKeep(QRect geom, int widt, Qt::Alignment keep) {
    int left = geom.x();
    if (keep & Qt::AlignRight)
        left = geom.x() + geom.width() - widt;
    else if (keep & Qt::AlignHCenter)
        left = geom.x() + (geom.width() - widt) / 2;
    return QRect(left, geom.y(), widt, geom.height());
}

// A push button draws its text after its icon, from the left edge of its contents; a
// text of several lines needs the room of its longest.
int fButtNeed(QPushButton* butt) {
    QStyleOptionButton opti;
    opti.initFrom(butt);
    opti.text = butt->text();
    opti.icon = butt->icon();
    opti.iconSize = butt->iconSize();
    opti.rect = QRect(0, 0, 1000, qMax(butt->height(), 20));
    const QRect room = butt->style()->subElementRect(QStyle::SE_PushButtonContents, &opti, butt);
    int need = 0;
    for (const QString& line : QString(butt->text()).remove('&').split('\n'))
        need = qMax(need, butt->fontMetrics().horizontalAdvance(line) + 1);
    if (!butt->icon().isNull() && butt->iconSize().width() > 0)
        need += butt->iconSize().width() + 4;
    return need + opti.rect.width() - room.width();
}

// A label's size hint holds its minimum size: its text alone is measured, with the room
// its border and padding take, and a pixel of air on each side inside a border.
int fLabeNeed(QLabel* labe) {
    int text = 0;
    for (const QString& line : labe->text().split('\n'))
        text = qMax(text, labe->fontMetrics().horizontalAdvance(line));
    const int edge = labe->width() - labe->contentsRect().width();
    return text + edge + (edge > 0 ? 2 : 0) + qMax(0, labe->indent());
}
} // namespace

int fTextNeed(QWidget* widg) {
    if (qobject_cast<QToolButton*>(widg)) return -1; // icon buttons show their text as a tip
    widg->ensurePolished();
    if (auto* labe = qobject_cast<QLabel*>(widg)) {
        if (labe->text().isEmpty() || labe->wordWrap() || labe->textFormat() == Qt::RichText)
            return -1;
        return fLabeNeed(labe);
    }
    if (auto* butt = qobject_cast<QPushButton*>(widg))
        return butt->text().isEmpty() ? -1 : fButtNeed(butt);
    if (qobject_cast<QCheckBox*>(widg) || qobject_cast<QRadioButton*>(widg))
        return static_cast<QAbstractButton*>(widg)->text().isEmpty() ? -1
                                                                     : widg->sizeHint().width();
    return -1;
}

void fTextFit(QWidget* widg, Qt::Alignment keep) {
    const int need = fTextNeed(widg);
    if (need < 0) return;
    const bool push = qobject_cast<QPushButton*>(widg);
    if (!push && !widg->testAttribute(Qt::WA_Resized)) {
        widg->adjustSize();
        widg->setAttribute(Qt::WA_Resized, false); // still sized by its text next time
        return;
    }
    // A push button that was never sized takes the style's size, as when it first shows.
    const QSize made =
        widg->testAttribute(Qt::WA_Resized)
            ? widg->size()
            : widg->sizeHint().expandedTo(widg->minimumSize()).boundedTo(widg->maximumSize());
    const int widt = qMax(widg->minimumWidth(), qMax(fTextBase(widg, made.width()), need));
    // The application's fixed button width also caps the dialogs' buttons, which their
    // own sheets let grow a little: the text wins.
    if (widt > widg->maximumWidth()) widg->setMaximumWidth(widt);
    if (!keep) {
        auto* labe = qobject_cast<QLabel*>(widg);
        keep = labe ? labe->alignment() & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    }
    widg->setGeometry(fTextKeep(QRect(widg->pos(), made), widt, keep));
}

int fTextRoom(QWidget* fram, int margin) {
    int room = 0;
    for (QWidget* widg : fram->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widg->isWindow() || widg->isHidden()) continue;
        const int need = fTextNeed(widg);
        if (need >= 0) room = qMax(room, widg->x() + need + margin);
    }
    return room;
}

int fTextGrow(QWidget* fram, int widt, Qt::Alignment keep) {
    widt = qMax(fTextBase(fram, fram->width()), widt);
    const int grow = widt - fram->width();
    if (grow == 0) return 0;
    // The place is read first: a new minimum width resizes the frame from its left edge.
    const QRect geom = fTextKeep(fram->geometry(), widt, keep);
    if (fram->minimumWidth() == fram->maximumWidth()) {
        // A frame of fixed width keeps it fixed at the new width.
        if (grow > 0) fram->setMaximumWidth(widt);
        fram->setMinimumWidth(widt);
        fram->setMaximumWidth(widt);
    }
    fram->setGeometry(geom);
    return grow;
}

void fTextFlow(QWidget* page, int topy, int bott) {
    const int gap = 8;
    const auto made = [](QWidget* widg) {
        QVariant left = widg->property("pelunFlowLeft");
        if (!left.isValid()) {
            left = widg->x();
            widg->setProperty("pelunFlowLeft", left);
        }
        return left.toInt();
    };
    QList<QWidget*> band;
    QList<QWidget*> capt;
    for (QWidget* widg : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widg->isWindow() || widg->y() < topy || widg->y() >= bott) continue;
        band << widg;
        if (widg->y() == topy && qobject_cast<QLabel*>(widg)) capt << widg;
    }
    std::sort(capt.begin(), capt.end(),
              [&made](QWidget* a, QWidget* b) { return made(a) < made(b); });
    // The shift of each caption's column, by the caption's place when made.
    QList<std::pair<int, int>> cols;
    int shift = 0;
    int end = INT_MIN / 2;
    for (QWidget* widg : capt) {
        shift = qMax(shift, end + gap - made(widg));
        cols.append({made(widg), shift});
        end = made(widg) + shift + qMax(0, fTextNeed(widg));
    }
    for (QWidget* widg : band) {
        int move = 0;
        for (const auto& [left, by] : cols)
            if (made(widg) >= left) move = by;
        widg->move(made(widg) + move, widg->y());
    }
}
