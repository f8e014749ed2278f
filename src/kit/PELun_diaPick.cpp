#include "kit/PELun_diaPick.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_kitStyl.h"
#include "kit/PELun_menuSkin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace {

const char* const buttStyl = "height:20px;width:70px;background-color:#151515;color:#ffffff;"
                             "border:1px solid #0055aa;border-radius:3px;text-align:left;"
                             "padding-left:2px;";

// The inner dialog at (1, 30) and its frame: the frame is at least `widt` x `heig`, and
// larger where the toolkit's dialog needs more room, so that all of it, buttons included,
// lies inside. Returns the frame's size.
QSize pickSize(QDialog* dial, int widt, int heig) {
    dial->ensurePolished();
    if (dial->layout()) dial->layout()->activate();
    const QSize inne = QSize(widt - 2, heig - 31)
                           .expandedTo(dial->minimumSizeHint())
                           .expandedTo(dial->minimumSize())
                           .boundedTo(dial->maximumSize());
    dial->setGeometry(1, 30, inne.width(), inne.height());
    return QSize(qMax(widt, inne.width() + 2), qMax(heig, inne.height() + 31));
}

// The common skeleton of a picker: place, size, look, title label and close box.
template <typename Pick>
void pickFram(Pick* fram, QSize size, const QString& styl, const QString& titl) {
    const int widt = size.width(), heig = size.height();
    const QRect desk = pelunDesktop();
    fram->iDeskRigh = desk.width() - 1;
    fram->iDeskBott = desk.height() - 1;
    const int x = fCalcPosX(widt);
    const int y = fCalcPosY(heig, fram->fraRefe);
    fram->setStyleSheet(styl);
    fram->setFixedSize(widt, heig);
    fram->setContentsMargins(0, 0, 0, 0);
    fram->setCursor(Qt::ArrowCursor);
    fram->setGeometry(x, y, widt, heig);

    auto* labl = fLabePlai(titl, fram);
    labl->setStyleSheet(fStylTitl());
    labl->setMinimumSize(widt, 30);
    labl->move(0, 0);

    auto* clos = new QToolButton(fram);
    clos->setStyleSheet(fStylClos());
    clos->setContentsMargins(0, 0, 0, 0);
    clos->setGeometry(widt - 22, 7, 16, 16);
    clos->setAutoRepeat(false);
    QObject::connect(clos, &QToolButton::clicked, fram, &Pick::fGridClos);
}

// Accept and reject buttons of the dialog's button box get the program's texts, icons
// and look; a disabled one shows grey. Returns the accept button.
QPushButton* pickButt(QDialog* dial, const QString& styl) {
    const QString sheet =
        "QPushButton {" + styl + "} QPushButton:disabled {color:#555555;border-color:#333333;}";
    QPushButton* acce = nullptr;
    for (QPushButton* butt : dial->findChildren<QPushButton*>()) {
        auto* box = qobject_cast<QDialogButtonBox*>(butt->parentWidget());
        if (!box) continue;
        const QDialogButtonBox::ButtonRole role = box->buttonRole(butt);
        if (role == QDialogButtonBox::AcceptRole) {
            acce = butt;
            butt->setText("Confirm");
            // Disabled, its check mark greys with its text: a white one reads as enabled.
            QIcon icon(QPixmap(":/Imag/PELun_okok.png"));
            icon.addPixmap(QPixmap(":/Imag/PELun_okok_disa.png"), QIcon::Disabled);
            butt->setIcon(icon);
        } else if (role == QDialogButtonBox::RejectRole) {
            butt->setText("Cancel");
            butt->setIcon(QIcon(":/Imag/PELun_canc.png"));
        } else {
            continue;
        }
        butt->setIconSize(QSize(16, 16));
        butt->setStyleSheet(sheet);
    }
    return acce;
}

