// calorama-cli table / categories: facts of the embedded food table.
#pragma once

#include "cli/CliCommand.h"

class FoodTable;

namespace TableCommands {

// The embedded complete table, loaded as the program loads it.
const FoodTable& embeddedTable();

int table(CliContext& context);
int categories(CliContext& context);

} // namespace TableCommands
