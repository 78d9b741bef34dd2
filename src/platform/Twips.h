// Window geometry is given in twips (1/1440 inch); at 96 dpi one pixel is 15 twips.
#pragma once

#include <QRect>

namespace Twips {

inline constexpr int kPerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + kPerPixel / 2) / kPerPixel;
}

constexpr int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
