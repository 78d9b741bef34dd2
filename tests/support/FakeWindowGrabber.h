// A capture that needs no screen: a plain picture of the window's size, or nothing.
#pragma once

#include "platform/WindowGrabber.h"

#include <QWidget>

class FakeWindowGrabber final : public WindowGrabber {
public:
    int grabs = 0;
    bool fails = false;

    QImage grab(QWidget& window) override
    {
        ++grabs;
        if (fails)
            return {};
        QImage picture(window.size(), QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    }
};