template <typename Pick> void pickPress(Pick* fram, QMouseEvent* event) {
    const QPoint glob = event->globalPosition().toPoint();
    fram->iMousX = glob.x();
    fram->iMousY = glob.y();
    fram->raise();
    fram->setFocus();
}

// A drag moves the frame on every second event, by the whole way since the last move,
// one pixel inside each edge of the desktop.
template <typename Pick> void pickMove(Pick* fram, QMouseEvent* event, int& moves) {
    if (++moves % 2 == 1) return;
    const QPoint glob = event->globalPosition().toPoint();
    int x = fram->x() + glob.x() - fram->iMousX;
    if (x < 1) x = 1;
    if (x > fram->iDeskRigh - fram->width()) x = fram->iDeskRigh - fram->width();
    int y = fram->y() + glob.y() - fram->iMousY;
    if (y < 1) y = 1;
    if (y > fram->iDeskBott - fram->height()) y = fram->iDeskBott - fram->height();
    fram->move(x, y);
    fram->iMousX = glob.x();
    fram->iMousY = glob.y();
    moves = 0;
}

template <typename Pick> void pickKeys(Pick* fram, QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        fram->fGridClos();
    else
        fKeySend(fram->widPare, event);
    event->accept();
}

// What `text`, a full path, names, of whatever kind; else empty.
QString pickPathName(const QString& text) {
    const QFileInfo info(text.trimmed());
    return info.isAbsolute() && info.exists() ? info.absoluteFilePath() : QString();
}

// What a full path typed into the name field names. The completer puts the name of the
// entry it found into the field, or empties it, in place of the path typed: `typd`, the
// path as typed, stands while the field holds no more than its end.
QString pickTypdPath(const QFileDialog* dial, const QString& typd) {
    const auto* edit = dial->findChild<QLineEdit*>("fileNameEdit");
    const QString text = edit ? edit->text().trimmed() : QString();
    const QString path = pickPathName(text);
    if (!path.isEmpty() || text.contains(QLatin1Char('/'))) return path;
    return text.isEmpty() || typd.trimmed().endsWith(QLatin1Char('/') + text) ? pickPathName(typd)
                                                                              : QString();
}

// A folder typed as a full path is entered, with an empty name field; true when `path` is
// one. The toolkit's dialog would empty the field and stay, or show its root folder.
bool pickTypdFold(QFileDialog* dial, const QString& path, QString& typd) {
    if (!QFileInfo(path).isDir()) return false;
    typd.clear();
    dial->setDirectory(path);
    if (auto* edit = dial->findChild<QLineEdit*>("fileNameEdit")) edit->clear();
    return true;
}

// The picker's dialog: a full path typed names its file whatever folder is shown; the
// dialog alone would take the entry its completer chose in the folder shown. What is no
// regular file goes out all the same, for the reader to refuse by name.
class pickFileDial : public QFileDialog {
  public:
    pickFileDial(QWidget* pare, const QString& filt, QString& typd)
        : QFileDialog(pare, QString(), QString(), filt), sTypd(typd) {}
    void accept() override {
        const QString path = pickTypdPath(this, sTypd);
        if (path.isEmpty()) {
            QFileDialog::accept();
            return;
        }
        if (!pickTypdFold(this, path, sTypd)) emit fileSelected(path);
    }

  private:
    QString& sTypd;
};

} // namespace

// ---- diaFileSkin ----

