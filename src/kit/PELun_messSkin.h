// The one skinned, modal yes/no box (or a notice with a single button).
// Use: `messSkin m; bool yes = m.fMess(parent, fraMenu, "line 1|line 2", yes, no);`
// An empty no label gives a notice with the yes button only. A box closed without
// one of its buttons (Escape) answers false. The box always fits the desktop's width.
#ifndef PELUN_MESSSKIN_H
#define PELUN_MESSSKIN_H

#include <QDialog>
#include <QString>

class QFrame;
class QPushButton;

class messSkin : public QDialog {
    Q_OBJECT

  public:
    messSkin();

    bool fMess(QWidget* pare, QFrame* refe, const QString& text, const QString& yesx,
               const QString& noxx);

    // Size of the box for a text, as fMess builds it: {text width W, box width B,
    // box height BH, text height T}. Exposed for callers that need to know the size.
    struct Size {
        int textWidt = 0, boxxWidt = 0, boxxHeig = 0, textHeig = 0;
    };
    static Size fMessSize(const QString& text);
    // The shown lines of a text: split at "|", at most five, each trimmed, and one too wide
    // for the desktop shortened in its middle.
    static QStringList fMessLines(const QString& text);

    bool bAnsw = false;
    QWidget* widPare = nullptr;
    QFrame* fraRefe = nullptr;
    QPushButton* butY = nullptr;
    QPushButton* butN = nullptr;

  public slots:
    void fButY();
    void fButN();
};

#endif
