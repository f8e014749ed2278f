#include "kit/PELun_kitIcon.h"

#include <QIconEngine>
#include <QPixmap>

namespace {
class iconLazy : public QIconEngine {
  public:
    explicit iconLazy(const QString& path) : sPath(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        fIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return fIcon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return fIcon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return fIcon().availableSizes(mode, state);
    }
    bool isNull() override { return fIcon().isNull(); }
    QString key() const override { return QStringLiteral("iconLazy"); }
    QIconEngine* clone() const override { return new iconLazy(*this); }

  private:
    const QIcon& fIcon() {
        if (!bRead) {
            oIcon = QIcon(QPixmap(sPath));
            bRead = true;
        }
        return oIcon;
    }

    QString sPath;
    QIcon oIcon;
    bool bRead = false;
};
} // namespace

QIcon fIconLazy(const QString& path) {
    return QIcon(new iconLazy(path));
}
