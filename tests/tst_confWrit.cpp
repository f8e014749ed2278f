// Writing settings files: the exact text, the round trip through the reader, and writes
// that must leave an existing file alone.
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QRadioButton>

#include <csignal>
#include <sys/resource.h>

using namespace confTest;

namespace {
// The built-in settings as written, with a fixed font family and fixed frame places.
const char* const kBuiltInText = R"(
Cent-H=960                             ' center left
Cent-V=61                              ' center top
Grid-H=160                             ' grid frame height
Grid-W=1278                            ' grid frame width
Grid-X=321                             ' grid frame left
Grid-Y=880                             ' grid frame top
GridFontFami=FAMI                      ' grid font
GridFontSize=9                         ' grid font size
JumpBase=0.2                           ' jump base (1/10 sec.)
Lang=0                                 ' 0=english,1=other (from PELun_Lang.txt)
MenuLink=true                          ' menu linked to grid
Menu-H=40                              ' menu height
Menu-W=500                             ' menu width
Menu-X=710                             ' menu left
Menu-Y=1040                            ' menu top
Row0BackColo=#000000                   ' line 0 background color
Row0FontItal=false                     '      font italic
Row0FontName=FAMI                      '      font
Row0FontSize=22                        '      font size
Row0FontWeig=50                        '      font weight
Row0Heig=30                            '      height
Row0Hori=0                             '      alignment hori. (left=-1,center=0,right=1)
Row0Outl=0                             '      outline thickness
Row0OutlColo=#ffff00                   '      outline color
Row0Rota=0                             '      rotation
Row0Show=true                          '      shown
Row0Spac=0                             '      spacing
Row0TextColo=#ffffff                   '      text colour
Row0Vert=0                             '      alignment vert. (top=1,center=0,bottom=-1)
Row0Widt=1918                          '      width
Row0-X=0                               '      left (always 0)
Row0-Y=0                               '      top
Row1BackColo=#000000                   ' line 1 background color
Row1FontItal=false                     '      font italic
Row1FontName=FAMI                      '      font
Row1FontSize=22                        '      font size
Row1FontWeig=50                        '      font weight
Row1Heig=30                            '      height
Row1Hori=0                             '      alignment hori. (left=-1,center=0,right=1)
Row1Outl=0                             '      outline thickness
Row1OutlColo=#ffff00                   '      outline color
Row1Rota=0                             '      rotation
Row1Show=true                          '      shown
Row1Spac=0                             '      spacing
Row1TextColo=#ffffff                   '      text colour
Row1Vert=0                             '      alignment vert. (top=1,center=0,bottom=-1)
Row1Widt=1918                          '      width
Row1-X=0                               '      left (always 0)
Row1-Y=0                               '      top
Row2BackColo=#000000                   ' line 2 background color
Row2FontItal=false                     '      font italic
Row2FontName=FAMI                      '      font
Row2FontSize=22                        '      font size
Row2FontWeig=50                        '      font weight
Row2Heig=30                            '      height
Row2Hori=0                             '      alignment hori. (left=-1,center=0,right=1)
Row2Outl=0                             '      outline thickness
Row2OutlColo=#ffff00                   '      outline color
Row2Rota=0                             '      rotation
Row2Show=true                          '      shown
Row2Spac=0                             '      spacing
Row2TextColo=#ffffff                   '      text colour
Row2Vert=0                             '      alignment vert. (top=1,center=0,bottom=-1)
Row2Widt=1918                          '      width
Row2-X=0                               '      left (always 0)
Row2-Y=30                              '      top
Row3BackColo=#000000                   ' line 3 background color
Row3FontItal=false                     '      font italic
Row3FontName=FAMI                      '      font
Row3FontSize=22                        '      font size
Row3FontWeig=50                        '      font weight
Row3Heig=30                            '      height
Row3Hori=0                             '      alignment hori. (left=-1,center=0,right=1)
Row3Outl=0                             '      outline thickness
Row3OutlColo=#ffff00                   '      outline color
Row3Rota=0                             '      rotation
Row3Show=true                          '      shown
Row3Spac=0                             '      spacing
Row3TextColo=#ffffff                   '      text colour
Row3Vert=0                             '      alignment vert. (top=1,center=0,bottom=-1)
Row3Widt=1918                          '      width
Row3-X=0                               '      left (always 0)
Row3-Y=60                              '      top
Row4BackColo=#000000                   ' line 4 background color
Row4FontItal=false                     '      font italic
Row4FontName=FAMI                      '      font
Row4FontSize=22                        '      font size
Row4FontWeig=50                        '      font weight
Row4Heig=30                            '      height
Row4Hori=0                             '      alignment hori. (left=-1,center=0,right=1)
Row4Outl=0                             '      outline thickness
Row4OutlColo=#ffff00                   '      outline color
Row4Rota=0                             '      rotation
Row4Show=true                          '      shown
Row4Spac=0                             '      spacing
Row4TextColo=#ffffff                   '      text colour
Row4Vert=0                             '      alignment vert. (top=1,center=0,bottom=-1)
Row4Widt=1918                          '      width
Row4-X=0                               '      left (always 0)
Row4-Y=90                              '      top
RowsHone=30                            ' height of one line
RowsNumb=4                             ' number of lines (min=1,max=4)
RowsSpac=0                             ' space between lines
Rows-H=120                             ' display frame height
Rows-W=1918                            ' display frame width
Rows-X=1                               ' display frame left
Rows-Y=1                               ' display frame top
TextSecoItal=false                     ' Second text line in italic
TextSecoText=false                     ' Single text line displayed on second line
WindBack=#000000                       ' screen background color
)";

