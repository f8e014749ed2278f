// The application object: one instance holds the whole state of the program and its
// member functions carry the behaviour. The member functions are defined in the
// source folder of the subsystem they belong to.
#ifndef PELUN_WINMAIN_H
#define PELUN_WINMAIN_H

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <QWidget>
#include <functional>

#include "files/PELun_fileRead.h" // kFileLineMost, kFileTitlMost
#include "files/PELun_fileWrit.h" // fileMemo
#include "kit/PELun_kitStyl.h"    // pelunDesktop()

class QMainWindow;
class QLabel;
class QPushButton;
class QToolButton;
class QFrame;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTableView;
class QTimer;
class QDialog;
class QKeyEvent;

class menuSkin;
class rowSkin;
class butToolC;
class diaSkin;
class diaExitSkin;
class diaConfSkin;
class diaHelpSkin;
class diaInfoSkin;
class diaFileSkin;
class diaFontSkin;
class diaColoSkin;
class diaGridSkin;
class diaGridC;
class FaderWidget;

class winMain : public QWidget {
    Q_OBJECT

  public:
    winMain();
    ~winMain() override;
    winMain(const winMain&) = delete;
    winMain& operator=(const winMain&) = delete;

    // One display line. Fields other than text, font and colours get their values
    // from fRowsCrea.
    struct objRows {
        bool show = false;
        QString text;
        QFont font;
        QColor backColo, textColo, outlColo;
        int left = 0, topy = 0, widt = 0, heig = 0, spac = 0, heigSave = 0, spacSave = 0;
        int hori = 0, vert = 0, outl = 0;
        double rota = 0.0;
    };

    // ---- Screen geometry and value ranges ----
    int iWindWidt = 0, iWindHeig = 0, iWindCentH = 0, iWindWidtMaxi = 0;
    int iRowsNumbMini = 0, iRowsNumbMaxi = 0, iRowsNumbDefa = 0, iRowsNumbCurr = 0;
    int iRowsWidtMini = 0, iRowsWidtMaxi = 0, iRowsWidtDefa = 0, iRowsWidtCurr = 0;
    int iRowsHoneMini = 0, iRowsHoneMaxi = 0, iRowsHoneDefa = 0, iRowsHoneCurr = 0;
    int iRowsSpacMini = 0, iRowsSpacMaxi = 0, iRowsSpacDefa = 0, iRowsSpacCurr = 0;
    double dRowsRotaMini = 0.0, dRowsRotaMaxi = 0.0, dRowsRotaDefa = 0.0, dRowsRotaCurr = 0.0;
    double dRowsRotaStep = 0.1;
    int iRowsOutlMini = 0, iRowsOutlMaxi = 0, iRowsOutlDefa = 0, iRowsOutlCurr = 0;

    // ---- Display lines and display ----
    objRows objRow0, objRow1, objRow2, objRow3, objRow4;
    QFont oRowsFont;
    QString sBackColo = "#000000";
    QString sTextColo = "#ffffff";
    QString sOutlColo = "#ffff00";
    QString sWindBack = "#000000";
    int iRowsCentH = 0, iRowsCentV = 0;
    int iRowsSele = 0;
    bool bTextSecoText = false;
    bool bTextSecoItal = false;
    bool bTestCard = false;

    // ---- Modes, sources and language ----
    bool bApplStar = true;
    bool bFileLoad = false;
    bool bFileSrtx = false;
    bool bManuMode = false;
    bool bAutoMode = false;
    int iConfSour = 0;
    int iLang = 0;
    QStringList lLangKeys, lLangText;
    bool bSettEnab = false;
    bool bSettGeneExis = false;
    bool bSettFileExis = false;
    bool bWindLogo = false;
    bool bShedStat = false;

    // ---- Open panels ----
    bool bExitDial = false;
    bool bExitRunn = false; // the quit is writing its files
    bool bHelpDial = false;
    bool bFileDial = false;
    bool bFileInfoDial = false;
    bool bSettShow = false;
    bool bGridFontDial = false;
    bool bFontDial = false;
    bool bBackDial = false;
    bool bColoDial = false;
    bool bOutlDial = false;
    bool bWindBackDial = false;

    // ---- Title grid ----
    bool bGridShow = false;
    bool bGridModi = false;
    bool bGridDark = true;
    bool bGridEditEnab = true;
    bool bGridEditSave = false;
    int iGridNext = 0;
    int iGridLast = 0;
    int iGridRowsHeig = 0;
    QString sGridBack = "#222222";
    QString sGridText = "#ffffff";
    QString sGridSele = "#0055aa";
    QString sColoHide = "#444444";
    QFont oGridFont;
    int iMemoNumb = 0;
    int iMemoRows[99] = {}, iMemoCols[99] = {}, iMemoLogx[99] = {};
    QString sMemoOldx[99], sMemoNewx[99];
    // Records the full memo dropped, oldest first: beyond undo, still marked and logged;
    // emptied with the memo.
    QVector<fileMemo> lMemoGone;
    // Counts the grid's edits and undos: the quit dialog sees what changed while open.
    int iGridChan = 0;

