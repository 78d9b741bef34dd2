#include "foodbase/FoodFileWriter.h"

#include "foodbase/ColumnMap.h"
#include "foodbase/Cp1252.h"
#include "foodbase/FoodTable.h"
#include "foodbase/RecordLine.h"
#include "foodbase/TextFile.h"
#include "foodbase/TextRules.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <array>

namespace FoodFileWriter {

QByteArray bytes(const FoodTable& table)
{
    QList<int> rows;
    for (int row = 1; row < table.rowCount(); ++row)
        rows << row;
    return bytes(table, rows);
}

QByteArray bytes(const FoodTable& table, const QList<int>& rows)
{
    QStringList header;
    for (int column = 0; column < table.fieldCount() && table.rowCount() > 0; ++column)
        header << table.header(column);
    return bytes(header, table, rows, CellForm::Stored);
}

QByteArray bytes(const QStringList& header, const FoodTable& table, const QList<int>& rows, CellForm form)
{
    // A row shorter than the header ends with empty cells.
    const int cellCount = std::max(table.fieldCount(), int(header.size()));
    const int firstComponent = ColumnMap::foodColumn(1);

    QString text = RecordLine::write(header);
    std::array<char, TextRules::DigitPattern::kLongestText> digits;
    for (int row : rows) {
        for (int column = 0; column < cellCount; ++column) {
            const char* const number =
                column < firstComponent ? nullptr : table.writePlainNumber(row, column, digits.data());
            const QStringView cell = table.textView(row, column);
            if (number)
                text += QLatin1StringView(digits.data(), number);
            else if (form == CellForm::Shown && column >= firstComponent && !TextRules::isShownAsStored(cell))
                text += TextRules::displayValue(cell.toString());
            else
                text += cell;
            text += u';';
        }
        text += u'\t';
        text += TextFile::kLineEnd;
    }
    return Cp1252::encode(text);
}

QString write(const QString& path, const FoodTable& table)
{
    return AtomicFile::write(path, bytes(table));
}

QString write(const QString& path, const FoodTable& table, const QList<int>& rows)
{
    return AtomicFile::write(path, bytes(table, rows));
}

QString write(const QString& path, const QStringList& header, const FoodTable& table, const QList<int>& rows,
              CellForm form)
{
    return AtomicFile::write(path, bytes(header, table, rows, form));
}

} // namespace FoodFileWriter
