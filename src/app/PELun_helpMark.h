// The bounds that keep Qt's rich-text reader and layout from holding the program on
// another language's help page, which is outside input: the reader's work grows with the
// square of how deep its elements nest, of the images in one paragraph and of a table's
// rows times its columns; the layout's doubles with every table around a table.
#ifndef PELUN_HELPMARK_H
#define PELUN_HELPMARK_H

#include <QFont>
#include <QString>
#include <QTextDocument>

// Why a page is refused; helpTame when it is not.
enum helpFail { helpTame, helpNest, helpTags, helpImag, helpLays, helpLong };

// Tens of times what the built-in page holds; within them a page opens in a few tenths of
// a second at most.
constexpr int iHelpNestMost = 64;         // elements inside one another
constexpr int iHelpTagsMost = 16384;      // tags, "</b>" and "<!-- -->" too
constexpr int iHelpImagMost = 512;        // images
constexpr qint64 iHelpGridMost = 32768;   // table cells the reader could make
constexpr qint64 iHelpRuleMost = 1 << 21; // style selectors times tags
// The layout's work: every character counts 2 and every paragraph 32 more, every table
// cell 128, each doubled for every table around it. A word wider than a line is broken
// letter by letter, each line searching the rest of the word: its characters count 16
// once it is longer than iHelpWordLong, and a longer one than iHelpWordMost, whose work
// grows with its square, is past the bound.
constexpr double dHelpLaysMost = 1000000;
constexpr int iHelpWordLong = 64; // characters a line cannot break
constexpr int iHelpWordMost = 10000;
// Pixels a page could take in height, as fHelpDocuTame reckons it: past some eight million
// Qt's layout goes on for minutes or for ever.
constexpr double dHelpHighMost = 4000000;
constexpr int iHelpTextWide = 740 - 6 - 10; // the help panel's text, its scroll bar aside
constexpr int iHelpLongMost = 2000;         // pixels, points or per cent of one length
constexpr double dHelpLongSumm = 1000000;   // pixels of all lengths, font sizes aside

// The markup as Qt's reader nests it, before it is read: how deep its elements nest, its
// tags, its images and the cells its tables could take.
helpFail fHelpMarkTame(const QString& page);

// A document Qt read from a page, before it is laid out `wide` pixels wide: the layout's
// work, the height it could take, and each of its lengths and their sum.
helpFail fHelpDocuTame(const QTextDocument& docu, double wide);

// Both, on a page shown in `font` where it names none.
helpFail fHelpPageTame(const QString& page, const QFont& font);

#endif
