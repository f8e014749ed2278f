// Reading plain-text title files: bytes to text, lines, parts, and the grid they fill.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileByte.h"
#include "files/PELun_fileLine.h"
#include "files/PELun_fileRead.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_messSkin.h"

#include <QBuffer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
QString fixture(const QString& name) {
    return QString(PELUN_FIXTURES_DIR) + "/" + name;
}

// The four line cells of every title row; "<none>" for a cell without an item.
QList<QStringList> titles(const winMain& win) {
    QList<QStringList> rows;
    for (int r = 1; r < win.griTitl->rowCount() - 1; ++r) {
        QStringList cells;
        for (int c = 3; c <= 6; ++c) {
            const QTableWidgetItem* cell = win.griTitl->item(r, c);
            cells << (cell ? cell->text() : QStringLiteral("<none>"));
        }
        rows << cells;
    }
    return rows;
}

// Reads `bytes` as the file `name` of the work folder with the reader of its kind; gives
// back the boxes shown, and checks the first line of each title and the problems recorded.
QStringList readAndCheck(winMain& win, const QString& name, const QByteArray& bytes,
                         const QStringList& firsts, const QString& problems) {
    pelunTest::writeFile(pelunTest::work(name), bytes);
    win.sFilePath = pelunTest::work(name);
    win.bFileSrtx = name.endsWith(".srt");
    const QStringList boxes =
        pelunTest::answerBoxes([&win]() { win.bFileSrtx ? win.fFileReadSrtx() : win.fFileRead(); });
    QStringList read;
    for (const QStringList& title : titles(win))
        read << title.first();
    [&]() {
        QCOMPARE(read, firsts);
        QCOMPARE(win.sFileErro, problems);
    }();
    return boxes;
}

// Answers the next message box with its yes button and hands back its text.
void answerMess(QString* text) {
    pelunTest::whenModal([text](QWidget* w) {
        auto* mess = qobject_cast<messSkin*>(w);
        if (!mess) return;
        *text = mess->findChild<QLabel*>("labMessText")->text();
        mess->butY->click();
    });
}
} // namespace

class tstFileRead : public QObject {
    Q_OBJECT

  private slots:
    void init() { pHang = pelunTest::failUnanswered(); }
    void cleanup() { pHang.reset(); }
    void decode_data();
    void decode();
    void lines_data();
    void lines();
    void parts();
    void grid_data();
    void grid();
    void secondFileReplacesFirst();
    void unreadableChangesNothing();
    void boundsStopTheReading_data();
    void boundsStopTheReading();
    void byteReadToItsBound_data();
    void byteReadToItsBound();
    void tooLargeChangesNothing_data();
    void tooLargeChangesNothing();
    void memoryRunsOutWhileFilling();
    void memoryRunsOutInTheReaders_data();
    void memoryRunsOutInTheReaders();
    void carriedTagsEndWithTheFile_data();
    void carriedTagsEndWithTheFile();
    void progressBar();
    void progressBarAtTheStop();
    void focusStaysOffTheBackground();

  private:
    std::unique_ptr<QTimer> pHang;
};

namespace {
// The faults of a decoding, each as its kind's letter and its place: "A4 W1 O2". Each kind
// stands once a line, at its first place there.
QString faulText(const QList<fileByte>& faul) {
    QStringList text;
    for (const fileByte& each : faul)
        text << QString("%1%2")
                    .arg(each.kind == eReadAnsi   ? 'A'
                         : each.kind == eReadPick ? 'P'
                         : each.kind == eReadNulx ? 'N'
                         : each.kind == eReadWide ? 'W'
                         : each.kind == eReadOddx ? 'O'
                                                  : '?')
                    .arg(each.at);
    return text.join(' ');
}
} // namespace

