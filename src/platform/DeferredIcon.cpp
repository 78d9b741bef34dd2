#include "platform/DeferredIcon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSize>
#include <QString>

namespace {

Q_LOGGING_CATEGORY(vectorDrawings, "calorama.pictures", QtWarningMsg)

// The rendering made at build time, or a null pixmap when none was made at that size.
QPixmap renderedPixmap(const QString& file)
{
    QPixmap pixmap;
    if (QPixmapCache::find(file, &pixmap))
        return pixmap;
    // Read as the PNG it is: no image plugin is loaded to ask whether it knows the file.
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    if (!pixmap.isNull())
        QPixmapCache::insert(file, pixmap);
    return pixmap;
}

class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(const QString& svgPath)
        : m_svgPath(svgPath)
    {}

    // As Qt's SVG engine paints: the pixmap at the device's pixels.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // `size` is in device pixels: QIcon asks for the size times the screen's ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (const QPixmap rendered = renderedPixmap(DeferredIcon::renderedFile(m_svgPath, size)); !rendered.isNull()) {
            // Disabled or selected, the style makes it from the normal picture, as for the SVG's.
            return mode == QIcon::Normal ? rendered : QIcon(rendered).pixmap(size, 1.0, mode, state);
        }
        qCDebug(vectorDrawings, "%s drawn from its SVG at %dx%d", qPrintable(m_svgPath), size.width(), size.height());
        if (m_vectorIcon.isNull())
            m_vectorIcon = QIcon(m_svgPath);
        return m_vectorIcon.pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(m_svgPath); }
    QString key() const override { return u"DeferredIconEngine"_qs; }

private:
    QString m_svgPath;
    QIcon m_vectorIcon;
};

} // namespace

QIcon DeferredIcon::fromFile(const QString& svgPath)
{
    return QIcon(new DeferredIconEngine(svgPath));
}

QString DeferredIcon::renderedFile(const QString& svgPath, const QSize& pixels)
{
    const QFileInfo svg(svgPath);
    return u"%1/rendered/%2-%3x%4.png"_qs.arg(svg.path(), svg.completeBaseName())
        .arg(pixels.width())
        .arg(pixels.height());
}
