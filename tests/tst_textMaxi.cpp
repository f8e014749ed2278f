#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_fontWeig.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"
#include "display/PELun_rowsFont.h"
#include "display/PELun_rowsMark.h"
#include "files/PELun_textDraw.h"
#include "files/PELun_textFall.h"
#include "files/PELun_textMeas.h"
#include "grid/PELun_diaGrid.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

// The widest-lines table, the column maxima and the too-wide problem, on a 1920-pixel
// desktop (usable width 1918).
class tstTextMaxi : public QObject {
    Q_OBJECT

    // Records lines given as (display width, row, place, column); grid width = display width.
    static void fFeed(winMain& win, const QList<QList<int>>& lines) {
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        for (const QList<int>& l : lines)
            win.fFileTextMaxi(l[0], l[0], l[0] / 10, l[1], l[2], l[3]);
    }

    // Everything the statistics hold, the problem list included.
    static QList<int> fStat(const winMain& win) {
        QList<int> stat;
        for (int k = 0; k < 9; ++k)
            stat << win.iMaxiDisp[k] << win.iMaxiChar[k] << win.iMaxiRows[k] << win.iMaxiCols[k]
                 << win.iMaxiTitl[k];
        for (int k = 0; k < 4; ++k)
            stat << win.iMaxiColsWidt[k];
        return stat;
    }

    // The statistics of cells (row, column, text as stored, text as read), every line
    // shaped in full; returns them and leaves them in the window.
    static QList<int> fFullStat(winMain& win, const QList<QStringList>& lines) {
        const QFontMetrics grid(win.oGridFont);
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        for (const QStringList& l : lines) {
            if (l.at(2).isEmpty() && l.at(3).isEmpty()) continue;
            win.fFileTextMaxi(grid.horizontalAdvance(l.at(2)),
                              pelunTest::drawnWidth(win.oRowsFont, l.at(2)),
                              int(win.fGridTextClean(l.at(3)).size()), l.at(0).toInt(),
                              l.at(0).toInt(), l.at(1).toInt());
        }
        return fStat(win);
    }

    // The measurer gives the width the metrics give, and its bounds hold around it; a failure
    // names the text. `bounds` takes the bounds, asked for before the width or after it.
    static void fHolds(textMeas& meas, const QFont& font, const QString& text, textBoun& bounds,
                       bool boundsFirst = true) {
        const int exact = QFontMetrics(font).horizontalAdvance(text);
        if (boundsFirst) bounds = meas.fBoun(text);
        QCOMPARE(meas.fExac(text), exact);
        if (!boundsFirst) bounds = meas.fBoun(text);
        QVERIFY2((bounds.uppe < 0 || bounds.uppe >= exact) && bounds.lowe <= exact,
                 qPrintable(QString("%1: exact %2, bounds %3 to %4")
                                .arg(text)
                                .arg(exact)
                                .arg(bounds.lowe)
                                .arg(bounds.uppe)));
    }

