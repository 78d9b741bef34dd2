#include "foodbase/FoodTable.h"

#include "foodbase/TextRules.h"

#include <QHash>

const QString FoodTable::kNoCell;

FoodTable::FoodTable(int rowCount, int fieldCount)
    : m_rowCount(rowCount)
    , m_fieldCount(fieldCount)
    , m_cells(qsizetype(rowCount) * fieldCount)
{}

QStringView FoodTable::valuePattern(int column)
{
    switch (column) {
    case 24:
        return u"0######.#0";
    case 38:
        return u"0#####.#0";
    case 27:
    case 47:
    case 50:
        return u"0####.#0";
    case 25:
    case 28:
    case 32:
    case 34:
    case 40:
    case 42:
    case 44:
    case 58:
    case 59:
    case 60:
    case 62:
        return u"0###.#0";
    case 33:
    case 35:
    case 41:
    case 63:
        return u"0##.#0";
    default:
        return u"0#.#0";
    }
}

namespace {

bool containsExponentMark(QStringView field)
{
    for (qsizetype i = 1; i < field.size(); ++i) {
        if (field[i] == u'-' && field[i - 1] == u'E')
            return true;
    }
    return false;
}

// Markers and zeros fill nearly half of the complete table; handing out shared copies of them
// spares one allocation per cell.
QString sharedCopy(QStringView text)
{
    static const QString dash = u"-"_qs;
    static const QString traces = u"traces"_qs;
    if (text == dash)
        return dash;
    if (text == traces)
        return traces;
    return text.toString();
}

const QString& storedZero(int column)
{
    static QHash<int, QString> zeros;
    auto zero = zeros.constFind(column);
    if (zero == zeros.constEnd())
        zero = zeros.insert(column, TextRules::formatWithPattern(0.0, FoodTable::valuePattern(column)));
    return *zero;
}

} // namespace

QString FoodTable::storedComponent(QStringView field, int column)
{
    if (field == u"traces" || field == u"-" || field.startsWith(u'<') || containsExponentMark(field))
        return sharedCopy(field);
    if (field == u"0")
        return storedZero(column);
    if (TextRules::isNumber(field))
        return TextRules::formatWithPattern(field, valuePattern(column));
    return TextRules::formatWithPattern(TextRules::leadingNumber(field), valuePattern(column));
}
