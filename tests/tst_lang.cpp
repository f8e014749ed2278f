#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_diaSkin.h"

#include <QBuffer>
#include <QDirIterator>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {
using pelunTest::writeFile;

const QString sRepo = QStringLiteral(PELUN_FIXTURES_DIR "/../..");

QByteArray fEntr(const QByteArray& key, const QByteArray& text) {
    return key.leftJustified(20, ' ') + text + "\n";
}

// Every text shown in a dialog's labels, joined by newlines.
QString fLabeText(QWidget* w) {
    QStringList all;
    for (QLabel* l : w->findChildren<QLabel*>())
        all << l->text();
    return all.join("\n");
}
} // namespace

class tstLang : public QObject {
    Q_OBJECT

  private slots:
    void parse_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("text");

        QTest::newRow("plain entries")
            << QByteArray("[English]\n" + fEntr("butOkOk", "OK") + fEntr("butNoNo", "No"))
            << "English" << QStringList{"butOkOk", "butNoNo"} << QStringList{"OK", "No"};
        QTest::newRow("header trimmed, CRLF, empty lines skipped")
            << QByteArray("  [Deutsch]  \r\n\r\n" + fEntr("butYeYe", "Ja").replace("\n", "\r\n") +
                          "   \r\n")
            << "Deutsch" << QStringList{"butYeYe"} << QStringList{"Ja"};
        QTest::newRow("header of 25 characters loses its tail")
            << QByteArray("[Abcdefghijklmnopqrstuvw]\n") << "Abcdefghijklmnopq" << QStringList{}
            << QStringList{};
        QTest::newRow("key cut at 19, column 20 unread")
            << QByteArray("[X]\nabcdefghijklmnopqrsTuvwxyz\n") << "X"
            << QStringList{"abcdefghijklmnopqrs"} << QStringList{"uvwxyz"};
        QTest::newRow("text cut at 99")
            << QByteArray("[X]\n" + fEntr("longText", QByteArray(98, 'a') + "bcd")) << "X"
            << QStringList{"longText"} << QStringList{QString(98, 'a') + "b"};
        QTest::newRow("indented entry read from its first character")
            << QByteArray("[X]\n\t   " + fEntr("butExit", "Quit  ")) << "X"
            << QStringList{"butExit"} << QStringList{"Quit"};
        QTest::newRow("short line gives an empty text")
            << QByteArray("[X]\nbutNoNo\nbutYeYe             \n") << "X"
            << QStringList{"butNoNo", "butYeYe"} << QStringList{"", ""};
        QTest::newRow("duplicate keys are both kept, in order")
            << QByteArray("[X]\n" + fEntr("butOkOk", "first") + fEntr("butOkOk", "second")) << "X"
            << QStringList{"butOkOk", "butOkOk"} << QStringList{"first", "second"};
        QTest::newRow("inner blanks, bars, markers and UTF-8 kept")
            << QByteArray("[X]\n" + fEntr("msgAbc", "Line  one|%1 → %2  ")) << "X"
            << QStringList{"msgAbc"} << QStringList{QString::fromUtf8("Line  one|%1 → %2")};
        QTest::newRow("last entry without a line end")
            << QByteArray("[X]\n" + fEntr("butOkOk", "OK").chopped(1)) << "X"
            << QStringList{"butOkOk"} << QStringList{"OK"};
        QTest::newRow("header only")
            << QByteArray("[Other]") << "Other" << QStringList{} << QStringList{};
        QTest::newRow("empty file") << QByteArray() << "" << QStringList{} << QStringList{};
    }
    void parse() {
        QFETCH(QByteArray, file);
        QBuffer buff(&file);
        QVERIFY(buff.open(QIODevice::ReadOnly | QIODevice::Text));
        QString name;
        QStringList keys{"stale"}, text{"stale"};
        winMain::fLangFileParse(buff, name, keys, text);
        QTEST(name, "name");
        QTEST(keys, "keys");
        QTEST(text, "text");
    }

    void lookupFallsBackToKeyAndFirstEntryWins() {
        winMain win;
        QCOMPARE(win.fL("butOkOk"), QString("OK"));
        QCOMPARE(win.fL("Grid"), QString("Grid"));
        QCOMPARE(win.fL("butokok"), QString("butokok")); // keys compare with case
        win.lLangKeys = QStringList{"butOkOk", "butOkOk"};
        win.lLangText = QStringList{"first", "second"};
        QCOMPARE(win.fL("butOkOk"), QString("first"));
    }

    void otherLanguageReplacesListsAndNamesRadio() {
        winMain win;
        writeFile("PELun_Lang.txt", "[Français]\n" + fEntr("butOkOk", "D'accord") +
                                        fEntr("butExit", "Quitter [Ctrl+Q]"));
        auto* radi = new QRadioButton("Other", win.widBack);
        win.radLangOthe = radi;
        win.iLang = 1;
        win.fLangFileRead();
        QCOMPARE(win.lLangKeys, (QStringList{"butOkOk", "butExit"}));
        QCOMPARE(win.fL("butOkOk"), QString("D'accord"));
        QCOMPARE(win.fL("butYeYe"), QString("butYeYe"));
        QCOMPARE(radi->text(), QString::fromUtf8("Français"));

        // Back to the built-in file: the caption of the other language stays.
        win.iLang = 0;
        win.fLangFileRead();
        QCOMPARE(win.fL("butOkOk"), QString("OK"));
        QCOMPARE(radi->text(), QString::fromUtf8("Français"));
        QFile::remove("PELun_Lang.txt");
    }

    // An other language file that cannot be read is reported, naming it, and changes
    // nothing. One that is no regular file is refused before it is opened: a named pipe
    // would hold the program, a device would never end.
    void otherFileNotReadIsReportedAndChangesNothing_data() {
        QTest::addColumn<QString>("kind"); // what makeOther puts there; none: no file
        QTest::newRow("missing") << "";
        pelunTest::otherRows();
    }
    void otherFileNotReadIsReportedAndChangesNothing() {
        QFETCH(QString, kind);
        winMain win;
        QFile::remove("PELun_Lang.txt");
        pelunTest::makeOther(pelunTest::work("PELun_Lang.txt"), kind);
        const QStringList keys = win.lLangKeys, text = win.lLangText;
        QString shown;
        bool answered = false;
        pelunTest::whenModal([&](QWidget* w) {
            shown = fLabeText(w);
            auto* butt = w->findChild<QPushButton*>();
            QVERIFY(butt);
            QCOMPARE(butt->text(), QString("OK"));
            answered = true;
            butt->click();
        });
        win.iLang = 1;
        win.fLangFileRead();
        pelunTest::dropOther(pelunTest::work("PELun_Lang.txt"));
        QVERIFY(answered);
        QVERIFY2(shown.contains("Can't read file:"), qPrintable(shown));
        QVERIFY2(shown.contains("./PELun_Lang.txt"), qPrintable(shown));
        QFile probe("./PELun_Lang.txt");
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        const QString reason = kind.isEmpty() ? probe.errorString() : win.fL("FileProbReguMess");
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QCOMPARE(win.lLangKeys, keys);
        QCOMPARE(win.lLangText, text);
        QCOMPARE(win.iLang, 1);
    }

    // A file far larger than any language file (1 MiB) is not read: told, nothing changes.
    // So for one that reports the size 0 and never ends, at once.
    void tooLargeOtherFileIsReportedAndChangesNothing_data() {
        QTest::addColumn<bool>("endless");
        QTest::newRow("one byte over the bound") << false;
        QTest::newRow("reports 0, never ends") << true;
    }
    void tooLargeOtherFileIsReportedAndChangesNothing() {
        QFETCH(bool, endless);
        winMain win;
        if (endless) {
            if (!pelunTest::linkEndless(pelunTest::work("PELun_Lang.txt")))
                QSKIP("no file here reports 0 and never ends");
        } else {
            QFile file("PELun_Lang.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Other]\nbutExit             Leave\n");
            QVERIFY(file.resize(1024 * 1024 + 1));
        }
        const QStringList keys = win.lLangKeys, text = win.lLangText;
        const QStringList boxes = pelunTest::answerBoxes([&win]() {
            win.iLang = 1;
            win.fLangFileRead();
        });
        QFile::remove("PELun_Lang.txt");
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains("Can't read file:"), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains("File too large"), qPrintable(boxes.first()));
        QCOMPARE(win.lLangKeys, keys);
        QCOMPARE(win.lLangText, text);
    }

    void switchRelabelsMainWindow() {
        writeFile("PELun_Lang.txt",
                  "[Test]\n" + fEntr("butExit", "Ende") + fEntr("labClok", "Uhr") +
                      fEntr("texPuls", "Tempo") + fEntr("labTextAliH", "Horiz") +
                      fEntr("butHoriLeft", "Links") + fEntr("diaSett", "Optionen") +
                      fEntr("butGridFindEnd", "Dateiende") + fEntr("butFont", "Schrift") +
                      fEntr("labRowsOutl", "Kontur"));
        winMain win;
        QRadioButton* engl = win.radLangEngl;
        QRadioButton* othe = win.radLangOthe;
        QVERIFY(engl && othe && win.labShedHori && win.butShedHoriLef0);
        QVERIFY(othe->isEnabled()); // the other language file exists

        othe->setChecked(true);
        win.fLAll();
        QCOMPARE(win.iLang, 1);
        QCOMPARE(othe->text(), QString("Test"));
        QVERIFY(win.butExit && win.labClok && win.texPuls && win.butHelp);
        QCOMPARE(win.butExit->text(), QString("Ende"));
        QCOMPARE(win.labClok->toolTip(), QString("Uhr"));
        QVERIFY(win.labClok->text() != "Uhr");
        QCOMPARE(win.texPuls->text(), QString("Tempo"));
        QCOMPARE(win.butHelp->text(), QString("butHelp")); // missing key
        QCOMPARE(win.labShedHori->text(), QString("Horiz"));
        QCOMPARE(win.butShedHoriLef0->text(), QString("Links"));
        // The settings window's push buttons show the text alone; a key shown in two places
        // changes in both.
        QCOMPARE(win.butFont->text(), QString("Schrift"));
        QCOMPARE(win.butGridFont->text(), QString("Schrift"));
        QCOMPARE(win.labRowsOutl->text(), QString("Kontur"));
        QCOMPARE(win.labShedOutl->text(), QString("Kontur"));
        QCOMPARE(win.butShedHoriLef3->text(), QString("Links"));
        QCOMPARE(win.griTitl->lLangKeys, win.lLangKeys);
        QCOMPARE(win.diaGrid->lLangText, win.lLangText);
        QCOMPARE(win.griTitl->fL("butGridFindEnd"), QString("Dateiende"));

        engl->setChecked(true);
        win.fLAll();
        QCOMPARE(win.iLang, 0);
        QCOMPARE(othe->text(), QString("Test"));
        QCOMPARE(win.butExit->text(), QString("Quit [Ctrl+Q]"));
        QCOMPARE(win.labClok->toolTip(), QString("Current time"));
        QCOMPARE(win.labShedHori->text(), QString("Horiz. alignment"));
        QCOMPARE(win.butShedHoriLef0->text(), QString("Left"));
        QCOMPARE(win.butFont->text(), QString("Font"));
        QCOMPARE(win.butGridFont->text(), QString("Font"));
        QCOMPARE(win.labShedOutl->text(), QString("Outline"));
        QCOMPARE(win.butShedHoriLef3->text(), QString("Left"));
        QCOMPARE(win.griTitl->fL("butGridFindEnd"), QString("End of file reached."));
        QFile::remove("PELun_Lang.txt");
    }

    // Every text of the settings window and the grid frame follows the language chosen,
    // both ways: after the switch to German none is left in English where the German file
    // has a text of its own for the key, and after the switch back none is left in German.
    // Widgets hidden for the moment count as well.
    void settingsAndGridSpeakTheLanguageChosen() {
        QFile::remove("PELun_Lang.txt");
        QVERIFY(QFile::copy(PELUN_FIXTURES_DIR "/lang/PELun_Lang_De.txt", "PELun_Lang.txt"));
        QStringList keys[2], text[2];
        for (int k = 0; k < 2; ++k) {
            QFile file(k == 0 ? ":/Help/PELun_Lang_En.txt" : "PELun_Lang.txt");
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            QString name;
            winMain::fLangFileParse(file, name, keys[k], text[k]);
        }
        QCOMPARE(keys[1], keys[0]);
        // The texts that tell each language: those the other file gives otherwise and does
        // not use for any key itself.
        QSet<QString> only[2];
        for (int i = 0; i < keys[0].size(); ++i)
            if (text[0][i] != text[1][i]) {
                only[0] << text[0][i];
                only[1] << text[1][i];
            }
        for (int k = 0; k < 2; ++k)
            for (const QString& both : text[1 - k])
                only[k].remove(both);

        winMain win;
        win.pMenuTimr->stop();
        // What each widget of the two frames shows: its text and tool tip, a tab's text.
        const auto shown = [&win]() {
            QStringList all;
            for (QWidget* root : std::initializer_list<QWidget*>{win.diaSett, win.diaGrid})
                for (QWidget* widg : root->findChildren<QWidget*>()) {
                    QStringList texts{widg->toolTip()};
                    if (auto* labe = qobject_cast<QLabel*>(widg)) texts << labe->text();
                    if (auto* butt = qobject_cast<QAbstractButton*>(widg)) texts << butt->text();
                    if (auto* tabs = qobject_cast<QTabWidget*>(widg))
                        for (int i = 0; i < tabs->count(); ++i)
                            texts << tabs->tabText(i);
                    for (const QString& each : texts)
                        if (!each.trimmed().isEmpty()) all << each.trimmed();
                }
            return all;
        };
        // The texts shown in the other language; `right` counts those shown in `lang`.
        const auto left = [&shown, &only](int lang, int& right) {
            QStringList found;
            right = 0;
            for (const QString& each : shown()) {
                if (only[1 - lang].contains(each)) found << each;
                if (only[lang].contains(each)) ++right;
            }
            return found.join(" / ");
        };
        int right = 0;
        QCOMPARE(left(0, right), QString());
        for (int lang : {1, 0}) {
            (lang == 1 ? win.radLangOthe : win.radLangEngl)->click();
            QCOMPARE(win.iLang, lang);
            QCOMPARE(left(lang, right), QString());
            QVERIFY(right > 50); // the walk met the texts
        }
        QFile::remove("PELun_Lang.txt");
    }

    // Every label, caption, frame title and tool tip shows a language text as written:
    // an image in one reads no file, not even when it is drawn or its tip shows.
    void languageTextsShowAsWritten() {
        QStringList keys;
        {
            winMain probe;
            keys = probe.lLangKeys;
        }
        QByteArray file = "[Bild]\n";
        for (const QString& key : keys)
            file += fEntr(key.toUtf8(), "<img src=\"/pelun-none/" + key.toUtf8() + ".png\">");
        writeFile("PELun_Lang.txt", file);
        writeFile(pelunTest::work("lang.txt"), "One\nTwo\n");
        pelunTest::imageSeek seek;

        winMain win;
        win.pMenuTimr->stop();
        win.radLangOthe->setChecked(true);
        win.fLAll();
        QCOMPARE(win.iLang, 1);
        win.show();
        pelunTest::readFile(win, pelunTest::work("lang.txt"));
        QTest::keyClick(win.widBack, Qt::Key_S, Qt::ControlModifier); // settings window
        QTest::keyClick(win.widBack, Qt::Key_F1);                     // help
        win.butFont->click();                                         // font picker
        for (QWidget* tipped :
             std::initializer_list<QWidget*>{win.labClok, win.labTime, win.butExit}) {
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), tipped->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(tipped, &tip);
        }
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QLabel* label : top->findChildren<QLabel*>())
                label->grab();
        bool found = false;
        pelunTest::whenModal([&found](QWidget* dial) {
            for (QLabel* label : dial->findChildren<QLabel*>())
                label->grab();
            found = true;
            dial->close();
        });
        QTest::keyClick(win.griTitl, Qt::Key_F, Qt::ControlModifier); // find
        QVERIFY(found);
        QCOMPARE(seek.asked, 0);
        QCOMPARE(win.labShedHori->text(), QString("<img src=\"/pelun-none/labTextAliH.png\">"));
        QCOMPARE(win.diaSett->labTitl->text(), QString("<img src=\"/pelun-none/diaSett.png\">"));
        QFile::remove("PELun_Lang.txt");
    }

    void builtInFileHasEveryKeyAsked() {
        QFile file(":/Help/PELun_Lang_En.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(!data.startsWith("\xEF\xBB\xBF"));
        QVERIFY(data.endsWith("\n"));
        QVERIFY(!data.contains('\r'));
        const QList<QByteArray> lines = data.chopped(1).split('\n');
        QCOMPARE(lines.first(), QByteArray("[English]"));
        // Every entry: the key padded to 20 characters, then its text.
        for (int i = 1; i < lines.size(); ++i) {
            const QString line = QString::fromUtf8(lines.at(i));
            QVERIFY2(line.size() > 20 && line.at(19) == ' ' && line.at(20) != ' ' &&
                         !line.left(19).trimmed().contains(' '),
                     qPrintable(line));
        }

        winMain win;
        // The 185 interface texts, the messages for failed, refused and questioned saves, for
        // a failed load and log, the question and answers after a log not written at quit,
        // for refused edits, for files that are not read and for help pages not shown.
        QCOMPARE(win.lLangKeys.size(), 206);
        QCOMPARE(QSet<QString>(win.lLangKeys.begin(), win.lLangKeys.end()).size(), 206);
        QCOMPARE(win.fL("butProjDece"), QString("Decrease timer speed by 1%  [-] or [M]"));
        QCOMPARE(win.fL("FileProbOpenMess"),
                 QString("Are you sure you want|to close the current file?"));
        QCOMPARE(win.fL("labGridFind"), QString::fromUtf8("F3 → next"));
        QVERIFY(!win.lLangKeys.contains("Grid"));

        // Every key the sources look up with fL("...").
        const QRegularExpression call(QStringLiteral("\\bfL\\(\\s*\"([^\"]*)\"\\s*\\)"));
        QStringList asked;
        QDirIterator it(sRepo + "/src", {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile src(it.next());
            QVERIFY(src.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(src.readAll());
            for (auto m = call.globalMatch(text); m.hasNext();)
                asked << m.next().captured(1);
        }
        QVERIFY(!asked.isEmpty());
        asked.removeDuplicates();
        for (const QString& key : asked)
            if (key != "Grid") QVERIFY2(win.lLangKeys.contains(key), qPrintable(key));
    }

    // The German file the tests switch to holds every key of the built-in file, in its
    // order, each with a text that keeps the line breaks and the places to fill.
    void otherLanguageFixtureIsComplete() {
        QStringList keys[2], text[2];
        QString name[2];
        const QString path[2] = {":/Help/PELun_Lang_En.txt",
                                 PELUN_FIXTURES_DIR "/lang/PELun_Lang_De.txt"};
        for (int k = 0; k < 2; ++k) {
            QFile file(path[k]);
            QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path[k]));
            winMain::fLangFileParse(file, name[k], keys[k], text[k]);
        }
        QCOMPARE(name[1], QString("Deutsch"));
        QCOMPARE(keys[1], keys[0]);
        for (int i = 0; i < keys[0].size(); ++i) {
            QVERIFY2(!text[1][i].isEmpty(), qPrintable(keys[0][i]));
            for (const char* mark : {"|", "%1", "%2", "%3"})
                QVERIFY2(text[1][i].count(mark) == text[0][i].count(mark),
                         qPrintable(keys[0][i] + " " + mark));
        }
    }
};

PELUN_TEST_MAIN(tstLang)
#include "tst_lang.moc"
