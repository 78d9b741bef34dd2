#include "platform/DeferredIcon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QSize>
#include <QString>
#include <QtEndian>

namespace {

Q_LOGGING_CATEGORY(vectorDrawings, "calorama.pictures", QtWarningMsg)

// Named as src/resources/CMakeLists.txt names them: ":/pictures/rendered/welcome-395x389.rgba" for
// ":/pictures/welcome.svg" asked at 395×389.
QString renderedFile(const QString& svgPath, const QSize& pixels)
{
    const QFileInfo svg(svgPath);
    return u"%1/rendered/%2-%3x%4.rgba"_qs.arg(svg.path(), svg.completeBaseName())
        .arg(pixels.width())
        .arg(pixels.height());
}

// A rendering is its width and height (32 bits each, big-endian), then its premultiplied pixels,
// four bytes each: red, green, blue, alpha (tools/PictureRenderer.cpp writes it).
QImage renderedImage(const QByteArray& bytes)
{
    constexpr qsizetype kHeaderSize = 8;
    constexpr quint32 kLargestSide = 4096;
    if (bytes.size() < kHeaderSize)
        return {};
    const quint32 width = qFromBigEndian<quint32>(bytes.constData());
    const quint32 height = qFromBigEndian<quint32>(bytes.constData() + 4);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        bytes.size() != kHeaderSize + qsizetype(width) * height * 4)
        return {};
    const QImage pixels(reinterpret_cast<const uchar*>(bytes.constData() + kHeaderSize), int(width), int(height),
                        int(width) * 4, QImage::Format_RGBA8888_Premultiplied);
    // The format Qt's SVG engine draws into, in an image of its own that outlives `bytes`.
    return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
        if (const QPixmap rendered = DeferredIcon::rendered(m_svgPath, size); !rendered.isNull()) {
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

QPixmap DeferredIcon::rendered(const QString& svgPath, const QSize& pixels)
{
    const QString file = renderedFile(svgPath, pixels);
    QPixmap pixmap;
    if (QPixmapCache::find(file, &pixmap))
        return pixmap;
    const QResource resource(file);
    if (!resource.isValid())
        return pixmap;
    pixmap = QPixmap::fromImage(renderedImage(resource.uncompressedData()));
    if (!pixmap.isNull())
        QPixmapCache::insert(file, pixmap);
    return pixmap;
}
