#pragma once
// Command-line options of tarnix-sim: every value goes through the rule of
// the screen control that sets it, so a run here and on the screen is the
// same run.

#include "core/SimulatorState.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnix::sim {

enum class Format { Csv, Json, Profiles };

struct Experiment {
    SimulatorState state;
    Format format = Format::Csv;
};

struct ParseResult {
    Experiment experiment;
    std::string error; // one line naming the option and what it allows; empty when parsed
    std::string help;  // the help text or the version when asked for, else empty
};

ParseResult parseOptions(const std::vector<std::string>& args);

// A typed text as an error message shows it: in single quotes, cut to its
// first 40 characters (then "..." follows the closing quote), with control
// characters, invisible format characters, quotes, backslashes and bytes that
// are not UTF-8 written as escapes, so the message stays one readable line.
std::string quoteTyped(std::string_view typed);

} // namespace tarnix::sim
