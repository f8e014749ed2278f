// Title files as operators get them, generated from a fixed seed: French, German, Spanish
// and Portuguese in Windows-1252 and in UTF-8, Russian, Greek and Chinese in UTF-8 with a
// few Windows-1252 bytes among them, Japanese, Chinese, Korean, Malayalam and Gujarati in
// UTF-16 of either byte order, with and without its mark, with CR LF and with LF, and
// Windows-1252 where every capital letter stands before every typographic byte. Each is
// read through the plain-text reader and must give back every title as it was written,
// the encoding the file is in, and a problem on each line, and only each line, whose
// bytes were not read as they stand in that encoding or look like the other one. Saved
// and read again, each gives back the same titles without a problem.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileDeco.h"
#include "files/PELun_fileWrit.h"
#include "grid/PELun_diaGrid.h"

#include <QtTest>

#include <array>
#include <functional>
#include <random>

namespace {

// ---- Words and typography ----

struct lang {
    const char* name;
    QStringList words; // lower case and capitalised
    QStringList capi;  // words of titles in capitals, many ending in an accented letter
    QStringList open;  // opening and closing quotes, in pairs
};

QStringList split(const char* text) {
    return QString::fromUtf8(text).split(' ');
}

const QList<lang>& latin() {
    static const QList<lang> all = {
        {"French",
         split("été déjà où ça très à garçon cœur œuvre naïf Noël élève forêt fenêtre "
               "l’été aujourd’hui c’est qu’il Ça Où Été le la vous nous pas bien merci "
               "Paris voilà là-bas"),
         split("FERMÉ CAFÉ ÉTÉ VOILÀ OÙ DÉJÀ ÇA NAÏF HAÏ ÉLÈVE FORÊT NOËL CŒUR PRÊT "
               "ARRÊTÉ PASSÉ LÀ"),
         split("« » “ ” ‹ ›")},
        {"German",
         split("Straße Spaß Fuß groß schön für Mädchen Bär Öl Übung heiß weiß Grüße "
               "Äpfel Ärger müssen können das ist gut nicht"),
         split("STRAßE SPAß FUß GROß ÄRGER ÖL ÜBER GRÜßE SCHÖN MÄDCHEN BÄR WEIß"),
         split("„ “ ‚ ‘ » «")},
        {"Spanish",
         split("año niño señor corazón así aquí está también canción mañana qué cómo "
               "dónde él más Ángel Óscar sí"),
         split("ACCIÓN AQUÍ ESTÁ ESPAÑA SEÑOR ADIÓS PERÚ JAMÁS ASÍ ÉL MÁS SÍ"),
         split("« » “ ” ‘ ’")},
        {"Portuguese",
         split("não irmã manhã maçã coração você avó também está pão lições três "
               "português Ângela Érica São João"),
         split("NÃO IRMÃ AMANHÃ MAÇÃ VOCÊ AVÓ SÓ JÁ CORAÇÃO LIÇÕES PÃO MÃE ALEMÃ"),
         split("“ ” « » ‘ ’")},
    };
    return all;
}

const QChar kNbsp(0x00A0);

// A title line: words, some in capitals, with the typography of the language after them.
QString latinLine(std::mt19937& rand, const lang& lang, int which) {
    const auto pick = [&rand](const QStringList& list) {
        return list.at(int(rand() % quint32(list.size())));
    };
    const bool french = which == 0;
    QStringList words;
    for (int k = 1 + int(rand() % 4); k > 0; --k)
        words << (rand() % 3 == 0 ? pick(lang.capi) : pick(lang.words));
    QString line = words.join(' ');
    switch (rand() % 8) {
    case 0: { // quoted
        const int pair = int(rand() % quint32(lang.open.size() / 2)) * 2;
        const QString space = french && lang.open.at(pair) == "«" ? QString(kNbsp) : QString();
        line = lang.open.at(pair) + space + line + space + lang.open.at(pair + 1);
        break;
    }
    case 1:
        line += QStringLiteral("…");
        break;
    case 2: { // a number and its sign
        static const char* const sign[] = {"°", "²", "³", "º", "×²", "€"};
        const QString what = QString::fromUtf8(sign[rand() % 6]);
        line += ' ' + QString::number(rand() % 100) + (what == "€" ? QString(kNbsp) : "") + what;
        break;
    }
    default: { // a mark, after a no-break space in French
        static const char* const mark[] = {"!", "?", ":", ";", "…", "."};
        const QString what = QString::fromUtf8(mark[rand() % 6]);
        line += (french && what.size() == 1 && what != "." ? QString(kNbsp) : QString()) + what;
        break;
    }
    }
    if (which == 2 && rand() % 3 == 0) line = QStringLiteral("¿") + line + '?';
    return line;
}

// Text of a script, for UTF-8 files with a stray byte and for UTF-16 files.
const QStringList& scriptWords(const char* name) {
    static const QHash<QString, QStringList> all = {
        {"Russian", split("В Москве я был вчера вечером и с ним Да Нет Привет мир Ж "
                          "ёлка Объявление")},
        {"Greek", split("Πού ήσουν χθες το βράδυ Ναι Ίσως ο η Α Δ Ω π λ")},
        {"Chinese", split("你在哪里 對 上 不 我不知道 「好」 今天 明天 是的")},
        {"Japanese", split("「はい」 「いいえ」 上手 不思議 對 カタカナ ひらがな 東京 です")},
        {"Korean", split("3월 1월 1일 안녕하세요 네 아니요 서울 오늘 내일")},
        {"Malayalam", split("നമസ്കാരം ലോകം മലയാളം ന്\u200D ക്ക കേരളം ഡ ഞാൻ")},
        {"Gujarati", split("નમસ્તે દુનિયા ગુજરાતી અમદાવાદ આભાર હા ના")},
    };
    return *all.constFind(QString::fromLatin1(name));
}

QString scriptLine(std::mt19937& rand, const char* name, bool quotes) {
    const QStringList& list = scriptWords(name);
    QStringList words;
    for (int k = 1 + int(rand() % 4); k > 0; --k)
        words << list.at(int(rand() % quint32(list.size())));
    QString line = words.join(' ');
    if (quotes) {
        static const char* const typo[][2] = {{"“", "”"}, {"«", "»"}, {"", "…"}, {"‘", "’"}};
        const auto& pair = typo[rand() % 4];
        line = QString::fromUtf8(pair[0]) + line + QString::fromUtf8(pair[1]);
    }
    return line;
}

// ---- Encodings ----

// The Windows-1252 byte of a character, -1 for one it has none for.
int ansiByte(QChar c) {
    for (int b = 0x80; b <= 0x9F; ++b)
        if (fFileAnsiChar(uchar(b)) == c) return b;
    return c.unicode() < 0x100 ? int(c.unicode()) : -1;
}

QByteArray ansiBytes(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const int b = ansiByte(c);
        Q_ASSERT(b >= 0);
        bytes += char(b);
    }
    return bytes;
}

