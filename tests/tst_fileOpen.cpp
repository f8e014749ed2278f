// The Open command: the close question, the picker as a toggle, the choice through the
// real file dialog, the reader chosen by the suffix, and choices that change nothing.
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaPick.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QColorDialog>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QtTest>

namespace {
QString write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir::currentPath() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

const QByteArray plain = "One\nTwo\\second\n";
const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n";

// Answers the next `rounds` modal windows: the settings question with its confirm button,
// a message box with `yes` and keeps the message texts. Answers left over die with `win`.
struct answers {
    bool yes = true;
    QStringList messages;
};

void answerAll(winMain& win, answers& ans, int rounds = 4) {
    if (rounds == 0) return;
    pelunTest::whenModal(&win, [&win, &ans, rounds](QWidget* w) {
        if (auto* mess = qobject_cast<messSkin*>(w)) {
            ans.messages << mess->findChild<QLabel*>("labMessText")->text();
            answerAll(win, ans, rounds - 1);
            (ans.yes ? mess->butY : mess->butN)->click();
        } else if (win.butConfOkok) {
            answerAll(win, ans, rounds - 1);
            win.butConfOkok->click();
        }
    });
}

// Chooses a file the way the file picker delivers it.
void choose(winMain& win, const QString& path) {
    answers ans;
    answerAll(win, ans, 1);
    win.fFileDialRepo(path);
}

// With a file shown: Ctrl+O, Yes to the close question, and the picker is open.
void openPicker(winMain& win) {
    answers ans;
    answerAll(win, ans, 1);
    QTest::keyClick(win.widBack, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile);
}

// Picks the file in the open picker as the operator does: its name typed, then Return.
void pick(winMain& win, const QString& path) {
    QFileDialog* dial = win.diaFile->diaDial;
    dial->setDirectory(QFileInfo(path).absolutePath());
    auto* name = dial->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(QFileInfo(path).fileName());
    QTest::keyClick(name, Qt::Key_Return);
}

// Types `typed` key by key into the picker's name field, seen from the root folder, the
// completer following each key as it does for the operator. Returns the field.
QLineEdit* typeFromRoot(QFileDialog* dial, const QString& typed) {
    dial->setDirectory(QDir::rootPath());
    auto* name = dial->findChild<QLineEdit*>("fileNameEdit");
    if (!name || !name->completer()) return nullptr;
    for (const QChar c : typed) {
        QTest::keyClick(name, c.toLatin1());
        QCoreApplication::processEvents();
    }
    return name;
}

QString savePath;
QString fakeSave(QWidget*, const QString&, const QString&, const QString&) {
    return savePath;
}
} // namespace

class tstFileOpen : public QObject {
    Q_OBJECT

  private slots:
    void suffixDecides_data();
    void suffixDecides();
    void closeQuestion();
    void openTwiceCloses();
    void chooseThroughDialog();
    void fullPathTyped_data();
    void fullPathTyped();
    void fullPathThenFolder();
    void fullPathOfNoFile_data();
    void fullPathOfNoFile();
    void escapeCancels();
    void emptyAnswerKeepsFile();
    void unreadableKeepsFile_data();
    void unreadableKeepsFile();
    void goneWhileTheQuestionIsUp();
    void editsWhileThePickerIsOpen_data();
    void editsWhileThePickerIsOpen();
    void anotherFileLogsTheOneItReplaces();
    void gridKeptBehindQuestion();
    void colourAndFontPickers();
    void pickerDrag();
    void pickerPointerClears();
    void typingGoesToPicker();
};

void tstFileOpen::suffixDecides_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("timed");
    QTest::newRow("x.SRT") << "x.SRT" << true;
    QTest::newRow("y.Srt") << "y.Srt" << true;
    QTest::newRow("a.srt.txt") << "a.srt.txt" << false;
    QTest::newRow("noext") << "noext" << false;
    QTest::newRow("b.TXT") << "b.TXT" << false;
}

void tstFileOpen::suffixDecides() {
    QFETCH(QString, name);
    QFETCH(bool, timed);
    winMain win;
    win.show();
    const QString path = write(name, timed ? srt : plain);
    choose(win, path);
    QCOMPARE(win.sFilePath, path);
    QVERIFY(!win.bApplStar);
    QCOMPARE(win.bFileSrtx, timed);
    QCOMPARE(win.bAutoMode, timed);
    QCOMPARE(win.bManuMode, !timed);
    QVERIFY(win.bGridShow);
    QCOMPARE(win.griTitl->item(1, 3)->text(), timed ? QString("Hello") : QString("One"));
}

