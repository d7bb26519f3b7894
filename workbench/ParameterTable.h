#pragma once
// The simulator's parameter controls as data: one row per scroll bar, with
// what it writes, how it turns a position into a value (its rule from
// core/ControlRules.h, the only place ranges and steps are written), where its
// caption, bar and value stand on the screen and in the printed summary, and
// whether a change runs the simulation at once. The simulator's parts build
// every bar from its row and serve every row with one scroll handler and one
// change handler; a new control is a new row and its rule.

#include "core/ControlRules.h"
#include "core/SimulatorState.h"
#include "workbench/DiagramLayout.h"

#include <span>
#include <string_view>

namespace tarnix {

// Where a bar stands.
enum class ControlPanel {
    Signal,         // the signal panel
    Cell,           // the cell panel
    RateControls,   // with the scan-rate controls, where the screen's options put them
    SpeciesEditor,  // the editor of the chosen species
    TransferEditor, // the editor of the chosen electron transfer
    ReactionEditor, // the editor of the chosen homogeneous reaction
};

// A label with its object name, text and place (layout units inside its panel).
struct PlacedText {
    const char* name = nullptr; // none where null
    const char* text = "";
    At at{};
};

struct ParameterControl {
    const char* name; // the bar's object name
    const BarRule* rule;
    ControlPanel panel;
    // What the bar writes: a field of the record, or (editor bars) the entry
    // of the chosen item in an array of the record.
    double SimulatorState::*field = nullptr;
    ItemArray SimulatorState::*items = nullptr;
    PlacedText caption;      // on the screen; placed by the options for RateControls
    PlacedText squared = {}; // a small "2" of the caption's unit
    At bar = {};
    int barWidth = 1335;
    int design = 0;                  // the bar's position as the screen opens
    const char* valueName = nullptr; // the value under the bar
    At value = {};
    int valueWidth = 855;
    // The printed summary: caption, value and unit on one row.
    PlacedText printedCaption = {};
    PlacedText printedValue = {};
    PlacedText printedUnit = {};
    PlacedText printedSquared = {};
    // The diagram's lines that show the editor's value, "Mconclabl" for Mconclabl(0)...
    const char* diagramValues = nullptr;
    bool setByMechanism = false; // the potentials: each mechanism sets them
    bool reruns = false;         // a change runs at once where the screen runs at each change

    bool editor() const { return items != nullptr; }
};

// Every parameter control, in the order the panels build them.
std::span<const ParameterControl> parameterControls();
// The row of the bar named `name`; a name without a row is a programming error.
std::size_t controlRow(std::string_view name);

} // namespace tarnix
