// Editing a title's text or timecode in a small dialog, the edit memo that records each
// confirmed edit, and undo, most recent edit first.
#include "app/PELun_winMain.h"
#include "files/PELun_fileSrtx.h"
#include "files/PELun_srtxChck.h"
#include "files/PELun_textNorm.h"
#include "grid/PELun_diaGrid.h"
#include "grid/PELun_gridFlag.h"
#include "kit/PELun_kitText.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QDialog>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
bool fEditBrea(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}

// The text on one line, as a cell holds one title line or one timecode and as a
// single-line field of an editor takes pasted lines: line breaks at either end go, a run
// of them inside becomes one blank, and so does any other control character.
QString fEditFlat(const QString& text) {
    const auto ctrl = [](QChar c) { return fEditBrea(c) || c.category() == QChar::Other_Control; };
    if (std::none_of(text.begin(), text.end(), ctrl)) return text;
    qsizetype from = 0, to = text.size();
    while (from < to && fEditBrea(text.at(from)))
        ++from;
    while (to > from && fEditBrea(text.at(to - 1)))
        --to;
    QString flat;
    for (qsizetype k = from; k < to; ++k) {
        const QChar c = text.at(k);
        if (fEditBrea(c) && fEditBrea(text.at(k - 1))) continue; // k > from: no break at from
        flat += ctrl(c) ? QChar(u' ') : c;
    }
    return flat;
}

// The style tags that the reader balances in each line.
struct editTag {
    QLatin1String open, clos;
};
const editTag kEditTags[] = {{QLatin1String("<b>"), QLatin1String("</b>")},
                             {QLatin1String("<i>"), QLatin1String("</i>")},
                             {QLatin1String("<u>"), QLatin1String("</u>")}};

// A tag the line opens without closing is closed at its end, the last opened first: the
// display shows the line so, and the reader would carry the open tag on to the next titles.
QString fEditTagsClose(QString text) {
    QVector<QPair<qsizetype, QLatin1String>> open;
    for (const editTag& tag : kEditTags)
        if (text.contains(tag.open) && !text.contains(tag.clos))
            open.append({text.lastIndexOf(tag.open), tag.clos});
    std::sort(open.begin(), open.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& tag : open)
        text += tag.second;
    return text;
}

// The reader's finding on the timecode line `in --> out` of title `numb` after the time
// out `prev`, in its own words without the file line, which only the saved file decides:
// "3 - Timecode · time in >= time out". Empty when the line passes, or when a time is
// none the reader takes, which its own check refuses.
QString fEditHourFind(int numb, const QString& in, const QString& out, const QString& prev) {
    if (!fSrtxTimeGood(in) || !fSrtxTimeGood(out)) return QString();
    int prevOut = fSrtxTimeGood(prev) ? fSrtxTimeValu(prev, 0) : 0;
    const QString mess = fSrtxHour(0, in + QStringLiteral(" --> ") + out, numb, prevOut).mess;
    if (mess.isEmpty()) return QString();
    return QString::number(numb) + mess.mid(mess.indexOf(QStringLiteral(" - ")));
}
} // namespace

void winMain::fGridEditButt() {
    // Steps leave the current cell in the time-in column, which a plain-text file hides:
    // there the operator means the title's first line.
    int column = griTitl->currentColumn();
    if (!bFileSrtx && (column == 1 || column == 2)) column = 3;
    fGridEdit(griTitl->currentRow(), column);
}