void tstFileOpen::closeQuestion() {
    winMain win;
    win.show();
    choose(win, write("shown.txt", plain));

    answers ans;
    ans.yes = false;
    answerAll(win, ans, 1);
    win.fFileDial();
    QCOMPARE(ans.messages.size(), 1);
    QCOMPARE(ans.messages.at(0), messSkin::fMessLines(win.fL("FileProbOpenMess")).join("\n"));
    QVERIFY(!win.bFileDial);

    ans.yes = true;
    answerAll(win, ans, 1);
    win.fFileDial();
    QCOMPARE(ans.messages.size(), 2);
    QVERIFY(win.bFileDial);
    QVERIFY(win.diaFile && win.diaFile->isVisible());
    win.fFileDial();
}

void tstFileOpen::openTwiceCloses() {
    winMain win;
    win.show();
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial);
    QPointer<diaFileSkin> pick = win.diaFile;
    QVERIFY(pick && pick->isVisible());
    QCOMPARE(pick->size(), QSize(642, 307));
    QSignalSpy closed(pick.data(), &diaFileSkin::sClosed);

    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(!win.bFileDial);
    QVERIFY(!pick->isVisible());
    QCOMPARE(closed.count(), 0); // closed from outside: no answer
    QTRY_VERIFY(pick.isNull());  // it deletes itself

    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial);
    QVERIFY(win.diaFile != nullptr);
}

// A full path typed into the name field opens its file whatever folder is shown: also
// with the completer's list open, which on Return would put its own entry into the field
// in place of the path, and when the completer has put the name of its entry there; a
// name in the field that is not the path's end is the operator's choice.
void tstFileOpen::fullPathTyped_data() {
    QTest::addColumn<QString>("field"); // what the completer left in the field, if anything
    QTest::addColumn<int>("confirm");   // 0 Return in the completer's list, 1 Return, 2 Confirm
    QTest::addColumn<QString>("opened");
    QTest::newRow("list open, Return") << QString() << 0 << "typed.txt";
    QTest::newRow("name, Return") << "typed.txt" << 1 << "typed.txt";
    QTest::newRow("name, Confirm") << "typed.txt" << 2 << "typed.txt";
    QTest::newRow("another file") << "other.txt" << 2 << "other.txt";
}

void tstFileOpen::fullPathTyped() {
    QFETCH(QString, field);
    QFETCH(int, confirm);
    QFETCH(QString, opened);
    winMain win;
    win.show();
    const QString typed = write("typed.txt", plain);
    write("other.txt", plain);
    win.fFileDial();
    QVERIFY(win.diaFile);
    QFileDialog* dial = win.diaFile->diaDial;
    // The folder of the file was seen before: the completer knows its entries.
    dial->setDirectory(QFileInfo(typed).absolutePath());
    QFileSystemModel* model = dial->findChild<QFileSystemModel*>();
    QVERIFY(model);
    QTRY_VERIFY(model->rowCount(model->index(QFileInfo(typed).absolutePath())) >= 2);
    QLineEdit* name = typeFromRoot(dial, typed);
    QVERIFY(name);
    answers ans;
    answerAll(win, ans, 1); // the settings question
    if (confirm == 0) {
        QCompleter* comp = name->completer();
        QTRY_VERIFY(comp->popup()->isVisible());
        QTest::keyClick(comp->popup(), Qt::Key_Return);
    } else {
        dial->setDirectory(QFileInfo(typed).absolutePath());
        name->setText(field);
        if (confirm == 1) {
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            QPushButton* okok = nullptr;
            for (QPushButton* butt : dial->findChildren<QPushButton*>())
                if (butt->text() == "Confirm") okok = butt;
            QVERIFY(okok && okok->isEnabled());
            okok->click();
        }
    }
    QCOMPARE(win.sFilePath, QFileInfo(typed).absolutePath() + "/" + opened);
    QVERIFY(!win.bFileDial);
}