    // ---- Title file and its reading ----
    QString sFilePath;
    // Where "Save as" last wrote the titles of this file, empty before: a re-reading takes
    // that newer text, while settings and log stay with sFilePath.
    QString sFileSave;
    // iGridChan when the Open command's question was answered: edits made while the file
    // picker is open are asked about when it returns.
    int iFileChan = 0;
    // Per title file, in the order first left, the lines written for grids of that file
    // that have since been replaced: a later log in this run keeps them for every title
    // file that shares it (film.srt and film.txt both write film.log).
    struct flogKeep {
        QString titl;     // the title file
        QStringList erro; // error lines, without their line ends
        QString acts;     // flag and edit lines
    };
    QVector<flogKeep> lFlogKeep;
    bool bFileAnsi = true;
    bool bFileWide = false; // the title file was read as UTF-16
    int iFileCols = 4;
    QString sFileErro;
    // The system's reason why the last title-file, settings or log write failed.
    QString sFileWritErro;
    bool bFileProb = false;
    // The file the grid was read from, and how many of its lines the grid does not hold
    // whole (after a stop of the reading, with parts dropped or NULs left out): saving over that
    // file would lose them. A saved copy read again whole keeps those of the file it came from.
    QString sFileReadPath;
    int iFileLeft = 0;
    // The bytes of the title file at sFileBytePath, read by the Open or a settings Load
    // before anything of the grid is replaced; the reading of that path takes them.
    QString sFileBytePath;
    QByteArray sFileByte;
    // The file the grid's titles were last read from (after a settings Load, the copy last
    // saved): File info names it.
    QString sFileHold;
    // The files of the title file open that the titles were read from or saved to, each
    // with the digest of what it held then (files/PELun_fileStam.h).
    struct fileStam {
        QString path;
        QByteArray stam;
    };
    QList<fileStam> lFileStam;
    // The bounds of a reading, in bytes, lines and titles; tests lower them.
    qint64 iFileSizeMost = kFileSizeMost;
    int iFileLineMost = kFileLineMost;
    int iFileTitlMost = kFileTitlMost;
    // Called with each line's number before the line is handed to its reader; tests make
    // memory run out there.
    std::function<void(int)> pFileLineTest;
    QString sTimeLast;
    int iMaxiChar[9] = {}, iMaxiCols[9] = {}, iMaxiGrid[9] = {}, iMaxiDisp[9] = {},
        iMaxiTitl[9] = {}, iMaxiRows[9] = {};
    int iMaxiColsWidt[4] = {};
    QColor cProbBack{"#ff0000"};
    QColor cProbText{"#ffffff"};

    // ---- Playback ----
    int iAutoTick = 100;
    int iAutoPuls = 0;
    int iAutoJump = 0;
    double dJumpBase = 0.2;
    bool bAutoRunn = false, bAutoTimr = false;
    int iAutoRows = 0;
    bool bEmptLine = false, bStepForw = false;
    // The grid row whose title the display lines hold; -1 while they hold none.
    int iRowsShow = -1;
    QTime tAutoClok, tAutoShow, tAutoHide, tAutoStop;

    // ---- Application, files, styles and timers ----
    QString sApplFami;
    QString sApplVers = "2.9.6";
    QString sConfFold;
    QFile hConf, hFile, hFlog, hHelp, hLang;
    QString sStylGrid, sStylClok, sStylDisa, sStylCapt, sStylCove, sStylValu, sStylTestButt,
        sStylTestFram, sStylTime;
    int iSettWidt = 0, iSettHeig = 0, iSettLeft = 0, iSettTopy = 0;
    QTimer* pMenuTimr = nullptr;
    QTimer* pAutoTimr = nullptr;
    QPointer<FaderWidget> pLogoFade;
    // Icons that buttons change to at every open, made once each (see fIconKept).
    QHash<QString, QIcon> hIconKept;
    // The icon of an image file, made at its first use and kept with the window.
    const QIcon& fIconKept(const QString& path);
    void fButtIcon(butToolC* butt, const char* path); // a grid tool button's kept icon

    // ---- Widgets (non-owning; Qt's parent ownership frees them) ----
    QMainWindow* widWind = nullptr;
    QWidget* widBack = nullptr;

