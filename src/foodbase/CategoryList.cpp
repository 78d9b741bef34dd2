#include "foodbase/CategoryList.h"

#include "foodbase/FoodTable.h"

#include <QCollator>
#include <algorithm>

namespace CategoryList {

QStringList entries(const FoodTable& table)
{
    // The foods of a group follow one another: a name repeating the one before is left out here,
    // which sorts some sixty names instead of every row's. The stable sort keeps exact duplicates
    // it would have met next to each other, so the list is the same once duplicates are removed.
    QStringList names = {u" "_qs};
    for (int row = 1; row < table.rowCount(); ++row) {
        const QStringView name = table.textView(row, 1);
        if (!name.isEmpty() && name != names.constLast())
            names << name.toString();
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