// A path typed before the operator entered another folder is not what Return chooses there.
void tstFileOpen::fullPathThenFolder() {
    winMain win;
    win.show();
    const QString typed = write("typed.txt", plain);
    const QString fold = QFileInfo(typed).absolutePath();
    QVERIFY(QDir(fold).mkpath("sub"));
    win.fFileDial();
    QVERIFY(win.diaFile);
    QFileDialog* dial = win.diaFile->diaDial;
    dial->setDirectory(fold);
    auto* name = dial->findChild<QLineEdit*>("fileNameEdit");
    auto* view = dial->findChild<QTreeView*>("treeView");
    auto* model = dial->findChild<QFileSystemModel*>();
    QVERIFY(name && view && model);
    QTest::keyClicks(name, typed);
    name->setText("typed.txt"); // as the completer leaves it
    const QModelIndex sub = model->index(fold + "/sub");
    QTRY_VERIFY(view->visualRect(sub).isValid());
    view->setCurrentIndex(sub);
    QTest::keyClick(view, Qt::Key_Return); // into the folder
    QCOMPARE(dial->directory().absolutePath(), fold + "/sub");
    // Should the file open after all, its settings question is closed so the test fails.
    QTimer::singleShot(2000, &win, []() {
        if (QWidget* modal = pelunTest::unanswered()) modal->close();
    });
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(win.sFilePath.isEmpty());
    QVERIFY(win.bFileDial);
}

// A full path typed that names no regular file gets an answer: a folder is entered, and
// anything else there is goes to the reader, which refuses it by name. Left to the toolkit's
// dialog, the field was emptied and the root folder shown, with not a word.
void tstFileOpen::fullPathOfNoFile_data() {
    QTest::addColumn<QString>("kind"); // what makeOther puts at the typed path
    pelunTest::otherRows();
}

void tstFileOpen::fullPathOfNoFile() {
    QFETCH(QString, kind);
    winMain win;
    win.show();
    const QString typed = QDir::currentPath() + "/typed.srt";
    pelunTest::makeOther(typed, kind);
    win.fFileDial();
    QVERIFY(win.diaFile);
    QPointer<diaFileSkin> pick = win.diaFile;
    QFileDialog* dial = pick->diaDial;
    QLineEdit* name = typeFromRoot(dial, typed);
    QVERIFY(name);
    QStringList told;
    {
        confTest::ModalGuard guard; // also closes a settings question, should one come
        QWidget* popup = name->completer()->popup();
        QTest::keyClick(popup->isVisible() ? popup : static_cast<QWidget*>(name), Qt::Key_Return);
        told = guard.texts;
    }
    pelunTest::dropOther(typed);
    if (kind == "folder") {
        QCOMPARE(told, QStringList());
        QVERIFY(win.bFileDial && pick);
        QCOMPARE(dial->directory().absolutePath(), typed);
        QCOMPARE(name->text(), QString());
        pick->close();
    } else {
        QCOMPARE(told.size(), 1);
        const QStringList lines = told.at(0).split("\n");
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1), typed);
        QCOMPARE(lines.at(2), win.fL("FileProbReguMess"));
        QVERIFY(!win.bFileDial);
        QVERIFY(win.sFilePath.isEmpty());
    }
}

void tstFileOpen::chooseThroughDialog() {
    winMain win;
    win.show();
    const QString path = write("picked.txt", plain);
    win.fFileDial();
    QPointer<diaFileSkin> pick = win.diaFile;
    QVERIFY(pick);
    QFileDialog* dial = pick->diaDial;
    QVERIFY(dial->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dial->nameFilters(), QStringList{"Supported (*.srt *.txt)"});

    // The visible buttons read as the program's own.
    QStringList texts;
    for (QPushButton* butt : dial->findChildren<QPushButton*>())
        if (butt->isVisible()) texts << butt->text();
    QVERIFY2(texts.contains("Confirm") && texts.contains("Cancel"), qPrintable(texts.join(",")));

    QSignalSpy closed(pick.data(), &diaFileSkin::sClosed);
    dial->setDirectory(QDir::currentPath());
    auto* name = dial->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText("picked.txt");
    answers ans;
    answerAll(win, ans, 1); // the settings question
    QTest::keyClick(name, Qt::Key_Return);

    QCOMPARE(win.sFilePath, path);
    QVERIFY(!win.bFileDial);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(win.griTitl->item(2, 4)->text(), QString("second"));
    QTRY_VERIFY(pick.isNull());
}