// Cuts each line at its first equals sign, so "Row0Heig=30 ..." gives "Row0Heig". Empty pieces,
// such as the one after the last newline, are dropped. File order and repeated keys are kept, so
// comparing two of these lists checks the order of the lines as well as their presence.
QStringList keysOf(const QString& text) {
    QStringList keys;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        keys << line.section('=', 0, 0);
    return keys;
}

// Index 0 is the record for all lines, 1 to 4 are the single lines. There is no range check, so n
// must stay within 0 to 4. The pointer leads into w itself: changes through it change the window's
// state, and it is valid only as long as w lives.
winMain::objRows* rowsOf(winMain& w, int n) {
    winMain::objRows* const rows[] = {&w.objRow0, &w.objRow1, &w.objRow2, &w.objRow3, &w.objRow4};
    return rows[n];
}

// Every record field, for comparing two program states.
QString rowsText(winMain& w) {
    // One text per state lets a single QCOMPARE cover all five records. The saved spacing is not
    // part of it, so a difference there goes unnoticed.
    QString text;
    for (int n = 0; n <= 4; ++n) {
        const winMain::objRows& r = *rowsOf(w, n);
        // The last arg call takes the three colour names together and fills %7, %8 and %9 in one
        // step.
        text += QString("%1:%2 %3 %4 %5 %6 %7 %8 %9 ")
                    .arg(n)
                    .arg(r.show)
                    .arg(r.font.family())
                    .arg(r.font.pointSize())
                    .arg(fFontWeigGet(r.font))
                    .arg(r.font.italic())
                    .arg(r.backColo.name(), r.textColo.name(), r.outlColo.name());
        // Both heights are listed although a block in the file has a single Heig line, so a reader
        // that fills only one of them is noticed. The spacing of record 4 is put as 0 on both
        // sides and so never counts as a difference.
        text += QString("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
                    .arg(r.left)
                    .arg(r.topy)
                    .arg(r.widt)
                    .arg(r.heig)
                    .arg(r.heigSave)
                    .arg(n == 4 ? 0 : r.spac)
                    .arg(r.hori)
                    .arg(r.vert)
                    .arg(r.outl)
                    .arg(r.rota);
    }
    return text;
}
} // namespace

// Qt Test runs the private slots one by one and calls a slot once per row where a matching _data
// slot exists. Each test builds its own winMain, so what tests can pass on to each other is the
// files on disk; a test that writes beside a title file has to keep later ones in mind.
class tstConfWrit : public QObject {
    Q_OBJECT
  private slots:
    // Runs after each test and each data row, also when a check failed, so that the next window
    // does not find general settings left by the one before. Removing a file that does not exist
    // merely returns false.
    void cleanup() { QFile::remove(general()); }

