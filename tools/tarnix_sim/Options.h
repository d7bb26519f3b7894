#pragma once
// Command-line options of tarnix-sim: every value goes through the rule of
// the screen control that sets it, so a run here and on the screen is the
// same run.

#include "core/SimulatorState.h"

#include <string>
#include <vector>

namespace tarnix::sim {

enum class Format { Csv, Json };

struct Experiment {
    SimulatorState state;
    Format format = Format::Csv;
    bool help = false;
};

struct ParseResult {
    Experiment experiment;
    std::string error; // one line naming the option and what it allows; empty when parsed
};

ParseResult parseOptions(const std::vector<std::string>& args);

extern const char* const usage;

} // namespace tarnix::sim
