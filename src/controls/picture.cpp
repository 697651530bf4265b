/*
 * Makes icons from SVG resources, drawn at the size asked for. Painting and measuring both go
 * through PictureEngine::pixmap, which tries Qt's application-wide pixmap cache, renders on a miss
 * and stores the result. Modes other than Normal are derived from the normal picture by the
 * application's style.
 */
#include "controls/look.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QSvgRenderer>

namespace volley {
namespace {

/// Reads a picture only when it is drawn, and shares the result among all who show it. Qt's own engine reads the file
/// twice for each control, shown or not.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new PictureEngine(path_); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override
    {
        // The area is in logical units: 20 x 20 at a ratio of 1.5 asks for 30 x 30 pixels.
        painter->drawPixmap(area, pixmap(area.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = QString("%1 %2 %3 %4").arg(path_).arg(size.width()).arg(size.height()).arg(mode);
        QPixmap picture;
        // An empty size gives a null pixmap, which is not cached.
        if (size.isEmpty() || QPixmapCache::find(key, &picture))
            return picture;

        if (mode == QIcon::Normal) {
            picture = Render(size);
        } else {
            QStyleOption option;
            option.palette = QApplication::palette();
            // The inner call asks for Normal, so it goes only one level deep and leaves the normal
            // picture in the cache too.
            picture = QApplication::style()->generatedIconPixmap(mode, pixmap(size, QIcon::Normal, state), &option);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QPixmap Render(QSize room) const
    {
        QSvgRenderer drawing(path_);
        // Keeps the drawing's proportions: one of 40 x 20 in a room of 20 x 20 becomes 20 x 10.
        QPixmap picture(drawing.defaultSize().scaled(room, Qt::KeepAspectRatio));
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        return picture;
    }

    QString path_;
};

} // namespace

QIcon Picture(const QString& name)
{
    const QString path = ":/icons/" + name + ".svg";
    Q_ASSERT_X(QFile::exists(path), "Picture", qPrintable(path));
    return QIcon(new PictureEngine(path));
}

} // namespace volley
