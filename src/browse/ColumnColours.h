// The text colours of the food list's columns: the shown component columns alternate yellow and
// white so that a row can be followed across the list.
#pragma once

#include <QColor>
#include <QList>

namespace ColumnColours {

inline const QColor kYellow{255, 255, 0};
inline const QColor kWhite{255, 255, 255};
// A column the list was just sorted by.
inline const QColor kSorted{128, 128, 255};

// One colour per column from the columns' widths; an invalid colour leaves the list's own. The
// food name column starts the walk; hidden columns and the last column take no part in it.
QList<QColor> alternate(const QList<int>& columnWidths);

} // namespace ColumnColours