void tstFileRead::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ansi");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("faul"); // see faulText
    QTest::newRow("empty") << QByteArray() << true << QString() << "";
    QTest::newRow("ascii") << QByteArray("Hello") << true << "Hello"
                           << "";
    QTest::newRow("utf8") << QByteArray("Caf\xC3\xA9") << false << QString::fromUtf8("Café") << "";
    QTest::newRow("utf8 mark") << QByteArray("\xEF\xBB\xBFx") << false << "x"
                               << "";
    // A mark says UTF-8, however many bytes are no UTF-8: they are read as Windows-1252 and
    // their lines named, each once.
    QTest::newRow("utf8 mark, bad bytes after")
        << QByteArray("\xEF\xBB\xBF\xE9\x92") << false << QString::fromUtf8("é’") << "A0";
    QTest::newRow("utf8 mark, a line of many stray bytes")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9 ") +
               QByteArray(1000, '\x92') + "\nok\n\x85"
        << false << QString::fromUtf8("café ") + QString(1000, QChar(0x2019)) + "\nok\n…"
        << "A5 A1009";
    QTest::newRow("stray byte, zero-width no-break spaces kept")
        << QByteArray("\xEF\xBB\xBF\xC3\xA9\x92\xEF\xBB\xBF"
                      "b\xEF\xBB\xBF"
                      "c")
        << false << QString::fromUtf8("é’\uFEFFb\uFEFFc") << "A1";
    // Plainly UTF-8 with a few stray bytes: only the lines of the stray bytes are named.
    QTest::newRow("utf8 with a stray windows-1252 byte")
        << QByteArray("Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                      "e\nit\x92s \xC3\xA0 moi")
        << false << QString::fromUtf8("Café crème brûlée\nit’s à moi") << "A20";
    QTest::newRow("utf8 café crème with two stray apostrophes")
        << QByteArray("Bonjour \xC3\xA0 tous.\nC\x92"
                      "est l\x92heure du caf\xC3\xA9 cr\xC3\xA8me.\n"
                      "Voil\xC3\xA0, c\xE2\x80\x99"
                      "est pr\xC3\xAAt.\nD\xC3\xA9j\xC3\xA0 l\xE2\x80\x99\xC3\xA9t\xC3\xA9, "
                      "\xC3\xA7"
                      "a va\xC2\xA0?")
        << false
        << QString::fromUtf8("Bonjour à tous.\nC’est l’heure du café crème.\nVoilà, c’est "
                             "prêt.\nDéjà l’été, ça va\u00A0?")
        << "A17";
    QTest::newRow("utf8 cyrillic with stray windows-1252 quotes")
        << QByteArray("\x93") + QString::fromUtf8("В Москве я был").toUtf8() + "\x94" << false
        << QString::fromUtf8("“В Москве я был”") << "A0";
    QTest::newRow("utf8 greek with a stray byte")
        << QString::fromUtf8("Πού ήσουν χθες; Ναι. Α").toUtf8() + "\x85" << false
        << QString::fromUtf8("Πού ήσουν χθες; Ναι. Α…") << "A22";
    QTest::newRow("utf8 chinese with a stray byte")
        << QString::fromUtf8("「對」上不，你在哪里？").toUtf8() + "\x92" << false
        << QString::fromUtf8("「對」上不，你在哪里？’") << "A11";
    // A pair of Windows-1252 bytes on a line of stray bytes reads as UTF-8: the line is
    // named all the same.
    QTest::newRow("utf8 with a stray byte and a windows-1252 pair on one line")
        << QByteArray("Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                      "e\nl\x92homme zu Fu\xDF\x85")
        << false << QString::fromUtf8("Café crème brûlée\nl’homme zu Fu\u07C5") << "A19";
    // The file decides as a whole: UTF-8 takes more than four times as many well-formed
    // sequences as bytes that are no UTF-8. Else Windows-1252, where UTF-8 of Latin
    // letters, signs and quotes, and of words beyond Latin, is named.
    QTest::newRow("more than four times as many utf8 sequences as stray bytes")
        << QByteArray("\xC3\xA9\xC3\xA8\xC3\xA0\xC3\xA7\xC3\xAA\x92") << false
        << QString::fromUtf8("éèàçê’") << "A5";
    QTest::newRow("four times as many utf8 sequences as stray bytes")
        << QByteArray("\xC3\xA9\xC3\xA8\xC3\xA0\xC3\xA7\x92") << true
        << QString::fromUtf8("Ã©Ã¨Ã\u00A0Ã§’") << "P0";
    QTest::newRow("as many stray bytes as utf8 sequences")
        << QByteArray("\xC3\xA9\xE9") << true << QString::fromUtf8("Ã©é") << "P0";
    QTest::newRow("more stray bytes than utf8 sequences")
        << QByteArray("caf\xC3\xA9 l\x92un l\x92"
                      "autre")
        << true << QString::fromUtf8("cafÃ© l’un l’autre") << "P3";
    // A file joined from Windows-1252 and UTF-8: the lines of UTF-8 are named.
    QTest::newRow("utf8 à in a file of windows-1252")
        << QByteArray("l\x92\xE9t\xE9 voil\xC3\xA0!") << true
        << QString::fromUtf8("l’été voilÃ\u00A0!") << "P10";
    QTest::newRow("utf8 Ô in a file of windows-1252")
        << QByteArray("l\x92\xE9t\xE9 C\xC3\x94TE") << true << QString::fromUtf8("l’été CÃ”TE")
        << "P7";
    QTest::newRow("utf8 no-break space in a file of windows-1252")
        << QByteArray("l\x92\xE9t\xE9\nFERM\xC3\x89\xC2\xA0!") << true
        << QString::fromUtf8("l’été\nFERMÃ‰Â\u00A0!") << "P10";
    QTest::newRow("utf8 cyrillic in a file of windows-1252")
        << QByteArray("l\x92\xE9t\xE9 \xE9t\xE9 \xE0 \xE7"
                      "a\n") +
               QString::fromUtf8("Привет").toUtf8()
        << true << QString::fromUtf8("l’été été à ça\nÐŸÑ€Ð¸Ð²ÐµÑ‚") << "P17";
    // Joined from a large part of UTF-8 and a small one of Windows-1252: UTF-8, the lines
    // of Windows-1252 named.
    QTest::newRow("utf8 and a little windows-1252 joined")
        << QByteArray("Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                      "e\nD\xC3\xA9j\xC3\xA0 l\xE2\x80\x99\xC3\xA9t\xC3\xA9\nD\xE9j\xE0 vu")
        << false << QString::fromUtf8("Café crème brûlée\nDéjà l’été\nDéjà vu") << "A30";
    QTest::newRow("utf8 apostrophe in a file of windows-1252")
        << QByteArray("l\x92\xE9t\xE9 \xE9t\xE9\nit\xE2\x80\x99s") << true
        << QString::fromUtf8("l’été été\nitâ€™s") << "P12";
    // Ã before typography is just what UTF-8 of a Latin letter is: named, the one line of a
    // clean file of Windows-1252 that may be.
    QTest::newRow("Ã before typography in a file of windows-1252")
        << QByteArray("ma\xE7\xE3 IRM\xC3\x85") << true << QString::fromUtf8("maçã IRMÃ…") << "P8";
    QTest::newRow("utf8 Å in a file of utf8") << QByteArray("ma\xC3\xA7\xC3\xA3 IRM\xC3\x85")
                                              << false << QString::fromUtf8("maçã IRMÅ") << "";
    // A capital letter of Windows-1252 before typography forms UTF-8, and so may a small one
    // before two such bytes: among other accented lines, read as they stand and not named.
    QTest::newRow("windows-1252 typography that forms utf8")
        << QByteArray("ARR\xCAT\xC9\x85 \xDF\x85 caf\xE9") << true
        << QString::fromUtf8("ARRÊTÉ… ß… café") << "";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* text;
    } typo[] = {
        {"3 × 4",
         "La pi\xE8"
         "ce fait 3\xA0\xD7\xA0"
         "4 m.",
         "La pièce fait 3\u00A0×\u00A04 m."},
        {"»Spaß«", "\xBBSpa\xDF\xAB", "»Spaß«"},
        {"„Das macht Spaß“",
         "\x84"
         "Das macht Spa\xDF\x93",
         "„Das macht Spaß“"},
        {"»GÅ«", "\xBBG\xC5\xAB", "»GÅ«"},
        {"PERÚ–CHILE",
         "PER\xDA\x96"
         "CHILE",
         "PERÚ–CHILE"},
        {"¡ASÍ—NO!",
         "\xA1"
         "AS\xCD\x97NO!",
         "¡ASÍ—NO!"},
        {"FERMÉ !", "FERM\xC9\xA0!", "FERMÉ\u00A0!"},
        {"CAFÉ ?", "CAF\xC9\xA0?", "CAFÉ\u00A0?"},
        {"ÉTÉ !", "\xC9T\xC9\xA0!", "ÉTÉ\u00A0!"},
        {"Voilà »", "Voil\xE0\xA0\xBB", "Voilà\u00A0»"},
        {"zu Fuß…", "zu Fu\xDF\x85", "zu Fuß…"},
        {"5×²", "5\xD7\xB2", "5×²"},
        {"Ø»", "\xD8\xBB", "Ø»"},
        {"VOCÊ…", "VOC\xCA\x85", "VOCÊ…"},
        {"OÙ ?", "O\xD9\xA0?", "OÙ\u00A0?"},
        {"été…”", "\xE9t\xE9\x85\x94", "été…”"},
        {"AQUÍ”", "AQU\xCD\x94", "AQUÍ”"},
    };
    for (const auto& each : typo) {
        QTest::addRow("windows-1252 %s after l’été", each.name)
            << QByteArray("l\x92\xE9t\xE9\n") + each.bytes << true
            << QString::fromUtf8("l’été\n") + QString::fromUtf8(each.text) << "";
        // Alone, a line whose every byte above 0x7F pairs into UTF-8 is well-formed UTF-8,
        // and reads so as every editor reads it; one with another accent reads as written.
        const QString utf8 = QString::fromUtf8(each.bytes);
        const bool pairs = !utf8.contains(QChar(QChar::ReplacementCharacter));
        QTest::addRow("windows-1252 %s alone", each.name)
            << each.bytes << !pairs << (pairs ? utf8 : QString::fromUtf8(each.text)) << "";
    }
    QTest::newRow("Ã before typography alone reads as utf8")
        << QByteArray("IRM\xC3\x85") << false << QString::fromUtf8("IRMÅ") << "";
    // Windows-1252 pairs beside other bytes: the file decides as a whole, whatever letter
    // either reading of the pair makes.
    QTest::newRow("Ï before a no-break space beside windows-1252")
        << QByteArray("HA\xCF\xA0! caf\xE9") << true << QString::fromUtf8("HAÏ\u00A0! café") << "";
    QTest::newRow("Ï before a no-break space in utf8 of few letters and a stray byte")
        << QByteArray("Caf\xC3\xA9 cr\xC3\xA8me l\x92homme HA\xCF\xA0!") << true
        << QString::fromUtf8("CafÃ© crÃ¨me l’homme HAÏ\u00A0!") << "P3";
    QTest::newRow("windows-1252 ×² in a file of utf8 reads as utf8")
        << QByteArray("Caf\xC3\xA9 cr\xC3\xA8me, 5\xD7\xB2") << false
        << QString::fromUtf8("Café crème, 5\u05F2") << "";
    // UTF-8 stays UTF-8, however its bytes read as Windows-1252.
    const struct {
        const char* name;
        const char* text;
    } utf8[] = {
        {"2π r", "The area is 2π r squared"},
        {"Δt = 5 µs", "Δt = 5 µs"},
        {"kΩ", "A resistor of 10 kΩ"},
        {"Δ alone", "Δ = b² − 4ac"},
        {"λ alone", "λ » 500 nm"},
        {"Ω", "Ω"},
        {"Д", "Le plan Д est prêt."},
        {"ɔ and ɛ", "Say /ɔ/ and /ɛ/ here."},
        {"3월", "3월"},
        {"1월 1일", "1월 1일"},
        {"仔", "仔"},
        {"greek", "Πού ήσουν χθες το βράδυ; Ναι. Ίσως"},
        {"russian", "В Москве я был. Да, и с ним"},
        {"hebrew", "איפה היית אתמול בלילה? כן. ו אולי"},
        {"arabic", "أين كنت الليلة الماضية؟ نعم. لا أحد يعرف"},
        {"chinese", "「你在哪里？」「對。」上不"},
        {"ß", "Straße STRAßE ß Spaß“"},
        {"é", "É é café CAFÉ été"},
        {"’", "’ it’s dogs’ l’été"},
        {"french typography", "FERMÉ\u00A0! Voilà\u00A0» « été » 5\u00A0%"},
        {"portuguese", "SÓ! AVÓ” NÃO à"},
        {"romanian", "Știință și țară"},
        {"decomposed accents", "cafe\u0301 Vie\u0323\u0302t"},
        {"ipa after a blank", "the sound ɠ"},
    };
    for (const auto& each : utf8)
        QTest::addRow("utf8 %s", each.name)
            << QString::fromUtf8(each.text).toUtf8() << false << QString::fromUtf8(each.text) << "";
    QTest::newRow("lone euro") << QByteArray("\xE2\x82\xAC") << false << QString(QChar(0x20AC))
                               << "";
    QTest::newRow("cyrillic") << QString::fromUtf8("Привет").toUtf8() << false
                              << QString::fromUtf8("Привет") << "";
    QTest::newRow("greek") << QString::fromUtf8("Καλημέρα").toUtf8() << false
                           << QString::fromUtf8("Καλημέρα") << "";
    QTest::newRow("polish") << QString::fromUtf8("Zażółć gęślą").toUtf8() << false
                            << QString::fromUtf8("Zażółć gęślą") << "";
    QTest::newRow("latin1") << QByteArray("Caf\xE9") << true << QString::fromUtf8("Café") << "";
    QTest::newRow("windows quotes")
        << QByteArray("\x93q\x94 \x91s\x92 \x96 \x97 \x85 \x9c \x80 \x8a\x9f") << true
        << QString::fromUtf8("“q” ‘s’ – — … œ € ŠŸ") << "";
    QTest::newRow("unassigned 1252 bytes stay")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << true
        << QString::fromUtf8("\u0081\u008d\u008f\u0090\u009d") << "";
    QTest::newRow("broken utf8") << QByteArray("\xC3(") << true << QString::fromUtf8("Ã(") << "";
    // Forms that are no UTF-8: each byte is read as Windows-1252, after a UTF-8 mark as in a
    // file of Windows-1252.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << true << QString::fromUtf8("À¯") << "";
    QTest::newRow("overlong of three bytes") << QByteArray("\xEF\xBB\xBF"
                                                           "caf\xC3\xA9 \xE0\x85\x85")
                                             << false << QString::fromUtf8("café à……") << "A5";
    QTest::newRow("overlong of four bytes") << QByteArray("\xEF\xBB\xBF\xC3\xA9\xF0\x8F\xBF\xBF")
                                            << false << QString::fromUtf8("éð\u008f¿¿") << "A1";
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xEF\xBB\xBF\xC3\xA9\xF4\x90\x80\x80") << false
                                     << QString::fromUtf8("éô\u0090€€") << "A1";
    QTest::newRow("a third byte that is no continuation")
        << QByteArray("\xEF\xBB\xBF\xC3\xA9\xE2\x82"
                      "A")
        << false << QString::fromUtf8("éâ‚A") << "A1";
    QTest::newRow("F5 and above start nothing")
        << QByteArray("\xEF\xBB\xBF\xC3\xA9\xF5\x80\x80\x80") << false << QString::fromUtf8("éõ€€€")
        << "A1";
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << true
                               << QString::fromUtf8("í\u00a0\u20ac") << "";
    QTest::newRow("surrogate after a mark") << QByteArray("\xEF\xBB\xBF\xC3\xA9\xED\xA0\x80")
                                            << false << QString::fromUtf8("éí\u00a0\u20ac") << "A1";
    // The first and last sequences of each length are UTF-8.
    QTest::newRow("bounds of the sequences")
        << QByteArray("\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF")
        << false << QString::fromUcs4(U"\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF") << "";
    QTest::newRow("cut short") << QByteArray("ab\xE2\x82") << true << QString::fromUtf8("abâ‚")
                               << "";
    QTest::newRow("beyond the plane")
        << QByteArray("a\xF0\x9F\x98\x80") << false << QString::fromUtf8("a\U0001F600") << "";
    QTest::newRow("replacement character itself") << QByteArray("a\xEF\xBF\xBD"
                                                                "b")
                                                  << false << QString::fromUtf8("a\uFFFDb") << "";
    QTest::newRow("utf16 mark") << QByteArray("\xFF\xFEh\0i\0", 6) << true << "hi"
                                << "";
    QTest::newRow("utf16 big-endian mark") << QByteArray("\xFE\xFF\0h\0i", 6) << true << "hi"
                                           << "";
    // Without a mark, a NUL in every other byte tells UTF-16 and its byte order.
    QTest::newRow("utf16 without a mark")
        << QByteArray("C\0a\0f\0\xE9\0\n\0", 10) << true << QString::fromUtf8("Café\n") << "";
    QTest::newRow("utf16 big-endian without a mark")
        << QByteArray("\0C\0a\0f\0\xE9", 8) << true << QString::fromUtf8("Café") << "";
    // Letters beyond Latin-1 have no NUL in their pair: those of line ends and blanks do.
    QTest::newRow("utf16 without a mark, letters beyond latin-1")
        << QByteArray("\xDC\0b\0 \0\xAC\x20\n\0\x19\x20\r\0\n\0", 16) << true
        << QString::fromUtf8("Üb €\n’\r\n") << "";
    QTest::newRow("utf16 big-endian without a mark, letters beyond latin-1")
        << QByteArray("\x04\x1F\x04\x40\0\n\x04\x38\0\n", 10) << true
        << QString::fromUtf8("Пр\nи\n") << "";
    // Characters whose units hold a line-end byte (Malayalam, Gujarati, Gurmukhi, 」 上 不 對,
    // the zero-width joiner) in either byte order, with either line end.
    const auto wide = [](const char* text, bool litt) {
        const QString utf16 = QString::fromUtf8(text);
        QByteArray bytes;
        for (const QChar c : utf16) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            bytes.append(litt ? lo : hi).append(litt ? hi : lo);
        }
        return bytes;
    };
    const struct {
        const char* name;
        const char* text;
    } lineEndBytes[] = {
        {"japanese, CR LF", "「はい」\r\n「いいえ」\r\n"},
        {"chinese, LF", "「上不對」\n「はい」\n"},
        {"malayalam, CR LF", "നമസ്കാരം ലോകം\r\nമലയാളം\r\n"},
        {"malayalam with joiners, LF", "ന്\u200D ക്ക\nമലയാളം\n"},
        {"gujarati, CR LF", "નમસ્તે દુનિયા\r\nગુજરાતી\r\n"},
        {"gurmukhi, LF", "ਸਤਿ ਸ੍ਰੀ ਅਕਾਲ\nਪੰਜਾਬੀ\n"},
    };
    for (const auto& each : lineEndBytes)
        for (const bool litt : {true, false})
            QTest::addRow("utf16 %s without a mark, %s", litt ? "little-endian" : "big-endian",
                          each.name)
                << wide(each.text, litt) << true << QString::fromUtf8(each.text) << "";
    QTest::newRow("eight-bit text, then utf16")
        << QByteArray("One\r\nTwo\r\n") + wide("drei\r\nvier\r\n", true) << true
        << "One\r\nTwo\r\ndrei\r\nvier\r\n"
        << "N11 N15 N16 N21 N22";
    // Letters and blanks pair into code points no character has.
    QTest::newRow("eight-bit text before a utf16 line end")
        << QByteArray("Where are you?\r\0\n\0", 18) << true << "Where are you?\r\n"
        << "N15 N16";
    // Its line ends pair with letters into Gurmukhi digits among Han characters.
    QTest::newRow("eight-bit text of LF line ends, then utf16")
        << QByteArray("Hello\nHello\n") + wide("drei\nvier\n", true) << true
        << "Hello\nHello\ndrei\nvier\n"
        << "N13 N17 N22";
    // A NUL is no text: eight-bit text leaves it out, and it makes no UTF-16 of it.
    QTest::newRow("a NUL beside line ends that are no utf16 is no utf16")
        << QByteArray("a\nb\n\0c", 6) << true << "a\nb\nc"
        << "N4";
    QTest::newRow("one byte without its NUL is no utf16")
        << QByteArray("h\0i\x01", 4) << true << "hi\x01"
        << "N1";
    QTest::newRow("one byte") << QByteArray("\0", 1) << true << ""
                              << "N0";
    QTest::newRow("a stray NUL after a line end") << QByteArray("Hi\n\0", 4) << true << "Hi\n"
                                                  << "N3";
    QTest::newRow("NULs beside utf8 and windows-1252")
        << QByteArray("caf\xC3\xA9\0\n\0l\x92un", 12) << true << QString::fromUtf8("cafÃ©\nl’un")
        << "P3 N5 N6";
    QTest::newRow("NUL in utf16") << QByteArray("\xFF\xFEh\0\0\0i\0", 8) << true << "hi"
                                  << "N1";
    QTest::newRow("NULs on two lines of utf16") << QByteArray("\xFF\xFE"
                                                              "a\0\0\0\n\0b\0\0\0",
                                                              12)
                                                << true << "a\nb"
                                                << "N1 N3";
    // A character comes whole or not at all; no text of a byte left over.
    QTest::newRow("utf16 surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << true
                                          << QString::fromUtf8("\U0001F600") << "";
    QTest::newRow("utf16 lone surrogates")
        << QByteArray("\xFF\xFE"
                      "a\0\x3D\xD8"
                      "b\0\x00\xDE\x3D\xD8",
                      12)
        << true << QString::fromUtf8("a\uFFFDb\uFFFD\uFFFD") << "W1";
    QTest::newRow("utf16 lone surrogates on two lines")
        << QByteArray("\xFF\xFE"
                      "a\0\x3D\xD8\n\0"
                      "b\0\x00\xDE",
                      12)
        << true << QString::fromUtf8("a\uFFFD\nb\uFFFD") << "W1 W4";
    QTest::newRow("utf16 odd byte at the end")
        << QByteArray("\xFF\xFEh\0i\0\n\0\n", 9) << true << "hi\n"
        << "O3";
    QTest::newRow("utf16 odd byte after a high surrogate")
        << QByteArray("\xFE\xFF\0a\xD8\x3D\xDE", 7) << true << QString::fromUtf8("a\uFFFD")
        << "W1 O2";
    QTest::newRow("utf16 mark and an odd byte") << QByteArray("\xFF\xFE\n", 3) << true << ""
                                                << "O0";
}

void tstFileRead::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ansi);
    QFETCH(QString, text);
    QFETCH(QString, faul);
    QList<fileByte> found;
    bool read = !ansi;
    QCOMPARE(fFileDecodeDete(bytes, read, &found), text);
    QCOMPARE(read, ansi);
    QCOMPARE(faulText(found), faul);
    // Without the faults asked for, the same text.
    read = !ansi;
    QCOMPARE(fFileDecodeDete(bytes, read), text);
    QCOMPARE(read, ansi);
}

