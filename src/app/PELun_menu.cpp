// The menu bar: creation, the layout of its three modes and the one-second clock.
#include "app/PELun_winMain.h"
#include "config/PELun_confForm.h"
#include "grid/PELun_diaGrid.h"
#include "kit/PELun_diaButt.h"
#include "kit/PELun_kitBack.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_menuSkin.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTime>
#include <QTimer>

// Makes the bar and everything on it; apart from the test button, nothing has its place until
// fMenuAdapt(0) at the end. The style strings of fWindStyle must be filled before, because each
// widget is given its string here and does not follow a later change. A text whose key fL does not
// find shows the key itself until fLAll sets the texts again.
void winMain::fMenuCrea() {
    fraMenu = new menuSkin(widBack, 226, 40, -1, -1);
    connect(fraMenu, &menuSkin::sMoved, this, &winMain::fRowsStat);

    // Lies over the left end of the bar and is no part of the layout: fMenuAdapt neither moves nor
    // shows it. It gets a cursor of its own because a child widget without one takes its parent's.
    butTestMenu = new QPushButton("x-y", fraMenu);
    butTestMenu->setGeometry(0, 0, 60, 30);
    butTestMenu->setStyleSheet(sStylTestButt);
    butTestMenu->setCursor(Qt::ArrowCursor);
    butTestMenu->hide();
    connect(butTestMenu, &QPushButton::clicked, this, &winMain::fTestTogg);

    // Reads fraMenu when called, so the bar must exist first. The code letter goes directly before
    // the text: "M" and a text "Exit" are handed over as "MExit".
    auto tool = [this](const char* imag, const char* code, const char* key, bool repe) {
        return new butToolC(fraMenu, QIcon(QString(":/Imag/") + imag), QString(code) + fL(key),
                            repe);
    };
    auto label = [](QLabel* labl, const QString& styl, int widt, int heig) {
        labl->setAlignment(Qt::AlignCenter);
        labl->setStyleSheet(styl);
        labl->resize(widt, heig);
        return labl;
    };

    butExit = tool("PELun_exit.png", "M", "butExit", false);
    connect(butExit, &QToolButton::clicked, this, &winMain::fWindExitDial);
    butHelp = tool("PELun_help_enab.png", "M", "butHelp", false);
    connect(butHelp, &QToolButton::clicked, this, &winMain::fHelpDial);
    butFile = tool("PELun_file.png", "M", "butFile", false);
    connect(butFile, &QToolButton::clicked, this, &winMain::fFileDial);
    butSett = tool("PELun_sett_disa.png", "M", "butSett", false);
    connect(butSett, &QToolButton::clicked, this, &winMain::fSettShow);

    // The clocks repaint themselves alone at each second.
    labClok = label(new kitBackLabe("00:00:00", fraMenu), sStylClok, 54, 20);
    labClok->setToolTip(fTipsPlai(fL("labClok")));

    // The first tick comes a second after the start, so labClok shows its zeros until then. The
    // same ticks take the start logo away in fMenuClok: without this timer start-up would not be
    // completed.
    pMenuTimr = new QTimer(this);
    connect(pMenuTimr, &QTimer::timeout, this, &winMain::fMenuClok);
    pMenuTimr->start(1000);

    butRoll = tool("PELun_roll_open.png", "L", "butRoll", false);
    connect(butRoll, &QToolButton::clicked, this, &winMain::fRowsShowSlot);
    labTime = label(new kitBackLabe("00:00:00", fraMenu), sStylTime, 70, 20);
    labTime->setToolTip(fTipsPlai(fL("labTime")));
    butProjUpup = tool("PELun_upup.png", "L", "butProjUpup", true);
    connect(butProjUpup, &QToolButton::clicked, this, &winMain::fButtPrev);
    butProjDown = tool("PELun_down.png", "L", "butProjDown", true);
    connect(butProjDown, &QToolButton::clicked, this, &winMain::fButtNext);
    butProjPlay = tool("PELun_play.png", "R", "butProjPlay", false);
    connect(butProjPlay, &QToolButton::clicked, this, &winMain::fAutoStar);
    butProjDece = tool("PELun_dece.png", "L", "butProjDece", true);
    connect(butProjDece, &QToolButton::clicked, this, &winMain::fAutoDece);
    texPuls = label(fLabePlai(fL("texPuls"), fraMenu), sStylCapt, 30, 15);
    texPuls->setContentsMargins(0, 0, 0, 0);
    labPuls = label(fLabePlai(QString(), fraMenu), sStylValu, 26, 20);
    butProjAcce = tool("PELun_acce.png", "L", "butProjAcce", true);
    connect(butProjAcce, &QToolButton::clicked, this, &winMain::fAutoAcce);
    butProjBack = tool("PELun_jump_back.png", "L", "butProjBack", false);
    connect(butProjBack, &QToolButton::clicked, this, &winMain::fAutoBack);
    texJump = label(fLabePlai(fL("texJump"), fraMenu), sStylCapt, 26, 15);
    texJump->setContentsMargins(0, 0, 0, 0);
    labJump = label(fLabePlai(QString(), fraMenu), sStylValu, 26, 20);
    butProjJump = tool("PELun_jump.png", "L", "butProjJump", false);
    connect(butProjJump, &QToolButton::clicked, this, &winMain::fAutoJump);

    // An explicit hide() outlasts the showing of the bar: Qt shows with a parent only those
    // children that were not hidden themselves.
    for (QWidget* item : {static_cast<QWidget*>(butRoll), static_cast<QWidget*>(labTime),
                          static_cast<QWidget*>(butProjUpup), static_cast<QWidget*>(butProjDown),
                          static_cast<QWidget*>(butProjPlay), static_cast<QWidget*>(butProjDece),
                          static_cast<QWidget*>(texPuls), static_cast<QWidget*>(labPuls),
                          static_cast<QWidget*>(butProjAcce), static_cast<QWidget*>(butProjBack),
                          static_cast<QWidget*>(texJump), static_cast<QWidget*>(labJump),
                          static_cast<QWidget*>(butProjJump)})
        item->hide();

    // Must stay last, since the layout follows the pointers of all the items made above.
    fMenuAdapt(0);
}

