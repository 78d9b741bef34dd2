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

QStringList fields(QStringView line, int maxFields)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size() && pieces.size() < maxFields; ++i) {
        if (line[i] == u';') {
            pieces << line.mid(start, i - start).toString();
            start = i + 1;
        }
    }
    return pieces;
}

} // namespace RecordLine
