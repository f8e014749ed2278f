// Reading settings files: the built-in file, every key's rule, and files that are
// broken or cannot be read.
#include "PELun_confTest.h"
#include "PELun_testMain.h"
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaSkin.h"
#include "kit/PELun_menuSkin.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>

using namespace confTest;

namespace {
// The state that a settings file can change, as one comparable text.
QString field(winMain& w, const QString& name) {
    const winMain::objRows* const rows[] = {&w.objRow0, &w.objRow1, &w.objRow2, &w.objRow3,
                                            &w.objRow4};
    if (name.startsWith("row") && name.at(3).isDigit()) {
        const winMain::objRows& r = *rows[name.at(3).digitValue()];
        const QString f = name.mid(5);
        if (f == "show") return r.show ? "true" : "false";
        if (f == "spac") return QString("%1/%2").arg(r.spac).arg(r.spacSave);
        if (f == "heig") return QString("%1/%2").arg(r.heig).arg(r.heigSave);
        if (f == "widt") return QString::number(r.widt);
        if (f == "family") return r.font.family();
        if (f == "size") return QString::number(r.font.pointSize());
        if (f == "weig") return QString::number(fFontWeigGet(r.font));
        if (f == "ital") return r.font.italic() ? "true" : "false";
        if (f == "text") return r.textColo.isValid() ? r.textColo.name() : "invalid";
        if (f == "back") return r.backColo.name();
        if (f == "outl") return r.outlColo.name();
        if (f == "rota") return QString::number(r.rota);
        if (f == "place") return QString("%1,%2").arg(r.left).arg(r.topy);
        if (f == "align") return QString("%1,%2,%3").arg(r.hori).arg(r.vert).arg(r.outl);
    }
    if (name == "lines") return QString::number(w.iRowsNumbCurr);
    if (name == "spacing") return QString::number(w.iRowsSpacCurr);
    if (name == "height") return QString::number(w.iRowsHoneCurr);
    if (name == "lang") return QString::number(w.iLang);
    if (name == "jump") return QString::number(w.dJumpBase);
    if (name == "screen") return w.sWindBack;
    if (name == "seco") return QString("%1,%2").arg(w.bTextSecoText).arg(w.bTextSecoItal);
    if (name == "gridFont")
        return w.oGridFont.family() + "/" + QString::number(w.oGridFont.pointSize());
    if (name == "link") return QString("%1,%2").arg(w.diaGrid->bLink).arg(w.fraMenu->bLink);
    if (name == "grid")
        return QString("%1,%2,%3,%4")
            .arg(w.diaGrid->iLeft)
            .arg(w.diaGrid->iTopy)
            .arg(w.diaGrid->iWidt)
            .arg(w.diaGrid->iHeig);
    if (name == "menu")
        return QString("%1,%2,%3,%4")
            .arg(w.fraMenu->iLeft)
            .arg(w.fraMenu->iTopy)
            .arg(w.fraMenu->iWidt)
            .arg(w.fraMenu->iHeig);
    if (name.startsWith("rows") && !w.fraRows) return "no display frame";
    // The frame's height is worked out again by the layout that follows the reading.
    if (name == "rowsPlace")
        return QString("%1,%2,%3")
            .arg(w.fraRows->iLeft)
            .arg(w.fraRows->iTopy)
            .arg(w.fraRows->iWidt);
    if (name == "rowsFrame")
        return QString("%1,%2,%3,%4")
            .arg(w.fraRows->iLeft)
            .arg(w.fraRows->iTopy)
            .arg(w.fraRows->iWidt)
            .arg(w.fraRows->iHeig);
    return "unknown field " + name;
}
} // namespace

