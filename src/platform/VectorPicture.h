// A picture drawn from a vector image at its first painting, as a label would show it: a picture
// that starts hidden or covered costs nothing until it is seen (and, rendered at build time at its
// size, costs no SVG: see DeferredIcon.h).
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class VectorPicture : public QWidget {
public:
    VectorPicture(const QString& resource, QWidget* parent);

    // Paints the colour under the picture: opaque, the picture hides what lies under it from the
    // painting too, which then skips it.
    void setBackground(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_picture;
    QColor m_background = Qt::transparent;
    QPixmap m_pixmap;
    QSize m_pixmapMadeFor; // the widget's size when the pixmap was drawn
};
