// calorama-cli indices: the body indices, the basal metabolism and, from an activity list, the
// day's totals and the fat-loss projection, as the indices window computes them.
#pragma once

#include "cli/CliCommand.h"

namespace IndicesCommand {

int run(CliContext& context);

} // namespace IndicesCommand
