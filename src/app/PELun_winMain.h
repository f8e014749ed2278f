// The application object: one instance holds the whole state of the program and its
// member functions carry the behaviour. The member functions are defined in the
// source folder of the subsystem they belong to.
#ifndef PELUN_WINMAIN_H
#define PELUN_WINMAIN_H

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <QWidget>

class QMainWindow;
class QLabel;
class QPushButton;
class QToolButton;
class QFrame;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTableWidget;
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

// The whole virtual desktop (all screens together).
QRect pelunDesktop();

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

    // ---- Title file and its reading ----
    QString sFilePath;
    bool bFileAnsi = true;
    int iFileCols = 4;
    QString sFileErro;
    bool bFileProb = false;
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

    // As many lines as the desktop needs: a wide desktop easily passes 99 of them.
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
    QRadioButton *radExitSavN = nullptr, *radExitSavG = nullptr, *radExitSavF = nullptr;
    QPushButton *butExitExit = nullptr, *butExitCanc = nullptr;

    diaHelpSkin* diaHelp = nullptr;
    QTextEdit* texHelp = nullptr;

    QDialog* diaEdit = nullptr;
    QPushButton *butEditSave = nullptr, *butEditCanc = nullptr;

    diaFontSkin* diaFont = nullptr;
    diaFileSkin* diaFile = nullptr;
    diaInfoSkin* diaInfo = nullptr;
    QTableWidget* widInfo = nullptr;
    diaColoSkin *diaRowsBack = nullptr, *diaTextColo = nullptr, *diaColoOutl = nullptr,
                *diaWindBack = nullptr;

    diaConfSkin* diaConf = nullptr;
    QRadioButton *radConfFile = nullptr, *radConfGene = nullptr, *radConfCurr = nullptr,
                 *radConfDefa = nullptr;
    QPushButton* butConfOkok = nullptr;

    // Each section below belongs to one source folder. Add declarations only inside
    // your own section, right after its marker line.

    // ==== section app: core ====
    void fApplInit();
    void fWindCrea();
    void fWindInit();
    // ==== section app: language and style ====
    void fWindStyle();
    void fWindBack();
    void fLangFileRead();
    QString fL(const QString& key) const;
    // ==== section app: menu bar and key map ====
    void fMenuCrea();
    void fMenuAdapt(int mode);
    // ==== section app: logo, help and quit ====
    void fWindLogo();
    void fWindLogoHide();
    // ==== section display ====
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
    // ==== section grid ====
    void fGridCrea();
    // ==== section config ====
    bool fConfRead();
    // ==== section settings ====
    void fSettCrea();
    void fSettAdapt();
    // ==== end of plain functions ====

public slots:
    // ==== slots app ====
    void fMenuClok();
    void fWindLogoFade();
    void fHelpDial();
    void fWindExitDial();
    // ==== slots display ====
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
    void fFileDial();
    void fFileInfoDial();
    // ==== slots grid ====
    void fGridUndo();
    void fGridMarkRows();
    void fGridEditButt();
    // ==== slots config ====
    // ==== slots settings ====
    void fSettShow();
    void fRowsStat();
    // ==== end of slots ====

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif
