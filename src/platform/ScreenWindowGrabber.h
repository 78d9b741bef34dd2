// Grabs a window with its frame from the screen where the window system lets a program read the
// screen (X11), else the window's own client area as it draws it (Wayland, offscreen).
#pragma once

#include "platform/WindowGrabber.h"

class ScreenWindowGrabber final : public WindowGrabber {
public:
    QImage grab(QWidget& window) override;
};