void tstFileOpen::escapeCancels() {
    winMain win;
    win.show();
    win.fFileDial();
    QPointer<diaFileSkin> pick = win.diaFile;
    QSignalSpy closed(pick.data(), &diaFileSkin::sClosed);
    QTest::keyClick(pick.data(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!win.bFileDial);
    QVERIFY(!pick->isVisible());
    QVERIFY(!win.bGridShow);
}

void tstFileOpen::emptyAnswerKeepsFile() {
    winMain win;
    win.show();
    const QString path = write("kept.srt", srt);
    choose(win, path);
    QVERIFY(win.bFileSrtx);
    win.fFileDialRepo(QString());
    QCOMPARE(win.sFilePath, path);
    QVERIFY(win.bFileSrtx);
    QVERIFY(win.bGridShow && win.diaGrid->isVisible());

    // With no file shown, an empty answer keeps the grid hidden.
    winMain none;
    none.fFileDialRepo(QString());
    QVERIFY(!none.bApplStar);
    QVERIFY(!none.diaGrid->isVisible());
    QCOMPARE(none.sFilePath, QString());
}

// A chosen file that cannot be read leaves the file shown exactly as it was: path, kind,
// titles, flags, edits, problems, caption and log. One that is no regular file is refused
// before it is opened: a named pipe would hold the program, a device would never end.
void tstFileOpen::unreadableKeepsFile_data() {
    QTest::addColumn<QString>("kind"); // what makeOther puts at the chosen path; none: nothing
    QTest::newRow("missing") << "";
    pelunTest::otherRows();
}

void tstFileOpen::unreadableKeepsFile() {
    QFETCH(QString, kind);
    winMain win;
    win.show();
    const QString path = write("first.txt", plain);
    QFile::remove(QDir::currentPath() + "/first.log");
    choose(win, path);
    win.griTitl->setCurrentCell(2, 3);
    QTest::keyClick(win.griTitl, Qt::Key_Exclam);
    pelunTest::editCell(win, 1, 3, "Uno");
    win.iFileChan = win.iGridChan; // as the Open command leaves it
    win.sFileErro = "|one problem";
    const QVector<fileRowx> rows = fFileRowsRead(*win.griTitl, 0, win.iGridLast);
    const QString caption = win.diaGrid->labTitl->text();

    const QString chosen = QDir::currentPath() + "/chosen.srt";
    pelunTest::makeOther(chosen, kind);
    QStringList told;
    {
        confTest::ModalGuard guard; // also closes a settings question, should one come
        win.fFileDialRepo(chosen);
        told = guard.texts;
    }
    pelunTest::dropOther(chosen);
    QCOMPARE(told.size(), 1);
    const QStringList lines = told.at(0).split("\n");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1), chosen);
    QCOMPARE(lines.at(2),
             kind.isEmpty() ? QString("No such file or directory") : win.fL("FileProbReguMess"));

    QCOMPARE(win.sFilePath, path);
    QVERIFY(!win.bFileSrtx);
    QVERIFY(win.bManuMode);
    QVERIFY(win.bGridModi);
    QCOMPARE(win.iMemoNumb, 1);
    QCOMPARE(win.sFileErro, QString("|one problem"));
    const QVector<fileRowx> kept = fFileRowsRead(*win.griTitl, 0, win.iGridLast);
    QCOMPARE(kept.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(kept[r].mark, rows[r].mark);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(kept[r].line[k], rows[r].line[k]);
    }
    QCOMPARE(win.diaGrid->labTitl->text(), caption);
    // Nothing was logged on the way: the quit logs the file's flags and edits once.
    QVERIFY(!QFile::exists(QDir::currentPath() + "/first.log"));
    QVERIFY(!QFile::exists(QDir::currentPath() + "/chosen.log"));
    win.fFileLogx();
    QCOMPARE(pelunTest::fileBytes(QDir::currentPath() + "/first.log"),
             QByteArray("[Error] Row one problem\n[Edit] Row 1 Col 1 : [One]? [Uno]\n"
                        "[Flag] Row 2 Col 1 : Text [Two...]\n"));
}

// The chosen file is read before the settings question: gone while the question is up,
// it is still the one opened, and the grid holds its titles, not the old ones under its name.
void tstFileOpen::goneWhileTheQuestionIsUp() {
    winMain win;
    win.show();
    const QString old = write("old.srt", srt);
    const QString fresh = write("fresh.txt", plain);
    choose(win, old);
    openPicker(win);
    bool asked = false;
    QStringList told;
    pelunTest::whenModal(&win, [&](QWidget* question) {
        asked = question == win.diaConf;
        QFile::remove(fresh);
        // A box that follows is answered, so that the test fails instead of waiting on it.
        pelunTest::whenModal(&win, [&told](QWidget* box) {
            told << box->metaObject()->className();
            box->close();
        });
        win.butConfOkok->click();
    });
    pick(win, fresh);
    QVERIFY(asked);
    QCOMPARE(told, QStringList());
    QCOMPARE(win.sFilePath, fresh);
    QVERIFY(!win.bFileSrtx);
    QCOMPARE(win.iGridLast, 3);
    QCOMPARE(win.griTitl->item(1, 3)->text(), QString("One"));
    QCOMPARE(win.griTitl->item(2, 4)->text(), QString("second"));
}

// The picker passes keys on, so titles can be edited while it is open: the file picked then
// asks about those edits. Edits wanted saved but not saved keep the file shown.
void tstFileOpen::editsWhileThePickerIsOpen_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("saveTo");
    QTest::addColumn<bool>("opened");
    QTest::newRow("not saved") << false << "" << true;
    QTest::newRow("saved") << true << "copy.txt" << true;
    QTest::newRow("save dialog cancelled") << true << "" << false;
}

void tstFileOpen::editsWhileThePickerIsOpen() {
    QFETCH(bool, yes);
    QFETCH(QString, saveTo);
    QFETCH(bool, opened);
    winMain win;
    win.show();
    const QString first = write("first.txt", plain);
    const QString second = write("second.srt", srt);
    choose(win, first);
    win.pGridSavePath = &fakeSave;
    savePath = saveTo.isEmpty() ? QString() : QDir::currentPath() + "/" + saveTo;
    openPicker(win);

    pelunTest::editCell(win, 1, 3, "Uno");
    QVERIFY(win.bGridModi);

    answers ans;
    ans.yes = yes;
    answerAll(win, ans, 2);
    pick(win, second);
    QCOMPARE(ans.messages.value(0), messSkin::fMessLines(win.fL("GridTextModiMess")).join("\n"));
    QCOMPARE(ans.messages.size(), 1);
    QCOMPARE(win.sFilePath, opened ? second : first);
    QCOMPARE(win.griTitl->item(1, 3)->text(), QString(opened ? "Hello" : "Uno"));
    QCOMPARE(win.bGridModi, !opened);
    if (!saveTo.isEmpty())
        QCOMPARE(pelunTest::fileBytes(savePath), QByteArray("Uno\nTwo\\second\n"));
}

