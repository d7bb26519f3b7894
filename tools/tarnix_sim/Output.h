#pragma once

#include "Options.h"

#include "core/ProfileHistory.h"
#include "core/RunDriver.h"

#include <ostream>
#include <string>
#include <vector>

namespace tarnix::sim {

// The shortest text that reads back to the same double (std::to_chars), in
// plain decimals from 0.0001 up to a million and with an exponent beyond.
std::string number(double v);

// Every species' concentration in every box after every point of a run:
// a header, then one line per point, species and box.
void writeProfiles(std::ostream& out, const ProfileHistory& profiles);

void writeCsv(std::ostream& out, const SimulatorState& s);
void writeJson(std::ostream& out, const SimulatorState& s, const RunOutcome& run);

// The whole tool: parses, runs, prints. Returns the exit status.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tarnix::sim
