// calorama-cli multi: the foods a condition file leaves in the food list, optionally kept as a
// restriction base.
#pragma once

#include "cli/CliCommand.h"

namespace MultiCommand {

int run(CliContext& context);

} // namespace MultiCommand