// While the settings question of an Open is up, the grid still holds the old titles and
// the path names the new file: keys that act on either do nothing. The old file's flags go
// into its own log when its grid is replaced, and a later log of it in the same run keeps
// them; the new file's log from an earlier run stays untouched as long as nothing of it
// is recorded.
void tstFileOpen::anotherFileLogsTheOneItReplaces() {
    winMain win;
    win.show();
    const QString old = write("old.srt", "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                                         "2\n0a:00:03,000 --> 00:00:04,000\nTwo\n\n");
    const QString fresh = write("new.txt", plain);
    write("new.log", "earlier run\n");
    answers first;
    answerAll(win, first, 2); // the settings question, then the report of the broken time
    win.fFileDialRepo(old);
    QCOMPARE(first.messages.size(), 1);
    const QString error = win.sFileErro.mid(1);
    QVERIFY(!error.isEmpty() && !error.contains('|'));
    win.griTitl->setCurrentCell(1, 3);
    QTest::keyClick(win.griTitl, Qt::Key_Exclam);
    openPicker(win);

    QStringList stacked;
    bool acted = true, asked = false;
    pelunTest::whenModal([&](QWidget* question) {
        asked = question == win.diaConf;
        QTimer guard;
        pelunTest::closeAbove(guard, question, stacked);
        for (Qt::Key key : {Qt::Key_Q, Qt::Key_O, Qt::Key_E, Qt::Key_Z, Qt::Key_S, Qt::Key_C})
            QTest::keyClick(question, key, Qt::ControlModifier);
        QTest::keyClick(question, Qt::Key_Space); // a dialog a key opens runs in the key's call
        acted = win.bExitDial || win.bFileDial || win.bSettShow || win.iMemoNumb > 0;
        win.butConfOkok->click();
    });
    pick(win, fresh);
    QVERIFY(asked);
    QCOMPARE(stacked, QStringList());
    QVERIFY(!acted);
    QCOMPARE(win.sFilePath, fresh);
    QCOMPARE(pelunTest::fileBytes(QDir::currentPath() + "/new.log"), QByteArray("earlier run\n"));
    const QByteArray errorLine = "[Error] Row " + error.toUtf8() + "\n";
    const QByteArray flagOne = "[Flag] Row 1 Col 1 : Text [One...]\n";
    QCOMPARE(pelunTest::fileBytes(QDir::currentPath() + "/old.log"), errorLine + flagOne);

    // The old file again: its problem is found again but logged once, its flags add up.
    openPicker(win);
    answers ans;
    answerAll(win, ans, 2);
    pick(win, old);
    win.griTitl->setCurrentCell(2, 3);
    QTest::keyClick(win.griTitl, Qt::Key_Exclam);
    win.fFileLogx(); // as the quit confirmation does
    QCOMPARE(pelunTest::fileBytes(QDir::currentPath() + "/old.log"),
             errorLine + flagOne + "[Flag] Row 2 Col 1 : Text [Two...]\n");
    QCOMPARE(pelunTest::fileBytes(QDir::currentPath() + "/new.log"), QByteArray("earlier run\n"));
}

// The grid of the file being replaced stays painted behind the settings question, where
// the picker stood too, and the new file's grid is painted once the reading ends: once,
// its columns sized and the table laid out before it shows.
void tstFileOpen::gridKeptBehindQuestion() {
    winMain win;
    win.show();
    QByteArray many;
    for (int k = 1; k <= 40; ++k)
        many += "Title " + QByteArray::number(k) + "\n";
    choose(win, write("shown.txt", many));
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QApplication::processEvents();
    openPicker(win);
    QApplication::processEvents();
    const QRect picker = win.diaFile->geometry();
    const QRect grid = win.diaGrid->geometry();
    QVERIFY(picker.intersects(grid));

    // On the screen as it stands: the grid's own colour where the picker stood beside the
    // question, not the black of the background.
    QWidget* view = win.griTitl->viewport();
    pelunTest::paintCount paints({view});
    int gridColo = -1, blac = -1, behind = -1;
    pelunTest::whenModal(&win, [&](QWidget* question) {
        QApplication::processEvents();
        behind = paints.of(view);
        const QImage shot = win.screen()->grabWindow(win.winId()).toImage();
        const QRect seen = picker & grid;
        gridColo = blac = 0;
        for (int y = seen.top(); y <= seen.bottom(); y += 2)
            for (int x = seen.left(); x <= seen.right(); x += 2) {
                if (question->geometry().contains(x, y)) continue;
                const QColor colo = shot.pixelColor(x, y);
                if (colo == QColor(win.sGridBack)) ++gridColo;
                if (colo == QColor("#000000")) ++blac;
            }
        win.butConfOkok->click();
    });
    pick(win, write("next.txt", plain));
    QVERIFY(gridColo > 0);
    QCOMPARE(blac, 0);
    QCOMPARE(win.griTitl->item(1, 3)->text(), QString("One"));
    QTRY_VERIFY(paints.of(view) > behind);
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    QCOMPARE(paints.of(view), behind + 1);
}

void tstFileOpen::colourAndFontPickers() {
    winMain win;
    win.show();
    auto* colo = new diaColoSkin(win.widBack, win.fraMenu, "Colour", "#ff0000");
    // At least its nominal size, larger where Qt's dialog needs more room.
    QVERIFY(colo->width() >= 500 && colo->height() >= 380);
    QCOMPARE(colo->x(), (1920 - colo->width()) / 2);
    QCOMPARE(colo->diaDial->currentColor(), QColor("#ff0000"));
    QSignalSpy got(colo, &diaColoSkin::sColorGet);
    QSignalSpy closed(colo, &diaColoSkin::sClosed);
    QPushButton* confirm = nullptr;
    for (QPushButton* butt : colo->diaDial->findChildren<QPushButton*>())
        if (butt->text() == "Confirm") confirm = butt;
    QVERIFY(confirm);
    confirm->click();
    QCOMPARE(got.count(), 1);
    QCOMPARE(got.at(0).at(0).value<QColor>(), QColor("#ff0000"));
    QCOMPARE(closed.count(), 0);
    QVERIFY(!colo->isVisible());

    auto* font = new diaFontSkin(win.widBack, win.fraMenu, "Font", QFont(win.sApplFami, 12));
    QSignalSpy fontClosed(font, &diaFontSkin::sClosed);
    QSignalSpy fontGot(font, &diaFontSkin::sFontGet);
    QTest::keyClick(font, Qt::Key_Escape);
    QCOMPARE(fontClosed.count(), 1);
    QCOMPARE(fontGot.count(), 0);
    QVERIFY(!font->isVisible());
}

void tstFileOpen::pickerDrag() {
    winMain win;
    win.show();
    auto* pick = new diaColoSkin(win.widBack, win.fraMenu, "Colour", "#000000");
    const QPoint start = pick->pos();
    auto send = [pick](QEvent::Type type, QPoint local) {
        QMouseEvent ev(type, QPointF(local), QPointF(pick->mapToGlobal(local)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pick, &ev);
    };
    send(QEvent::MouseButtonPress, QPoint(100, 10));
    // Every second move event is applied, with the whole way since the last applied one.
    int moved = 0;
    for (int k = 1; k <= 4 && moved == 0; ++k) {
        send(QEvent::MouseMove, QPoint(100 + 10 * k, 10));
        if (pick->pos() != start) moved = k;
    }
    QVERIFY(moved == 1 || moved == 2);
    QCOMPARE(pick->pos(), start + QPoint(10 * moved, 0));
    // Far away: kept one pixel inside the desktop.
    send(QEvent::MouseMove, QPoint(-5000, -5000));
    send(QEvent::MouseMove, QPoint(-5000, -5000));
    QCOMPARE(pick->pos(), QPoint(1, 1));
    send(QEvent::MouseMove, QPoint(9000, 9000));
    send(QEvent::MouseMove, QPoint(9000, 9000));
    QCOMPARE(pick->pos(), QPoint(1919 - pick->width(), 1079 - pick->height()));
}

// The file picker deletes itself when it closes; the main window's pointer clears with it.
void tstFileOpen::pickerPointerClears() {
    winMain win;
    win.show();
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile);
    QTest::keyClick(win.diaFile, Qt::Key_Escape);
    QVERIFY(!win.bFileDial);
    QTRY_VERIFY(!win.diaFile);

    // Closed by its toggle, and opened again.
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.diaFile && win.diaFile->isVisible());
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!win.diaFile);
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile && win.diaFile->isVisible());
}

