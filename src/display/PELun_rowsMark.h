// The markup a display line is drawn from: its HTML, and the bounds that keep Qt's
// rich-text reader and layout from stalling on what a title holds.
#ifndef PELUN_ROWSMARK_H
#define PELUN_ROWSMARK_H

#include "app/PELun_winMain.h"

#include <QString>
#include <QTextDocument>

// The line's style prefix, up to and with the paragraph's opening tag.
QString fRowsTextHead(const winMain::objRows& row);

// A stored title line as the display's markup: every "<" that opens a tag Qt's rich-text
// reader honours stays, plain markup that Qt does not draw is left out, and every other
// "<" is written "&lt;", so that it is drawn as the character.
// A "<" opens a tag Qt honours when it is directly followed by the name of an element the
// reader draws (b, i, u, font, br, span, img, table, td and the rest of its table, in any
// letter case), or by "/" and such a name, and the name by ">", "/>" or attributes written
// name=value up to the ">". So "<b>", "</i>", "<br/>" and "<font color=red>" are tags;
// "<Bonjour>", "<3", "<--", "<!--", "< b", "<I love you>", "<title>" and a "<b" that no ">"
// follows are text.
// Plain markup, left out whole with nothing in its place, is the span tags of cue text in
// lower case ("<c.yellow>", "<v Bob>", "<lang en>", "<ruby>", "<rt>", "<i.loud>", "</c>"...),
// with their end tags or without, its timestamps ("<00:01:02.500>", "<01:02.500>"), and a
// tag of any other name written as markup ("<blink>", "<x.y>", "<x a=1>") whose own end
// tag follows it in the line, in any letter case, and that end tag: "<blink>Go</blink>"
// shows "Go". A start tag without its end tag, an end tag before its start tag and "<C>"
// stay text.
// Nothing else changes: ">" is drawn as it stands, and character references ("&amp;")
// are read by Qt as ever.
QString fRowsTextMark(const QString& text);

// The HTML a line is rendered from: style prefix, the line's markup (fRowsTextMark),
// "</p>". A text past the bounds below is put in as its plain words instead.
QString fRowsTextHtml(const winMain::objRows& row);

// Puts the line's HTML (as fRowsTextHtml gives it) into `docu` and returns it.
QString fRowsHtmlSet(QTextDocument& docu, const winMain::objRows& row);

// Bounds on the markup that a line is rendered with as it stands. A title is outside
// input: Qt's rich-text layout doubles its work with every table inside a table and grows
// with the cells of the tables, the images and the lengths the formats hold, and its
// reader makes a cell for every column a span names. Past a bound the line shows its
// plain words.
constexpr int iRowsTextMost = 1000; // characters of a line
constexpr int iRowsNestMost = 5;    // tables inside one another
constexpr int iRowsCellMost = 100;  // table cells
constexpr int iRowsImagMost = 32;   // images
constexpr int iRowsNumbMost = 9999; // sum of the lengths in its formats, font sizes aside

// True when the tables Qt's reader could make of a line's markup hold no more cells than
// the bound: every tag it could take for a row or a cell counts, blanks after "<" and
// character references included, and every span it could read.
bool fRowsMarkTame(const QString& mark);

// True when a document Qt read from a line, not yet laid out, keeps within the bounds.
bool fRowsDocuTame(const QTextDocument& docu);

// The text as the audience sees its characters: without the plain markup that
// fRowsTextMark leaves out, every other tag and "<" as it stands. Widths are measured on it.
QString fRowsTextSeen(const QString& text);

// Skips blanks from `from`; returns the first other place.
qsizetype fRowsTextSkip(const QString& text, qsizetype from);

// The text with its numeric character references ("&#100;", "&#x64;") read as characters
// where they stand for ASCII, as U+FFFD elsewhere: Qt's reader reads them inside tag names
// and values too, so a check of markup reads this text.
QString fRowsTextRefs(const QString& text);

// The text's plain words: without its tags and plain markup (as fRowsTextMark finds
// them), cut to iRowsTextMost characters. A line past the bounds shows them.
QString fRowsTextWord(const QString& text);

// fRowsTextWord escaped for HTML.
QString fRowsTextPlai(const QString& text);

#endif