    void builtInText() {
        winMain w;
        // The family otherwise depends on the machine's fonts, so all five records and the grid
        // font get the fixed name that the expected text holds.
        for (int n = 0; n <= 4; ++n)
            rowsOf(w, n)->font.setFamily("FAMI");
        w.oGridFont.setFamily("FAMI");
        // Only the places set from here on are pinned. The grid frame and the menu's top and
        // height are left alone, so the expected text also checks what a new window holds for
        // them, such as Grid-X=321 and Menu-Y=1040.
        w.iRowsCentH = 960;
        w.iRowsCentV = 61;
        // A failed QVERIFY returns from the test, so the pointers used below are never followed
        // when one of them is null.
        QVERIFY(w.fraMenu && w.fraRows && w.diaGrid);
        w.fraMenu->iWidt = 500;
        w.fraMenu->iLeft = 710;
        w.fraRows->iLeft = 1;
        w.fraRows->iTopy = 1;
        w.fraRows->iWidt = 1918;
        w.fraRows->iHeig = 120;
        const QString text = w.fConfWritText();
        // The raw string starts with the line break after its opening bracket, and mid(1) removes
        // it. The break at its end stays, so the written text has to end with a newline too.
        QCOMPARE(text, QString(kBuiltInText).mid(1));
    }

    // Against the built-in file, a written file adds only block 4's Spac line.
    void sameKeysAsBuiltIn() {
        winMain w;
        QStringList builtIn = keysOf(QString(readFile(":/Help/PELun_Default.cfg")));
        // Inserting at the index of Row4TextColo puts the extra key directly before it, the place
        // Spac has in the other blocks. The comparison is by order, so adding it at the end of the
        // list would fail.
        builtIn.insert(builtIn.indexOf("Row4TextColo"), "Row4Spac");
        QCOMPARE(keysOf(w.fConfWritText()), builtIn);
        const QString text = w.fConfWritText();
        QVERIFY(text.contains("GridFontFami=" + w.sApplFami));
        QVERIFY(!text.contains("=?"));
    }

    // Blocks beyond the title file's largest number of lines carry the all-lines record.
    void unusedBlocksFromAllLines() {
        // Records 0, 2 and 3 get different heights, so the height in a block tells which record it
        // came from. With two lines in use, block 3 must show 44 and not its own 77, while block 2
        // keeps 52. With four in use, block 3 goes back to 77.
        winMain w;
        w.objRow0.heig = 44;
        w.objRow0.backColo = QColor("#010203");
        w.objRow2.heig = 52;
        w.objRow3.heig = 77;
        w.iFileCols = 2;
        const QString block3 = w.fConfWritRowx(3);
        // A block is 17 lines. Five of them make 85 of the 110 lines in a whole file.
        QCOMPARE(block3.count('\n'), 17);
        QVERIFY(
            block3.startsWith(w.fConfWritLine("Row3BackColo=#010203", "line 3 background color")));
        // The space after the number ends the value, so 440 would not pass for 44.
        QVERIFY(block3.contains("Row3Heig=44 "));
        QVERIFY(w.fConfWritRowx(4).contains("Row4Heig=44 "));
        QVERIFY(w.fConfWritRowx(2).contains("Row2Heig=52 "));
        w.iFileCols = 4;
        QVERIFY(w.fConfWritRowx(3).contains("Row3Heig=77 "));
    }

    // Settings saved at quit while a two-line title file is loaded: the blocks of lines 3 and
    // 4 keep what the file being written held for them, and take the all-lines values only
    // where it held nothing; the lines in use are written from their records.
    void unusedBlocksKeepStoredValues_data() {
        // The flag picks the settings file, the button in the exit question and the expected
        // source number, so both ways of saving go through the same steps.
        QTest::addColumn<bool>("perFile");
        QTest::newRow("general settings") << false;
        QTest::newRow("settings for this file") << true;
    }
    void unusedBlocksKeepStoredValues() {
        QFETCH(bool, perFile);
        const QString dir = QDir::homePath() + "/films";
        QDir().mkpath(dir);
        const QString film = dir + "/two.txt";
        const QString conf = perFile ? dir + "/two.cfg" : general();
        makeGeneralFolder();
        // The first title has two parts divided by a backslash and the second has one. The larger
        // count is what matters, so the file is expected to load with two lines in use.
        writeFile(film, "One\\Two\nThree\n");
        writeFile(conf, "Row2FontSize=30\nRow3FontSize=40\nRow3TextColo=#ff0000\nRow3Show=true\n");
        winMain w;
        w.pMenuTimr->stop();
        w.show();
        // Opened as the operator does, with the settings file the question offers.
        pelunTest::whenModal([&w](QWidget*) { w.butConfOkok->click(); });
        // The settings question comes up inside this call, so its answer has to be lined up
        // beforehand; a modal window with nobody to confirm it would hold the test here.
        w.fFileDialRepo(film);
        QCOMPARE(w.iFileCols, 2);
        // Source 2 is the file beside the title file and source 1 the general settings. This makes
        // sure the prepared file was really the one loaded before the save is tested.
        QCOMPARE(w.iConfSour, perFile ? 2 : 1);
        // Changed only after loading, to values the stored file does not contain. A 26 or 41 in
        // the unused blocks can therefore only come from the all-lines record.
        w.objRow0.font.setPointSize(26);
        w.objRow0.heig = 41;

        QStringList notices;
        bool asked = false;
        // Runs while the exit question is open. The guard must exist before the exit button is
        // clicked, because the notice appears during that click, and its texts are copied out
        // because the guard ends with this function.
        pelunTest::whenModal([&](QWidget* dial) {
            asked = dial == w.diaExit;
            (perFile ? w.radExitSavF : w.radExitSavG)->click();
            ModalGuard guard; // the "Settings saved." notice
            w.butExitExit->click();
            notices = guard.texts;
        });
        QCOMPARE(pelunTest::runEventLoop(
                     [&w]() { QTest::keyClick(w.widBack, Qt::Key_Q, Qt::ControlModifier); }),
                 0);
        QVERIFY(asked);
        QCOMPARE(notices, QStringList("Settings saved."));

        const QString text = QString::fromUtf8(readFile(conf));
        // The file had four settings before the save and must now be complete, with the stored
        // values merged into the full set and not added as second lines.
        QCOMPARE(text.count('\n'), 110);
        // Block 3 keeps the stored size 40 and colour but takes height 41 from the all-lines
        // record, as the file had no height for it. Block 4 had nothing stored and takes both 26
        // and 41. Block 2 is in use and shows 30 from its own record. The newline in front and the
        // space behind tie each match to a whole key and value.
        for (const char* line :
             {"Row3FontSize=40 ", "Row3TextColo=#ff0000 ", "Row3Show=true ", "Row3Heig=41 ",
              "Row4FontSize=26 ", "Row4Heig=41 ", "Row4Show=true ", "Row2FontSize=30 "})
            QVERIFY2(text.contains(QString("\n") + line), line);
        // cleanup removes only the general file, so the one beside the title file has to go here.
        QFile::remove(conf);
    }

    void writtenForms() {
        winMain w;
        // Rotation and jump base must come out with a point and one decimal, and the jump base
        // keeps its decimal even for a whole number: 1.0 is written as 1.0, not 1.
        w.objRow1.rota = -0.3;
        w.objRow2.rota = 1.5;
        w.dJumpBase = 1.0;
        w.objRow1.textColo = QColor("#ABCDEF");
        // This background is held as plain text and is written exactly as it stands, capitals
        // included. The row colours are QColor values and come out in lower case, so #ABCDEF
        // becomes #abcdef.
        w.sWindBack = "#00FF00";
        const QString text = w.fConfWritText();
        QVERIFY(text.contains("\nRow1Rota=-0.3 "));
        QVERIFY(text.contains("\nRow2Rota=1.5 "));
        QVERIFY(text.contains("\nJumpBase=1.0 "));
        QVERIFY(text.contains("\nRow1TextColo=#abcdef "));
        QVERIFY(text.contains("\nWindBack=#00FF00 "));
    }