// What the operator types while the file picker is open goes into its name field; the
// show's keys act again once it is closed.
void tstFileOpen::typingGoesToPicker() {
    winMain win;
    QVERIFY(pelunTest::showActive(win));
    QVERIFY(win.fraRows->isVisible());
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile);
    auto* name = win.diaFile->diaDial->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    QTest::keyClicks(QApplication::focusWidget(), "xm");
    QCOMPARE(name->text(), QString("xm"));
    QVERIFY(win.fraRows->isVisible());
    QCOMPARE(win.iAutoPuls, 0);

    // Editing keys stay in the field; the commands it has no use for still reach the show.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
    answers ans;
    answerAll(win, ans, 1);
    QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(ans.messages, QStringList{win.fL("msgGridEditMess")});
    QVERIFY(pelunTest::showActive(win)); // the box took the activation
    QTest::keyClick(name, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(!win.bFileDial);
    QTest::keyClick(&win, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(win.bFileDial && win.diaFile);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!win.bFileDial);
    QTest::keyClicks(QApplication::focusWidget(), "xm");
    QVERIFY(!win.fraRows->isVisible());
    QCOMPARE(win.iAutoPuls, -1);
}

PELUN_TEST_MAIN(tstFileOpen)
#include "tst_fileOpen.moc"
