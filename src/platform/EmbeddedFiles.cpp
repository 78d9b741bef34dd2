#include "platform/EmbeddedFiles.h"

#include <QFile>
#include <QSaveFile>

namespace EmbeddedFiles {

QString extract(const QString& resource, const QString& target)
{
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = source.readAll();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace EmbeddedFiles
