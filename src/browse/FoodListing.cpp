#include "browse/FoodListing.h"

#include "foodbase/ColumnMap.h"
#include "foodbase/FoodTable.h"
#include "foodbase/TextRules.h"

namespace FoodListing {

namespace {

const QString kAccented = u"ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÌÍÎÏìíîïÙÚÛÜùúûüŸÿÑñÇç"_qs;
const QString kPlain = u"AAAAAAaaaaaaOOOOOOooooooEEEEeeeeIIIIiiiiUUUUuuuuYyNnCc"_qs;

} // namespace

QStringList listRow(const FoodTable& table, int row)
{
    QStringList cells;
    cells.reserve(table.fieldCount());
    // The codes and names are shown as stored: only component values take the display rule, which
    // would otherwise cut every name holding "e-" ("Mille-feuille").
    for (int column = 0; column < table.fieldCount(); ++column) {
        const QString& cell = table.cell(row, column);
        cells << (column >= ColumnMap::foodColumn(1) ? TextRules::displayValue(cell) : cell);
    }
    return cells;
}

Rows listCategory(const FoodTable& table, const QString& groupName)
{
    Rows rows;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.groupName(row) == groupName)
            rows << listRow(table, row);
    }
    return rows;
}

QString foldAccents(QString text)
{
    for (QChar& ch : text) {
        const qsizetype position = kAccented.indexOf(ch);
        if (position >= 0)
            ch = kPlain[position];
    }
    return text;
}

QString normalisedQuery(const QString& typed)
{
    QString query = typed.trimmed().toLower();
    if (query == u"cochon" || query == u"treu")
        query = u"porc"_qs;
    return foldAccents(query);
}

Rows searchFoods(const FoodTable& table, const QString& query)
{
    const bool everything = query == u"toute la base";
    Rows rows;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (everything || foldAccents(table.groupName(row)).contains(query, Qt::CaseInsensitive) ||
            foldAccents(table.foodName(row)).contains(query, Qt::CaseInsensitive)) {
            rows << listRow(table, row);
        }
    }
    return rows;
}

} // namespace FoodListing