void winMain::fGridEdit(int row, int column) {
    // A hidden cell (the time columns of a plain-text file, a line no title uses) would
    // be edited blind, and the edit would reach no saved file.
    if (!bGridEditEnab || column <= 0 || column > 6 || row <= 0 || row >= iGridLast ||
        row >= griTitl->rowCount() || griTitl->columnWidth(column) <= 0) {
        messSkin mess;
        mess.fMess(this, fraMenu, fL("msgGridEditMess"), fL("butOkOk"), QString());
        return;
    }

    const int widt = griTitl->columnWidth(column);
    diaEdit = new QDialog(diaGrid);
    diaEdit->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    diaEdit->setModal(true);
    diaEdit->setCursor(Qt::ArrowCursor);
    diaEdit->setFixedSize(widt + 105, 65);
    const QRect fram = diaGrid->frameGeometry();
    diaEdit->move(fram.left() + fram.width() - (widt + 105) - 79, fram.top() + 2);
    diaEdit->setStyleSheet(
        "QDialog {font:normal 11px " + sApplFami +
        ";background-color:#33ff33;color:#000000;border:none;}"
        "QLineEdit {background-color:#ffffff;color:#000000;border:1px solid #202020;"
        "font:11px normal courier new;}"
        "QLabel {background-color:#33ff33;color:#202020;border:none;text-align:left;}"
        "QPushButton {font:normal 11px " +
        sApplFami +
        ";min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
        "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
        "text-align:left;padding-left:2px;}"
        "QPushButton:hover {border-color:#cccccc;}");

    QTableWidgetItem* cell = griTitl->item(row, column);
    const QString oldx = cell ? cell->text() : QString();

    auto* text = new QLineEdit(oldx, diaEdit);
    text->setGeometry(10, 10, widt + 10, 20);
    text->setFont(oGridFont);
    // Pasted line breaks are flattened at once: the field shows what the cell will hold.
    connect(text, &QLineEdit::textEdited, diaEdit, [text](const QString& now) {
        const QString flat = fEditFlat(now);
        if (flat == now) return;
        const int at = int(fEditFlat(now.left(text->cursorPosition())).size());
        text->setText(flat);
        text->setModified(true);
        text->setCursorPosition(at);
    });
    // A text the cell cannot take is refused while the dialog stays open with it, so the
    // operator can correct it.
    const auto save = [this, text, row, column]() {
        if (text->isModified() &&
            !fGridEditVali(row, column, fGridEditText(column, text->text()))) {
            text->setFocus();
            return;
        }
        fGridEditSave();
    };
    connect(text, &QLineEdit::returnPressed, diaEdit, save);
    butEditSave = new QPushButton(QIcon(":/Imag/PELun_okok.png"), fL("butEditSave"), diaEdit);
    butEditSave->setIconSize(QSize(16, 16));
    butEditSave->setGeometry(widt + 25, 10, 70, 20);
    butEditSave->setAutoDefault(false); // Return belongs to the field
    connect(butEditSave, &QPushButton::clicked, diaEdit, save);
    butEditCanc = new QPushButton(QIcon(":/Imag/PELun_canc.png"), fL("butEditCanc"), diaEdit);
    butEditCanc->setIconSize(QSize(16, 16));
    butEditCanc->setGeometry(widt + 25, 35, 70, 20);
    butEditCanc->setAutoDefault(false);
    connect(butEditCanc, &QPushButton::clicked, this, &winMain::fGridEditCanc);
    // A longer language's buttons widen the dialog, which keeps its right edge.
    fTextFit(butEditSave);
    fTextFit(butEditCanc);
    fTextGrow(diaEdit, fTextRoom(diaEdit, 10), Qt::AlignRight);
    text->setFocus();

    bGridEditSave = false;
    diaEdit->exec();
    const bool chan = bGridEditSave && text->isModified();
    const QString newx = fGridEditText(column, text->text());
    diaEdit->deleteLater(); // a closed dialog is never used again
    diaEdit = nullptr;
    butEditSave = butEditCanc = nullptr;

    if (chan && row < griTitl->rowCount()) {
        cell = griTitl->item(row, column); // taken again: the dialog ran an event loop
        bGridModi = true;
        ++iGridChan;
        if (iMemoNumb >= 98) {
            // The memo is full: the oldest record gives way, the edit itself stays. Its row
            // keeps its mark and its log line, and no undo brings back the file as read any
            // more.
            lMemoGone << fileMemo{iMemoRows[1], iMemoCols[1], sMemoOldx[1], sMemoNewx[1]};
            for (int k = 1; k < 98; ++k) {
                iMemoRows[k] = iMemoRows[k + 1];
                iMemoCols[k] = iMemoCols[k + 1];
                iMemoLogx[k] = iMemoLogx[k + 1];
                sMemoOldx[k] = sMemoOldx[k + 1];
                sMemoNewx[k] = sMemoNewx[k + 1];
            }
            iMemoNumb = 97;
        }
        ++iMemoNumb;
        if (cell)
            cell->setText(newx);
        else
            fGridItemSetx(newx, row, column);
        fGridMarkSetx(griTitl, row, fGridMarkFlag(griTitl, row), true);
        fGridSaveIcon();
        fRowsWidtGrow(fFileTextEdit(row, column)); // before the title is shown: drawn whole
        fGridRows(row);
        fGridEditMemo(row, column, oldx);
    }
    fGridFocus();
}

QString winMain::fGridEditText(int column, const QString& text) {
    const QString flat = fEditFlat(text);
    // Tidied after the tags are closed: the stored line is one the reader leaves as it is.
    return column >= 3 ? fTextLineTidy(fEditTagsClose(flat)) : flat;
}

