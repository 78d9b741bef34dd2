// The pixels of a window as the screen shows it, behind an interface so that tests capture
// without a screen.
#pragma once

#include <QImage>

class QWidget;

class WindowGrabber {
public:
    virtual ~WindowGrabber() = default;

    // A null image when nothing could be grabbed.
    virtual QImage grab(QWidget& window) = 0;
};
