// The multi-condition search: the first condition picks foods from the whole table, every further
// condition removes foods from what the previous ones left, in list order.
#pragma once

#include "multisearch/Condition.h"

#include <QList>
#include <QStringList>
#include <functional>

class FoodTable;

namespace ConditionSearch {

struct Result {
    QList<int> rows; // food-table rows, in table order
    // Set when a condition names no component: the search ended there with the rows found so far.
    int badConditionLine = 0; // 1-based position of that condition in the list
    QString error;
};

// Called at each food the first condition keeps, with its table row and how many are kept so far.
using Progress = std::function<void(int row, int found)>;

// Bounds are inclusive. The first condition reads "traces", "-" and empty cells as 0; later ones
// keep foods with "traces" or "-" whatever their range. A `Plage` outside 1 to 5 ends the search
// with the rows found so far.
Result run(const FoodTable& table, const QList<Condition>& conditions, const Progress& progress = {});

// The value a search compares: the cell's leading number once every "<" is removed.
double cellValue(QStringView text);

// The food list's rows for table rows, as a category listing shows them.
QList<QStringList> listRows(const FoodTable& table, const QList<int>& rows);

} // namespace ConditionSearch