// Lays the bar out from left to right. Mode 0 has the clock and the four main buttons, any other
// mode puts butRoll, butProjUpup and butProjDown before them, and mode 2 adds the timed items in
// between. x is the running left edge and w the width of the item placed last. In mode 0 the clock
// stands at 15 and is made 54 wide, so butSett goes to 15 + 54 + 15 = 84.
void winMain::fMenuAdapt(int mode) {
    QWidget* const timed[] = {labTime,     butProjPlay, butProjDece, texPuls, labPuls,
                              butProjAcce, butProjBack, texJump,     labJump, butProjJump};
    int x = 0;
    int w = 0;
    // Places an item and remembers its real width for the next step.
    auto place = [&w](QWidget* item, int left, int topy, bool show) {
        item->move(left, topy);
        if (show) item->show();
        // Read after show(), as a widget may get its final size only then. With show false the
        // visibility stays as it was.
        w = item->frameGeometry().width();
    };

    if (mode == 0) {
        butRoll->hide();
        butProjUpup->hide();
        butProjDown->hide();
        for (QWidget* item : timed)
            item->hide();
    } else {
        // The grid may not exist yet; the bar then keeps the bLink it has.
        if (diaGrid) fraMenu->bLink = diaGrid->bLink;
        x += 10;
        place(butRoll, x, 3, true);
        x += w + 15;
        place(butProjUpup, x, 3, true);
        x += w + 10;
        place(butProjDown, x, 3, true);
        x += w;
        // Needed for mode 1 after mode 2, whose items would otherwise stay on the bar; mode 2
        // shows them again one by one below.
        for (QWidget* item : timed)
            item->hide();
    }

    if (mode == 2) {
        x += 15;
        place(labTime, x, 10, true);
        x += w + 15;
        place(butProjPlay, x, 3, true);
        x += w + 15;
        place(butProjDece, x, 3, true);
        x += w;
        // The caption's width is not added to x, because the value goes below it. As made, the
        // caption covers x + 3 to x + 33 and the value x + 5 to x + 31, so both are centred on x +
        // 18.
        place(texPuls, x + 3, 1, true);
        x += 5;
        place(labPuls, x, 16, true);
        x += w + 5;
        place(butProjAcce, x, 3, true);
        x += w + 10;
        place(butProjBack, x, 3, true);
        x += w + 5;
        place(texJump, x, 1, true);
        // Placed after its caption so that w is the value's width for the next step.
        place(labJump, x, 16, true);
        x += w + 5;
        place(butProjJump, x, 3, true);
        x += w;
    }

    x += 15;
    place(labClok, x, 10, false);
    x += w + 15;
    place(butSett, x, 6, false);
    x += w + 10;
    place(butFile, x, 6, false);
    x += w + 10;
    place(butHelp, x, 6, false);
    x += w + 10;
    place(butExit, x, 6, false);
    x += w;

    // The width comes first, as the left edge below is worked out from it: a bar of 500 on a
    // desktop of 1920 is centred at (1920 - 500) / 2 = 710.
    fraMenu->iWidt = x + 10;
    fraMenu->resize(fraMenu->iWidt, fraMenu->iHeig);
    // This file's own settings keep the bar's left edge, as far as the wider bar of a mode
    // still fits on the desktop; otherwise it is centred.
    fraMenu->iLeft = iConfSour <= 1 ? (iWindWidt - fraMenu->iWidt) / 2
                                    : fConfPlac(fraMenu->iLeft, fraMenu->iWidt, iWindWidt);
    fraMenu->move(fraMenu->iLeft, fraMenu->iTopy);

    // Mode 0 is also the layout made while the bar is being created, and it leaves the rows alone.
    if (mode != 0) fRowsStat();
}

// Reads the time anew at each tick, so a late tick does not add up to a clock that runs slow.
void winMain::fMenuClok() {
    static int iP = 0;
    labClok->setText(QTime::currentTime().toString("hh:mm:ss"));
    // Counts the ticks of the whole run; the tests for equality let each logo step happen once.
    // labLogo must exist by the first tick, as both steps use it.
    ++iP;
    if (iP == 1) fWindLogoFade();
    if (iP == 3) fWindLogoHide();
}
