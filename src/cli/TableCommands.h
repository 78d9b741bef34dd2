// calorama-cli table / categories / diets: facts of the embedded food table or of any food file,
// and of the diet types' restricted bases.
#pragma once

#include "cli/CliCommand.h"

class FoodTable;

namespace TableCommands {

// The embedded complete table, loaded as the program loads it.
const FoodTable& embeddedTable();

int table(CliContext& context);
int categories(CliContext& context);
// Each diet type, its rule and the number of foods of its restricted base, one per line.
int diets(CliContext& context);

} // namespace TableCommands