    menuSkin* fraMenu = nullptr;
    butToolC *butExit = nullptr, *butHelp = nullptr, *butFile = nullptr, *butSett = nullptr,
             *butRoll = nullptr, *butProjUpup = nullptr, *butProjDown = nullptr,
             *butProjPlay = nullptr, *butProjDece = nullptr, *butProjAcce = nullptr,
             *butProjBack = nullptr, *butProjJump = nullptr;
    QLabel *labClok = nullptr, *labTime = nullptr, *labPuls = nullptr, *labJump = nullptr,
           *texPuls = nullptr, *texJump = nullptr;
    QPushButton* butTestMenu = nullptr;

    rowSkin* fraRows = nullptr;
    QLabel *texRow1 = nullptr, *texRow2 = nullptr, *texRow3 = nullptr, *texRow4 = nullptr;
    QToolButton* butRowsCent = nullptr;
    QPushButton* butTestRows = nullptr;
    QFrame* fraTestRows = nullptr;

    // As many lines as the desktop needs (a wide desktop easily passes 99 of them), made
    // when the card first shows.
    QVector<QLabel*> labTestHori, labTestVert;

    diaSkin* diaSett = nullptr;
    QTabWidget* tabSett = nullptr;
    QWidget *tabSett0 = nullptr, *tabSett1 = nullptr, *tabSett2 = nullptr, *tabSett3 = nullptr;
    QRadioButton *radLangEngl = nullptr, *radLangOthe = nullptr;
    QRadioButton *radGridDark = nullptr, *radGridWhit = nullptr;
    QPushButton* butGridFont = nullptr;

    diaGridSkin* diaGrid = nullptr;
    diaGridC* griTitl = nullptr;
    butToolC *butGridClea = nullptr, *butGridEdit = nullptr, *butGridFind = nullptr,
             *butGridGoto = nullptr, *butGridInfo = nullptr, *butLink = nullptr,
             *butGridSave = nullptr, *butGridUndo = nullptr;
    QPushButton* butTestGrid = nullptr;

    QLabel* labLogo = nullptr;

    diaExitSkin* diaExit = nullptr;
    // iGridChan when the quit dialog's save question was answered.
    int iExitChan = 0;
    QRadioButton *radExitSavN = nullptr, *radExitSavG = nullptr, *radExitSavF = nullptr;
    QPushButton *butExitExit = nullptr, *butExitCanc = nullptr;

    diaHelpSkin* diaHelp = nullptr;
    QTextEdit* texHelp = nullptr;

    QDialog* diaEdit = nullptr;
    QPushButton *butEditSave = nullptr, *butEditCanc = nullptr;

    diaFontSkin* diaFont = nullptr;
    // The grid font's picker; the title font's is diaFont.
    QPointer<diaFontSkin> diaGridFont;
    // The file picker deletes itself when it closes.
    QPointer<diaFileSkin> diaFile;
    diaInfoSkin* diaInfo = nullptr;
    QTableView* widInfo = nullptr;
    diaColoSkin *diaRowsBack = nullptr, *diaTextColo = nullptr, *diaColoOutl = nullptr,
                *diaWindBack = nullptr;

    diaConfSkin* diaConf = nullptr;
    QRadioButton *radConfFile = nullptr, *radConfGene = nullptr, *radConfCurr = nullptr,
                 *radConfDefa = nullptr;
    QPushButton* butConfOkok = nullptr;

    // The member functions, grouped by the source folder that defines them.