bool winMain::fGridEditVali(int row, int column, const QString& text) {
    // A timecode must be one that the reader takes and playback reaches, in its order with
    // the title's other time and the neighbouring title's: playback never shows a title
    // out of order. A plain-text line has no way to hold a backslash; a closing tag without
    // its opening tag would be balanced by the reader into another look than the display
    // shows. A SubRip title's lines are saved one after the other, the empty ones left out:
    // an empty line above one with text would end the title there, and a line of digits
    // above a line of the timecode form would start a new title.
    QString mess;
    if (column == 1 || column == 2) {
        if (!fSrtxTimeGood(text)) mess = fL("msgGridEditTime");
        // The time is checked where the reader would check it: on this title's line and on
        // the next one's, which follows this time out. Only a finding the edit brings is
        // refused: a title read out of order can then be mended one time after the other.
        const auto time = [this, row, column, &text](int r, int c, bool edited) {
            return edited && r == row && c == column ? text : gridCell::fText(griTitl->item(r, c));
        };
        for (int r = row; mess.isEmpty() && r <= row + 1 && r < iGridLast; ++r) {
            const auto find = [&time, r](bool edited) {
                return fEditHourFind(r, time(r, 1, edited), time(r, 2, edited),
                                     time(r - 1, 2, edited));
            };
            const QString after = find(true);
            if (!after.isEmpty() && after != find(false)) mess = after;
        }
    } else if (column >= 3) {
        if (!bFileSrtx && text.contains('\\')) mess = fL("msgGridEditSlas");
        for (const editTag& tag : kEditTags)
            if (mess.isEmpty() && text.contains(tag.clos) && !text.contains(tag.open))
                mess = fL("msgGridEditTags").arg(tag.clos, tag.open);
        if (mess.isEmpty() && bFileSrtx) {
            QString line[4];
            for (int k = 0; k < 4; ++k)
                line[k] = 3 + k == column ? text : gridCell::fText(griTitl->item(row, 3 + k));
            const auto none = [&line](int k) { return QStringView(line[k]).trimmed().isEmpty(); };
            // Only what the edited line takes part in: the titles as read have neither.
            const int at = column - 3;
            int gap = at, full = at; // an empty line, and a line with text below it
            if (none(at)) {
                while (full < 3 && none(full))
                    ++full;
            } else {
                gap = 0;
                while (gap < at && !none(gap))
                    ++gap;
            }
            if (gap < full && none(gap) && !none(full))
                mess = fL("msgGridEditEmpt").arg(gap + 1).arg(full + 1);
            for (int k = qMax(at - 1, 0); mess.isEmpty() && k <= qMin(at, 2); ++k)
                if (fSrtxTitlNext(line[k], line[k + 1]))
                    mess = fL("msgGridEditNumb").arg(k + 1).arg(k + 2);
        }
    }
    if (mess.isEmpty()) return true;
    messSkin box;
    box.fMess(this, fraMenu, mess, fL("butOkOk"), QString());
    return false;
}

void winMain::fGridEditSave() {
    bGridEditSave = true;
    if (diaEdit) diaEdit->close();
}

void winMain::fGridEditCanc() {
    bGridEditSave = false;
    if (diaEdit) diaEdit->close();
}

void winMain::fGridEditMemo(int row, int column, const QString& oldx) {
    const int k = iMemoNumb;
    if (k < 1 || k > 98) return;
    iMemoRows[k] = row;
    iMemoCols[k] = column;
    iMemoLogx[k] = row; // the title number the log prints
    sMemoOldx[k] = oldx;
    const QTableWidgetItem* cell = griTitl->item(row, column);
    sMemoNewx[k] = cell ? cell->text() : QString();
}

void winMain::fGridUndo() {
    if (!bGridEditEnab || iMemoNumb <= 0) return;
    const int k = qMin(iMemoNumb, 98);
    const int row = iMemoRows[k];
    const int column = iMemoCols[k];
    if (row >= 0 && row < griTitl->rowCount() && column >= 1 && column <= 6) {
        if (QTableWidgetItem* cell = griTitl->item(row, column))
            cell->setText(sMemoOldx[k]);
        else
            fGridItemSetx(sMemoOldx[k], row, column);

        // An earlier edit of the row keeps its mark, also one the full memo dropped; a flag
        // stays whatever the edits.
        bool more = false;
        for (const fileMemo& gone : lMemoGone)
            if (gone.rows == row) more = true;
        for (int j = 1; j < k; ++j)
            if (iMemoRows[j] == row) more = true;
        fGridMarkSetx(griTitl, row, fGridMarkFlag(griTitl, row), more);
        fRowsWidtGrow(fFileTextEdit(row, column));
        // The audience must not go on reading a text the operator took back.
        if (row == iRowsShow) fGridRows(row);
    }
    iMemoNumb = k - 1;
    ++iGridChan;
    // Once a copy was saved, the grid no longer matches it after an undo: the save
    // question must come again. Without a save, an empty memo means the file as read,
    // unless the full memo dropped records whose edits no undo can take back.
    if (bGridSaveDone)
        bGridModi = true;
    else if (iMemoNumb == 0 && lMemoGone.isEmpty())
        bGridModi = false;
    fGridSaveIcon();
}