diaFileSkin::diaFileSkin(QWidget* pare, QFrame* refe, QString titl, QString fold, QString name,
                         QString type)
    : QFrame(pare), widPare(pare), fraRefe(refe) {
    setAttribute(Qt::WA_DeleteOnClose);

    diaDial = new pickFileDial(this, "Supported (*.srt *.txt)", sTypd);
    diaDial->setWindowFlags(Qt::SubWindow);
    diaDial->setLabelText(QFileDialog::LookIn, fold);
    diaDial->setLabelText(QFileDialog::FileName, name);
    diaDial->setLabelText(QFileDialog::FileType, type);
    diaDial->setLabelText(QFileDialog::Accept, "Confirm");
    diaDial->setLabelText(QFileDialog::Reject, "Cancel");
    diaDial->setOption(QFileDialog::DontUseNativeDialog);
    diaDial->setSizeGripEnabled(false);
    diaDial->setCursor(Qt::ArrowCursor);
    diaDial->setFileMode(QFileDialog::ExistingFile);
    diaDial->setViewMode(QFileDialog::Detail);
    diaDial->setAcceptMode(QFileDialog::AcceptOpen);
    diaDial->setFixedHeight(276);

    connect(diaDial, &QFileDialog::fileSelected, this, &diaFileSkin::fFileGet);
    connect(diaDial, &QDialog::rejected, this, &diaFileSkin::fGridClos);
    // The dialog renames its accept button ("Open" for a folder) whenever the selection or
    // the typed name changes; connected after the dialog's own handlers, this gives the
    // button its text back each time.
    QPushButton* acce = pickButt(diaDial, buttStyl);
    const auto keep = [acce]() {
        if (acce) acce->setText("Confirm");
    };
    auto* edit = diaDial->findChild<QLineEdit*>("fileNameEdit");
    if (edit) connect(edit, &QLineEdit::textChanged, this, keep);
    if (edit)
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { sTypd = text; });
    // A folder just entered has nothing chosen in it yet. A name typed for the folder left
    // behind goes (the emptied field selects the folder itself, so the selection is cleared
    // after it); else Confirm stayed enabled and did nothing.
    auto* list = diaDial->findChild<QAbstractItemView*>("listView");
    connect(diaDial, &QFileDialog::directoryEntered, this, [this, edit, list](const QString& fold) {
        sTypd.clear(); // a path typed before is not what is chosen here
        if (edit) {
            const QString text = edit->text().trimmed();
            if (!text.isEmpty() && !QFileInfo(QDir(fold), text).isFile()) edit->clear();
        }
        if (list && list->selectionModel()) list->selectionModel()->clearSelection();
    });
    for (QAbstractItemView* view : diaDial->findChildren<QAbstractItemView*>())
        if (view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, keep);
    // Size, type and date read whole; the name takes the room that is left.
    if (auto* tree = diaDial->findChild<QTreeView*>()) {
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }

    diaDial->setStyleSheet(
        "QFileDialog {background-color:#151515;border:none;}"
        "QWidget {border:none;}"
        "QLabel {background-color:#151515;border:none;}"
        "QComboBox {background-color:#cccccc;color:#000000;border:none;}"
        "QComboBox:editable {background-color:#aaaaaa;color:#000000;border:1px solid #555555;}"
        "QComboBox:!editable {background-color:#aaaaaa;color:#000000;border:none;}"
        "QComboBox QAbstractItemView "
        "{selection-background-color:#aaaaaa;color:#000000;border:none;}"
        "QHeaderView::section:horizontal {background-color:#aaaaaa;color:#000000;border:none;}"
        "QAbstractScrollArea {background-color:#cccccc;color:#000000;border:1px solid #aaaaaa;}"
        "QLineEdit {background-color:#aaaaaa;color:#000000;border:none;"
        "selection-background-color:#0055aa;selection-color:#000000;}");
    pickFram(this, pickSize(diaDial, 642, 307), fStylFram(), titl);

    diaDial->show();
    show();
    // What the operator types goes into the name field, not to the show's key map. The
    // field keeps every key it is given, so the commands it has no use for are passed on.
    if (edit) {
        edit->installEventFilter(this);
        // Return goes to the completer's list while it is open, which puts the entry it
        // holds into the field in place of a full path typed there.
        if (edit->completer() && edit->completer()->popup())
            edit->completer()->popup()->installEventFilter(this);
        edit->setFocus();
    } else {
        setFocus();
    }
}

