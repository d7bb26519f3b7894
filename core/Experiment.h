#pragma once
// Experiment documents: every parameter a student sets on the simulator
// screen (mechanism, species, electron transfers, reactions, signal, cell and
// numerical method) as one JSON object with a format name and version. The
// simulator opens and saves them, and tarnix-sim prints one as the `inputs`
// of its JSON output and runs one with --experiment.
//
// A document names its mechanism; every other field is optional and keeps the
// mechanism's default (as choosing the mechanism on the screen gives) when it
// is left out. Each value must be one a control of the screen can show: in
// its range and on its step. A document is read whole or refused whole, with
// one line naming the field and the problem.

#include "core/SimulatorState.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnix {

inline constexpr std::string_view ExperimentFormatName = "tarnix-experiment";
inline constexpr int ExperimentFormatVersion = 1;
// Files larger than this are no experiment this program wrote or could use.
inline constexpr std::size_t ExperimentFileLimit = 1000 * 1000;
// The file ending proposed for experiment files.
inline constexpr std::string_view ExperimentFileSuffix = ".tarnix.json";

using ExperimentDocument = nlohmann::ordered_json;

// The parameters held in s (a state of the simulator's catalogue).
ExperimentDocument experimentDocument(const SimulatorState& s);
// The document as the text of a file: two-space indentation, a final newline.
std::string experimentText(const SimulatorState& s);

struct ExperimentReading {
    // The mechanism's defaults with the document's values; null when refused.
    std::unique_ptr<SimulatorState> state;
    std::string error; // "field: problem" when refused, else empty

    bool ok() const { return state != nullptr; }
};

ExperimentReading readExperiment(const ExperimentDocument& document);
ExperimentReading readExperimentText(std::string_view text);
// Reads a file the user chose: refuses what is not a regular file or is
// larger than ExperimentFileLimit before reading it.
ExperimentReading readExperimentFile(const std::string& path);

// Copies the parameters of a read experiment into `target`, leaving its
// results and working state alone.
void applyExperiment(const SimulatorState& read, SimulatorState& target);

// The parameters of s as rows of a table: name, value, unit ("Scan rate",
// "0.1", "V/s"), the signal and cell first, then every species, electron
// transfer and rate constant of the mechanism.
struct ParameterRow {
    std::string name;
    std::string value;
    std::string unit;
};
std::vector<ParameterRow> parameterRows(const SimulatorState& s);

// Writes the document of s to `path`; empty on success, else what failed.
std::string writeExperimentFile(const std::string& path, const SimulatorState& s);

} // namespace tarnix
