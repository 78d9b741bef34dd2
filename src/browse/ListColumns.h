// The columns a load gives the food list and the menu list, with their captions and widths.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

class FoodTable;

struct ListColumn {
    QString caption;
    int widthTwips = 0; // 0 hides the column
};

struct ListColumns {
    QList<ListColumn> foodList;    // one per field of the table
    QList<ListColumn> menuList;    // "Poids Aliment (g)", category, name, then the components
    QStringList componentCaptions; // the entries of the component check lists
};

// `textWidth` measures a text in twips in the lists' font.
ListColumns buildListColumns(const FoodTable& table, const std::function<int(const QString&)>& textWidth);
