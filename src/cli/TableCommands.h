// calorama-cli table / categories: facts of the embedded food table, or of a food file given with
// "table --file FICHIER".
#pragma once

#include "cli/CliCommand.h"

class FoodTable;

namespace TableCommands {

// The embedded complete table, loaded as the program loads it.
const FoodTable& embeddedTable();

int table(CliContext& context);
int categories(CliContext& context);

} // namespace TableCommands
