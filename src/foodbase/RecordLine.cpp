#include "foodbase/RecordLine.h"

#include "foodbase/TextFile.h"

namespace RecordLine {

QString write(const QStringList& fields)
{
    QString line;
    for (const QString& field : fields)
        line += field + u';';
    line += u'\t';
    line += TextFile::kLineEnd;
    return line;
}

QStringList fields(const QString& line)
{
    QStringList pieces = line.split(u';');
    pieces.removeLast();
    return pieces;
}

} // namespace RecordLine