    // ==== section app: core ====
    void fApplInit();
    void fWindCrea();
    void fWindInit();
    // The background's cross cursor, given once the background has painted its first frame.
    void fWindCurs();
    // Called, when set, once the work that follows the first frame is done (the cursor
    // given): where a measurement of the start ends.
    std::function<void()> fStarDone;
    // ==== section app: language and style ====
    void fWindStyle();
    void fWindBack();
    void fWindClear();
    // Gives the background a style sheet unless it has it already: every new sheet polishes
    // every widget on the background again.
    void fWindBackStyl(const QString& sheet);
    // The background's black sheet: while the logo shows, and from fWindClear.
    static const char* const kWindLogoBack;
    void fLangFileRead();
    QString fL(const QString& key) const;
    // Switches the interface language by the language radios and relabels the main window.
    void fLAll();
    // Reads a language file: the name in its header line and its keys and texts, in order.
    static void fLangFileParse(QIODevice& file, QString& name, QStringList& keys,
                               QStringList& text);
    // The application style sheet, as fWindStyle applies it.
    QString fWindStyleSheet() const;
    // Settings-window controls that fLAll relabels.
    QLabel *texRowsFram = nullptr, *texRowsLoca = nullptr, *texRowsDime = nullptr,
           *texRowsSpac = nullptr, *texRowsBack = nullptr, *labWindBack = nullptr,
           *texRowsText = nullptr, *labTextFont = nullptr, *labRowsOutl = nullptr,
           *texRowsRota = nullptr, *labTextAliH = nullptr, *labTextAliV = nullptr;
    QLabel *labShedShow = nullptr, *labShedText = nullptr, *labShedBack = nullptr,
           *labShedHeig = nullptr, *labShedSpac = nullptr, *labShedRota = nullptr,
           *labShedHori = nullptr, *labShedVert = nullptr, *labShedTit0 = nullptr,
           *labShedTit1 = nullptr, *labShedTit2 = nullptr, *labShedTit3 = nullptr,
           *labShedTit4 = nullptr;
    QLabel *labGridFont = nullptr, *labGridColo = nullptr, *labWorkLang = nullptr,
           *labJumpBase = nullptr;
    class butToolX *butLocaUpup = nullptr, *butLocaLeft = nullptr, *butLocaCent = nullptr,
                   *butLocaRigh = nullptr, *butLocaDown = nullptr;
    butToolX *butHoriLeft = nullptr, *butHoriCent = nullptr, *butHoriRigh = nullptr,
             *butVertTopy = nullptr, *butVertCent = nullptr, *butVertBott = nullptr;
    butToolX *butShedHoriLef0 = nullptr, *butShedHoriCen0 = nullptr, *butShedHoriRig0 = nullptr,
             *butShedVertTop0 = nullptr, *butShedVertCen0 = nullptr, *butShedVertBot0 = nullptr;
    QPushButton *butTextBack = nullptr, *butWindBack = nullptr, *butTestCard = nullptr,
                *butFont = nullptr, *butTextColo = nullptr, *butRowsOutl = nullptr;
    QPushButton *butSettSavG = nullptr, *butSettSavF = nullptr, *butSettLoaG = nullptr,
                *butSettLoaF = nullptr, *butSettLoaB = nullptr;
    QRadioButton* radShedStat = nullptr;
    // ==== section app: menu bar and key map ====
    void fMenuCrea();
    void fMenuAdapt(int mode);
    // Commands of the key map. KeyNone: the key goes to the base handler;
    // KeySwal: the key is consumed without a command.
    enum keyComm {
        KeyNone,
        KeySwal,
        KeyStar,
        KeyNext,
        KeyPrev,
        KeyBack,
        KeyJump,
        KeyAcce,
        KeyDece,
        KeyShow,
        KeyLocL,
        KeyLocR,
        KeyLocU,
        KeyLocD,
        KeyLocLFast,
        KeyLocRFast,
        KeyLocUFast,
        KeyLocDFast,
        KeyHelp,
        KeyClea,
        KeyEdit,
        KeyInfo,
        KeyFile,
        KeyExit,
        KeySett,
        KeyTest,
        KeyUndo,
        KeyMark,
        KeyFind,
        KeyGoto,
        KeyFindNext
    };
    // The command of a key with its whole modifier set in the given modes; pure.
    static keyComm fKeyComm(int key, Qt::KeyboardModifiers mods, bool autoMode, bool gridShow);
    // True for a command that acts on the loaded title file or opens another: stepping,
    // the timer, flags, edits, find and go to, the reset, the file information, the
    // settings window with its settings of this file, open and quit; pure.
    static bool fKeyLoad(keyComm comm);
    // Runs a command of the key map; false when the key is to go to the base handler.
    bool fKeyRun(keyComm comm);
    // ==== section app: logo, help and quit ====
    // The help page; `refused`, when given, gets why the other language's page was not
    // shown, when it was there but could not be read whole.
    QString fHelpFileRead(QString* refused = nullptr);
    // Why the help page `html` is not shown, in the operator's words; empty when it is.
    QString fHelpPageFail(const QString& html) const;
    void fWindLogo();
    void fWindLogoHide();
    // The log could not be written at quit: tells why and asks. True when the operator
    // quits all the same, false to go back and quit again later.
    bool fWindExitFlog();
    // ==== section display ====
    // Records named by the line selection: the all-lines record for all lines, then the lines.
    QVector<objRows*> fRowsSeleList();
    void fRowsVertTopy();
    void fRowsVertCent();
    void fRowsVertBott();
    void fRowsHoriLeft();
    void fRowsHoriCent();
    void fRowsHoriRigh();
    void fTestShow();
    objRows& fRowsObje(int line);
    QLabel* fRowsLabe(int line) const;
    void fRowsTextDraw(int line);
    // Keeps each line's document and buffers between redraws.
    class rowsDraw* pRowsDraw[4] = {};
    void fRowsBase(int line, int topy);
    void fRowsAdapt();
    void fRowsHeigCalc();
    void fRowsWidtCalc();
    // Width of a grid cell's text as the display draws it; 0 for a cell that does not exist.
    int fRowsWidtMeas(class textDraw& meas, int row, int column) const;
    // The measurer of the frame's width: the title font, or a line's larger one.
    class textDraw& fRowsWidtDraw();
    // Makes the frame and the five line records `widt` wide: at least iRowsWidtMini, even,
    // and at most the desktop, which the operator is told of unless a reading problem is
    // pending.
    void fRowsWidtTake(int widt);
    // A title line of display width `disp` (fRowsWidtDraw, × 1.05) came into the grid: when
    // it no longer fits, the frame widens to it (fRowsWidtTake) and the lines are laid out
    // again. It never narrows, and a title file's own settings keep their frame.
    void fRowsWidtGrow(int disp);
    // Applies the lines' show flags. After a settings read (read true) the heights of the
    // shown lines and the number of lines in use stay as the file gave them.
    void fRowsNumbAdap(bool read = false);
    // Brings the Advanced page's per-line controls into step with the line records.
    void fRowsNumbCtrl();
    void fRowsFram();
    // The display's remembered shown state (1 shown, 0 hidden), toggled by fRowsShow(-1).
    int sShow = 1;
    // Advanced-tab controls that the layout keeps in step.
    class QSpinBox *spiShedHei1 = nullptr, *spiShedHei2 = nullptr, *spiShedHei3 = nullptr,
                   *spiShedHei4 = nullptr, *spiShedSpa1 = nullptr, *spiShedSpa2 = nullptr,
                   *spiShedSpa3 = nullptr;
    QFrame *fraShedCov1 = nullptr, *fraShedCov2 = nullptr, *fraShedCov3 = nullptr,
           *fraShedCov4 = nullptr;
    void fAutoPaus();
    void fAutoGridShow();
    void fAutoAcceShow();
    void fAutoJumpBack();
    QTime fAutoTimeConv(const QString& timecode);
    void fClearStep(bool all);
    void fRowsFramPosi();
    // Playback stopwatch: readings of a monotonic millisecond counter (tests may put a
    // fake one in pAutoNow); the sub-millisecond carry of the speed factor; the ticks the
    // jump label still shows.
    qint64 (*pAutoNow)() = nullptr;
    QElapsedTimer tAutoWatc; // the real counter, started on first reading, never restarted
    qint64 fAutoNow();
    qint64 iAutoStop = 0, iAutoRest = 0;
    int iJumpShow = 0;
    // Where the last playback tick left the grid's scroll bars, to see whether the
    // operator has scrolled the current row away since.
    int iAutoScroV = -1, iAutoScroH = -1;
    void fRowsInit();
    void fRowsClear();
    void fRowsTextForm();
    void fAutoTimeInit();
    void fAutoStarInit();
    void fClearAll(bool ask);
    void fRowsChck();
    void fRowsNumb();
    void fRowsFramInit();
    void fRowsFontChan();
    void fRowsCrea();
    void fRowsFramCent();
    void fTestCard(bool create);
    void fRowsShow(int state);
    void fRowsLocL();
    void fRowsLocR();
    void fRowsLocU();
    void fRowsLocD();
    void fRowsLocLFast();
    void fRowsLocRFast();
    void fRowsLocUFast();
    void fRowsLocDFast();
    void fManuInit();
    void fAutoInit();
    // ==== section files ====
    // "Save as" writers: the title rows in the loaded file's kind, UTF-8; a failed write
    // leaves the old file in place and the title file marked as edited.
    void fFileWrit(const QString& path);
    void fFileWritSrtx(const QString& path);
    // Writes the bytes of a save to `path`; on success the grid counts as saved and the
    // file's stamp is that of these bytes.
    void fFileWritDone(const QString& path, const QByteArray& text);
    // Writes the log of the loaded file, with the lines kept for the title files that share
    // it. With `gone`, its grid is about to be replaced: its lines are kept for later logs
    // in this run, and a failed write is told. False when the log could not be written
    // (the reason in sFileWritErro); the quit asks what to do then.
    bool fFileLogx(bool gone = false);
    // Carried style tags of the normaliser; the reading frame clears them.
    void fFileLineFormClear();
    int fFileSrtxVeriNumb(int fileLine, const QString& line, int prev);
    bool fFileSrtxVeriHour(int fileLine, const QString& line, int numb);
    bool fFileSrtxVeriText(int fileLine, const QString& line, int numb);
    bool fFileSrtxVeriBlan(int fileLine, const QString& line, int numb);
    // Records the missing empty line before a title that starts at fileLine.
    void fFileSrtxVeriMiss(int fileLine, int numb);
    // Records what the reading found at fileLine: the eRead bits of `note`
    // (files/PELun_fileRead.h).
    void fFileSrtxVeriRead(int fileLine, int numb, int note);
    // Sets the timecode test's previous time out back to 0 when a reading starts.
    void fFileSrtxVeriInit();
    bool bB = false, bI = false, bU = false;
    int iPrev = 0;
    void fFileRead();
    // Reads the title file at `path` whole for the next reading of that path, which takes
    // the bytes (fFileByteTake); returns the reason why it cannot be read, empty when it can.
    QString fFileByteGive(const QString& path);
    // The bytes the reading of sFilePath goes on with: those given for it, else the file's
    // own. Returns the reason why it cannot be read, empty when it can.
    QString fFileByteTake(QByteArray& bytes);
    // Notes `stam` as the digest of what the file at `path` holds, just read or written.
    void fFileStamKeep(const QString& path, const QByteArray& stam);
    // Before a save over `path`: true to go on. When it is a file of these titles that has
    // changed since it was read or saved, the operator is asked, naming it; No keeps it.
    bool fFileStamAsk(const QString& path);
    // The text of `mess` ("Can't read file:"), the file's path and the reason, in a box
    // with one button.
    void fFileReadWarn(const QString& path, const QString& reason,
                       const QString& mess = QStringLiteral("FileProbWarnMess"));
    // The reading frame both readers run in, its steps and its finish-up
    // (files/PELun_fileRead.h). A reader hands it what it does with each line and what
    // it does after the last one.
    using fileEach = std::function<bool(const QString& line, int fileLine, int note)>;
    using fileLast = std::function<int(int count)>;
    bool fFileReadFram(bool srtx, const fileEach& line, const fileLast& last);
    QString fFileReadText(fileText& read);
    void fFileReadInit(bool srtx);
    // Empties the problem list, the count of lines not read whole and the width statistics.
    void fFileReadClea();
    QString fFileReadLine(fileText& read, bool srtx, const fileEach& line, fileBar& bar,
                          bool& stopped);
    void fFileReadEnd(bool srtx, const fileText& read, const fileLast& last);
    // Memory ran out at `fileLine`, which began with `rows` grid rows: the rows it made go,
    // and the reader is told to stop there.
    void fFileReadMemo(const fileEach& line, int fileLine, int rows);
    void fFileReadTell(const QString& reason, bool stopped);
    void fFileReadProb(bool srtx, int fileLine, int numb, int note);
    void fFileReadShow(bool srtx);
    void fFileTextMeas(const QString& stored, const QString& raw, int row, int place, int column);
    QString fFileLineForm(const QString& line);
    QString fGridTextClean(const QString& line) const;
    void fFileTextMaxi(int gridWidt, int dispWidt, int chars, int row, int place, int column);
    // fFileTextMaxi's second step: the line's place in the column maxima and the table
    // (`disp`: its display width × 1.05).
    void fFileTextTake(int gridWidt, int disp, int chars, int row, int place, int column);
    // After the text of title line cell (row, column) changed: the table of the widest
    // lines holds the cell as a reading would, its nine lines and the cell measured again by
    // fRowsWidtDraw and entered in reading order; the cell's grid width may raise its
    // column's maximum. The problem list stays. Returns the cell's display width; 0 for a
    // cell that is no title line.
    int fFileTextEdit(int row, int column);
    void fFileReadSrtx();
    // ==== section grid ====
    // Toggles the flag of a title row, edited or not; the start and end rows carry none.
    void fGridMarkRows(int row);
    void fGridEdit(int row, int column);
    void fGridEditMemo(int row, int column, const QString& oldx);
    // The field's text as the column stores it: on one line, and a title line as the reader
    // would read it back, with the style tags it opens closed.
    static QString fGridEditText(int column, const QString& text);
    // True when the text may go into the cell; else tells the operator why not.
    bool fGridEditVali(int row, int column, const QString& text);
    // The save dialog and the writer of the loaded file's kind, without the guards of
    // fGridSave; a failed write is reported and keeps the file marked as edited.
    void fGridSaveAs();
    void fGridFontSize();
    void fGridColo();
    // Asks for the path of "Save as"; tests may put their own chooser here.
    QString (*pGridSavePath)(QWidget* pare, const QString& titl, const QString& path,
                             const QString& filt) = nullptr;
    // A save wrote this file's edits since it was read: an undo then leaves it edited.
    bool bGridSaveDone = false;
    void fGridEditEnab();
    void fGridEditDisa();
    void fGridZero();
    void fGridItemSetx(const QString& text, int row, int column);
    void fGridInit();
    void fGridFocus();
    // Hands one of the table's own keys (find, find next, go to) to the table, as if
    // typed there.
    void fGridKeys(int key, Qt::KeyboardModifiers mods);
    void fGridNext();
    void fGridShow(bool show);
    void fGridInitCols();
    void fGridRows(int row);
    void fGridButtCrea();
    void fGridInitRows();
    // The row height that shows a whole line of the grid font.
    int fGridRowsNeed() const;
    // Gives the grid frame its sheet, which holds the table's (sStylGrid).
    void fGridSheet();
    void fGridTitle();
    void fGridSaveIcon();
    // The save question before unsaved edits are left. False when the operator wanted
    // them saved but they are not (save dialog cancelled, write failed): the caller stops.
    bool fGridModi();
    void fGridCrea();
    // ==== section config ====
    void fFileConf();
    // Hands each key and value of the settings file at `path` to `take`, in file order;
    // false when the file cannot be opened.
    bool fConfEach(const QString& path,
                   const std::function<void(const QString&, const QString&)>& take);
    bool fConfRead();
    // The settings file of the current source, or of `sour`; empty for a title file's
    // settings while no title file is chosen.
    QString fConfPath() const;
    QString fConfPath(int sour) const;
    void fConfConf(const QString& key, const QString& valu);
    void fConfRowx(objRows& row, int numb, const QString& name, const QString& valu);
    void fConfSprd();
    bool fConfWrit();
    // `kept`: values by key that the blocks of lines the title file does not use keep.
    QString fConfWritText(const QHash<QString, QString>& kept = {});
    QString fConfWritRowx(int numb, const QHash<QString, QString>& kept = {});
    QString fConfWritLine(const QString& keyv, const QString& comm);
    void fConfDial();
    void fSettBase();
    void fSettLoad(int sour, const QString& mess);
    // Settings-window controls that the reader keeps in step.
    class QCheckBox *chkSecoText = nullptr, *chkSecoItal = nullptr;
    class QDoubleSpinBox* dspJumpBase = nullptr;
    QRadioButton *radShedSho1 = nullptr, *radShedSho2 = nullptr, *radShedSho3 = nullptr,
                 *radShedSho4 = nullptr;
    // ==== section settings ====
    // Page builders of the settings window.
    void fSettCreaDisp();
    void fSettCreaShed();
    void fSettCreaGene();
    void fSettCreaSave();
    // Display page.
    QLabel *labRowsDimH = nullptr, *labRowsDimV = nullptr, *labSepaDisp = nullptr;
    class butSpin *spiRowsDimH = nullptr, *spiRowsDimV = nullptr, *spiRowsSpac = nullptr,
                  *spiRowsOutl = nullptr;
    class butDspi* dspRowsRota = nullptr;
    // Advanced page: layout statistics, row labels, separators and the per-line controls.
    QLabel *labScreSize = nullptr, *labRowsCent = nullptr, *labRowsLoca = nullptr,
           *labRowsSize = nullptr, *labMenuLoca = nullptr, *labMenuSize = nullptr,
           *labGridLoca = nullptr, *labGridSize = nullptr, *labGridWid1 = nullptr,
           *labGridWid2 = nullptr, *labGridWid3 = nullptr, *labGridWid4 = nullptr;
    QLabel* labShedOutl = nullptr;
    QLabel *labShedSep0 = nullptr, *labShedSep1 = nullptr, *labShedSep2 = nullptr,
           *labShedSep3 = nullptr, *labShedSep4 = nullptr;
    QPushButton *butShedFon0 = nullptr, *butShedFon1 = nullptr, *butShedFon2 = nullptr,
                *butShedFon3 = nullptr, *butShedFon4 = nullptr;
    QPushButton *butShedCol0 = nullptr, *butShedCol1 = nullptr, *butShedCol2 = nullptr,
                *butShedCol3 = nullptr, *butShedCol4 = nullptr;
    QPushButton *butShedBac0 = nullptr, *butShedBac1 = nullptr, *butShedBac2 = nullptr,
                *butShedBac3 = nullptr, *butShedBac4 = nullptr;
    QPushButton *butShedOut0 = nullptr, *butShedOut1 = nullptr, *butShedOut2 = nullptr,
                *butShedOut3 = nullptr, *butShedOut4 = nullptr;
    QSpinBox *spiShedHei0 = nullptr, *spiShedSpa0 = nullptr;
    QSpinBox *spiShedOut0 = nullptr, *spiShedOut1 = nullptr, *spiShedOut2 = nullptr,
             *spiShedOut3 = nullptr, *spiShedOut4 = nullptr;
    QDoubleSpinBox *dspShedRot0 = nullptr, *dspShedRot1 = nullptr, *dspShedRot2 = nullptr,
                   *dspShedRot3 = nullptr, *dspShedRot4 = nullptr;
    butToolX *butShedHoriLef1 = nullptr, *butShedHoriLef2 = nullptr, *butShedHoriLef3 = nullptr,
             *butShedHoriLef4 = nullptr, *butShedHoriCen1 = nullptr, *butShedHoriCen2 = nullptr,
             *butShedHoriCen3 = nullptr, *butShedHoriCen4 = nullptr, *butShedHoriRig1 = nullptr,
             *butShedHoriRig2 = nullptr, *butShedHoriRig3 = nullptr, *butShedHoriRig4 = nullptr;
    butToolX *butShedVertTop1 = nullptr, *butShedVertTop2 = nullptr, *butShedVertTop3 = nullptr,
             *butShedVertTop4 = nullptr, *butShedVertCen1 = nullptr, *butShedVertCen2 = nullptr,
             *butShedVertCen3 = nullptr, *butShedVertCen4 = nullptr, *butShedVertBot1 = nullptr,
             *butShedVertBot2 = nullptr, *butShedVertBot3 = nullptr, *butShedVertBot4 = nullptr;
    // General and Save / Load pages.
    QLabel *labSepaGene = nullptr, *labSepaSave = nullptr;
    void fSettClos();
    void fSettEnab();
    void fSettCrea();
    void fSettAdapt();
    // ==== end of plain functions ====