QByteArray wideBytes(const QString& text, bool litt) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes.append(litt ? lo : hi).append(litt ? hi : lo);
    }
    return bytes;
}

// Windows-1252 that looks just like UTF-8 of a Latin letter or sign: Ã or Â before a byte
// of 0x80 to 0xBF.
bool likeUtf8(const QByteArray& bytes) {
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        if ((uchar(bytes.at(i)) == 0xC2 || uchar(bytes.at(i)) == 0xC3) &&
            (uchar(bytes.at(i + 1)) & 0xC0) == 0x80)
            return true;
    return false;
}

// ---- A generated file ----

struct genFile {
    QString name;
    QByteArray bytes;
    QStringList lines; // as written
    bool ansi = false;
    QList<QStringList> notes; // the problems expected on each line
};

// A title of one or two lines: the second after a backslash.
QString title(std::mt19937& rand, const std::function<QString()>& line) {
    return rand() % 4 == 0 ? line() + '\\' + line() : line();
}

const QString kAnsi = QStringLiteral("Bytes not UTF-8, read as Windows-1252");
const QString kPick =
    QStringLiteral("Bytes read as Windows-1252 where UTF-8 was possible: check its letters");

QString lineEnd(std::mt19937& rand) {
    return rand() % 2 ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

// A file of ten titles of a Western European language, in Windows-1252 or in UTF-8.
genFile latinFile(std::mt19937& rand, int which, bool ansi, int numb) {
    const lang& lang = latin().at(which);
    genFile file;
    file.name = QString("%1 %2 #%3").arg(lang.name, ansi ? "Windows-1252" : "UTF-8").arg(numb);
    file.ansi = ansi;
    const QString end = lineEnd(rand);
    for (int k = 0; k < 10; ++k) {
        const QString text = title(rand, [&]() { return latinLine(rand, lang, which); });
        const QByteArray bytes = ansi ? ansiBytes(text) : text.toUtf8();
        file.lines << text;
        file.bytes += bytes + end.toLatin1();
        file.notes << (ansi && likeUtf8(bytes) ? QStringList{kPick} : QStringList());
    }
    return file;
}

// A UTF-8 file of a script, a few of whose quotes and ellipses are Windows-1252 bytes.
genFile strayFile(std::mt19937& rand, const char* script, int numb) {
    genFile file;
    file.name = QString("%1 UTF-8 with stray bytes #%2").arg(script).arg(numb);
    const QString end = lineEnd(rand);
    int stray = 0;
    for (int k = 0; k < 10; ++k) {
        const QString text = title(rand, [&]() { return scriptLine(rand, script, true); });
        QByteArray bytes;
        bool ansi = false;
        for (const QChar c : text) {
            const int b = ansiByte(c);
            if (b >= 0x80 && b <= 0x9F && stray < 3 && rand() % 3 == 0) {
                bytes += char(b);
                ansi = true;
                ++stray;
            } else {
                bytes += QString(c).toUtf8();
            }
        }
        file.lines << text;
        file.bytes += bytes + end.toLatin1();
        file.notes << (ansi ? QStringList{kAnsi} : QStringList());
    }
    return stray > 0 ? file : strayFile(rand, script, numb);
}

// A UTF-16 file of a script, of either byte order, with or without its mark.
genFile wideFile(std::mt19937& rand, const char* script, bool litt, bool mark, bool crlf) {
    genFile file;
    file.name = QString("%1 UTF-16 %2%3, %4")
                    .arg(script, litt ? "little-endian" : "big-endian",
                         mark ? " with its mark" : "", crlf ? "CR LF" : "LF");
    file.ansi = true;
    if (mark) file.bytes = litt ? "\xFF\xFE" : "\xFE\xFF";
    for (int k = 0; k < 10; ++k) {
        const QString text = title(rand, [&]() { return scriptLine(rand, script, false); });
        file.lines << text;
        file.bytes += wideBytes(text + (crlf ? "\r\n" : "\n"), litt);
        file.notes << QStringList();
    }
    return file;
}

// A file of Windows-1252 in which the capital letter `capi` stands before each
// typographic byte (0x80 to 0xBF but the five that Windows-1252 leaves unassigned), a pair
// a title, each title after one of small accented letters of French, German or Spanish.
// Only Ã and Â before such a byte look like UTF-8 of a Latin letter or sign: those titles
// are named.
genFile capiFile(std::mt19937& rand, uchar capi) {
    genFile file;
    file.name = QString("Windows-1252, %1 before typography").arg(fFileAnsiChar(capi));
    file.ansi = true;
    static const char* const before[] = {"", "PER", "FERM", "\"ASS", "5 ", "OK "};
    static const char* const after[] = {".", "CHILE", " !", " NO", "2", "?"};
    for (int typo = 0x80; typo <= 0xBF; ++typo) {
        if (typo == 0x81 || typo == 0x8D || typo == 0x8F || typo == 0x90 || typo == 0x9D) continue;
        const lang& lang = latin().at(int(rand() % 3));
        QStringList words;
        for (int k = 1 + int(rand() % 3); k > 0; --k)
            words << lang.words.at(int(rand() % quint32(lang.words.size())));
        const QString small = words.join(' ');
        const QByteArray pair = QByteArray(before[rand() % 6]) + char(capi) + char(typo) +
                                QByteArray(after[rand() % 6]);
        QString text;
        for (const char b : pair)
            text += fFileAnsiChar(uchar(b));
        file.lines << small << text;
        file.bytes += ansiBytes(small) + "\n" + pair + "\n";
        file.notes << QStringList() << (likeUtf8(pair) ? QStringList{kPick} : QStringList());
    }
    return file;
}

// The four line cells of every title row, joined as the file wrote them.
QStringList gridTitles(const winMain& win) {
    QStringList rows;
    for (int r = 1; r < win.griTitl->rowCount() - 1; ++r) {
        QStringList cells;
        for (int c = 3; c <= 6; ++c)
            if (!win.griTitl->item(r, c)->text().isEmpty())
                cells << win.griTitl->item(r, c)->text();
        rows << cells.join('\\');
    }
    return rows;
}

// The first title read otherwise than written, for a failure to show.
QByteArray firstDiff(const QStringList& read, const QStringList& written) {
    qsizetype at = 0;
    while (at < read.size() && at < written.size() && read.at(at) == written.at(at))
        ++at;
    return "  title " + QByteArray::number(at + 1) + " read    " + read.value(at, "none").toUtf8() +
           "\n  written " + written.value(at, "none").toUtf8();
}

QString problems(const genFile& file) {
    QString text;
    for (int k = 0; k < file.notes.size(); ++k)
        for (const QString& note : file.notes.at(k))
            text += QString("|%1 - %2").arg(k + 1).arg(note);
    return text;
}

// Fonts for Malayalam and Gujarati may be missing: the reading measures the titles all
// the same, and the warnings of the missing shaping tell nothing here.
QtMessageHandler pPrev = nullptr;
void quietShaping(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("OpenType support missing"))) return;
    pPrev(type, context, text);
}
} // namespace

class tstFileDeco : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pPrev = qInstallMessageHandler(quietShaping); }
    void cleanupTestCase() { qInstallMessageHandler(pPrev); }
    void init() { pHang = pelunTest::failUnanswered(); }
    void cleanup() { pHang.reset(); }
    void readsAsWritten_data();
    void readsAsWritten();
    void capitalsBeforeTypography();

  private:
    // Reads the file, checks its titles, encoding and problems, then saves the titles and
    // reads the saved file.
    void readsBack(winMain& win, const genFile& file);
    std::unique_ptr<QTimer> pHang;
};

void tstFileDeco::readsAsWritten_data() {
    QTest::addColumn<int>("kind"); // 0 Latin, 1 stray bytes, 2 UTF-16
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("ansi");
    for (int which = 0; which < 4; ++which)
        for (const bool ansi : {true, false})
            QTest::addRow("%s, %s", latin().at(which).name, ansi ? "Windows-1252" : "UTF-8")
                << 0 << which << ansi;
    for (int which = 0; which < 3; ++which)
        QTest::addRow("%s, UTF-8 with stray Windows-1252 bytes",
                      std::array{"Russian", "Greek", "Chinese"}[which])
            << 1 << which << false;
    for (int which = 0; which < 5; ++which)
        QTest::addRow("%s, UTF-16",
                      std::array{"Japanese", "Chinese", "Korean", "Malayalam", "Gujarati"}[which])
            << 2 << which << true;
}