void tstFileRead::lines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("no end") << "a" << QStringList{"a"};
    QTest::newRow("ended") << "a\n" << QStringList{"a"};
    QTest::newRow("one empty line") << "\n" << QStringList{""};
    QTest::newRow("blank between") << "a\n\nb" << QStringList{"a", "", "b"};
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lone cr") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("cr then end") << "a\r" << QStringList{"a"};
    QTest::newRow("mixed ends") << "a\r\n\rb\n\rc\nd" << QStringList{"a", "", "b", "c", "d"};
    QTest::newRow("lf cr") << "a\n\rb\n\r" << QStringList{"a", "b"};
    QTest::newRow("lf cr, empty line") << "a\n\r\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("cr cr lf") << "a\r\r\nb\r\r\n" << QStringList{"a", "b"};
    QTest::newRow("cr cr lf, empty line") << "a\r\r\n\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("run of crs before lf") << "a\r\r\r\r\nb" << QStringList{"a", "b"};
    QTest::newRow("lone crs") << "a\r\r\rb" << QStringList{"a", "", "", "b"};
    QTest::newRow("lone crs at the end") << "a\r\r" << QStringList{"a", ""};
    QTest::newRow("lone crs, then crs before lf")
        << "a\r\rb\r\r\nc" << QStringList{"a", "", "b", "c"};
    QTest::newRow("crs before lf, then lone crs")
        << "a\r\r\nb\r\rc" << QStringList{"a", "b", "", "c"};
    QTest::newRow("cr lf cr cr") << "a\r\n\r\rb" << QStringList{"a", "", "", "b"};
    QTest::newRow("lf cr cr lf") << "a\n\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("only lone crs") << "\r\r\r" << QStringList{"", "", ""};
    QTest::newRow("only crs before lf") << "\r\r\r\n" << QStringList{""};
}

