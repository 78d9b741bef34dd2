// An icon read at its first drawing rather than when it is made, so that buttons that start covered
// or hidden cost nothing until they are seen; and read from the picture rendered at build time at the
// size in device pixels asked for (src/resources/CMakeLists.txt lists them), so that the start parses
// and renders no SVG. Any other size, a hi-DPI screen's for one, is drawn from the vector image.
// Each drawing from the vector image is logged under "calorama.pictures" (debug, off by default).
#pragma once

#include <QIcon>

class QPixmap;
class QSize;
class QString;

namespace DeferredIcon {

QIcon fromFile(const QString& svgPath);

// The picture rendered at build time from `svgPath` at `pixels`, as QIcon would draw it from the
// SVG at that size in device pixels; a null pixmap when none was rendered at that size.
QPixmap rendered(const QString& svgPath, const QSize& pixels);

} // namespace DeferredIcon
