// The SubRip line state machine, apart from the grid: it is fed one trimmed line at a
// time, asks its checks about each line and hands every complete title to a store
// callback. The reader of winMain plugs in the real checks and the grid; tests can plug
// in their own.
#ifndef PELUN_FILESRTX_H
#define PELUN_FILESRTX_H

#include <QString>
#include <QStringList>
#include <climits>
#include <functional>

// One title as read: number text, time in, time out and up to four normalised lines.
struct srtxTitl {
    QString numb, timeInxx, timeOutx;
    QString line[4];
    // A title is pending while its number text is not empty.
    bool fPend() const { return !numb.isEmpty(); }
    // Its timecode line has passed the timecode check: only then is it stored, as a title
    // without a timecode line would be saved as one that stops the next reading there.
    bool fHour() const { return !timeInxx.isEmpty(); }
};

// The tests and the normaliser the state machine relies on. The three numbers are the
// file line (1 for the first line), the trimmed line and the current title number.
class srtxChckI {
  public:
    virtual ~srtxChckI() = default;
    // The number of this title, or a negative value: stop.
    virtual int fVeriNumb(int fileLine, const QString& line, int numb) = 0;
    // False: stop.
    virtual bool fVeriHour(int fileLine, const QString& line, int numb) = 0;
    // Given the normalised line; its result is not used.
    virtual bool fVeriText(int fileLine, const QString& line, int numb) = 0;
    // False: stop.
    virtual bool fVeriBlan(int fileLine, const QString& line, int numb) = 0;
    // Records that title `numb` lacks its ending empty line: the next title starts at
    // fileLine.
    virtual void fVeriMiss(int fileLine, int numb) = 0;
    // Records the stop at fileLine by a bound of the reading: `note` is eReadLine,
    // eReadTitl or eReadMemo (files/PELun_fileRead.h).
    virtual void fVeriMost(int fileLine, int numb, int note) = 0;
    // The normalised form of a text line.
    virtual QString fLineForm(const QString& line) = 0;
};

class srtxMach {
  public:
    // What the next line must be.
    enum { eNumb = 1, eHour = 2, eTex1 = 3, eTex4 = 6, eBlan = 7 };

    // `store` receives each complete title with the title number current when it is
    // stored.
    srtxMach(srtxChckI& chck, std::function<void(const srtxTitl&, int)> store);

    // Feeds the next trimmed line (its file line number is counted here). Returns false
    // when a check stopped the reading; no line may be fed after that.
    // Two kinds of line wait for the next one before they are judged: a line of digits
    // only where a text line or the empty line after a fourth text line is due (followed
    // by a line of the timecode form, also once tidied as a text line, it is the number
    // of a title whose empty line before it is missing) and an empty line where a title
    // number is due (empty lines at the end of the file are no fault).
    bool fLine(const QString& line);
    // Ends the reading: stores the title still pending once its timecode line has been
    // read, after a stop too.
    void fEnd();
    // Stops the reading at fileLine for what a bound of the reading found there (`note`,
    // as fVeriMost takes it), once a held line is judged; false.
    bool fHalt(int fileLine, int note);

    int iStat = eNumb;  // what the next line must be
    int iNumb = 0;      // current title number
    int iLong = 0;      // most text lines of one title so far
    int iFileLine = 0;  // lines fed so far
    bool bStop = false; // a check or a bound stopped the reading
    int iStopLine = 0;  // the first file line the stored titles do not hold
    srtxTitl oPend;     // the title being read
    int iPendLine = 0;  // the file line of its number
    int iStor = 0;      // titles stored
    // Bounds: the reading stops at the line past iLineMost, and at the first line of the
    // title past iTitlMost.
    int iLineMost = INT_MAX;
    int iTitlMost = INT_MAX;

  private:
    void fStor();
    bool fStop(int fileLine);
    bool fFeed(const QString& line, int fileLine);
    // Judges a held line as the end of the file does.
    void fHeldEnd();

    QString sHeld;     // a text line of digits, held
    int iHeldLine = 0; // its file line; 0 when none is held
    int iBlanLine = 0; // file line of the first empty line held where a number is due

    srtxChckI& rChck;
    std::function<void(const srtxTitl&, int)> fStore;
};

// Whether a text line `line` followed by the line `next` is read as the number and the
// timecode line of a new title whose empty line before it is missing: a line of digits
// only, then a line of the timecode form, also once tidied as a text line.
bool fSrtxTitlNext(const QString& line, const QString& next);

// Splits a timecode line at the first " --> ": the time in before it, the time out after
// it up to the next separator, if any. Without a separator the whole line is the time in.
void fSrtxHourSpli(const QString& line, QString& timeIn, QString& timeOut);

#endif
