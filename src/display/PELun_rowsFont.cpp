#include "display/PELun_rowsFont.h"
#include "app/PELun_winMain.h"
#include "display/PELun_rowsDraw.h"

#include <QTextCursor>
#include <QTextDocument>

QFont fRowsTextFont(const QFont& font, bool bold, bool ital) {
    // A document given a line's own markup resolves the font exactly as the drawing does.
    winMain::objRows row;
    row.font = font;
    row.text = QStringLiteral("x");
    if (ital) row.text = QStringLiteral("<i>") + row.text + QStringLiteral("</i>");
    if (bold) row.text = QStringLiteral("<b>") + row.text + QStringLiteral("</b>");
    QTextDocument docu;
    docu.setHtml(fRowsTextHtml(row));
    QTextCursor curs(&docu);
    curs.setPosition(1);
    return curs.charFormat().font().resolve(docu.defaultFont());
}
