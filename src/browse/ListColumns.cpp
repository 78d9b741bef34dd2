#include "browse/ListColumns.h"

#include "foodbase/ComponentCatalogue.h"
#include "foodbase/FoodTable.h"

namespace {

// Room left around a caption so that the column's text does not touch its edges.
constexpr int kCaptionMargin = 1000;

} // namespace

ListColumns buildListColumns(const FoodTable& table, const std::function<int(const QString&)>& textWidth)
{
    ListColumns columns;
    for (int j = 0; j < table.fieldCount(); ++j) {
        const QString& header = table.header(j);
        const int k = j - 3;
        switch (j) {
        case 0:
            columns.foodList << ListColumn{header, 0};
            columns.menuList << ListColumn{u"Poids Aliment (g)"_qs, 1600};
            break;
        case 1:
        case 3: {
            const QString caption =
                (j == 1 ? u"Liste par Catégorie ("_qs : u"Liste par Désignattion ("_qs) + header + u')';
            const ListColumn column{caption, textWidth(caption) + kCaptionMargin};
            columns.foodList << column;
            columns.menuList << column;
            break;
        }
        case 2:
            columns.foodList << ListColumn{header, 0};
            break;
        default: {
            const QString caption = u' ' + ComponentCatalogue::componentCaption(header, k) + u' ';
            const int width = textWidth(caption);
            columns.foodList << ListColumn{caption, width};
            columns.menuList << ListColumn{ComponentCatalogue::componentCaption(QString(header).remove(u"/100g"_qs), k),
                                           width + kCaptionMargin};
            columns.componentCaptions << ComponentCatalogue::componentCaption(header, k);
        }
        }
    }
    return columns;
}