    void writeGeneral() {
        winMain w;
        // A key that the program does not write. It must be gone afterwards, which shows that
        // saving replaces the whole file and does not add to it.
        writeFile(general(), "Extra=1\n");
        w.iConfSour = 1;
        ModalGuard guard;
        QVERIFY(w.fConfWrit());
        QCOMPARE(guard.texts, QStringList(w.fL("msgConfWriteDone")));
        QCOMPARE(w.iConfSour, 1);
        QVERIFY(w.bSettGeneExis);
        QVERIFY(!w.bSettFileExis);
        const QByteArray data = readFile(general());
        // The text is built a second time after the save, so this also shows that saving did not
        // change any setting that gets written.
        QCOMPARE(data, w.fConfWritText().toUtf8());
        QCOMPARE(data.count('\n'), 110);
        QVERIFY(!data.contains('\r'));
        QVERIFY(!data.contains("Extra"));
        QVERIFY(!w.hConf.isOpen());
        // Nothing left over beside the file.
        QCOMPARE(QDir(QDir::homePath() + "/.pelun").entryList(QDir::Files),
                 QStringList("pelun.cfg"));
    }

    // A .txt and a .srt of one name share one settings file.
    void writeForTitleFile() {
        winMain w;
        const QString dir = QDir::homePath() + "/films";
        QDir().mkpath(dir);
        // Only the path is set and no such title file is created, since the settings path is
        // worked out from the name alone: film.srt leads to film.cfg in the same folder.
        w.sFilePath = dir + "/film.srt";
        w.iConfSour = 2;
        ModalGuard guard;
        QVERIFY(w.fConfWrit());
        QCOMPARE(guard.texts.size(), 1);
        QVERIFY(w.bSettFileExis);
        // Each source has its own flag for an existing file, and a save for the title file must
        // not touch the general one.
        QVERIFY(!w.bSettGeneExis);
        QCOMPARE(readFile(dir + "/film.cfg"), w.fConfWritText().toUtf8());
        QVERIFY(!QFile::exists(general()));
    }

    // The save buttons of the Save / Load tab, reached through the settings window: each
    // writes its own file, not the other, and makes the settings in use count as its source.
    void saveButtons_data() {
        QTest::addColumn<bool>("perFile");
        // The source number expected after the click, whichever source the settings were loaded
        // from.
        QTest::addColumn<int>("sour");
        QTest::newRow("general settings") << false << 1;
        QTest::newRow("settings for this file") << true << 2;
    }
    void saveButtons() {
        QFETCH(bool, perFile);
        QFETCH(int, sour);
        const QString dir = QDir::homePath() + "/films";
        QDir().mkpath(dir);
        const QString film = dir + "/night.txt", own = dir + "/night.cfg";
        writeFile(film, "One\n");
        winMain w;
        w.pMenuTimr->stop();
        w.show();
        // Opened as the operator does: the settings question is confirmed as it stands.
        pelunTest::whenModal([&w](QWidget*) { w.butConfOkok->click(); });
        w.fFileDialRepo(film);
        QCOMPARE(w.sFilePath, film);
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(w.bSettShow);
        // Created only after the settings question has been answered, so the list holds nothing
        // but the notice of the save itself.
        ModalGuard guard;
        (perFile ? w.butSettSavF : w.butSettSavG)->click();
        QCOMPARE(guard.texts, QStringList("Settings saved."));
        QCOMPARE(readFile(perFile ? own : general()), w.fConfWritText().toUtf8());
        QVERIFY(!QFile::exists(perFile ? general() : own));
        QCOMPARE(w.iConfSour, sour);
        // The folder is shared by both rows and by later tests. A night.cfg left behind would
        // break the check that the general save does not create it.
        QFile::remove(own);
    }

