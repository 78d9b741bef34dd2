// calorama-cli menu: a ".men" file as the menu list holds it once opened, one row a line, cells
// separated by TAB, the rebuilt totals row last.
#pragma once

#include "cli/CliCommand.h"

namespace MenuCommand {

int run(CliContext& context);

} // namespace MenuCommand