    // fHolds for each of `texts` in one measurer of `font`, bounds asked for first.
    static void fHoldsEach(const QFont& font, const QStringList& texts) {
        textMeas meas(font);
        for (const QString& text : texts) {
            textBoun boun;
            fHolds(meas, font, text, boun);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The same for the loaded file's cells, each measured as the cell holds it.
    static QList<int> fCellStat(winMain& win) {
        QList<QStringList> lines;
        for (int r = 0; r <= win.iGridLast; ++r)
            for (int c = 3; c <= win.iRowsNumbCurr + 2; ++c) {
                const QString text = win.griTitl->item(r, c)->text();
                lines << QStringList{QString::number(r), QString::number(c), text, text};
            }
        return fFullStat(win, lines);
    }

  private slots:
    // Only the lines that can change the statistics are shaped in full; the result must
    // be the one of shaping every line, for reading and for a new grid font alike.
    void cheapEqualsFull_data() {
        QTest::addColumn<QStringList>("file");
        QTest::newRow("markup and ties") << QStringList{"<i>Hello</i> there\\\\<b>again</b>",
                                                        "Hello there\\x\\again",
                                                        "<i>Hello</i> there",
                                                        "{ spaced } [ out ]\\<<word>>",
                                                        "same width",
                                                        "same width",
                                                        "\\\\\\\\tail"};
        // Bold and italic text is measured in its own face, also where a tag is carried
        // over from the line before.
        QTest::newRow("bold, italic, crossed and carried tags")
            << QStringList{"<b>Ceci est une ligne en gras assez longue pour voir</b>\\Court",
                           "Ceci est une ligne en gras assez longue pour voir",
                           "<b>gras <i>et italique</b> fin</i>",
                           "<i>opens here\\<b>AVAVA</b>",
                           "carried <b>WAWA</b>",
                           "closes</i>",
                           "<b>bold <u>under</b> line</u>"};
        QTest::newRow("kerning, ligatures, accents")
            << QStringList{"AVAVAV To Ty Yo", "office affine ffi ffl", "Àéîõü ÇÑ ß ÿ",
                           "WAVE LTA",        "Œuvre œil Ł ő",         "VA\\AV"};
        // Bold and italic East Asian text, inside cue markup the display hides.
        QTest::newRow("East Asian text in tags and cue markup") << QStringList{
            "<c.yellow><i>你好</i></c> 世界……第3集",
            "<v Bob>한국어 <b>자막</b></v>\\<i>정말요?</i> 네",
            "<00:01:02.500>日本<i>語のテキスト</i>", "<lang ja>かな<u>カタカナ</u></lang>",
            "<b>電影</b><i>昨晚</i>\\<blink>停电</blink>"};
        QTest::newRow("wide and shaped characters") << QStringList{
            "日本語のテキスト", "😀 smile",          "e\u0301 cafe\u0301", "مرحبا بالعالم",
            "tab\there",        "soft\u00ADhyphen", "ΑΒΓ Кириллица"};
        QStringList many;
        for (int k = 0; k < 120; ++k) {
            QString line;
            for (int w = 0; w < 1 + (k * 7) % 13; ++w)
                line += QString("word%1 ").arg((k * w) % 17);
            many << line.trimmed() + (k % 3 ? "\\<i>" + line.left(k % 40) + "</i>" : "");
        }
        many << many.at(50) << many.at(7); // ties late in the file
        QTest::newRow("many lines, nine widest") << many;
        // Lines a pixel or two apart, where any bound that falls short shows.
        const auto apart = [](const QString& letters) {
            QStringList close;
            quint32 seed = 7;
            for (int k = 0; k < 300; ++k) {
                QString line;
                for (int c = 0; c < 30 + k % 5; ++c) {
                    seed = seed * 1103515245u + 12345u;
                    line += letters.at(int((seed >> 16) % letters.size()));
                }
                close << line.trimmed() + "\\" + line.trimmed().left(20);
            }
            return close;
        };
        QTest::newRow("lines a pixel apart") << apart("iljtfrmwWMAVTo .,aeyk");
        QTest::newRow("Cyrillic, Greek, Armenian")
            << apart("абвгдеёжзийклмнопрстуфхцчшщъыьэюяГДЖЛТУЯ αβγδεζηθλμξπσςφψωάέήίόΓΔΛΤΥ "
                     "աբգդեզէըթժիլխծկհձղճմյնշոչպջռսվտրցւփքօֆԱԲԳ ,.!?\"-");
        QTest::newRow("Hebrew with points, right to left")
            << apart("אבגדהוזחטיכלמנסעפצקרשתךםןףץ ְִֵַָֹּ ,.!?-\"()123");
        QTest::newRow("Arabic joining, marks, lam-alef")
            << apart("ابتثجحخدذرزسشصضطظعغفقكلمنهويةءأإآلالاى َُِّْ ،؟.!٠١٢٣() ");
        // Spaces beside kana take the fallback font's own space.
        QTest::newRow("Chinese and Japanese with spaces") << apart(
            "日本語字幕東京大阪漢字中文电影你好吗かなひらがなカタカナですはいいえ、。！？「」 ");
        // East Asian text of one advance per character: few different widths, most lines
        // among the nine widest, and each summed from its characters' advances.
        QTest::newRow("Chinese, widths in whole characters") << apart(
            "昨晚全城停电的时候你在哪里？没有人知道。我告诉他不要再回到这里，你听见了吗？是的　");
        QTest::newRow("Korean, Japanese, brackets, full-width Latin") << apart(
            "안녕하세요한각\u1100\u1161\u11A8「」『』（）かなカナｶﾅＡＢｃｄ１２ー〜・！？");
        QTest::newRow("combining marks")
            << apart("aeiouAEIOUnyc\u0301\u0300\u0308\u0327\u0303\u0323ǅǈǋƒɐș ţ .,");
        QTest::newRow("right to left amid Latin, digits and marks")
            << apart("אבגדהוש ابتثلمن Hello world AVTo 0123 ()[].,!?\u200F\u200E\u064E\u05B8");
        // Lines on both sides of the display's width: a lower bound settles most of those
        // too wide, the exact width the others, and the problems keep the file's order.
        QStringList around;
        const QString words = QString("Where were you last night when the lights went out? "
                                      "Nobody knows. AVA To Wa office ")
                                  .repeated(4);
        for (int k = 0; k < 200; ++k) {
            const QString line = words.mid(k % 7, 150 + k / 2).trimmed();
            around << (k % 9 ? line : "<b>" + line + "</b>");
        }
        around << around.at(3) << around.at(120);
        QTest::newRow("lines around the display's width") << around;
        QTest::newRow("too wide, and one too long to shape whole")
            << QStringList{QString(300, 'W'), "short", QString("many words ").repeated(600),
                           QString(5000, 'x') + "\\" + QString(" ab ").repeated(1500)};
    }
    void cheapEqualsFull() {
        QFETCH(QStringList, file);
        winMain win;
        win.pMenuTimr->stop();
        // The lines as a plain-text reading records them: the normalised part as the grid
        // stores it, the raw part for the title font.
        QList<QStringList> lines; // row, column, stored, raw
        for (int r = 1; r <= file.size(); ++r) {
            const QStringList parts = file.at(r - 1).trimmed().split('\\');
            for (int c = 3; c < 3 + qMin(4, int(parts.size())); ++c)
                lines << QStringList{QString::number(r), QString::number(c),
                                     win.fFileLineForm(parts.at(c - 3)), parts.at(c - 3)};
        }
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        for (const QStringList& l : lines)
            win.fFileTextMeas(l.at(2), l.at(3), l.at(0).toInt(), l.at(0).toInt(), l.at(1).toInt());
        win.fFileTextMeasEnd();
        const QList<int> cheap = fStat(win);
        const QString cheapErro = win.sFileErro;

        win.sFileErro.clear();
        QCOMPARE(cheap, fFullStat(win, lines));
        QCOMPARE(cheapErro, win.sFileErro);

        // A new grid font measures the loaded file's cells again, the same way.
        pelunTest::writeFile("widths.txt", file.join('\n').toUtf8() + "\n");
        pelunTest::readFile(win, pelunTest::work("widths.txt"));
        win.fGridFontGet(QFont(win.sApplFami, 13));
        const QList<int> cheapCell = fStat(win);
        QCOMPARE(cheapCell, fCellStat(win));
    }

    // The width is the one the metrics give, and the cheap bounds hold for every script
    // they cover and stay close to it, in the title font as drawn and in the grid font;
    // texts whose shaping reaches further are left to the exact measure (-1). The lower
    // bound covers Latin-1 and Latin Extended-A text.
    void boundHolds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<bool>("lowered");
        const auto row = [](const char* name, const QString& text, bool bounded,
                            bool lowered = false) {
            QTest::newRow(name) << text << bounded << lowered;
        };
        row("Latin", "The quick brown fox, AVAVA To Wa.", true, true);
        // A ligature changes how its last letter kerns with the next one.
        row("ligatures before kerned pairs", QString("ff.").repeated(12), true, true);
        row("ligatures of three, kerning, Latin Extended-A",
            QString("office affine ffi ffl fff, AVAVA To Ty Yo WAVE LTA. Œuvre œil Ł ő ")
                .repeated(5),
            true, true);
        row("curly apostrophe", "Aujourd’hui, c’est l’été.", true);
        row("Cyrillic", "Съешь же ещё этих мягких французских булок, да выпей чаю.", true);
        row("Greek", "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία.", true);
        row("Hebrew with points", "שָׁלוֹם עֲלֵיכֶם, מָה שְׁלוֹמְךָ?", true);
        row("Arabic joining, marks, lam-alef", "مَرْحَبًا بِالْعَالَمِ، لا أَعْرِفُ؟", true);
        row("Chinese and Japanese", "日本語の字幕です。你好吗？", true);
        row("Chinese without Latin spaces", "昨晚全城停电的时候你在哪里？　没有人知道。", true);
        // Jamo build syllables; brackets may be mirrored.
        row("Korean syllables and jamo", "안녕하세요\u1100\u1161\u11A8\uAC00\u11A8한국어", true);
        row("brackets and full-width Latin", "「你好」『ＡＢｃ』（１２）ｶﾀｶﾅー〜", true);
        // A space beside kana is drawn in the font that draws the kana.
        row("spaces beside kana", QString("か ").repeated(12), true);
        // After another script the punctuation runs with it, apart from the Latin letter.
        row("kerning across a change of script", QString("Я.-Y ").repeated(12), true);
        row("right to left amid Latin and digits",
            "‏שלום Hello 123 (עולם) مرحبا AVA.", true);
        row("combining marks", "e\u0301te\u0301 A\u0301V c\u0327a\u0308", true);
        // A mark that makes a kerned letter a precomposed one, which is kerned otherwise.
        row("marks after kerned pairs", "LT\u0327A To\u030C To\u0328 AY\u0301", true);
        // Wide brackets the font lacks, drawn from the fallback font that the script before
        // them picks, and wider mirrored: left to the exact measure.
        row("wide brackets the font lacks", "か〖ア〗ㄅ〖你〗", false);
        row("tab", "a\tb", false);
        row("Devanagari clusters", "नमस्ते दुनिया", false);
        row("embedding", "\u202Bשלום\u202C", false);
        row("tatweel", "مـــرحبا", false);
        row("direction mark between joining letters", QString("ه\u061Cل ").repeated(12), false);
        row("beyond the Basic Multilingual Plane", "smile 😀", false);
    }
    void boundHolds() {
        QFETCH(QString, text);
        QFETCH(bool, bounded);
        QFETCH(bool, lowered);
        const QString family = QApplication::font().family();
        QFont serif("DejaVu Serif", 30); // ligatures of two and three letters
        serif.setItalic(true);
        for (const QFont& font : {fRowsTextFont(QFont(family, 22)), QFont(family, 9), serif}) {
            textMeas meas(font);
            const int exact = QFontMetrics(font).horizontalAdvance(text);
            QCOMPARE(meas.fExac(text), exact);
            const textBoun boun = meas.fBoun(text);
            const QString seen =
                QString("exact %1, bounds %2 to %3").arg(exact).arg(boun.lowe).arg(boun.uppe);
            QCOMPARE(boun.uppe, meas.fUppe(text));
            QVERIFY2((boun.lowe >= 0) == lowered, qPrintable(seen));
            if (lowered) {
                QVERIFY2(boun.lowe <= exact, qPrintable(seen));
                QVERIFY2(boun.lowe >= exact * 0.9 - 4, qPrintable(seen));
            }
            if (!bounded) {
                QVERIFY2(boun.uppe == -1, qPrintable(seen));
                continue;
            }
            QVERIFY2(boun.uppe >= exact, qPrintable(seen));
            QVERIFY2(boun.uppe <= exact * 1.1 + 4, qPrintable(seen));
        }
    }

    // Characters that no installed font has are drawn as one font's missing glyph: a text
    // of them and spaces is summed, not shaped, where that glyph and a space add up.
    void missingGlyphsAddUp() {
        const QString family = QApplication::font().family();
        // Stops, digits and Latin words between them are shaped with the glyphs beside
        // them, once for each stretch: the same stretches come back beside other syllables.
        const QStringList texts = {"한국어 자막 입니다",
                                   " 가나 다라 ",
                                   "가  나",
                                   "가 㐀 나",
                                   "㐀㐁 㐂",
                                   "가나다",
                                   "나 A 다",
                                   "한국어 자막 입니다.",
                                   "정말요? 네, 그래요...",
                                   "...그래 ",
                                   "(두) 번째 TV 3회!",
                                   "마지막요? 예, 물론이죠...",
                                   "…요"};
        for (const QFont& font : {fRowsTextFont(QFont(family, 22)), QFont(family, 9)}) {
            textMeas meas(font);
            for (const QString& text : texts) {
                textBoun boun;
                fHolds(meas, font, text, boun, false);
                if (QTest::currentTestFailed()) return;
                // Where no font has Hangul, Korean words are summed: both bounds are exact.
                if ((text.startsWith(QString::fromUtf8("한")) ||
                     text.startsWith(QString::fromUtf8("정"))) &&
                    QFontDatabase::families(QFontDatabase::Korean).isEmpty())
                    QVERIFY2(boun.lowe == boun.uppe && boun.lowe >= 0, qPrintable(text));
            }
        }
    }

    // After a character no font has, which shows the missing glyph of its script: one the
    // font draws from the characters it stands for (a kana and its voiced mark, a
    // compatibility ideograph) is no missing glyph, and a space beside the missing glyph of
    // another script may add word spacing.
    void missingGlyphsOthers_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("wordSpacing");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("kana with a voiced mark")
            << "Sans Serif" << 39 << 0 << QStringList{"\u31F0", "\u30F7", "\u31F0 \u30F7"};
        QTest::newRow("kana with a voiced mark, its own font")
            << "Droid Sans Fallback" << 46 << 0 << QStringList{"\u31F0", "\u30F8"};
        QTest::newRow("compatibility ideograph")
            << "Droid Sans Fallback" << 30 << 0 << QStringList{"\u9FA6", "\uFA2E\uFA2E"};
        QTest::newRow("word spacing")
            << "DejaVu Sans" << 20 << 3 << QStringList{"\u31F0", " \uC790"};
    }
    void missingGlyphsOthers() {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(int, wordSpacing);
        QFETCH(QStringList, texts);
        QFont font(family);
        font.setPixelSize(pixels);
        font.setWordSpacing(wordSpacing);
        fHoldsEach(font, texts);
    }

