// The help window: a tall panel at the top left that shows the help page, built in or,
// for the other interface language, "./PELun_Help.htm" from the working folder.
#include "app/PELun_helpMark.h"
#include "app/PELun_winMain.h"
#include "files/PELun_fileByte.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_menuSkin.h"

#include <QTextEdit>

#include <cerrno>
#include <new>

namespace {
// Some hundred times the size of the built-in page: a larger one is none, and is not read.
constexpr qint64 kHelpSizeMost = 1024 * 1024;
} // namespace

void winMain::fHelpDial() {
    // Never over a running SubRip playback: starting the timer closes the help itself.
    if (bAutoMode && bAutoRunn) return;

    if (bHelpDial) {
        if (diaHelp) diaHelp->close();
        bHelpDial = false;
        return;
    }

    bHelpDial = true;
    const int heig = iWindHeig - fraMenu->iHeig - 1;
    const QString titl = fL("diaHelp") + QString::fromUtf8("  \u00b7  Pelun ") + sApplVers;

    // A closed panel is never shown again.
    if (diaHelp) diaHelp->deleteLater();
    diaHelp = new diaHelpSkin(widBack, fraMenu, titl, 740, heig, 1, 1);
    connect(diaHelp, &diaPane::sClosed, this, &winMain::fHelpDialClos);

    texHelp = new QTextEdit(diaHelp);
    // Another language's page is outside input: it may show only the program's images.
    texHelp->setDocument(new ownTextDocu(texHelp));
    texHelp->setStyleSheet("QTextEdit {border:none;padding:2px;} QScrollBar:vertical "
                           "{width:10px;background-color:#252525;margin:10 0 10 0;border:none;}");
    texHelp->setGeometry(5, 31, 740 - 6, heig - 35);
    texHelp->setReadOnly(true);
    texHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texHelp->setFrameShape(QFrame::NoFrame);
    texHelp->setContentsMargins(1, 0, 1, 0);
    texHelp->setFont(oRowsFont);
    texHelp->setWordWrapMode(QTextOption::WordWrap);
    texHelp->document()->setDocumentMargin(0);
    texHelp->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QString refused;
    QString path = QStringLiteral("./PELun_Help.htm");
    try {
        texHelp->setHtml(fHelpFileRead(&refused));
    } catch (const std::bad_alloc&) {
        // A page the memory left cannot lay out: the panel opens all the same, empty, and
        // the operator is told.
        texHelp->clear();
        path = hHelp.fileName();
        refused = qt_error_string(ENOMEM);
    }

    // The grip must stay reachable over the text view.
    diaHelp->fraBordBott->raise();
    diaHelp->show();
    diaHelp->setFocus();
    if (refused.isEmpty()) return;
    fFileReadWarn(path, refused);
    diaHelp->setFocus();
}

QString winMain::fHelpPageFail(const QString& html) const {
    switch (fHelpPageTame(html, oRowsFont)) {
    case helpNest:
        return fL("FileProbNestMess").arg(iHelpNestMost);
    case helpTags:
        return fL("FileProbTagsMess").arg(iHelpTagsMost);
    case helpImag:
        return fL("FileProbImagMess").arg(iHelpImagMost);
    case helpLays:
        return fL("FileProbLaysMess");
    case helpLong:
        return fL("FileProbLongMess").arg(iHelpLongMost).arg(qint64(dHelpLongSumm));
    default:
        return QString();
    }
}

QString winMain::fHelpFileRead(QString* refused) {
    QByteArray page;
    if (iLang == 1) {
        hHelp.setFileName("./PELun_Help.htm");
        // A device or a pipe would never end or never answer: the built-in page instead. So
        // for a page far larger than any help page, which would hold the program for
        // seconds or fill its memory; it is read no further than its bound, whatever size
        // it says, and the operator is told. So too for a page that Qt would take seconds
        // to read or lay out (app/PELun_helpMark.h).
        if (fFileRegu(hHelp.fileName()) && hHelp.open(QIODevice::ReadOnly)) {
            const QString reason = fFileByteMost(hHelp, kHelpSizeMost, page);
            hHelp.close();
            QString fail = reason;
            if (reason.isEmpty()) {
                const QString html = QString::fromUtf8(page);
                fail = fHelpPageFail(html);
                if (fail.isEmpty()) return html;
            }
            if (refused) *refused = fail;
        }
    }
    hHelp.setFileName(":/Help/PELun_Help_En.htm");
    if (!hHelp.open(QIODevice::ReadOnly)) return QString();
    fFileByteMost(hHelp, kHelpSizeMost, page);
    hHelp.close();
    return QString::fromUtf8(page);
}

void winMain::fHelpDialClos() {
    bHelpDial = false;
    fGridFocus();
}