class tstConfRead : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QFile::remove(general()); }

    // The built-in file: 109 ASCII lines ended by CR LF, the comment always in column 41.
    void builtInFileFormat() {
        const QByteArray data = readFile(":/Help/PELun_Default.cfg");
        QVERIFY(data.endsWith("\r\n"));
        const QList<QByteArray> lines = data.chopped(1).split('\n');
        QCOMPARE(lines.size(), 109);
        for (const QByteArray& line : lines) {
            QVERIFY2(line.endsWith('\r'), line.constData());
            QCOMPARE(line.indexOf('\''), 39);
            QCOMPARE(line.at(40), ' ');
            for (char c : line)
                QVERIFY(c > 0);
        }
        QVERIFY(lines.at(0).startsWith("Cent-H=-1 "));
        QVERIFY(lines.at(99).startsWith("RowsHone=30 ")); // block 4 has no Spac line
        QVERIFY(!data.contains("Row4Spac"));
    }

    // The constructor's last step reads the built-in file.
    void builtInValues() {
        winMain w;
        const QString fami = w.sApplFami;
        for (int n = 0; n <= 4; ++n) {
            const QString r = QString("row%1.").arg(n);
            QCOMPARE(field(w, r + "show"), QString("true"));
            QCOMPARE(field(w, r + "family"), fami);
            QCOMPARE(field(w, r + "size"), QString("22"));
            QCOMPARE(field(w, r + "weig"), QString("50"));
            QCOMPARE(field(w, r + "ital"), QString("false"));
            QCOMPARE(field(w, r + "heig"), QString("30/30"));
            QCOMPARE(field(w, r + "widt"), QString("1918")); // -1 gives desktop width - 2
            QCOMPARE(field(w, r + "text"), QString("#ffffff"));
            QCOMPARE(field(w, r + "back"), QString("#000000"));
            QCOMPARE(field(w, r + "outl"), QString("#ffff00"));
            QCOMPARE(field(w, r + "rota"), QString("0"));
            QCOMPARE(field(w, r + "align"), QString("0,0,0"));
        }
        QCOMPARE(w.objRow4.topy, 90);
        QCOMPARE(w.objRow2.topy, 30);
        QCOMPARE(field(w, "lines"), QString("4"));
        QCOMPARE(field(w, "height"), QString("30"));
        QCOMPARE(field(w, "spacing"), QString("0"));
        QCOMPARE(field(w, "lang"), QString("0"));
        QCOMPARE(field(w, "jump"), QString("0.2"));
        QCOMPARE(field(w, "screen"), QString("#000000"));
        QCOMPARE(field(w, "seco"), QString("0,0"));
        QCOMPARE(field(w, "gridFont"), fami + "/9");
        QCOMPARE(w.oRowsFont, w.objRow0.font);
        // Grid frame centred across the desktop, standing on the menu bar at the bottom.
        QCOMPARE(field(w, "grid"), QString("321,880,1278,160"));
        QCOMPARE(field(w, "link"), QString("1,0")); // the menu bar stays free at start
        QCOMPARE(w.fraMenu->iHeig, 40);
        QCOMPARE(w.fraMenu->iTopy, 1040);
        QCOMPARE(w.fraMenu->iLeft, (1920 - w.fraMenu->iWidt) / 2);
    }

    void keys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expe");
        QTest::newRow("spacing above range") << "RowsSpac=500"
                                             << "spacing"
                                             << "0";
        QTest::newRow("spacing at bound") << "RowsSpac=-20"
                                          << "spacing"
                                          << "-20";
        QTest::newRow("height below range") << "RowsHone=-5"
                                            << "height"
                                            << "30";
        // A value that is no number reads as 0, then meets the key's range check.
        QTest::newRow("lines not a number") << "RowsNumb=2\nRowsNumb=abc"
                                            << "lines"
                                            << "4";
        QTest::newRow("lines in range") << "RowsNumb=2 ' number of lines"
                                        << "lines"
                                        << "2";
        QTest::newRow("language out of range") << "Lang=2"
                                               << "lang"
                                               << "0";
        QTest::newRow("rotation") << "Row1Rota=1.5"
                                  << "row1.rota"
                                  << "1.5";
        QTest::newRow("rotation not a number") << "Row1Rota=1.5\nRow1Rota=abc"
                                               << "row1.rota"
                                               << "0";
        QTest::newRow("rotation out of range") << "Row1Rota=12.25"
                                               << "row1.rota"
                                               << "0";
        QTest::newRow("colour word") << "Row1TextColo=red"
                                     << "row1.text"
                                     << "#123456";
        QTest::newRow("colour short") << "Row1TextColo=#fff"
                                      << "row1.text"
                                      << "#123456";
        QTest::newRow("colour taken") << "Row1TextColo=#00FF00"
                                      << "row1.text"
                                      << "#00ff00";
        QTest::newRow("colour not hexadecimal") << "Row1TextColo=#gggggg"
                                                << "row1.text"
                                                << "invalid";
        QTest::newRow("background fallback") << "Row2BackColo=blue"
                                             << "row2.back"
                                             << "#234567";
        QTest::newRow("outline fallback") << "Row3OutlColo=#12"
                                          << "row3.outl"
                                          << "#ffff00";
        QTest::newRow("screen six characters") << "WindBack=#12345"
                                               << "screen"
                                               << "#000000";
        QTest::newRow("screen kept as written") << "WindBack=#00FF00"
                                                << "screen"
                                                << "#00FF00";
        QTest::newRow("flag capital") << "Row1Show=True"
                                      << "row1.show"
                                      << "false";
        QTest::newRow("flag one") << "Row1Show=1"
                                  << "row1.show"
                                  << "false";
        QTest::newRow("link capital") << "MenuLink=True"
                                      << "link"
                                      << "0,0";
        QTest::newRow("family question mark")
            << "GridFontFami=?\nGridFontSize=12"
            << "gridFont" << QApplication::font().family() + "/12";
        QTest::newRow("family normalised") << "Row3FontName=Courier  New"
                                           << "row3.family"
                                           << "Courier New";
        QTest::newRow("family with comment") << "Row3FontName=Serif      ' font"
                                             << "row3.family"
                                             << "Serif";
        // A name longer than any real family takes the default family, for the title
        // lines and for the grid.
        QTest::newRow("family too long")
            << "Row3FontName=Serif\nRow3FontName=" + QString(kConfFamiMaxi + 1, 'x')
            << "row3.family" << QApplication::font().family();
        QTest::newRow("grid family too long")
            << "GridFontFami=Serif\nGridFontFami=" + QString(kConfFamiMaxi + 1, 'x') << "gridFont"
            << QApplication::font().family() + "/9";
        QTest::newRow("font size zero keeps") << "Row1FontSize=0"
                                              << "row1.size"
                                              << "22";
        QTest::newRow("font size") << "Row1FontSize=40"
                                   << "row1.size"
                                   << "40";
        QTest::newRow("font weight") << "Row1FontWeig=75"
                                     << "row1.weig"
                                     << "75";
        QTest::newRow("italic") << "Row1FontItal=true"
                                << "row1.ital"
                                << "true";
        QTest::newRow("line height out of range") << "Row2Heig=101"
                                                  << "row2.heig"
                                                  << "30/30";
        QTest::newRow("line height") << "Row2Heig=45"
                                     << "row2.heig"
                                     << "45/45";
        QTest::newRow("line spacing") << "Row2Spac=12"
                                      << "row2.spac"
                                      << "12/12";
        QTest::newRow("line 4 spacing ignored") << "Row4Spac=12"
                                                << "row4.spac"
                                                << "0/0";
        QTest::newRow("line width -1") << "Row1Widt=-1"
                                       << "row1.widt"
                                       << "1918";
        QTest::newRow("line width too large") << "Row1Widt=1919"
                                              << "row1.widt"
                                              << "1918";
        QTest::newRow("line width") << "Row1Widt=100"
                                    << "row1.widt"
                                    << "100";
        QTest::newRow("alignment and outline ranges") << "Row1Hori=-1\nRow1Vert=7\nRow1Outl=99"
                                                      << "row1.align"
                                                      << "-1,1,0";
        // An alignment out of range keeps its side: right and bottom.
        QTest::newRow("alignment by its sign") << "Row1Hori=2\nRow1Vert=-3"
                                               << "row1.align"
                                               << "1,-1,0";
        QTest::newRow("empty outline turns it off") << "Row1Outl=5\nRow1Outl="
                                                    << "row1.align"
                                                    << "0,0,0";
        QTest::newRow("line place on the desktop") << "Row1-X=-50\nRow1-Y=999"
                                                   << "row1.place"
                                                   << "0,999";
        QTest::newRow("blanks around =") << "  RowsSpac   =   7   ' spacing"
                                         << "spacing"
                                         << "7";
        QTest::newRow("second = cuts value") << "RowsSpac=7=9"
                                             << "spacing"
                                             << "7";
        QTest::newRow("later line wins") << "RowsSpac=7\nRowsSpac=9"
                                         << "spacing"
                                         << "9";
        QTest::newRow("key case counts") << "rowsspac=7"
                                         << "spacing"
                                         << "0";
        QTest::newRow("record 5 ignored") << "Row5Heig=45"
                                          << "row1.heig"
                                          << "30/30";
        QTest::newRow("jump step") << "JumpBase=0.7"
                                   << "jump"
                                   << "0.7";
        // 0, and the smallest step its spin box offers.
        QTest::newRow("jump step not a number") << "JumpBase=x"
                                                << "jump"
                                                << "0.1";
        QTest::newRow("line height not a number") << "Row2Heig=45\nRow2Heig=abc"
                                                  << "row2.heig"
                                                  << "0/0";
        QTest::newRow("second-line options") << "TextSecoText=true\nTextSecoItal=true"
                                             << "seco"
                                             << "1,1";
    }
    void keys() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, expe);
        winMain w;
        w.sTextColo = "#123456";
        w.sBackColo = "#234567";
        writeFile(general(), text.toUtf8() + "\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(field(w, name), expe);
    }

    // Positions worked out from the sizes as they stand when the line is applied.
    void framePlaces_data() {
        QTest::addColumn<int>("sour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expe");
        const QString grid = "Grid-H=200\nGrid-W=1000\nGrid-X=-1\nGrid-Y=-1\n";
        QTest::newRow("free grid on the old menu height")
            << 2 << "MenuLink=false\n" + grid + "Menu-H=60"
            << "grid"
            << "460,840,1000,200";
        // A bound grid frame keeps the room of the bar as it is after the reading.
        QTest::newRow("bound grid leaves the menu bar room below") << 2 << grid + "Menu-H=60"
                                                                   << "grid"
                                                                   << "460,820,1000,200";
        QTest::newRow("free grid as written") << 2 << "MenuLink=false\nGrid-X=5\nGrid-Y=6"
                                              << "grid"
                                              << "5,6,1278,160";
        QTest::newRow("bound grid leaves the menu bar room above") << 2 << "Grid-X=5\nGrid-Y=6"
                                                                   << "grid"
                                                                   << "5,40,1278,160";
        QTest::newRow("menu left kept with file settings")
            << 2 << "Menu-W=400\nMenu-X=300\nMenu-Y=-1\nMenu-H=30"
            << "menu"
            << "300,1040,400,30";
        // Read after its place, a greater height moves the bar up so that it fits.
        QTest::newRow("menu bar moved up for its height") << 2 << "Menu-Y=-1\nMenu-H=50"
                                                          << "menu"
                                                          << "842,1030,236,50";
        QTest::newRow("menu bottom edge from its height")
            << 2 << "Menu-H=50\nMenu-W=400\nMenu-X=-1\nMenu-Y=-1"
            << "menu"
            << "760,1030,400,50";
        // 7 + 1918 passes the desktop's right edge: the frame moves in to x 1.
        QTest::newRow("display frame") << 2 << "Rows-X=7\nRows-Y=8\nRows-W=50\nRows-H=90"
                                       << "rowsPlace"
                                       << "1,8,1918";
    }
    void framePlaces() {
        QFETCH(int, sour);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, expe);
        winMain w;
        const QString dir = QDir::homePath() + "/films";
        QDir().mkpath(dir);
        w.sFilePath = dir + "/film.srt";
        writeFile(dir + "/film.cfg", text.toUtf8() + "\n");
        w.iConfSour = sour;
        QVERIFY(w.fConfRead());
        QCOMPARE(field(w, name), expe);
    }

    // With the general settings the menu bar is centred whatever its stored left edge.
    void menuCentredWithGeneralSettings() {
        winMain w;
        writeFile(general(), "Menu-X=300\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(w.fraMenu->iLeft, (1920 - w.fraMenu->iWidt) / 2);
        QCOMPARE(w.fraMenu->x(), w.fraMenu->iLeft);
    }

    // Once a title file has been chosen, the link binds the menu bar too.
    void linkBindsMenuAfterStart() {
        winMain w;
        w.bApplStar = false;
        writeFile(general(), "MenuLink=true\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(field(w, "link"), QString("1,1"));
        writeFile(general(), "MenuLink=false\n");
        QVERIFY(w.fConfRead());
        QCOMPARE(field(w, "link"), QString("0,0"));
    }

    // A file read later lays its values over the current ones: missing keys keep theirs.
    void missingKeysKeepValues() {
        winMain w;
        writeFile(general(), "RowsSpac=7\nRow1Heig=50\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        writeFile(general(), "RowsHone=40\n");
        QVERIFY(w.fConfRead());
        QCOMPARE(field(w, "spacing"), QString("7"));
        QCOMPARE(field(w, "row1.heig"), QString("50/50"));
        QCOMPARE(field(w, "height"), QString("40"));
    }

    // Lines end as in title files: a settings file of lone CRs is read line by line too.
    void lineEnds_data() {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("LF CR") << QByteArray("\n\r");
        QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
        QTest::newRow("CR CR") << QByteArray("\r\r");
        QTest::newRow("CR LF CR") << QByteArray("\r\n\r");
    }
    void lineEnds() {
        QFETCH(QByteArray, end);
        winMain w;
        writeFile(general(), "RowsSpac=7" + end + "Row1Heig=50" + end + "RowsHone=40" + end);
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(field(w, "spacing"), QString("7"));
        QCOMPARE(field(w, "row1.heig"), QString("50/50"));
        QCOMPARE(field(w, "height"), QString("40"));
    }

    // Files that open but hold nothing usable change nothing and do not fail.
    void brokenFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray builtIn = readFile(":/Help/PELun_Default.cfg");
        const int cut = builtIn.indexOf("Row2FontSize") + 8; // ends inside a key
        QTest::newRow("truncated mid-key") << builtIn.left(cut);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines") << QByteArray("\n\n   \n\t\r\n");
        QTest::newRow("no = anywhere") << QByteArray("Row1Heig 50\nWindBack #ffffff\n");
        QTest::newRow("unknown keys") << QByteArray("Row1Colour=#ffffff\nFoo=1\nRow9Heig=2\n");
        QTest::newRow("only signs") << QByteArray("=\n==\n'\n'='\n=''=\n");
        static const char binary[] = "\x00\xff\xfe=\x01\n\x80\x81\x82\x83";
        QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1);
        QTest::newRow("invalid utf-8 key") << QByteArray("Row1\xffHeig=50\n");
        QTest::newRow("very long line") << QByteArray(200000, 'x') + "=" + QByteArray(100, '7');
    }
    void brokenFileChangesNothing() {
        QFETCH(QByteArray, data);
        winMain w;
        const QString before = w.fConfWritText();
        writeFile(general(), data);
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(w.fConfWritText(), before);
        QVERIFY(!w.hConf.isOpen());
    }

    // A settings file that cannot be read changes nothing. One that is no regular file is
    // refused before it is opened (a named pipe would hold the program, a device would never
    // end) and told, naming it; a missing one is passed over in silence.
    void unreadableChangesNothing_data() {
        QTest::addColumn<int>("sour");
        QTest::addColumn<QString>("film");
        QTest::addColumn<QString>("kind"); // what makeOther puts at the settings path
        QTest::newRow("no general file") << 1 << QString() << "";
        QTest::newRow("general path is a folder") << 1 << QString() << "folder";
        QTest::newRow("general path is a named pipe") << 1 << QString() << "pipe";
        QTest::newRow("general path links to a device") << 1 << QString() << "device";
        QTest::newRow("no title file chosen") << 2 << QString() << "";
        QTest::newRow("title path too short") << 2 << QString("a.tx") << "";
        QTest::newRow("no file for this title file") << 2 << QString("/films/none.srt") << "";
        QTest::newRow("this title file's settings are a named pipe")
            << 2 << QString("/films/pipe.srt") << "pipe";
    }
    void unreadableChangesNothing() {
        QFETCH(int, sour);
        QFETCH(QString, film);
        QFETCH(QString, kind);
        winMain w;
        w.bWindLogo = false;
        w.sWindBack = "#ff00ff";
        // Also a settings file that a misread path would reach: "./.cfg" in the working folder.
        writeFile(".cfg", "RowsSpac=7\n");
        const QString before = w.fConfWritText();
        w.sFilePath = film.startsWith('/') ? QDir::homePath() + film : film;
        w.iConfSour = sour;
        const QString path = w.fConfPath();
        if (!path.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            pelunTest::makeOther(path, kind);
        }
        ModalGuard guard;
        QVERIFY(!w.fConfRead());
        if (!path.isEmpty()) pelunTest::dropOther(path);
        const QString told = w.fL("FileProbSettMess") + "|" + path + "|" + w.fL("FileProbReguMess");
        QCOMPARE(guard.texts, kind.isEmpty() ? QStringList()
                                             : QStringList(messSkin::fMessLines(told).join("\n")));
        QCOMPARE(w.fConfWritText(), before);
        QCOMPARE(w.sWindBack, QString("#ff00ff"));
        QVERIFY(!w.hConf.isOpen());
        QFile::remove(".cfg");
    }

    // A file far larger than any settings file (1 MiB) is refused, with its name and why;
    // one of that size is read. So is one that reports the size 0 and never ends, at once.
    void sizeBound_data() {
        QTest::addColumn<int>("size"); // 0: a file that reports 0 and never ends
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << 1024 * 1024 << true;
        QTest::newRow("past the bound") << 1024 * 1024 + 1 << false;
        QTest::newRow("at the bound, lone CRs") << -1024 * 1024 << true;
        QTest::newRow("reports 0, never ends") << 0 << false;
    }
    void sizeBound() {
        QFETCH(int, size);
        QFETCH(bool, read);
        winMain w;
        QByteArray data = "RowsSpac=7\n";
        if (size == 0) {
            if (!pelunTest::linkEndless(general())) QSKIP("no file here reports 0 and never ends");
        } else {
            const char end = size < 0 ? '\r' : '\n';
            writeFile(general(), data + QByteArray(qAbs(size) - data.size(), end));
        }
        const QString before = w.fConfWritText();
        w.iConfSour = 1;
        ModalGuard guard;
        QCOMPARE(w.fConfRead(), read);
        if (read) {
            QCOMPARE(field(w, "spacing"), QString("7"));
            QVERIFY(guard.texts.isEmpty());
        } else {
            QCOMPARE(w.fConfWritText(), before);
            const QString told =
                w.fL("FileProbSettMess") + "|" + general() + "|" + qt_error_string(EFBIG);
            QCOMPARE(guard.texts, QStringList(messSkin::fMessLines(told).join("\n")));
        }
    }

    // A settings line is not wrapped in style tags carried over from a title line.
    void noTagsCarried() {
        winMain w;
        w.fFileLineForm("<i>open italic");
        w.fFileLineFormClear();
        writeFile(general(), "Row1FontName=Serif\n");
        w.iConfSour = 1;
        QVERIFY(w.fConfRead());
        QCOMPARE(w.objRow1.font.family(), QString("Serif"));
    }

    // The question when a title file is chosen: what it offers by the files that exist.
    void questionOffers_data() {
        QTest::addColumn<bool>("gene");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("checked");
        QTest::newRow("neither file") << false << false << "radConfCurr";
        QTest::newRow("general only") << true << false << "radConfGene";
        QTest::newRow("file only") << false << true << "radConfFile";
        QTest::newRow("both") << true << true << "radConfFile";
    }
    void questionOffers() {
        QFETCH(bool, gene);
        QFETCH(bool, file);
        QFETCH(QString, checked);
        winMain w;
        const QString dir = QDir::homePath() + "/offers";
        QDir().mkpath(dir);
        QFile::remove(dir + "/film.cfg");
        if (gene) writeFile(general(), "RowsSpac=11\n");
        if (file) writeFile(dir + "/film.cfg", "RowsSpac=22\n");
        w.sFilePath = dir + "/film.txt";
        QString seen;
        bool fileEnab = false, geneEnab = false, fileGrey = false, geneGrey = false, stayed = false;
        QPoint okPlace;
        bool isQuestion = false;
        pelunTest::whenModal([&](QWidget* dial) {
            isQuestion = dial == w.diaConf && dial->size() == QSize(300, 170);
            // Escape does not close the question.
            QTest::keyClick(dial, Qt::Key_Escape);
            stayed = dial->isVisible();
            fileEnab = w.radConfFile->isEnabled();
            geneEnab = w.radConfGene->isEnabled();
            // A disabled one is grey.
            fileGrey = w.radConfFile->styleSheet().contains("#555555");
            geneGrey = w.radConfGene->styleSheet().contains("#555555");
            const QRadioButton* const radi[] = {w.radConfFile, w.radConfGene, w.radConfCurr,
                                                w.radConfDefa};
            const char* const name[] = {"radConfFile", "radConfGene", "radConfCurr", "radConfDefa"};
            for (int i = 0; i < 4; ++i)
                if (radi[i]->isChecked()) seen += name[i];
            okPlace = w.butConfOkok->pos();
            w.butConfOkok->click();
        });
        w.fFileConf();
        QVERIFY(isQuestion);
        QVERIFY(stayed);
        QCOMPARE(okPlace, QPoint(115, 130));
        QCOMPARE(seen, checked);
        QCOMPARE(fileEnab, file);
        QCOMPARE(geneEnab, gene);
        QCOMPARE(fileGrey, !file);
        QCOMPARE(geneGrey, !gene);
        QCOMPARE(w.bSettGeneExis, gene);
        QCOMPARE(w.bSettFileExis, file);
        QVERIFY(!w.diaConf);
    }

    // The answer sets the source and lays its file over the settings in use.
    void questionAnswers_data() {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<int>("sour");
        QTest::addColumn<int>("spac");
        QTest::addColumn<int>("heig");
        QTest::addColumn<bool>("large");
        QTest::newRow("this file") << "file" << 2 << 22 << 44 << false;
        QTest::newRow("general") << "gene" << 1 << 11 << 44 << false;
        QTest::newRow("current") << "curr" << 1 << 33 << 44 << false;
        QTest::newRow("default") << "defa" << 0 << 0 << 30 << false;
        // A file that cannot be read changed nothing: the source stays the one in use.
        QTest::newRow("this file, too large") << "file" << 1 << 33 << 44 << true;
    }
    void questionAnswers() {
        QFETCH(QString, pick);
        QFETCH(int, sour);
        QFETCH(int, spac);
        QFETCH(int, heig);
        QFETCH(bool, large);
        winMain w;
        const QString dir = QDir::homePath() + "/answers";
        QDir().mkpath(dir);
        writeFile(general(), "RowsSpac=11\n");
        // A .srt finds the settings of the .txt of the same name.
        writeFile(dir + "/film.cfg", "RowsSpac=22\n" + QByteArray(large ? kConfSizeMost : 0, '\n'));
        w.sFilePath = dir + "/film.srt";
        w.iConfSour = 1;
        w.iRowsSpacCurr = 33;
        w.iRowsHoneCurr = 44; // no file but the built-in one names it
        pelunTest::whenModal([&](QWidget*) {
            QRadioButton* radi = pick == "file"   ? w.radConfFile
                                 : pick == "gene" ? w.radConfGene
                                 : pick == "curr" ? w.radConfCurr
                                                  : w.radConfDefa;
            radi->click();
            // The refusal of a file too large is answered in its turn.
            if (large)
                pelunTest::whenModal(
                    [](QWidget* mess) { qobject_cast<messSkin*>(mess)->butY->click(); });
            w.butConfOkok->click();
        });
        w.fConfDial();
        QCOMPARE(w.iConfSour, sour);
        QCOMPARE(w.iRowsSpacCurr, spac);
        QCOMPARE(w.iRowsHoneCurr, heig);
    }

    // Load commands: a confirmation, the reset to base, then the chosen file.
    void loadCancelChangesNothing() {
        winMain w;
        writeFile(general(), "RowsSpac=11\n");
        w.iConfSour = 2;
        w.iRowsSpacCurr = 33;
        w.bGridModi = true;
        ModalGuard guard(false);
        w.fSettGeneDial();
        QCOMPARE(guard.texts, QStringList(w.fL("msgSettGeneMess")));
        QCOMPARE(w.iConfSour, 2);
        QCOMPARE(w.iRowsSpacCurr, 33);
        QVERIFY(w.bGridModi);
    }

    // A settings file gone since its load button was enabled: the operator is told which
    // file and why, nothing changes (no reset, no new reading of the titles), and the
    // button greys.
    void loadOfAFileGoneChangesNothing_data() {
        QTest::addColumn<int>("sour");
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("during"); // gone while the question of unsaved edits is up
        QTest::newRow("general settings") << 1 << false << false;
        QTest::newRow("settings for this file") << 2 << false << false;
        // One far larger than any settings file would not be read after the reset.
        QTest::newRow("settings for this file, too large") << 2 << true << false;
        QTest::newRow("general settings, gone during the question of edits") << 1 << false << true;
    }
    void loadOfAFileGoneChangesNothing() {
        QFETCH(int, sour);
        QFETCH(bool, large);
        QFETCH(bool, during);
        const QString dir = QDir::homePath() + "/gone";
        QDir().mkpath(dir);
        const QString film = dir + "/film.txt", own = dir + "/film.cfg";
        writeFile(film, "One\nTwo\n");
        makeGeneralFolder();
        writeFile(general(), "RowsSpac=11\n");
        writeFile(own, "RowsSpac=12\n");
        winMain w;
        w.pMenuTimr->stop();
        w.show();
        pelunTest::whenModal(&w, [&w](QWidget*) {
            w.radConfCurr->click();
            w.butConfOkok->click();
        });
        w.fFileDialRepo(film);
        QCOMPARE(w.sFilePath, film);
        const int sourBefore = w.iConfSour;
        w.iRowsSpacCurr = 33;
        w.griTitl->setCurrentCell(2, 3);
        QTest::keyClick(w.griTitl, Qt::Key_Exclam);
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(w.bSettShow);
        w.tabSett->setCurrentWidget(w.tabSett3);
        QPushButton* load = sour == 1 ? w.butSettLoaG : w.butSettLoaF;
        QVERIFY(load->isEnabled());
        const QString path = sour == 1 ? general() : own;
        if (large)
            writeFile(path, "RowsSpac=12\n" + QByteArray(kConfSizeMost, '\n'));
        else if (!during)
            QVERIFY(QFile::remove(path));
        if (during) pelunTest::editCell(w, 1, 3, "Une");

        // The file goes while the question of the unsaved edits is up, which lets them go.
        const QString editsQuestion = w.fL("GridTextModiMess").replace('|', '\n');
        ModalGuard guard;
        if (during)
            guard.answerWith([&editsQuestion, &path](messSkin* mess) {
                if (mess->findChild<QLabel*>("labMessText")->text() != editsQuestion) return false;
                QFile::remove(path);
                mess->butN->click();
                return true;
            });
        QTest::mouseClick(load, Qt::LeftButton);
        // The confirmation, the question of the edits when they were made, the failure.
        QVERIFY2(guard.texts.size() == (during ? 3 : 2), qPrintable(guard.texts.join(" // ")));
        QCOMPARE(guard.texts.at(0), w.fL(sour == 1 ? "msgSettGeneMess" : "msgSettFileMess"));
        if (during) QCOMPARE(guard.texts.at(1), editsQuestion);
        QVERIFY(!QFile::exists(path) || large);
        const QStringList told = guard.texts.last().split('\n');
        QCOMPARE(told.value(0), w.fL("msgSettLoadFail"));
        QCOMPARE(told.value(1), path);
        if (large)
            QCOMPARE(told.value(2), qt_error_string(EFBIG));
        else
            QVERIFY2(told.value(2).contains("No such file"), qPrintable(guard.texts.last()));
        QCOMPARE(w.iConfSour, sourBefore);
        QCOMPARE(w.iRowsSpacCurr, 33);
        QVERIFY(w.bSettShow);
        QVERIFY(w.bFileLoad);
        QCOMPARE(w.griTitl->item(2, 0)->text(), QString("I"));
        QCOMPARE(load->isEnabled(), large);
        QFile::remove(own);
    }

    // A settings file that reports the size 0 and never ends is refused by the load at once,
    // before the reset to base: the operator is told which file and why, nothing changes.
    void loadOfAnEndlessFileChangesNothing() {
        winMain w;
        if (!pelunTest::linkEndless(general())) QSKIP("no file here reports 0 and never ends");
        w.iConfSour = 2;
        w.iRowsSpacCurr = 33;
        const QString before = w.fConfWritText();
        ModalGuard guard;
        w.fSettGeneDial();
        QVERIFY2(guard.texts.size() == 2, qPrintable(guard.texts.join(" // ")));
        QCOMPARE(guard.texts.at(0), w.fL("msgSettGeneMess"));
        QCOMPARE(guard.texts.at(1).split('\n'),
                 (QStringList{w.fL("msgSettLoadFail"), general(), qt_error_string(EFBIG)}));
        QCOMPARE(w.iConfSour, 2);
        QCOMPARE(w.fConfWritText(), before);
    }

    // Unsaved edits get the save question after the confirmation. Once they are saved the
    // load resets to base; when the save dialog is cancelled or the write fails, the load
    // stops and nothing changes.
    void loadResetsToBase_data() {
        QTest::addColumn<int>("sour");
        QTest::addColumn<QString>("saveTo");
        QTest::newRow("built-in, edits saved") << 0 << "saved.txt";
        QTest::newRow("general, edits saved") << 1 << "saved.txt";
        QTest::newRow("general, save dialog cancelled") << 1 << "";
        QTest::newRow("built-in, save fails") << 0 << "missing/saved.txt";
    }
    void loadResetsToBase() {
        QFETCH(int, sour);
        QFETCH(QString, saveTo);
        static QString savePath;
        savePath = saveTo.isEmpty() ? QString() : QDir::currentPath() + "/" + saveTo;
        const bool saved = saveTo == "saved.txt";
        winMain w;
        writeFile(general(), "RowsSpac=11\nRow1Heig=50\n");
        w.iConfSour = 2;
        w.iRowsSpacCurr = 33;
        w.dJumpBase = 0.9;
        w.bTextSecoText = true;
        w.bGridModi = true;
        w.iMemoNumb = 3;
        w.iAutoPuls = 40;
        w.oGridFont.setPointSize(14);
        w.iLang = 1;
        w.pGridSavePath = [](QWidget*, const QString&, const QString&, const QString&) {
            return savePath;
        };
        ModalGuard guard;
        if (sour == 0)
            w.fSettBaseDial();
        else
            w.fSettGeneDial();
        // The confirmation, then the save question for the unsaved edits.
        // A failed write is told in a third box.
        QCOMPARE(guard.texts.size(), saved || saveTo.isEmpty() ? 2 : 3);
        QCOMPARE(guard.texts.at(1), w.fL("GridTextModiMess").replace("|", "\n"));
        QCOMPARE(QFile::exists(savePath), saved);
        if (!saved) {
            QCOMPARE(w.iConfSour, 2);
            QCOMPARE(w.iRowsSpacCurr, 33);
            QCOMPARE(w.dJumpBase, 0.9);
            QVERIFY(w.bTextSecoText);
            QVERIFY(w.bGridModi);
            QCOMPARE(w.iMemoNumb, 3);
            QCOMPARE(w.iAutoPuls, 40);
            QCOMPARE(w.iLang, 1);
            QCOMPARE(w.oGridFont.pointSize(), 14);
            return;
        }
        QCOMPARE(w.iConfSour, sour);
        QCOMPARE(w.iRowsSpacCurr, sour == 1 ? 11 : 0);
        QCOMPARE(w.objRow1.heig, sour == 1 ? 50 : 30);
        QCOMPARE(w.dJumpBase, 0.2);
        QVERIFY(!w.bTextSecoText);
        QVERIFY(!w.bGridModi);
        QCOMPARE(w.iMemoNumb, 0);
        QCOMPARE(w.iAutoPuls, 0);
        QCOMPARE(w.iLang, 0);
        QCOMPARE(w.oGridFont.pointSize(), 9);
        QCOMPARE(w.oGridFont.family(), w.sApplFami);
        QVERIFY(!w.bFileLoad);
        QCOMPARE(w.labTime->text(), QString("00:00:00"));
        QVERIFY(w.labPuls->text().isEmpty());
    }

    // The title file is read again from disk after the settings: its unsaved edits are
    // offered for saving first, and a confirmed save writes them.
    void loadReadsTitleFileAgain() {
        winMain w;
        const QString dir = QDir::homePath() + "/again";
        QDir().mkpath(dir);
        writeFile(dir + "/film.txt", "One\nTwo\\Three\n");
        writeFile(dir + "/film.cfg", "RowsSpac=12\n");
        pelunTest::readFile(w, dir + "/film.txt");
        w.bGridModi = true;
        w.iMemoNumb = 2;
        static QString savedTo;
        savedTo = dir + "/film-saved.txt";
        w.pGridSavePath = [](QWidget*, const QString&, const QString&, const QString&) {
            return savedTo;
        };
        ModalGuard guard;
        w.fSettFileDial();
        QVERIFY(guard.texts.contains(w.fL("GridTextModiMess").replace("|", "\n")));
        QVERIFY(QFile::exists(savedTo));
        QCOMPARE(w.iConfSour, 2);
        QCOMPARE(w.iRowsSpacCurr, 12);
        QVERIFY(w.bFileLoad);
        QVERIFY(!w.bGridModi);
        QCOMPARE(w.iMemoNumb, 0);
        QCOMPARE(w.iGridLast, 3);
    }

    void testKeyShowsDiagnostic() {
        winMain w;
        writeFile(general(), "Row1Spac=3\nRow2Spac=4\ntest=1\nRowsSpac=5\n");
        w.iConfSour = 1;
        ModalGuard guard;
        QVERIFY(w.fConfRead());
        QCOMPARE(guard.texts, QStringList("test:objRow1.spac 3, objRow2.spac 4"));
        QCOMPARE(w.iRowsSpacCurr, 5);
    }
};

PELUN_TEST_MAIN(tstConfRead)
#include "tst_confRead.moc"
