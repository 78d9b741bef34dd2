// Pictures written whole or not at all: into a temporary file beside the target, renamed over it
// once every byte is written.
#pragma once

#include <QString>

class QImage;

namespace ImageFile {

// `format` is an image writer's format ("jpg", "png"); `quality` from 0 to 100, or -1 for the
// format's default. Returns an error description, or an empty string.
QString writeAtomically(const QImage& picture, const QString& path, const char* format, int quality = -1);

} // namespace ImageFile