void tstFileRead::lines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QList<qsizetype> start;
    QCOMPARE(fFileLines(text, &start), lines);
    // Each line starts where the text says it does.
    QCOMPARE(start.size(), lines.size());
    for (int k = 0; k < lines.size(); ++k)
        QCOMPARE(text.mid(start.at(k), lines.at(k).size()), lines.at(k));
}

void tstFileRead::parts() {
    QCOMPARE(fFileLineParts("a\\b\\c\\d\\e"), (QStringList{"a", "b", "c", "d", "e"}));
    QCOMPARE(fFileLineParts("\\"), (QStringList{"", ""}));
    QCOMPARE(fFileLineParts(""), QStringList{""});
}

void tstFileRead::grid_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("ansi");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("left"); // lines the grid does not hold whole
    using L = QList<QStringList>;
    const QString ansi = "|%1 - Bytes not UTF-8, read as Windows-1252";
    const QString pick =
        "|%1 - Bytes read as Windows-1252 where UTF-8 was possible: check its letters";
    const QString nulx = "|%1 - NUL bytes, not read";
    QTest::newRow("fifth part dropped, and told")
        << "read_parts.txt"
        << L{{"one", "two", "three", "four"}, {"solo", "", "", ""}, {"", "", "", ""}} << 4 << true
        << "|1 - More than 4 parts, the rest is not read" << 1;
    QTest::newRow("lf") << "read_lf.txt" << L{{"First", "line two", "", ""}, {"Second", "", "", ""}}
                        << 2 << true << "" << 0;
    QTest::newRow("crlf") << "read_crlf.txt"
                          << L{{"First", "line two", "", ""}, {"Second", "", "", ""}} << 2 << true
                          << "" << 0;
    QTest::newRow("cr") << "read_cr.txt" << L{{"First", "line two", "", ""}, {"Second", "", "", ""}}
                        << 2 << true << "" << 0;
    QTest::newRow("lf cr") << "read_lfcr.txt"
                           << L{{"First", "line two", "", ""},
                                {"", "", "", ""},
                                {"Third", "", "", ""}}
                           << 2 << true << "" << 0;
    QTest::newRow("empty file") << "read_empty.txt" << L{} << 1 << true << "" << 0;
    QTest::newRow("blank lines are titles")
        << "read_blank.txt"
        << L{{"A", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"B", "", "", ""}} << 1 << true
        << "" << 0;
    QTest::newRow("utf8") << "read_utf8.txt"
                          << L{{QString::fromUtf8("Café crème"), QString::fromUtf8("naïve"), "",
                                ""}}
                          << 2 << false << "" << 0;
    QTest::newRow("utf8 with mark")
        << "read_utf8bom.txt" << L{{QString::fromUtf8("Café"), "", "", ""}} << 1 << false << ""
        << 0;
    // Plainly UTF-8 with a few stray bytes: their line alone is named.
    QTest::newRow("utf8 with two stray apostrophes, their line named")
        << "read_stray.txt"
        << L{{QString::fromUtf8("Bonjour à tous.")},
             {QString::fromUtf8("C’est l’heure du café crème.")},
             {QString::fromUtf8("Voilà, c’est prêt.")},
             {QString::fromUtf8("Déjà l’été, ça va\u00A0?")}}
        << 1 << false << ansi.arg(2) << 0;
    // Joined from UTF-8 and Windows-1252, as much of one as of the other: Windows-1252,
    // the lines of UTF-8 named.
    QTest::newRow("utf8 and windows-1252 joined, the utf8 lines named")
        << "read_mixed.txt"
        << L{{QString::fromUtf8("CafÃ© crÃ¨me brÃ»lÃ©e"), ""},
             {QString::fromUtf8("It’s “mine”"), QString::fromUtf8("Ã\u00A0 moi")},
             {QString::fromUtf8("Ça va")}}
        << 2 << true << pick.arg(1) + pick.arg(2) << 0;
    QTest::newRow("utf8 of a few letters beside more bytes that are no utf8")
        << "read_mixedmany.txt"
        << L{{QString::fromUtf8("cafÃ©")},
             {QString::fromUtf8("l’un et l’autre")},
             {QString::fromUtf8("Straß…")}}
        << 1 << true << pick.arg(1) << 0;
    QTest::newRow("utf16 without a mark")
        << "read_utf16bare.txt"
        << L{{QString::fromUtf8("Café"), QString::fromUtf8("naïve")}, {"Second"}} << 2 << true << ""
        << 0;
    QTest::newRow("utf16 with a lone surrogate and an odd byte")
        << "read_utf16bad.txt" << L{{"One"}, {QString::fromUtf8("Tw�o")}} << 1 << true
        << QString::fromUtf8("|2 - Bytes not UTF-16, replaced by �"
                             "|2 - Odd byte at the end of a UTF-16 file, not read")
        << 0;
    QTest::newRow("latin1") << "read_latin1.txt"
                            << L{{QString::fromUtf8("Café crème"), QString::fromUtf8("naïve"), "",
                                  ""}}
                            << 2 << true << "" << 0;
    QTest::newRow("windows-1252") << "read_cp1252.txt"
                                  << L{{QString::fromUtf8("“Quoted” – it’s…"),
                                        QString::fromUtf8("œuvre € 5"), "", ""}}
                                  << 2 << true << "" << 0;
    // Lines of Windows-1252 whose capital letters before typography form UTF-8, among
    // other accented lines; and UTF-8 that would read as Windows-1252 too. Each reads as
    // written, with no problem.
    QTest::newRow("windows-1252 lines among accented lines")
        << "read_cp1252lines.txt"
        << L{{QString::fromUtf8("La pièce fait 3\u00A0×\u00A04 m.")},
             {QString::fromUtf8("»Spaß«")},
             {QString::fromUtf8("„Das macht Spaß“")},
             {QString::fromUtf8("»GÅ«")},
             {QString::fromUtf8("Voilà\u00A0»")},
             {QString::fromUtf8("PERÚ–CHILE")},
             {QString::fromUtf8("¡ASÍ—NO!")},
             {QString::fromUtf8("FERMÉ\u00A0!")},
             {QString::fromUtf8("Où est-il ? À côté.")},
             {QString::fromUtf8("Déjà l’été, ça va.")}}
        << 1 << true << "" << 0;
    QTest::newRow("utf8 of a few letters beyond latin-1")
        << "read_utf8lone.txt"
        << L{{"Premier"},
             {QString::fromUtf8("Le plan Д est prêt.")},
             {QString::fromUtf8("Say /ɔ/ and /ɛ/ here.")},
             {QString::fromUtf8("3월")},
             {QString::fromUtf8("1월 1일"), QString::fromUtf8("仔")},
             {QString::fromUtf8("2π r")},
             {QString::fromUtf8("Δt = 5 µs")}}
        << 2 << false << "" << 0;
    QTest::newRow("utf8 mark, korean")
        << "read_utf8bomkorean.txt" << L{{"Premier"}, {QString::fromUtf8("1월")}} << 1 << false
        << "" << 0;
    QTest::newRow("utf16 mark, korean")
        << "read_utf16korean.txt"
        << L{{"Premier"}, {QString::fromUtf8("1월 1일")}, {QString::fromUtf8("3월")}} << 1 << true
        << "" << 0;
    QTest::newRow("windows-1252 whose typography forms utf8")
        << "read_cp1252typo.txt"
        << L{{QString::fromUtf8("FERMÉ\u00A0!"), QString::fromUtf8("„Das macht Spaß“")},
             {QString::fromUtf8("Voilà\u00A0» 5×²")},
             {QString::fromUtf8("l’été")}}
        << 2 << true << "" << 0;
    // Characters whose units hold a line-end byte: 」 and 上.
    QTest::newRow("utf16 without a mark, line-end bytes in letters")
        << "read_utf16kana.txt"
        << L{{QString::fromUtf8("「はい」"), QString::fromUtf8("上")},
             {QString::fromUtf8("「いいえ」")}}
        << 2 << true << "" << 0;
    // A NUL is no text: left out, its line named and not read whole, so no save over the
    // file loses it. A stray one makes no UTF-16 of eight-bit text.
    QTest::newRow("a NUL in a title")
        << "read_nul.txt" << L{{"Hello!"}, {"World"}} << 1 << true << nulx.arg(1) << 1;
    QTest::newRow("a stray NUL after the last line end")
        << "read_nulstray.txt" << L{{"Hi"}} << 1 << true << nulx.arg(1) << 1;
    QTest::newRow("NULs on two lines of utf16, each named and not read whole")
        << "read_utf16nul.txt" << L{{"a"}, {"b"}} << 1 << true << nulx.arg(1) + nulx.arg(2) << 2;
    QTest::newRow("eight-bit text, then utf16")
        << "read_nulwide.txt" << L{{"One"}, {"Two"}, {"drei"}, {"vier"}} << 1 << true
        << nulx.arg(3) + nulx.arg(4) << 2;
    QTest::newRow("cyrillic") << "read_cyrillic.txt"
                              << L{{QString::fromUtf8("Привет"), QString::fromUtf8("мир"), "", ""}}
                              << 2 << false << "" << 0;
    QTest::newRow("lone euro") << "read_euro.txt" << L{{QString::fromUtf8("5 €"), "", "", ""}} << 1
                               << false << "" << 0;
}

