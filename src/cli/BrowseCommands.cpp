#include "cli/BrowseCommands.h"

#include "cli/TableCommands.h"
#include "browse/FoodListing.h"

namespace BrowseCommands {

namespace {

int printRows(CliContext& context, const FoodListing::Rows& rows)
{
    for (const QStringList& row : rows)
        context.out << row.join(u'\t') << '\n';
    return 0;
}

bool takeOneArgument(CliContext& context, const char* usage)
{
    if (context.arguments.size() == 1)
        return true;
    context.err << "usage: calorama-cli " << usage << '\n';
    return false;
}

} // namespace

int search(CliContext& context)
{
    if (!takeOneArgument(context, "search \"QUERY\""))
        return 2;
    const QString query = FoodListing::normalisedQuery(context.arguments.first());
    context.err << query << '\n';
    return printRows(context, FoodListing::searchFoods(TableCommands::embeddedTable(), query));
}

int category(CliContext& context)
{
    if (!takeOneArgument(context, "category \"GROUP NAME\""))
        return 2;
    return printRows(context, FoodListing::listCategory(TableCommands::embeddedTable(), context.arguments.first()));
}

} // namespace BrowseCommands
