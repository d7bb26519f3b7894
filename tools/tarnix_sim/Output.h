#pragma once

#include "Options.h"

#include "core/RunDriver.h"

#include <ostream>
#include <string>
#include <vector>

namespace tarnix::sim {

void writeCsv(std::ostream& out, const SimulatorState& s);
void writeJson(std::ostream& out, const SimulatorState& s, const RunOutcome& run);

// The whole tool: parses, runs, prints. Returns the exit status.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tarnix::sim