void tstFileRead::grid() {
    QFETCH(QString, file);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, cols);
    QFETCH(bool, ansi);
    QFETCH(QString, problems);
    QFETCH(int, left);
    winMain win;
    win.show();
    win.sFilePath = fixture(file);
    const QStringList boxes = pelunTest::answerBoxes([&win]() { win.fFileRead(); });

    for (QStringList& row : rows)
        while (row.size() < 4)
            row << QString();
    QCOMPARE(titles(win), rows);
    QCOMPARE(win.griTitl->rowCount(), int(rows.size()) + 2);
    QCOMPARE(win.iGridLast, int(rows.size()) + 1);
    QCOMPARE(win.iFileCols, cols);
    QCOMPARE(win.iRowsNumbCurr, cols);
    QCOMPARE(win.bFileAnsi, ansi);
    // A problem is told at the end of the reading and listed for File info.
    QCOMPARE(win.sFileErro, problems);
    QCOMPARE(boxes.size(), problems.isEmpty() ? 0 : 1);
    if (!problems.isEmpty())
        QVERIFY2(boxes.first().contains("File info"), qPrintable(boxes.first()));
    QCOMPARE(win.iFileLeft, left);
    QCOMPARE(win.sFileReadPath, win.sFilePath);
    // Start and end rows hold items without text, and plain text has no times.
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(win.griTitl->item(0, c)->text(), QString());
        QCOMPARE(win.griTitl->item(win.iGridLast, c)->text(), QString());
    }
    for (int r = 0; r <= win.iGridLast; ++r) {
        QCOMPARE(win.griTitl->item(r, 1)->text(), QString());
        QVERIFY(!(win.griTitl->item(r, 3)->flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(win.griTitl->columnWidth(1), 0);
    QCOMPARE(win.griTitl->columnWidth(2), 0);
    // Manual mode, start row current, grid shown.
    QVERIFY(win.bFileLoad && win.bManuMode && !win.bAutoMode && win.bGridShow);
    QVERIFY(win.diaGrid->isVisible());
    QCOMPARE(win.griTitl->currentRow(), 0);
    QCOMPARE(win.objRow1.text, QString());
}

// The bar's range is the line count and it ends on it; it is set far less often than once
// a line, and it is gone when the reading returns.
void tstFileRead::progressBar() {
    winMain win;
    win.pMenuTimr->stop();
    QByteArray bytes;
    for (int k = 1; k <= 3000; ++k)
        bytes += "Title " + QByteArray::number(k) + "\\second line\n";
    pelunTest::writeFile(pelunTest::work("bar.txt"), bytes);
    struct watch : QObject {
        QList<int> values;
        int maxi = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::ChildPolished) return false;
            auto* bar = qobject_cast<QProgressBar*>(static_cast<QChildEvent*>(e)->child());
            if (!bar) return false;
            connect(bar, &QProgressBar::valueChanged, this, [this, bar](int v) {
                values << v;
                maxi = bar->maximum();
            });
            return false;
        }
    } seen;
    win.widBack->installEventFilter(&seen);
    pelunTest::readFile(win, pelunTest::work("bar.txt"));
    win.widBack->removeEventFilter(&seen);
    QVERIFY(!seen.values.isEmpty());
    QCOMPARE(seen.maxi, 3000);
    QCOMPARE(seen.values.last(), 3000);
    QVERIFY(seen.values.size() <= 101);
    QVERIFY(win.widBack->findChildren<QProgressBar*>().isEmpty());
    // The percentage of a file of 21.5 million lines: line × 100 is past 32 bits.
    QCOMPARE(fFileReadPerc(10'750'000, 21'500'000), 50);
    QCOMPARE(fFileReadPerc(21'500'000, 21'500'000), 100);
}

