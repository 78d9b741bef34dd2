// The entries of the category list and the title that counts them.
#pragma once

#include <QStringList>

class FoodTable;

namespace CategoryList {

// A blank entry first, then every group name once, in French alphabetical order, letter case
// ignored.
QStringList entries(const FoodTable& table);

// The main window's title once a base is loaded; `entryCount` includes the blank entry.
QString countsTitle(int entryCount, int foodCount, bool isCompleteTable);

} // namespace CategoryList
