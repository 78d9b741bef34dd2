#include "platform/ScreenWindowGrabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

QImage ScreenWindowGrabber::grab(QWidget& window)
{
    if (QScreen* screen = window.screen(); screen && QGuiApplication::platformName() == u"xcb") {
        const QRect frame = window.frameGeometry().translated(-screen->geometry().topLeft());
        const QPixmap pixels = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (!pixels.isNull())
            return pixels.toImage();
    }
    return window.grab().toImage();
}