// A reading that stops leaves the bar at the line it reached, behind its end message.
void tstFileRead::progressBarAtTheStop() {
    winMain win;
    win.pMenuTimr->stop();
    win.show();
    win.sFilePath = pelunTest::writeSrt("stop.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n\n"
                                                    "2\n00:00:03,000 --> 00:00:04,000\nB\n");
    win.bFileSrtx = true;
    QList<int> shown;
    pelunTest::whenModal([&](QWidget* box) {
        for (const QProgressBar* bar : win.widBack->findChildren<QProgressBar*>())
            shown << bar->value();
        qobject_cast<messSkin*>(box)->fButY();
    });
    win.fFileReadSrtx();
    QCOMPARE(shown, QList<int>{6}); // the title number after the two empty lines
    QVERIFY(win.widBack->findChildren<QProgressBar*>().isEmpty());
}

void tstFileRead::secondFileReplacesFirst() {
    winMain win;
    win.show();
    pelunTest::readFile(win, fixture("read_parts.txt"));
    QCOMPARE(win.iGridLast, 4);
    win.fGridNext();
    win.sFilePath = fixture("read_lf.txt");
    win.fFileRead();
    QCOMPARE(titles(win),
             (QList<QStringList>{{"First", "line two", "", ""}, {"Second", "", "", ""}}));
    QCOMPARE(win.iGridNext, 0);
    QCOMPARE(win.iFileCols, 2);
    for (int r = 0; r <= win.iGridLast; ++r)
        QVERIFY(!win.griTitl->item(r, 0)->background().gradient()); // no marker band left
}

