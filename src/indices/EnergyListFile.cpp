#include "indices/EnergyListFile.h"

#include "foodbase/RecordLine.h"
#include "foodbase/TextFile.h"

namespace EnergyListFile {

QString write(const QString& path, const QList<EnergyLine>& lines)
{
    QString text;
    for (const EnergyLine& line : lines)
        text += RecordLine::write({line.activity, line.hours, line.calories});
    return TextFile::writeAtomically(path, text);
}

ReadResult read(const QString& path)
{
    const TextFile::ReadResult file = TextFile::read(path);
    if (!file.ok)
        return {{}, file.error};
    ReadResult result;
    for (const QString& line : TextFile::splitLines(file.text)) {
        const QStringList fields = RecordLine::fields(line);
        // A line without any field (a blank line) is no activity.
        if (!fields.isEmpty())
            result.lines.append({fields.at(0), fields.value(1), fields.value(2)});
    }
    return result;
}

} // namespace EnergyListFile