void tstFileDeco::readsAsWritten() {
    QFETCH(int, kind);
    QFETCH(int, which);
    QFETCH(bool, ansi);
    std::mt19937 rand(0xDEC0u + 977u * quint32(kind) + 131u * quint32(which) + (ansi ? 7u : 0u));
    QList<genFile> files;
    if (kind == 0) {
        for (int numb = 0; numb < 25; ++numb)
            files << latinFile(rand, which, ansi, numb);
    } else if (kind == 1) {
        const char* script = std::array{"Russian", "Greek", "Chinese"}[which];
        for (int numb = 0; numb < 20; ++numb)
            files << strayFile(rand, script, numb);
    } else {
        const char* script =
            std::array{"Japanese", "Chinese", "Korean", "Malayalam", "Gujarati"}[which];
        for (const bool litt : {true, false})
            for (const bool mark : {true, false})
                for (const bool crlf : {true, false})
                    files << wideFile(rand, script, litt, mark, crlf);
    }
    winMain win;
    for (const genFile& file : files) {
        readsBack(win, file);
        if (QTest::currentTestFailed()) return;
    }
}

void tstFileDeco::capitalsBeforeTypography() {
    std::mt19937 rand(0xCA91u);
    winMain win;
    for (int capi = 0xC0; capi <= 0xDF; ++capi) {
        readsBack(win, capiFile(rand, uchar(capi)));
        if (QTest::currentTestFailed()) return;
    }
}

void tstFileDeco::readsBack(winMain& win, const genFile& file) {
    const QString path = pelunTest::work("generated.txt");
    pelunTest::writeFile(path, file.bytes);
    pelunTest::readFile(win, path);
    const QByteArray name = file.name.toUtf8();
    QVERIFY2(gridTitles(win) == file.lines, name + ":\n" + firstDiff(gridTitles(win), file.lines));
    QVERIFY2(win.bFileAnsi == file.ansi, name);
    QVERIFY2(win.sFileErro == problems(file), name + ":\n  problems " + win.sFileErro.toUtf8() +
                                                  "\n  expected " + problems(file).toUtf8());
    QCOMPARE(win.iFileLeft, 0);
    // The program's own save, in UTF-8, reads back as the titles saved.
    const QString saved = pelunTest::work("saved.txt");
    pelunTest::writeFile(
        saved, fFileWritText(fFileTitlGrid(*win.griTitl, 1, win.iGridLast - 1, 3, 6), false));
    pelunTest::readFile(win, saved);
    QVERIFY2(gridTitles(win) == file.lines,
             name + ": saved and read again\n" + firstDiff(gridTitles(win), file.lines));
    QVERIFY2(win.sFileErro.isEmpty(), name + ": saved and read again\n  " + win.sFileErro.toUtf8());
}

PELUN_TEST_MAIN(tstFileDeco)
#include "tst_fileDeco.moc"