void tstFileRead::unreadableChangesNothing() {
    winMain win;
    win.show();
    win.sFilePath = fixture("read_lf.txt");
    win.fFileRead();
    win.sFileErro = "|kept";
    win.iMemoNumb = 2;
    win.bGridModi = true;

    const QString missing = QDir::currentPath() + "/no such file.txt";
    win.sFilePath = missing;
    QString shown;
    answerMess(&shown);
    win.fFileRead();

    QCOMPARE(shown, win.fL("FileProbWarnMess") + "\n" + missing + "\nNo such file or directory");
    QCOMPARE(titles(win),
             (QList<QStringList>{{"First", "line two", "", ""}, {"Second", "", "", ""}}));
    QCOMPARE(win.sFileErro, QString("|kept"));
    QCOMPARE(win.iMemoNumb, 2);
    QVERIFY(win.bGridModi);
    QVERIFY(win.bGridShow);
}

// A reading stops at its bound of titles or of lines with a problem; the lines from there
// on are left out of the grid, so saving over the file is refused.
void tstFileRead::boundsStopTheReading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("titlMost");
    QTest::addColumn<int>("lineMost");
    QTest::addColumn<QStringList>("firsts"); // line 1 of each title
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("left");
    const QByteArray text = "a\nb\nc\nd\n";
    const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> "
                           "00:00:04,000\nB\n\n3\n00:00:05,000 --> 00:00:06,000\nC\n";
    const QString stop = " - STOPPED BEFORE END OF FILE";
    QTest::newRow("plain text, titles") << "most.txt" << text << 2 << 99 << QStringList{"a", "b"}
                                        << "|3 - Too many titles for one title file, the rest is "
                                           "not read"
                                        << 2;
    QTest::newRow("plain text, lines")
        << "most.txt" << text << 99 << 3 << QStringList{"a", "b", "c"}
        << "|4 - Too many lines for one title file, the rest is "
           "not read"
        << 1;
    QTest::newRow("plain text, as many titles as the bound")
        << "most.txt" << text << 4 << 4 << QStringList{"a", "b", "c", "d"} << "" << 0;
    QTest::newRow("SubRip, titles")
        << "most.srt" << srt << 2 << 99 << QStringList{"A", "B"}
        << "|2 (file line 9) - Too many titles for one title file, the rest is not read"
           "|2 (file line 9)" +
               stop
        << 3;
    QTest::newRow("SubRip, lines")
        << "most.srt" << srt << 99 << 5 << QStringList{"A"}
        << "|2 (file line 6) - Too many lines for one title file, the rest is not read"
           "|2 (file line 6)" +
               stop
        << 7; // from the number of the title left out
}

void tstFileRead::boundsStopTheReading() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, titlMost);
    QFETCH(int, lineMost);
    QFETCH(QStringList, firsts);
    QFETCH(QString, problems);
    QFETCH(int, left);
    winMain win;
    win.show();
    win.iFileTitlMost = titlMost;
    win.iFileLineMost = lineMost;
    const QStringList boxes = readAndCheck(win, name, bytes, firsts, problems);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(win.iFileLeft, left);
    QCOMPARE(boxes.size(), left > 0 ? 1 : 0);
}

namespace {
// Bytes that report a size of their own choosing, as a file of /proc does.
class sizeLies : public QBuffer {
  public:
    qint64 told = 0;
    qint64 size() const override { return told; }
};
} // namespace

// Whatever size a file reports, it is read to its end when that comes within the bound,
// else refused once the byte past the bound has come, and read no further.
void tstFileRead::byteReadToItsBound_data() {
    QTest::addColumn<int>("has");
    QTest::addColumn<qint64>("told"); // -1: the true size
    QTest::addColumn<bool>("read");
    const qint64 most = 5000;
    QTest::newRow("empty") << 0 << qint64(-1) << true;
    QTest::newRow("true size, under the bound") << 10 << qint64(-1) << true;
    QTest::newRow("true size, at the bound") << int(most) << qint64(-1) << true;
    QTest::newRow("true size, one byte over") << int(most + 1) << qint64(-1) << false;
    QTest::newRow("says 0, under the bound") << 10 << qint64(0) << true;
    QTest::newRow("says 0, at the bound") << int(most) << qint64(0) << true;
    QTest::newRow("says 0, far over") << 100000 << qint64(0) << false;
    QTest::newRow("says less, over") << 100000 << qint64(10) << false;
    QTest::newRow("says more, under") << 10 << qint64(4000) << true;
    QTest::newRow("says far more, under") << 10 << (qint64(1) << 40) << true;
}

void tstFileRead::byteReadToItsBound() {
    QFETCH(int, has);
    QFETCH(qint64, told);
    QFETCH(bool, read);
    const qint64 most = 5000;
    QByteArray bytes(has, 'x');
    for (int i = 0; i < has; ++i)
        bytes[i] = char('a' + i % 26);
    sizeLies file;
    file.setBuffer(&bytes);
    file.told = told < 0 ? has : told;
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray got("stale");
    const QString reason = fFileByteMost(file, most, got);
    if (read) {
        QCOMPARE(reason, QString());
        QCOMPARE(got, bytes);
    } else {
        QCOMPARE(reason, QString("File too large"));
        QCOMPARE(got, QByteArray());
        QVERIFY2(file.pos() <= most + 1, qPrintable(QString::number(file.pos())));
    }
}

// A file far larger than any title file is not read: nothing changes, and the operator is
// told why at once. So is one that reports the size 0 and never ends.
void tstFileRead::tooLargeChangesNothing_data() {
    QTest::addColumn<bool>("endless");
    QTest::newRow("one byte over the bound") << false;
    QTest::newRow("reports 0, never ends") << true;
}

