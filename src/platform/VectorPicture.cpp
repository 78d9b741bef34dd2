#include "platform/VectorPicture.h"

#include "platform/DeferredIcon.h"

#include <QPainter>
#include <QStyle>

VectorPicture::VectorPicture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , m_picture(DeferredIcon::fromFile(resource))
{}

void VectorPicture::setBackground(const QColor& colour)
{
    m_background = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.alpha() == 255);
}

void VectorPicture::paintEvent(QPaintEvent*)
{
    if (m_pixmapMadeFor != size()) {
        m_pixmap = m_picture.pixmap(size(), devicePixelRatioF());
        m_pixmapMadeFor = size();
    }
    // Where a label puts its picture: on the left, centred from top to bottom.
    const QRect place = QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                            m_pixmap.deviceIndependentSize().toSize(), rect());
    QPainter painter(this);
    if (m_background.alpha() > 0)
        painter.fillRect(rect(), m_background);
    painter.drawPixmap(place, m_pixmap);
}