    // A digit, a stop or an ellipsis in a run of an East Asian script is drawn in the font
    // that script picks, on either side of the script's characters.
    void commonInEastRun() {
        QStringList texts = {"あ…", "ーあ…", "第3集", "3年", "你好, 世界!", "……あ"};
        // The same stretches after many characters of each script and font, where each
        // stretch is shaped once and then reused.
        const QString east = "你好世界電影昨晚かなカタナ한국ㄅㄆ㐀",
                      after[] = {"…", "1", "。…", "…。", "12?", " abc!", "…你"};
        for (const QChar c : east)
            for (const QString& tail : after)
                texts << c + tail << tail + c << QString(c) + c + tail + c;
        for (const QString& family : {QString("Monospace"), QString("Sans Serif")})
            for (const bool bold : {false, true}) {
                QFont font(family);
                font.setPixelSize(bold ? 23 : 30);
                font.setBold(bold);
                fHoldsEach(font, texts);
                if (QTest::currentTestFailed()) return;
            }
    }

    // The unified ideographs and the Hangul syllables are learnt many at once without a look
    // at each one's properties: each is of its script, no mark and not mirrored.
    void eastBlocksAlike() {
        for (const auto& [from, to, script] : {std::tuple{0x4E00, 0x9FFF, QChar::Script_Han},
                                               std::tuple{0xAC00, 0xD7A3, QChar::Script_Hangul}})
            for (char32_t c = char32_t(from); c <= char32_t(to); ++c)
                if (QChar::script(c) != script || QChar::isMark(c) || QChar::hasMirrored(c))
                    QFAIL(qPrintable(QString("U+%1").arg(int(c), 4, 16)));
    }

    // A line whose every "<" opens or closes a bold, italic or underline tag is measured as
    // it stands: the display draws it so.
    void plainTagsDrawnAsTheyStand() {
        const QStringList pieces = {"<b>",  "</b>", "<i>",  "</i>", "<u>", "</u>",
                                    "word", " ",    "日本", "?",    "-"};
        quint32 seed = 5;
        for (int k = 0; k < 400; ++k) {
            QString line;
            for (int n = 1 + k % 9; n > 0; --n) {
                seed = seed * 1103515245u + 12345u;
                line += pieces.at(int((seed >> 16) % quint32(pieces.size())));
            }
            QCOMPARE(fRowsTextSeen(line), line);
        }
    }

    // A character map's coverage leaves out no glyph: every character that a face of this
    // machine maps to a glyph has its bit. A cut or spoilt map gives no coverage or the
    // whole one, and never reads past its end.
    void coverageKeepsEveryGlyph() {
        QVector<QChar> chars;
        for (int c = 0; c <= 0xFFFF; ++c)
            if (c < 0xD800 || c > 0xDFFF) chars << QChar(char16_t(c));
        QVector<quint32> glyphs(chars.size());
        QByteArray sample;
        int faces = 0;
        for (const QString& family : QFontDatabase::families())
            for (const QString& style : QFontDatabase::styles(family)) {
                const QRawFont raw = QRawFont::fromFont(QFontDatabase::font(family, style, 20));
                const QByteArray cmap = raw.fontTable("cmap");
                const std::vector<uint64_t> cove = textFall::fCove(cmap);
                if (cove.empty()) continue;
                ++faces;
                if (sample.size() < cmap.size()) sample = cmap;
                int count = int(chars.size());
                QVERIFY(raw.glyphIndexesForChars(chars.constData(), count, glyphs.data(), &count));
                for (int k = 0; k < count; ++k) {
                    const char16_t c = chars.at(k).unicode();
                    if (glyphs.at(k) != 0 && !(cove[c >> 6] >> (c & 63) & 1))
                        QFAIL(qPrintable(QString("%1 %2 maps U+%3 outside its coverage")
                                             .arg(family, style)
                                             .arg(int(c), 4, 16, QChar('0'))));
                }
            }
        QVERIFY(faces > 0);
        const std::vector<uint64_t> whole = textFall::fCove(sample);
        for (qsizetype size = 0; size < sample.size(); size += 1 + sample.size() / 300) {
            const std::vector<uint64_t> cut = textFall::fCove(sample.left(size));
            QVERIFY(cut.empty() || cut == whole);
        }
        quint32 seed = 11;
        for (int k = 0; k < 300; ++k) {
            QByteArray spoilt = sample;
            for (int n = 0; n < 1 + k % 8; ++n) {
                seed = seed * 1103515245u + 12345u;
                spoilt[qsizetype((seed >> 8) %
                                 quint32(qMin<qsizetype>(spoilt.size(), 64 + k * 8)))] =
                    char(seed >> 24);
            }
            const size_t size = textFall::fCove(spoilt).size();
            QVERIFY(size == 0 || size == 0x10000 / 64);
        }
    }

