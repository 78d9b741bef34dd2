// calorama-cli search / category: the rows the food list shows for a search or a category.
#pragma once

#include "app/cli/CliCommand.h"

namespace BrowseCommands {

int search(CliContext& context);
int category(CliContext& context);

} // namespace BrowseCommands
