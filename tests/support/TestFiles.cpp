#include "TestFiles.h"

#include "foodbase/ComponentCatalogue.h"
#include "foodbase/Cp1252.h"

#include <QFile>

namespace TestFiles {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray foodFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp1252::encode(line) + "\r\n";
    return bytes;
}

QString foodLine(const QString& groupCode, const QString& group, const QString& code, const QString& name,
                 const QString& value)
{
    QStringList fields = {groupCode, group, code, name};
    for (int k = 1; k <= ComponentCatalogue::kComponentCount; ++k)
        fields << value;
    return fields.join(u';');
}

QString headerLine()
{
    return ComponentCatalogue::fieldNames().join(u';');
}

} // namespace TestFiles
