#include "kit/PELun_messSkin.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_kitStyl.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// The box's text. A language file is outside input: a text with markup is drawn through
// a document that loads only the program's own resources, while the label keeps it as
// plain text, so that its own rich-text rendering never reads a file.
class messText : public QLabel {
  public:
    messText(const QString& text, QWidget* pare) : QLabel(pare) {
        setTextFormat(Qt::PlainText);
        setText(text);
        if (Qt::mightBeRichText(text)) {
            pDocu = new ownTextDocu(this);
            QTextOption option = pDocu->defaultTextOption();
            option.setWrapMode(QTextOption::NoWrap);
            pDocu->setDefaultTextOption(option);
            pDocu->setHtml(text);
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!pDocu) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        pDocu->setDefaultFont(font());
        // As a label draws rich text: laid out across its width without wrapping,
        // centred in height unless taller than the label.
        const QRect area = contentsRect();
        pDocu->setTextWidth(area.width());
        const qreal high = std::max((area.height() - pDocu->size().height()) / 2, 0.0);
        painter.setClipRect(area);
        painter.translate(area.left(), area.top() + std::floor(high));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        pDocu->documentLayout()->draw(&painter, context);
    }

  private:
    ownTextDocu* pDocu = nullptr;
};

// The font the text is measured with: 11 points of the application's family, while the
// style sheet draws it at 11 pixels, so a measured line always has room.
QFont fMessFont() {
    QFont font(QApplication::font().family(), 11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace

messSkin::messSkin() : QDialog(nullptr) {}

QStringList messSkin::fMessLines(const QString& text) {
    const QStringList parts = text.split('|', Qt::KeepEmptyParts, Qt::CaseSensitive);
    // A line wider than the desktop leaves room for is shortened in its middle: a long path
    // keeps its folder and the end of its file name, the other lines stay whole, and the
    // box stays on the desktop. Even, as the measured width is made even.
    const int room = (pelunDesktop().width() - 20) / 2 * 2;
    const QFontMetrics metr(fMessFont());
    QStringList lines;
    for (int i = 0; i < parts.size() && i < 5; ++i)
        lines << metr.elidedText(parts.at(i).trimmed(), Qt::ElideMiddle, room);
    return lines;
}

messSkin::Size messSkin::fMessSize(const QString& text) {
    const QStringList lines = fMessLines(text);
    Size size;
    size.textHeig = 18 * int(lines.size());
    // The first line with the most characters is the one measured.
    QString meas = lines.value(0);
    for (const QString& line : lines)
        if (line.size() > meas.size()) meas = line;
    int widt = QFontMetrics(fMessFont()).horizontalAdvance(meas);
    if (widt % 2) ++widt;
    size.textWidt = widt;
    size.boxxWidt = qMax(widt + 20, 180);
    size.boxxHeig = size.textHeig + 50;
    return size;
}

bool messSkin::fMess(QWidget* pare, QFrame* refe, const QString& text, const QString& yesx,
                     const QString& noxx) {
    widPare = pare;
    fraRefe = refe;
    QApplication::beep();

    const QString fami = QApplication::font().family();
    const Size size = fMessSize(text);
    const int boxW = size.boxxWidt;
    const int boxH = size.boxxHeig;

    setParent(widPare);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setModal(true);
    setMinimumSize(boxW, boxH);
    setMaximumSize(boxW, boxH);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setStyleSheet("QDialog {font:normal 11px " + fami +
                  ";color:#000000;background-color:#151515;border:1px solid "
                  "#33ff33;border-radius:3px;}"
                  "QLabel {font:normal 11px " +
                  fami +
                  ";color:#000000;background-color:#33ff33;border:none;text-align:left;"
                  "padding-left:5px;}"
                  "QPushButton {font:normal 11px " +
                  fami +
                  ";height:20px;;width:70px;background-color:#202020;color:#ffffff;border:1px "
                  "solid #555555;border-radius:3px;text-align:left;padding-left:2px;}"
                  "QPushButton:hover {border-color:#cccccc;}");

    auto* face = new QLabel(this);
    face->setGeometry(1, 1, boxW - 2, boxH - 2);

    auto* labText = new messText(fMessLines(text).join("\n"), this);
    labText->setObjectName("labMessText");
    labText->setGeometry((boxW - size.textWidt) / 2, 10, size.textWidt, size.textHeig);

    butY = new QPushButton(QIcon(":/Imag/PELun_okok.png"), yesx, this);
    butY->setIconSize(QSize(16, 16));
    butY->resize(70, 20);
    butY->move(noxx.isEmpty() ? boxW / 2 - 35 : boxW / 2 - 80, boxH - 30);
    butY->setFocus();
    connect(butY, &QPushButton::clicked, this, &messSkin::fButY);

    if (!noxx.isEmpty()) {
        butN = new QPushButton(QIcon(":/Imag/PELun_canc.png"), noxx, this);
        butN->setIconSize(QSize(16, 16));
        butN->resize(70, 20);
        butN->move(boxW / 2 + 7, boxH - 30);
        butN->setFocus();
        connect(butN, &QPushButton::clicked, this, &messSkin::fButN);
    }

    move(fCalcPosX(boxW), fCalcPosY(boxH, fraRefe));
    exec();
    return bAnsw;
}

void messSkin::fButY() {
    bAnsw = true;
    done(0);
}

void messSkin::fButN() {
    bAnsw = false;
    done(0);
}
