// Title-line normaliser and tag cleaner. A title line is stored and drawn in the
// normalised form; widths are measured on the cleaned form.
#ifndef PELUN_TEXTNORM_H
#define PELUN_TEXTNORM_H

#include <QList>
#include <QString>

// The bold, italic and underline tags that a line opened without closing; they are
// carried on to the following lines of the same file.
struct textTags {
    bool bB = false;
    bool bI = false;
    bool bU = false;
};

// Removes white space at both ends: tab to carriage return, U+0085 and every Unicode
// separator, as the readers trim a file line.
QString fTextTrim(const QString& line);

// The line trimmed, with its tabs as blanks, a run of blanks, "<" or ">" as one, and no
// blank just inside a bracket: what the reader makes of it before it balances the tags.
// The brackets of a style tag (in any letter case) belong to no run. A tidy line stays as
// it is when tidied again, also with style tags put around it.
QString fTextLineTidy(const QString& line);

// Tidies spaces and brackets and balances the <b>, <i>, <u> tags of one line, carrying
// an unclosed tag on to the next lines through `tags`.
QString fTextLineForm(const QString& line, textTags& tags);

// The trimmed line without the six lower-case style tags.
QString fTextClean(const QString& line);

// A piece of a line's text in one format.
struct textPart {
    QString text;
    bool bold = false;
    bool ital = false;
    bool unde = false;
};

// The trimmed line without the six style tags (in any letter case), in pieces of one
// format, as the display's rich text reads the tags and lays the pieces out one after another: a
// closing tag ends the nearest open tag of its kind and every tag opened after that one; a closing
// tag with nothing of its kind open is left out.
QList<textPart> fTextPart(const QString& line);

#endif