  public slots:
    // ==== slots app ====
    void fHelpDialClos();
    void fWindExit();
    void fWindExitCanc();
    void fWindExitClos();
    void fMenuClok();
    void fWindLogoFade();
    void fHelpDial();
    void fWindExitDial();
    // ==== slots display ====
    void fRowsFontDial();
    void fRowsBackDial();
    void fRowsColoDial();
    void fRowsOutlDial();
    void fRowsFontGet(QFont font);
    void fRowsBackGet(QColor colour);
    void fRowsColoGet(QColor colour);
    void fRowsOutlGet(QColor colour);
    void fWindBackGet(QColor colour);
    void fFontDialClos();
    void fBackDialClos();
    void fColoDialClos();
    void fOutlDialClos();
    void fWindBackClos();
    void fRowsDimH(int width);
    void fRowsDimV(int height);
    void fRowsSpac(int spacing);
    void fRowsRota(double degrees);
    void fRowsOutlThik(int thickness);
    void fShedHeig(int);
    void fShedSpac(int);
    void fShedRota(double);
    void fShedOutl(int);
    void fRowsBack();
    void fWindBackDial();
    void fRowsFont();
    void fRowsColo();
    void fRowsOutl();
    void fRowsFon1();
    void fRowsFon2();
    void fRowsFon3();
    void fRowsFon4();
    void fRowsCol1();
    void fRowsCol2();
    void fRowsCol3();
    void fRowsCol4();
    void fRowsBac1();
    void fRowsBac2();
    void fRowsBac3();
    void fRowsBac4();
    void fRowsOut1();
    void fRowsOut2();
    void fRowsOut3();
    void fRowsOut4();
    void fRowsHoriLef0();
    void fRowsHoriLef1();
    void fRowsHoriLef2();
    void fRowsHoriLef3();
    void fRowsHoriLef4();
    void fRowsHoriCen0();
    void fRowsHoriCen1();
    void fRowsHoriCen2();
    void fRowsHoriCen3();
    void fRowsHoriCen4();
    void fRowsHoriRig0();
    void fRowsHoriRig1();
    void fRowsHoriRig2();
    void fRowsHoriRig3();
    void fRowsHoriRig4();
    void fRowsVertTop0();
    void fRowsVertTop1();
    void fRowsVertTop2();
    void fRowsVertTop3();
    void fRowsVertTop4();
    void fRowsVertCen0();
    void fRowsVertCen1();
    void fRowsVertCen2();
    void fRowsVertCen3();
    void fRowsVertCen4();
    void fRowsVertBot0();
    void fRowsVertBot1();
    void fRowsVertBot2();
    void fRowsVertBot3();
    void fRowsVertBot4();
    void fRowsLocC();
    void fShedNumb();
    void fRowsItal(int state);
    void fRowsSeco(int state);
    void fAutoClok();
    void fJumpBase(double seconds);
    void fButtNext();
    void fButtPrev();
    void fAutoStar();
    void fAutoAcce();
    void fAutoDece();
    void fAutoJump();
    void fAutoBack();
    void fTestTogg();
    void fRowsShowSlot();
    bool fClearGrid();
    // ==== slots files ====
    void fFileInfoGoto(int row, int column);
    void fFileInfoClos();
    void fFileDialRepo(QString path);
    void fFileDialCanc();
    void fFileDial();
    void fFileInfoDial();
    // ==== slots grid ====
    void fGridEditSave();
    void fGridEditCanc();
    void fGridFontGet(QFont font);
    void fGridFontClos();
    void fGridFontDial();
    void fGridColoTogg();
    void fGridSave();
    void fGridFind();
    void fGridGoto();
    void fGridChan(int row, int column, int prevRow, int prevColumn);
    void fGridClic(int row, int column);
    void fGridLink();
    void fGridUndo();
    void fGridMarkRows();
    void fGridEditButt();
    // ==== slots config ====
    void fConfDialRepo();
    void fSettSaveGene();
    void fSettSaveFile();
    void fSettBaseDial();
    void fSettGeneDial();
    void fSettFileDial();
    // ==== slots settings ====
    void fShedStatShow();
    void fRowsStatMove();
    void fSettShow();
    void fRowsStat();
    // ==== end of slots ====

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
