// calorama-cli report: the composition report of a food or of a saved menu, as text or as a PDF.
#pragma once

#include "cli/CliCommand.h"

namespace ReportCommand {

int run(CliContext& context);

} // namespace ReportCommand
