#include "cli/TableCommands.h"

#include "platform/EmbeddedFiles.h"
#include "foodbase/CategoryList.h"
#include "foodbase/FoodFileReader.h"

namespace TableCommands {

const FoodTable& embeddedTable()
{
    static const FoodTable table = FoodFileReader(EmbeddedFiles::kFoodTable).read().value_or(FoodTable());
    return table;
}

int table(CliContext& context)
{
    const FoodTable& table = embeddedTable();
    context.out << "rows: " << table.rowCount() << '\n'
                << "fields: " << table.fieldCount() << '\n'
                << "foods: " << table.foodCount() << '\n'
                << "categories: " << CategoryList::entries(table).size() << '\n';
    return 0;
}

int categories(CliContext& context)
{
    // The blank first entry prints as an empty line.
    for (const QString& entry : CategoryList::entries(embeddedTable()))
        context.out << (entry == u" " ? QString() : entry) << '\n';
    return 0;
}

} // namespace TableCommands
