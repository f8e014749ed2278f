// Rich texts from outside (language texts in the message box, another language's help
// page) load only the program's own resources: an image naming a file is never read.
#include "PELun_testMain.h"
#include "PELun_testUtil.h"
#include "app/PELun_winMain.h"
#include "kit/PELun_diaPane.h"
#include "kit/PELun_kitDocu.h"
#include "kit/PELun_menuSkin.h"
#include "kit/PELun_messSkin.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Counts the pixels of `colour` in a picture.
int fCount(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// A red picture in a folder of its own and, as "red.png", in the working folder.
QString fRedFile(const QTemporaryDir& dir) {
    const QString path = dir.path() + "/red.png";
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(path);
    QFile::remove("red.png");
    QFile::copy(path, "red.png");
    return path;
}

} // namespace

class tstResoOwn : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        QFile::remove("red.png");
        QFile::remove("PELun_Help.htm");
    }

    // The message box shows a language text's markup, its own images included, and
    // reads no file that an image names.
    void messageBoxImages_data() {
        QTest::addColumn<QString>("form"); // %1: the red file's path
        QTest::newRow("absolute path") << "%1";
        QTest::newRow("file url") << "file://%1";
        QTest::newRow("working folder") << "red.png";
    }
    void messageBoxImages() {
        QFETCH(QString, form);
        QTemporaryDir dir;
        const QString red = fRedFile(dir);
        winMain win;
        win.pMenuTimr->stop();
        const QString text = "<b>Read</b> <img src=\"" + form.arg(red) +
                             "\" width=40 height=16> <img src=\":/Imag/PELun_cent.png\">";
        QImage shot;
        QString shown;
        pelunTest::whenModal([&](QWidget* w) {
            auto* box = qobject_cast<messSkin*>(w);
            if (!box) return w->close();
            auto* label = box->findChild<QLabel*>("labMessText");
            shown = label->text();
            shot = label->grab().toImage();
            box->butY->click();
            return true;
        });
        messSkin box;
        QVERIFY(box.fMess(win.widBack, win.fraMenu, text, "OK", ""));
        QCOMPARE(shown, text);
        QVERIFY(!shot.isNull());
        QCOMPARE(fCount(shot, Qt::red), 0);
        // The bold word and the program's own centre mark are drawn on the green face.
        const int face = fCount(shot, QColor("#33ff33"));
        QVERIFY2(face > 0 && face < shot.width() * shot.height() - 100,
                 qPrintable(QString::number(face)));
    }

    // An image without a size is not looked for either, also while the pointer moves
    // over the box's text (a label lays out its own rich text on a hover).
    void messageBoxHover() {
        pelunTest::imageSeek seek;
        winMain win;
        win.pMenuTimr->stop();
        const QString text = "<b>Read</b> <img src=\"/pelun-none/red.png\"> now";
        bool hovered = false;
        pelunTest::whenModal([&](QWidget* w) {
            auto* box = qobject_cast<messSkin*>(w);
            if (!box) return w->close();
            auto* label = box->findChild<QLabel*>("labMessText");
            for (const QPoint& at : {QPoint(2, 2), label->rect().center(),
                                     QPoint(label->width() - 3, label->height() - 3)}) {
                QTest::mouseMove(label, at);
                QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(label->mapToGlobal(at)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(label, &move);
            }
            label->grab();
            hovered = true;
            box->butY->click();
            return true;
        });
        messSkin box;
        QVERIFY(box.fMess(win.widBack, win.fraMenu, text, "OK", ""));
        QVERIFY(hovered);
        QCOMPARE(seek.asked, 0);
    }

    // A style sheet whose resource path climbs out of the resources is not read from the
    // working folder.
    void styleSheetOutside_data() {
        QTest::addColumn<QString>("html");
        QTest::newRow("resource path")
            << "<style>@import url(\":/../pelun-red.css\");</style><b>x</b>";
        QTest::newRow("resource url")
            << "<style>@import url(\"qrc:/a/../../pelun-red.css\");</style><b>x</b>";
    }
    void styleSheetOutside() {
        QFETCH(QString, html);
        pelunTest::writeFile("pelun-red.css", "b { color: #ff0000; }");
        ownTextDocu docu;
        docu.setHtml(html);
        QTextCursor cursor(&docu);
        cursor.setPosition(1);
        QFile::remove("pelun-red.css");
        QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(cursor.charFormat().foreground().color() != QColor("#ff0000"));
    }

    // Another language's help page shows its own text and the program's images, never
    // a file that an image names.
    void helpPageImages() {
        QTemporaryDir dir;
        const QString red = fRedFile(dir);
        pelunTest::writeFile("PELun_Help.htm",
                             "<p>Other help</p><img src=\"" + red.toUtf8() +
                                 "\" width=60 height=60><img src=\"red.png\" width=60 "
                                 "height=60><img src=\"file://" +
                                 red.toUtf8() +
                                 "\" width=60 height=60><br><img src=\":/Imag/pelun.png\" "
                                 "height=64>");
        winMain win;
        win.pMenuTimr->stop();
        win.show();
        win.iLang = 1;
        QTest::keyClick(win.widBack, Qt::Key_F1);
        QVERIFY(win.bHelpDial);
        QVERIFY(win.texHelp->toPlainText().contains("Other help"));
        const QImage shot = win.texHelp->viewport()->grab().toImage();
        QCOMPARE(fCount(shot, Qt::red), 0);
        // The logo is drawn: many pixels that are neither the face nor the text.
        int logo = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.saturation() > 80 && c != Qt::red) ++logo;
            }
        QVERIFY2(logo > 200, qPrintable(QString::number(logo)));
    }
};

PELUN_TEST_MAIN(tstResoOwn)
#include "tst_resoOwn.moc"