bool diaFileSkin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A full path typed names its file or folder whatever folder is shown.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QString path = pickTypdPath(diaDial, sTypd);
            if (!path.isEmpty()) {
                if (auto* list = qobject_cast<QWidget*>(watched); list && list->isWindow())
                    list->hide();
                if (!pickTypdFold(diaDial, path, sTypd)) fFileGet(path);
                return true;
            }
        }
        if (watched != diaDial->findChild<QLineEdit*>("fileNameEdit")) return false;
        // Whole-line moves are left out: their Ctrl forms (Ctrl+E, Ctrl+K) are the
        // program's, and Home, End and their Shift forms reach the field anyway.
        static const QKeySequence::StandardKey edits[] = {QKeySequence::Undo,
                                                          QKeySequence::Redo,
                                                          QKeySequence::Cut,
                                                          QKeySequence::Copy,
                                                          QKeySequence::Paste,
                                                          QKeySequence::SelectAll,
                                                          QKeySequence::Delete,
                                                          QKeySequence::Backspace,
                                                          QKeySequence::MoveToNextWord,
                                                          QKeySequence::MoveToPreviousWord,
                                                          QKeySequence::SelectNextWord,
                                                          QKeySequence::SelectPreviousWord,
                                                          QKeySequence::DeleteEndOfWord,
                                                          QKeySequence::DeleteStartOfWord};
        bool edit = false;
        for (const QKeySequence::StandardKey seq : edits)
            edit = edit || key->matches(seq);
        const bool comm = (key->modifiers() & Qt::ControlModifier) ||
                          (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35);
        if (comm && !edit) {
            pickKeys(this, key);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void diaFileSkin::fGridClos() {
    const bool answ = bShut;
    bShut = true;
    diaDial->close();
    close();
    if (!answ) emit sClosed();
}

void diaFileSkin::fFileGet(QString path) {
    bShut = true; // the dialog's closing below counts as no second answer
    diaDial->close();
    close();
    emit sFileGet(path);
}

void diaFileSkin::mousePressEvent(QMouseEvent* event) {
    pickPress(this, event);
}

void diaFileSkin::mouseMoveEvent(QMouseEvent* event) {
    pickMove(this, event, iM);
}

void diaFileSkin::keyPressEvent(QKeyEvent* event) {
    pickKeys(this, event);
}

// ---- diaFontSkin ----

diaFontSkin::diaFontSkin(QWidget* pare, QFrame* refe, QString titl, QFont font)
    : QFrame(pare), widPare(pare), fraRefe(refe) {
    const QString fami = QApplication::font().family();

    diaDial = new QFontDialog(this);
    diaDial->setOption(QFontDialog::DontUseNativeDialog);
    diaDial->setWindowFlags(Qt::SubWindow);
    diaDial->setSizeGripEnabled(false);
    diaDial->setCursor(Qt::ArrowCursor);
    diaDial->setCurrentFont(font);

    connect(diaDial, &QFontDialog::fontSelected, this, &diaFontSkin::fFontGet);
    connect(diaDial, &QDialog::rejected, this, &diaFontSkin::fGridClos);
    pickButt(diaDial, "font:normal 11px " + fami + ";" + buttStyl);

    const QString font11 = "font:normal 11px " + fami + ";";
    diaDial->setStyleSheet(
        "QFontDialog {background-color:#151515;border:none;}"
        "QWidget {border:none;}"
        "QLabel {" +
        font11 +
        "background-color:#151515;}"
        "QGroupBox {margin-top:7px;border:1px solid #555555;}"
        "QGroupBox::title {" +
        font11 +
        "subcontrol-origin:margin;subcontrol-position:top left;border:none;}"
        "QComboBox {" +
        font11 +
        "background-color:#cccccc;color:#000000;border:none;}"
        "QComboBox:editable {background-color:#aaaaaa;color:#000000;border:1px solid #555555;}"
        "QComboBox:!editable {background-color:#aaaaaa;color:#000000;border:none;}"
        "QComboBox QAbstractItemView "
        "{selection-background-color:#aaaaaa;color:#000000;border:none;}"
        "QAbstractScrollArea {" +
        font11 +
        "background-color:#cccccc;color:#000000;border:1px solid #aaaaaa;}"
        "QLineEdit {background-color:#aaaaaa;color:#000000;border:none;"
        "selection-background-color:#0055aa;selection-color:#000000;}");
    pickFram(this, pickSize(diaDial, 505, 395),
             "background-color:#151515;color:#ffffff;border:1px solid #0055aa;"
             "border-radius:3px;",
             titl);

    diaDial->show();
    show();
    setFocus();
}

void diaFontSkin::fGridClos() {
    const bool answ = bShut;
    bShut = true;
    diaDial->close();
    close();
    if (!answ) emit sClosed();
}

void diaFontSkin::fFontGet(QFont font) {
    bShut = true;
    diaDial->close();
    close();
    emit sFontGet(font);
}

void diaFontSkin::mousePressEvent(QMouseEvent* event) {
    pickPress(this, event);
}

void diaFontSkin::mouseMoveEvent(QMouseEvent* event) {
    pickMove(this, event, iM);
}

void diaFontSkin::keyPressEvent(QKeyEvent* event) {
    pickKeys(this, event);
}

// ---- diaColoSkin ----

diaColoSkin::diaColoSkin(QWidget* pare, QFrame* refe, QString titl, QString colo)
    : QFrame(pare), widPare(pare), fraRefe(refe) {
    diaDial = new QColorDialog(this);
    diaDial->setWindowFlags(Qt::SubWindow);
    diaDial->setOption(QColorDialog::DontUseNativeDialog);
    diaDial->setCursor(Qt::ArrowCursor);
    diaDial->setCurrentColor(QColor(colo));

    connect(diaDial, &QColorDialog::colorSelected, this, &diaColoSkin::fColorGet);
    connect(diaDial, &QDialog::rejected, this, &diaColoSkin::fGridClos);
    pickButt(diaDial, buttStyl);
    // Outside its button box the dialog has, in its left column, the screen colour picker
    // that Qt 6 adds and, made last, the button that adds to the custom colours.
    const QList<QPushButton*> own = diaDial->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    for (QPushButton* butt : own) {
        if (butt != own.last()) {
            butt->hide();
            continue;
        }
        butt->setText("Add to custom");
        butt->setIconSize(QSize(0, 0));
        butt->setStyleSheet("height:20px;width:90px;background-color:#151515;color:#555555;"
                            "border:none;padding-left:2px;");
    }

    diaDial->setStyleSheet("QColorDialog {background-color:#151515;border:none;}"
                           "QWidget {border:none;}"
                           "QLabel {background-color:#151515;}"
                           "QSpinBox {height:24px;color:#ffffff;border:1px solid #777777;"
                           "background-color:#eeeeee;color:#000000;}"
                           "QFocusFrame {border:1px solid #eeeeee;}");
    pickFram(this, pickSize(diaDial, 500, 380), fStylFram(), titl);

    diaDial->show();
    show();
    setFocus();
}

void diaColoSkin::fGridClos() {
    const bool answ = bShut;
    bShut = true;
    diaDial->close();
    close();
    if (!answ) emit sClosed();
}

void diaColoSkin::fColorGet(QColor colo) {
    bShut = true;
    diaDial->close();
    close();
    emit sColorGet(colo);
}

void diaColoSkin::mousePressEvent(QMouseEvent* event) {
    pickPress(this, event);
}

void diaColoSkin::mouseMoveEvent(QMouseEvent* event) {
    pickMove(this, event, iM);
}

void diaColoSkin::keyPressEvent(QKeyEvent* event) {
    pickKeys(this, event);
}
