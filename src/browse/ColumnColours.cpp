#include "browse/ColumnColours.h"

#include "foodbase/ColumnMap.h"

namespace ColumnColours {

QList<QColor> alternate(const QList<int>& columnWidths)
{
    QList<QColor> colours(columnWidths.size());
    QColor current = kYellow;
    for (int column = ColumnMap::kFoodNameColumn; column <= columnWidths.size() - 2; ++column) {
        if (columnWidths[column] == 0)
            continue;
        current = current == kYellow ? kWhite : kYellow;
        colours[column] = current;
    }
    return colours;
}

} // namespace ColumnColours
