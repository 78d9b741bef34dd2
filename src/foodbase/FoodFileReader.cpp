#include "foodbase/FoodFileReader.h"

#include "foodbase/ComponentCatalogue.h"
#include "foodbase/TextFile.h"

#include <QCoreApplication>

namespace {

bool isOnlyNul(QStringView line)
{
    for (QChar ch : line) {
        if (ch != QChar(0))
            return false;
    }
    return true;
}

bool isOnlyBlanks(QStringView text)
{
    for (QChar ch : text) {
        if (ch != u' ' && ch != u'\t')
            return false;
    }
    return true;
}

QList<QStringView> splitIntoLines(const QString& text)
{
    QList<QStringView> lines;
    QStringView rest(text);
    while (!rest.isEmpty()) {
        const qsizetype lf = rest.indexOf(u'\n');
        QStringView line = lf < 0 ? rest : rest.left(lf);
        rest = lf < 0 ? QStringView() : rest.mid(lf + 1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
    }
    // The copy carried inside the program ends with a NUL after its last line end.
    if (!lines.isEmpty() && isOnlyNul(lines.constLast()))
        lines.removeLast();
    return lines;
}

} // namespace

QList<QStringView> FoodFileReader::splitFields(QStringView line)
{
    QList<QStringView> fields;
    fields.reserve(ComponentCatalogue::kFieldCount + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u';') {
            fields.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    fields.append(line.mid(start));
    if (fields.size() > 1 && isOnlyBlanks(fields.constLast()))
        fields.removeLast();
    return fields;
}

std::optional<FoodTable> FoodFileReader::fail(int line, QString reason)
{
    m_error = {line, std::move(reason)};
    return std::nullopt;
}

std::optional<FoodTable> FoodFileReader::read()
{
    const TextFile::ReadResult file = TextFile::read(m_path);
    if (!file.ok)
        return fail(0, file.error);

    const QList<QStringView> lines = splitIntoLines(file.text);
    if (lines.isEmpty())
        return fail(0, QCoreApplication::translate("FoodFileReader", "le fichier est vide"));

    const int rowCount = int(lines.size());
    const int fieldCount = int(splitFields(lines.constLast()).size());
    FoodTable table(rowCount, fieldCount);

    for (int row = 0; row < rowCount; ++row) {
        const QList<QStringView> fields = splitFields(lines[row]);
        if (fields.size() > fieldCount) {
            return fail(row + 1, QCoreApplication::translate("FoodFileReader", "%1 champs au lieu de %2")
                                     .arg(fields.size())
                                     .arg(fieldCount));
        }
        for (int column = 0; column < fields.size(); ++column) {
            const bool storedAsRead = row == 0 || column < 4;
            table.setCell(row, column,
                          storedAsRead ? fields[column].toString()
                                       : FoodTable::storedComponent(fields[column], column));
        }
        if (m_progress)
            m_progress(row, rowCount);
    }
    return table;
}