    // The bounds hold for any text, also where characters come from fallback fonts, which
    // the script around them picks: random texts mixing scripts, symbols, marks and spaces,
    // in each face of the fonts at hand, at a grid and a title size.
    void boundHoldsMixed_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("hinted"); // advances hinted to whole pixels
        const QString built = QApplication::font().family();
        QStringList families = {built, "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
        if (QFontDatabase::hasFamily("Droid Sans Fallback")) families << "Droid Sans Fallback";
        for (const QString& family : families)
            for (const int face : {0, 1, 2, 3})
                QTest::addRow("%s%s%s", qPrintable(family), face & 1 ? " bold" : "",
                              face & 2 ? " italic" : "")
                    << family << bool(face & 1) << bool(face & 2) << false;
        QTest::addRow("%s hinted", qPrintable(built)) << built << false << false << true;
    }
    void boundHoldsMixed() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, hinted);
        // Each text draws on two or three of these, one of them more often.
        static const QStringList pools = {
            "abcdefghijklmnopqrstuvwxyzAVToWaLTYffi.,;:!?'\"-()0123456789",
            "àéîõüÇÑßÿŒœŁőĀčž",
            "абвгдеёжзийклмнопрстуфхцчшщъыьэюяЁГДЖЛ",
            "αβγδεζηθλμξπσςφψωάέΓΔΛΣΩ",
            "※★♪→…•™€°±×÷←↑↓♥☆♫✓©®¹½‰‹›«»„“”‘’—–",
            "日本語字幕東京大阪漢字中文电影你好吗昨晚全城停电",
            "かなひらがなカタカナですはいいえッャーｶﾅㄅㄆ",
            "안녕하세요한국어가나다라마바사",
            "。、「」！？（）〜・ＡＢ１２",
            "ابتثجحخدذرزسشصضطظعغفقكلمنهوي،؟",
            "אבגדהוזחטיכלמנסעפצקרשת\u05B8\u05BC",
            "\u0301\u0300\u0308\u0327\u0303\u064E\u200C\u200D\u200Bṏǖấờ",
            "     \u00A0\u2009",
        };
        quint32 seed = 2024;
        const auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % quint32(range));
        };
        QStringList texts;
        for (int k = 0; k < 500; ++k) {
            const int often = next(int(pools.size()));
            const int a = next(int(pools.size())), b = next(int(pools.size()));
            QString text;
            for (int n = 1 + next(24); n > 0; --n) {
                const QString& pool = pools.at(next(3) == 0 ? often : next(2) ? a : b);
                text += pool.at(next(int(pool.size())));
            }
            texts << text;
        }
        for (const int pixels : {12, 29}) {
            QFont font(family);
            font.setPixelSize(pixels);
            font.setBold(bold);
            font.setItalic(italic);
            if (hinted) font.setHintingPreference(QFont::PreferFullHinting);
            textMeas meas(font);
            const QFontMetrics metrics(font);
            for (const QString& text : texts) {
                const int exact = metrics.horizontalAdvance(text);
                const textBoun boun = meas.fBoun(text);
                const int measured = meas.fExac(text);
                if ((boun.uppe < 0 || boun.uppe >= exact) && boun.lowe <= exact &&
                    measured == exact)
                    continue;
                QString codes;
                for (const QChar c : text)
                    codes += QString(" %1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                QFAIL(qPrintable(QString("%1 px: exact %2, measured %3, bounds %4 to %5 of%6")
                                     .arg(pixels)
                                     .arg(exact)
                                     .arg(measured)
                                     .arg(boun.lowe)
                                     .arg(boun.uppe)
                                     .arg(codes)));
            }
        }
    }

    // The measurers outlive a reading: a title font changed since the last reading must
    // not be measured with the widths of the old one.
    void newTitleFontNextReading() {
        winMain win;
        win.pMenuTimr->stop();
        // The widest grid text first, then lines each wider than the one before: every
        // one of them enters the table.
        QByteArray file = QByteArray(100, 'W') + "\n";
        for (int k = 1; k <= 20; ++k)
            file += QByteArray("Where ").repeated(k) + "\n";
        pelunTest::writeFile("fonts.txt", file);
        for (const int size : {win.oRowsFont.pointSize(), win.oRowsFont.pointSize() * 3}) {
            win.oRowsFont.setPointSize(size);
            pelunTest::readFile(win, pelunTest::work("fonts.txt"));
            const QList<int> read = fStat(win);
            const QString readErro = win.sFileErro;
            win.sFileErro.clear();
            QCOMPARE(read, fCellStat(win));
            QCOMPARE(readErro, win.sFileErro); // the lines too wide in this font
            QVERIFY(!readErro.isEmpty());
        }
    }

    // A line of millions of characters without a blank reads in moments, is too wide, and
    // keeps a width in proportion to its length; the line after it is measured as usual.
    void longLineWithoutBlanks() {
        winMain win;
        win.pMenuTimr->stop();
        const int size = 3000000;
        pelunTest::writeFile("long.txt", QByteArray(size, 'x') + "\nshort\n");
        pelunTest::readFile(win, pelunTest::work("long.txt"));
        QCOMPARE(win.sFileErro, QString("|1 - Line is too wide"));
        QCOMPARE(win.iMaxiChar[0], size);
        QCOMPARE(win.iMaxiTitl[0], 1);
        const double each = QFontMetricsF(fRowsTextFont(win.oRowsFont)).horizontalAdvance("x");
        QVERIFY2(qAbs(win.iMaxiDisp[0] - size * each * 1.05) < size * each * 0.01,
                 qPrintable(QString("width %1, %2 a character").arg(win.iMaxiDisp[0]).arg(each)));
        QCOMPARE(win.iMaxiTitl[1], 2);
        QCOMPARE(win.iMaxiChar[1], 5);
    }

    // A line measures as wide as the display draws it. The drawn advance is read off
    // real drawings: set right instead of left on the same label, the ink moves by the
    // label's width less the advance.
    void measuredAsDrawn_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        const QString family = QApplication::font().family();
        QFont bold("DejaVu Serif", 30);
        bold.setBold(true);
        QFont italic(family, 14);
        italic.setItalic(true);
        QFont under("DejaVu Sans", 40);
        under.setUnderline(true);
        QFont light(family, 22);
        fFontWeigSet(light, 25);
        QTest::newRow("built-in font") << QFont(family, 22) << "Hello there, how are you today?";
        QTest::newRow("bold serif, kerned") << bold << "AVAVA To WAVE";
        QTest::newRow("italic, Cyrillic") << italic << "Hi Привет";
        QTest::newRow("underlined, Greek") << under << "Γειά σου";
        QTest::newRow("right to left") << QFont(family, 22) << "שלום مرحبا";
        // The display's markup knows bold or not: a light weight draws regular.
        QTest::newRow("light weight") << light << "Light weight, drawn regular";
        // Tags give their text its weight and slant; a closing tag ends what opened after
        // its own, so "fin" is drawn regular. (A first letter that leans out of the label
        // on the left would hide part of its ink from this way of reading the advance.)
        QTest::newRow("bold line")
            << QFont(family, 22) << "<b>Ceci est une ligne en gras assez longue pour voir</b>";
        QTest::newRow("bold and italic crossed")
            << QFont(family, 22) << "<b>gras <i>et italique</b> fin</i>";
        QTest::newRow("bold font, italic and underlined parts")
            << bold << "To <i>AVAVA</i> <u>WAVE <b>Wa</b></u>";
        // Each format is laid out apart: no kerning across an underlined letter.
        QTest::newRow("underlined letters amid kerned ones")
            << QFont("DejaVu Serif", 40) << "To A<u>V</u>A<u>V</u>A x";
        // Markup the display leaves out takes no room; words in angle brackets do.
        QTest::newRow("cue text's tags and timestamp")
            << QFont(family, 22) << "<c.yellow>Hello</c> <v Bob>there<00:01:02.500> now";
        QTest::newRow("a tag closed by its own end tag, beside words in brackets")
            << QFont(family, 22) << "<blink>Go</blink> <Bonjour> a < b <i>I <3 you</i>";
    }
    void measuredAsDrawn() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        textDraw meas(font);
        const int measured = meas.fExac(text);
        winMain::objRows row;
        row.font = font;
        row.text = text;
        row.backColo = Qt::black;
        row.textColo = Qt::white;
        rowsDraw draw;
        const int widt = 1200, heig = 3 * font.pointSize();
        row.hori = -1;
        const QRect left = pelunTest::fInk(draw.fDraw(row, widt, heig).toImage(), Qt::black);
        row.hori = 1;
        const QRect right = pelunTest::fInk(draw.fDraw(row, widt, heig).toImage(), Qt::black);
        QVERIFY(!left.isNull() && !right.isNull());
        const int drawn = widt - (right.left() - left.left());
        QVERIFY2(qAbs(measured - drawn) <= 1,
                 qPrintable(QString("measured %1, drawn %2").arg(measured).arg(drawn)));
    }

    void table_data() {
        QTest::addColumn<QList<QList<int>>>("lines");
        QTest::addColumn<QList<int>>("disp"); // iMaxiDisp, nine entries
        QTest::addColumn<QList<int>>("rows"); // iMaxiRows, nine entries

        QTest::newRow("empty lines leave the table at 0")
            << QList<QList<int>>{{0, 1, 1, 3}, {0, 2, 2, 3}} << QList<int>(9, 0)
            << QList<int>(9, 0);
        QTest::newRow("widest first; the narrower goes behind")
            << QList<QList<int>>{{100, 1, 1, 3}, {300, 2, 2, 4}, {200, 3, 3, 3}}
            << QList<int>{315, 210, 105, 0, 0, 0, 0, 0, 0} << QList<int>{2, 3, 1, 0, 0, 0, 0, 0, 0};
        QTest::newRow("equal display width: the first read stays")
            << QList<QList<int>>{{200, 5, 5, 3}, {200, 2, 2, 3}, {100, 3, 3, 3}}
            << QList<int>{210, 105, 0, 0, 0, 0, 0, 0, 0} << QList<int>{5, 3, 0, 0, 0, 0, 0, 0, 0};
        QList<QList<int>> ten;
        for (int k = 1; k <= 10; ++k)
            ten << QList<int>{k * 100, k, k, 3};
        QTest::newRow("ten lines: the nine widest")
            << ten << QList<int>{1050, 945, 840, 735, 630, 525, 420, 315, 210}
            << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2};
    }
    void table() {
        QFETCH(QList<QList<int>>, lines);
        QFETCH(QList<int>, disp);
        QFETCH(QList<int>, rows);
        winMain win;
        fFeed(win, lines);
        QList<int> gotDisp, gotRows;
        for (int k = 0; k < 9; ++k) {
            gotDisp << win.iMaxiDisp[k];
            gotRows << win.iMaxiRows[k];
            // Unused entries are wholly 0; used ones carry the line's fields.
            if (win.iMaxiDisp[k] == 0) {
                QCOMPARE(win.iMaxiChar[k] + win.iMaxiCols[k] + win.iMaxiTitl[k], 0);
            } else {
                QCOMPARE(win.iMaxiTitl[k], win.iMaxiRows[k]);
                QVERIFY(win.iMaxiCols[k] >= 3 && win.iMaxiCols[k] <= 6);
            }
        }
        QCOMPARE(gotDisp, disp);
        QCOMPARE(gotRows, rows);
        QVERIFY(win.sFileErro.isEmpty());
    }

    void columnMaxima() {
        winMain win;
        fFeed(win, {{120, 1, 1, 3}, {80, 1, 1, 4}, {90, 2, 2, 3}, {300, 3, 3, 6}});
        QCOMPARE(win.iMaxiColsWidt[0], 120);
        QCOMPARE(win.iMaxiColsWidt[1], 80);
        QCOMPARE(win.iMaxiColsWidt[2], 0);
        QCOMPARE(win.iMaxiColsWidt[3], 300);
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(win.iMaxiColsWidt[k], 0);
        for (int k = 0; k < 9; ++k)
            QCOMPARE(win.iMaxiDisp[k], 0);
    }

    // 1827 x 1.05 = 1918.35 -> 1918 passes; 1828 x 1.05 = 1919.4 -> 1919 is too wide.
    void tooWide_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("disp");
        QTest::addColumn<QString>("problems");
        QTest::newRow("last width that passes") << 1827 << 1918 << "";
        QTest::newRow("first width that fails") << 1828 << 1919 << "|7 - Line is too wide";
    }
    void tooWide() {
        QFETCH(int, width);
        QFETCH(int, disp);
        QFETCH(QString, problems);
        winMain win;
        QCOMPARE(win.iWindWidtMaxi, 1918);
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        win.fFileTextMaxi(10, width, 50, 3, 7, 4);
        QCOMPARE(win.sFileErro, problems);
        QCOMPARE(win.bFileProb, !problems.isEmpty());
        // Still stored and measured.
        QCOMPARE(win.iMaxiDisp[0], disp);
        QCOMPARE(win.iMaxiTitl[0], 7);
    }

    void twoTooWideInOneTitle() {
        winMain win;
        win.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
        win.fFileTextMaxi(10, 2000, 50, 3, 12, 3);
        win.fFileTextMaxi(10, 2100, 50, 3, 12, 4);
        QCOMPARE(win.sFileErro, QString("|12 - Line is too wide|12 - Line is too wide"));
    }

    // A line of characters met for the first time, which waits to be measured with many
    // others, tells its problem before those of the titles after it.
    void problemsInFileOrder_data() {
        QTest::addColumn<QString>("line"); // too wide for the desktop
        QString han;
        for (char16_t c = 0x5000; c < 0x5000 + 200; ++c)
            han += QChar(c);
        QTest::newRow("Chinese") << han;
        QString hangul;
        for (char16_t c = 0xB000; c < 0xB000 + 200; ++c)
            hangul += QChar(c) + QString(c % 5 ? "" : " ");
        QTest::newRow("Korean in words") << hangul;
    }
    void problemsInFileOrder() {
        QFETCH(QString, line);
        winMain win;
        win.sFilePath =
            pelunTest::writeSrt("order.srt", "1\n00:00:01,000 --> 00:00:02,000\n" + line.toUtf8() +
                                                 "\n\n3\n00:00:03,000 --> 00:00:04,000\n"
                                                 "Next\n");
        win.bFileSrtx = true;
        pelunTest::answerBoxes([&win]() { win.fFileReadSrtx(); });
        const qsizetype wide = win.sFileErro.indexOf("|1 - Line is too wide");
        const qsizetype numb = win.sFileErro.indexOf("Title number");
        QVERIFY2(wide >= 0 && numb > wide, qPrintable(win.sFileErro));
    }

    // Read from a SubRip file whose numbers do not follow the grid rows: each entry
    // carries the title's number as its place and the grid row as its row.
    void subRipPlaceIsTitleNumber() {
        winMain win;
        win.sFilePath =
            pelunTest::writeSrt("gaps.srt", "7\n00:00:01,000 --> 00:00:02,000\nA\n\n"
                                            "8\n00:00:03,000 --> 00:00:04,000\nBb wider\n\n"
                                            "12\n00:00:05,000 --> 00:00:06,000\n"
                                            "Ccc the widest line of all\n");
        win.bFileSrtx = true;
        const QStringList boxes = pelunTest::answerBoxes([&win]() { win.fFileReadSrtx(); });
        QCOMPARE(boxes.size(), 1); // the gap in the numbers is a problem of the file
        QCOMPARE(win.iGridLast, 4);
        const QList<int> titl{win.iMaxiTitl[0], win.iMaxiTitl[1], win.iMaxiTitl[2]};
        const QList<int> rows{win.iMaxiRows[0], win.iMaxiRows[1], win.iMaxiRows[2]};
        QCOMPARE(titl, (QList<int>{12, 8, 7}));
        QCOMPARE(rows, (QList<int>{3, 2, 1}));
        QCOMPARE(win.iMaxiDisp[3], 0);
    }
};

PELUN_TEST_MAIN(tstTextMaxi)
#include "tst_textMaxi.moc"