    // Never the built-in file, never a per-file file without a title file.
    void refusedSources_data() {
        QTest::addColumn<int>("sour");
        QTest::addColumn<QString>("film");
        QTest::newRow("built-in") << 0 << QString();
        QTest::newRow("no title file") << 2 << QString();
        // Four characters are no more than an ending such as .txt takes by itself, so no file name
        // would remain to build a settings path from.
        QTest::newRow("title path too short") << 2 << QString("a.tx");
    }
    void refusedSources() {
        QFETCH(int, sour);
        QFETCH(QString, film);
        winMain w;
        w.sFilePath = film;
        w.iConfSour = sour;
        // A refusal is silent: the caller gets false and the operator sees no message, unlike a
        // write that was tried and failed.
        ModalGuard guard;
        QVERIFY(!w.fConfWrit());
        QCOMPARE(guard.texts, QStringList());
        QCOMPARE(w.iConfSour, sour);
        QVERIFY(!w.bSettFileExis);
        // Looks in the working directory, where a relative or empty title path would put its file.
        // Hidden files are included because an ending without a name, .cfg, would be one. The
        // directory must hold no files when the test starts.
        QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A folder that cannot take the file: false, a message with the file and the system's
    // reason, no file claimed to exist.
    void cannotOpen() {
        winMain w;
        // The folder is joined directly to the file name, so it has to end with a slash.
        w.sConfFold = QDir::homePath() + "/missing/";
        w.iConfSour = 1;
        ModalGuard guard;
        QVERIFY(!w.fConfWrit());
        QCOMPARE(guard.texts.size(), 1);
        // The message has three lines: the failure text, the file's path and the system's reason.
        // value() gives an empty string for a missing line, so a shorter message fails the check
        // instead of reading past the end of the list.
        const QStringList lines = guard.texts.first().split('\n');
        QCOMPARE(lines.value(0), w.fL("msgConfWriteFail"));
        QCOMPARE(lines.value(1), w.sConfFold + "pelun.cfg");
        QVERIFY2(lines.value(2).contains("No such file"), qPrintable(guard.texts.first()));
        QVERIFY(!w.bSettGeneExis);
        QVERIFY(!w.hConf.isOpen());
    }

    // The disk fills up halfway through: the old file stays as it was.
    void failedWriteKeepsOldFile() {
        winMain w;
        const QByteArray old = "RowsSpac=7                             ' space between lines\n";
        writeFile(general(), old);
        w.iConfSour = 1;
        ModalGuard guard;
        // By default this signal ends the process when a write passes the size limit. Ignored, the
        // write returns an error instead, which is the "File too large" expected below.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again afterwards. The 110 padded lines take several thousand bytes, so the
        // write breaks off partway.
        small.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool done = w.fConfWrit();
        // Restored before any check, since a failing check leaves the function and the limit holds
        // for the whole process, later tests and their output included.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!done);
        QCOMPARE(guard.texts.size(), 1);
        QVERIFY2(guard.texts.first().startsWith(w.fL("msgConfWriteFail") + "\n" + general() +
                                                "\nFile too large"),
                 qPrintable(guard.texts.first()));
        QCOMPARE(readFile(general()), old);
        // The old file is still there, so the flag has to say so even though the save failed. In
        // cannotOpen there is no file and it stays false.
        QVERIFY(w.bSettGeneExis);
        // The half-written data must not stay behind under another name either.
        QCOMPARE(QDir(QDir::homePath() + "/.pelun").entryList(QDir::Files),
                 QStringList("pelun.cfg"));
    }

    // What is written reads back to the same state.
    void roundTrip() {
        const QString dir = QDir::homePath() + "/films";
        QDir().mkpath(dir);
        winMain a;
        a.sFilePath = dir + "/trip.txt";
        a.bApplStar = false;
        // The values differ from record to record, so a line read into the wrong record shows up.
        // The alignments run through all their settings: hori gives -1, 0, 1, -1, 0 and vert gives
        // 1, 0, -1, 1, 0.
        for (int n = 0; n <= 4; ++n) {
            winMain::objRows& r = *rowsOf(a, n);
            r.show = n % 2 == 0;
            // A family longer than the key=value text's width comes back whole.
            r.font.setFamily(n == 3   ? QString::fromUtf8("Bäcker Sans")
                             : n == 4 ? "Noto Serif Display ExtraCondensed"
                                      : "Serif");
            r.font.setPointSize(18 + n);
            fFontWeigSet(r.font, n == 2 ? 75 : 50);
            r.font.setItalic(n == 1);
            r.backColo = QColor(QString("#10203%1").arg(n));
            r.textColo = QColor(QString("#a0b0c%1").arg(n));
            r.outlColo = QColor(QString("#0%1ff00").arg(n));
            r.left = n;
            r.topy = 10 * n;
            r.widt = 800 + n;
            // Both heights are set alike because the file has one height for the two. Different
            // values could not come back from it.
            r.heig = r.heigSave = 20 + n;
            r.spac = r.spacSave = n - 2;
            r.hori = n % 3 - 1;
            r.vert = 1 - n % 3;
            r.outl = n;
            r.rota = -0.3 + 0.1 * n;
        }
        a.oGridFont.setFamily("Noto Sans Mono ExtraCondensed Light");
        a.oGridFont.setPointSize(11);
        a.dJumpBase = 0.5;
        a.iRowsNumbCurr = 3;
        a.iRowsSpacCurr = -4;
        a.iRowsHoneCurr = 33;
        // The two second-line options differ, so neither can pass for the other.
        a.bTextSecoItal = true;
        a.bTextSecoText = false;
        a.sWindBack = "#102030";
        a.fraMenu->iLeft = 300;
        a.fraMenu->iTopy = 200;
        a.fraMenu->iWidt = 420;
        a.fraMenu->iHeig = 44;
        // The opposite of the built-in setting, so that an unlinked menu in the second window can
        // only come from the file.
        a.diaGrid->bLink = false;
        a.diaGrid->iLeft = 50;
        a.diaGrid->iTopy = 60;
        a.diaGrid->iWidt = 900;
        a.diaGrid->iHeig = 250;
        a.iConfSour = 2;
        {
            ModalGuard guard;
            QVERIFY(a.fConfWrit());
        }

        // Every record field comes back as written; the layout that follows a reading then
        // places the lines anew, so the records are compared before it.
        winMain b;
        b.sFilePath = a.sFilePath;
        b.bApplStar = false;
        b.iConfSour = 2;
        b.bTextSecoText = true; // the file must turn it off
        // Feeds the lines through the splitter and the key handler one at a time, which fills the
        // records without the layout step of a full reading.
        for (const QString& line : QString::fromUtf8(readFile(dir + "/trip.cfg")).split('\n')) {
            QString key, valu;
            // Lines that are not a key and a value, such as the empty piece after the last
            // newline, are passed over.
            if (fConfSplit(line, key, valu)) b.fConfConf(key, valu);
        }
        QCOMPARE(rowsText(b), rowsText(a));
        // The full reading comes second because its layout moves the lines. From here on only
        // values that the layout leaves as written are compared.
        QVERIFY(b.fConfRead());
        QCOMPARE(b.oGridFont.family(), QString("Noto Sans Mono ExtraCondensed Light"));
        QCOMPARE(b.oGridFont.pointSize(), 11);
        QCOMPARE(b.dJumpBase, 0.5);
        QCOMPARE(b.iRowsNumbCurr, 3);
        QCOMPARE(b.iRowsSpacCurr, -4);
        QCOMPARE(b.iRowsHoneCurr, 33);
        QVERIFY(b.bTextSecoItal);
        QVERIFY(!b.bTextSecoText);
        QCOMPARE(b.sWindBack, QString("#102030"));
        // The shared rows font has no key of its own in the file; after a reading it must equal
        // the font of the all-lines record.
        QCOMPARE(b.oRowsFont, b.objRow0.font);
        // The single MenuLink line has to reach both the grid and the menu frame, which each hold
        // a flag of their own.
        QVERIFY(!b.diaGrid->bLink);
        QVERIFY(!b.fraMenu->bLink);
        QCOMPARE(QRect(b.diaGrid->iLeft, b.diaGrid->iTopy, b.diaGrid->iWidt, b.diaGrid->iHeig),
                 QRect(50, 60, 900, 250));
        QCOMPARE(QRect(b.fraMenu->iLeft, b.fraMenu->iTopy, b.fraMenu->iWidt, b.fraMenu->iHeig),
                 QRect(300, 200, 420, 44));
        // Shows that the menu frame was really moved on screen, not just that its numbers were
        // stored.
        QCOMPARE(b.fraMenu->pos(), QPoint(300, 200));
    }
};

// The moc file included below is generated from this source, because the Q_OBJECT class is
// declared here and not in a header. Without that include the class's meta-object code would be
// missing when linking.
PELUN_TEST_MAIN(tstConfWrit)
#include "tst_confWrit.moc"
