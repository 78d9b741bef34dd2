#include "platform/ImageFile.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace ImageFile {

QString writeAtomically(const QImage& picture, const QString& path, const char* format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace ImageFile
