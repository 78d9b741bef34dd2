// calorama-cli search / category: the rows the food list shows for a search or a category.
#pragma once

#include "cli/CliCommand.h"

namespace BrowseCommands {

int search(CliContext& context);
int category(CliContext& context);

} // namespace BrowseCommands
