// Rich-text documents that load nothing but the program's own resources, and labels and
// tool tips that show outside text as written.
#ifndef PELUN_KITDOCU_H
#define PELUN_KITDOCU_H

#include <QHash>
#include <QPixmap>
#include <QTextDocument>

class QLabel;
class QUrl;
class QWidget;

// True for the program's own resources (":/..." or "qrc:"), the only ones a document of
// the program may load.
bool fResoOwn(const QUrl& name);

// A built-in image, decoded once and kept: a document asks for an image again at every
// layout pass, and built-in images are few and never change. Null when `name` is the path
// of no built-in image.
QImage fResoImag(const QString& name);
// How many built-in images have been read and decoded so far.
int fResoImagRead();

// A rich-text document (margin 0) that loads nothing but the program's own resources:
// titles, language texts and another language's help page are outside input, and an
// image naming a file, a device or a network address must neither stall the program
// nor show what the file holds.
class ownTextDocu : public QTextDocument {
  public:
    explicit ownTextDocu(QObject* parent = nullptr);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    // The built-in images as drawn: the layout asks for each image's size and the
    // drawing for its pixels again and again, and a picture handed over as an image is
    // converted anew each time.
    QHash<QString, QPixmap> aPixm;
};

// A label that shows its text as written, never as markup: language texts and file
// names are outside input, and a label's own rich text would read any file an image
// names.
QLabel* fLabePlai(const QString& text, QWidget* pare);

// The tool-tip form of `text` that shows it as written: Qt takes a tip that looks like
// markup for rich text.
QString fTipsPlai(const QString& text);

#endif
