#include "foodbase/CategoryList.h"

#include "foodbase/FoodTable.h"

#include <QCollator>
#include <algorithm>

namespace CategoryList {

QStringList entries(const FoodTable& table)
{
    QStringList names = {u" "_qs};
    for (int row = 1; row < table.rowCount(); ++row) {
        if (!table.groupName(row).isEmpty())
            names << table.groupName(row);
    }
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), collator);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QString countsTitle(int entryCount, int foodCount, bool isCompleteTable)
{
    const QString counts =
        u"Je Surveille mon Alimentation avec (%1 Catégories) et (%2 Types d'Aliments) "_qs.arg(entryCount)
            .arg(foodCount);
    return counts + (isCompleteTable ? u"de la Table Ciqual"_qs : u"de ma Sélection..."_qs);
}

} // namespace CategoryList