void tstFileRead::tooLargeChangesNothing() {
    QFETCH(bool, endless);
    winMain win;
    win.show();
    pelunTest::readFile(win, fixture("read_lf.txt"));
    const QString huge = pelunTest::work("huge.txt");
    if (endless) {
        if (!pelunTest::linkEndless(huge)) QSKIP("no file here reports 0 and never ends");
        win.iFileSizeMost = 1024 * 1024;
    } else {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kFileSizeMost + 1)); // sparse: nothing written
    }
    win.sFilePath = huge;
    const QStringList boxes = pelunTest::answerBoxes([&win]() { win.fFileRead(); });
    QFile::remove(huge);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains("File too large"), qPrintable(boxes.first()));
    QCOMPARE(titles(win),
             (QList<QStringList>{{"First", "line two", "", ""}, {"Second", "", "", ""}}));
    QCOMPARE(win.sFileReadPath, fixture("read_lf.txt"));
}

// Memory that runs out while the grid fills ends the reading, not the program: the
// reading stops at that line as at a bound. The row it made in part goes, the rows read
// before stay, the end row stays empty and last, the reader is told to stop there, and
// the operator is told why. Stepping to the end never shows the title not read.
void tstFileRead::memoryRunsOutWhileFilling() {
    winMain win;
    win.show();
    pelunTest::writeFile(pelunTest::work("full.txt"), "a\nb\nc\n");
    win.sFilePath = pelunTest::work("full.txt");
    QStringList calls;
    const QStringList boxes = pelunTest::answerBoxes([&win, &calls]() {
        win.fFileReadFram(
            false,
            [&win, &calls](const QString& text, int lineNumb, int note) {
                calls << QString("%1:%2:%3").arg(text).arg(lineNumb).arg(note);
                if (note & eReadMemo) return false;
                win.griTitl->insertRow(lineNumb);
                win.fGridItemSetx(text, lineNumb, 3); // a row made in part
                if (lineNumb == 2) throw std::bad_alloc();
                for (int c : {0, 1, 2, 4, 5, 6})
                    win.fGridItemSetx(QString(), lineNumb, c);
                return true;
            },
            [](int) { return 1; });
    });
    QCOMPARE(calls, (QStringList{"a:1:0", "b:2:0", QString(":2:%1").arg(eReadMemo)}));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains("Cannot allocate memory"), qPrintable(boxes.first()));
    QCOMPARE(titles(win), (QList<QStringList>{{"a", "", "", ""}}));
    QCOMPARE(win.iGridLast, 2);
    QCOMPARE(win.griTitl->rowCount(), 3);
    for (int c = 0; c < 7; ++c) {
        const QTableWidgetItem* cell = win.griTitl->item(win.iGridLast, c);
        QVERIFY2(cell && cell->text().isEmpty(), qPrintable(QString::number(c)));
    }
    QVERIFY(win.bGridShow);
    QStringList shown;
    for (int step = 0; step < 6; ++step) {
        win.fButtNext();
        for (const auto* row : {&win.objRow1, &win.objRow2, &win.objRow3, &win.objRow4})
            if (!row->text.isEmpty()) shown << row->text;
    }
    QCOMPARE(win.griTitl->currentRow(), win.iGridLast);
    QCOMPARE(shown, QStringList{"a"});
    // The next reading fills the grid as usual.
    pelunTest::readFile(win, fixture("read_lf.txt"));
    QCOMPARE(titles(win),
             (QList<QStringList>{{"First", "line two", "", ""}, {"Second", "", "", ""}}));
}

// Each reader stops where memory ran out as at its bound of lines: the titles read so far
// stay, the problem says why, and the rest counts as not read, so no save goes over it.
void tstFileRead::memoryRunsOutInTheReaders_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("at"); // the line at which memory runs out
    QTest::addColumn<QStringList>("firsts");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("left");
    const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> "
                           "00:00:04,000\nB\n\n3\n00:00:05,000 --> 00:00:06,000\nC\n";
    const QString memo = " - Not enough memory, the rest is not read";
    QTest::newRow("plain text") << "memo.txt" << QByteArray("a\nb\nc\nd\n") << 3
                                << QStringList{"a", "b"} << "|3" + memo << 2;
    QTest::newRow("plain text, first line")
        << "memo.txt" << QByteArray("a\nb\n") << 1 << QStringList{} << "|1" + memo << 2;
    QTest::newRow("SubRip") << "memo.srt" << srt << 6 << QStringList{"A"}
                            << "|2 (file line 6)" + memo +
                                   "|2 (file line 6) - STOPPED BEFORE END OF FILE"
                            << 7; // from the number of the title left out
}

void tstFileRead::memoryRunsOutInTheReaders() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, at);
    QFETCH(QStringList, firsts);
    QFETCH(QString, problems);
    QFETCH(int, left);
    winMain win;
    win.show();
    win.pFileLineTest = [at](int line) {
        if (line == at) throw std::bad_alloc();
    };
    const QStringList boxes = readAndCheck(win, name, bytes, firsts, problems);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(win.iFileLeft, left);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains("Cannot allocate memory"), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(win.sFilePath), qPrintable(boxes.first()));
    QVERIFY(!win.bFileProb);
    QVERIFY(win.bGridShow);
}

// A tag left open by the last line of a title file, or by a settings line read between
// two files, reaches neither the settings lines read next nor the next title file.
void tstFileRead::carriedTagsEndWithTheFile_data() {
    QTest::addColumn<bool>("byFile");
    QTest::newRow("the previous title file") << true;
    QTest::newRow("a settings line") << false;
}

void tstFileRead::carriedTagsEndWithTheFile() {
    QFETCH(bool, byFile);
    winMain win;
    win.show();
    pelunTest::writeFile(pelunTest::work("open.txt"), "One\nSo <i>it begins\n");
    pelunTest::writeFile(pelunTest::work("next.txt"), "Upright\n");
    if (byFile) {
        pelunTest::readFile(win, pelunTest::work("open.txt"));
        QCOMPARE(win.griTitl->item(2, 3)->text(), QString("So <i>it begins</i>"));
        QCOMPARE(win.fFileLineForm("Settings line"), QString("Settings line"));
    } else {
        QCOMPARE(win.fFileLineForm("Note <i>open"), QString("Note <i>open</i>"));
    }
    pelunTest::readFile(win, pelunTest::work("next.txt"));
    QCOMPARE(titles(win), (QList<QStringList>{{"Upright", "", "", ""}}));
}

// The background never takes the focus during a reading, not even when the grid held it
// as the open reply leaves it: the background repaints the whole desktop each time it
// gains or loses the focus. The grid has it when the reading ends.
void tstFileRead::focusStaysOffTheBackground() {
    winMain win;
    win.pMenuTimr->stop();
    QVERIFY(pelunTest::showActive(win));
    struct watch : QObject {
        int focus = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) ++focus;
            return false;
        }
    } back;
    pelunTest::readFile(win, fixture("read_lf.txt"));
    QCOMPARE(QApplication::focusWidget(), win.griTitl);
    win.widBack->installEventFilter(&back);
    pelunTest::readFile(win, fixture("read_lf.txt"));
    win.widBack->removeEventFilter(&back);
    QCOMPARE(back.focus, 0);
    QCOMPARE(QApplication::focusWidget(), win.griTitl);
}

PELUN_TEST_MAIN(tstFileRead)
#include "tst_fileRead.moc"
