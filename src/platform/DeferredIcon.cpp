#include "platform/DeferredIcon.h"

#include <QIconEngine>

namespace {

// Hands every request to the icon made from the file at the first of them.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(const QString& path)
        : m_path(path)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(m_path); }
    QString key() const override { return u"DeferredIconEngine"_qs; }

private:
    const QIcon& icon()
    {
        if (m_icon.isNull())
            m_icon = QIcon(m_path);
        return m_icon;
    }

    QString m_path;
    QIcon m_icon;
};

} // namespace

QIcon DeferredIcon::fromFile(const QString& path)
{
    return QIcon(new DeferredIconEngine(path));
}
