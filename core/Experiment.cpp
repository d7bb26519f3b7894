/*
 * Turns a simulator state into a JSON experiment document and back, and lists its parameters as
 * table rows. Reading runs file, then text, then JSON parsed with a depth limit, then
 * readExperiment. That function checks format, version, unknown keys and mechanism, then starts
 * from the mechanism's catalogue defaults and overrides each field the document holds. A value is
 * accepted only if it lands on a control position within range, and the control's own value is
 * what gets stored. The scalarFields and itemFields tables drive writing, reading and key checks
 * alike. applyExperiment copies an accepted state into the live one.
 */
#include "core/Experiment.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"
#include "core/FileRead.h"
#include "core/KineticsMethods.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace tarnix {

namespace {

using Json = ExperimentDocument;

// A value read from a file may differ from a control position by binary
// rounding only: a few units in the last place of the value counted in steps.
constexpr double StepTolerance = 8 * std::numeric_limits<double>::epsilon();
// Longer values are cut to this many characters and "..." is added.
constexpr std::size_t QuotedLimit = 40; // characters of a value shown in a message
// readExperimentText refuses any document whose parser depth goes past this.
constexpr int DepthLimit = 3;           // an experiment nests no deeper than its lists

// One scalar member of SimulatorState that a bar control sets. The member pointer lets one table
// serve both writing and reading.
struct ScalarField {
    const char* key;
    BarRule rule;
    const char* unit;
    double SimulatorState::*member;
    bool whole; // a count, written without a point
};

// Built on first use. Its order is the order in which fields are read and checked, but a field is
// written only if experimentDocument calls scalar() with its key.
const std::array<ScalarField, 10>& scalarFields() {
    using S = SimulatorState;
    static const std::array<ScalarField, 10> fields = {{
        {"scan_rate", RateBarRule, "V/s", &S::ScanRate, false},
        {"cycles", NcyclesBarRule, "", &S::Ncycles, true},
        {"initial", PotentialBarRule, "V", &S::Einit, false},
        {"positive_limit", PotentialBarRule, "V", &S::Eposlim, false},
        {"negative_limit", PotentialBarRule, "V", &S::Eneglim, false},
        {"temperature", TempBarRule, "K", &S::Temperature, false},
        {"diameter", DiameterBarRule, "cm", &S::ElectrodeDiameter, false},
        {"capacitance", CapacitanceBarRule, "uF/cm^2", &S::Capacitance, false},
        {"resistance", CellResBarRule, "ohm", &S::CellResistance, false},
        {"sim_diffusion", DiffCoefBarRule, "", &S::SimDiffCoef, false},
    }};
    return fields;
}

// Selects which count of the mechanism sets a list's length.
enum class Items { Species, Steps, Rates };

// A per-item list. Entry i of the JSON list is element i of the ItemArray, counting from 1.
struct ItemField {
    const char* key;
    BarRule rule;
    const char* unit;
    ItemArray SimulatorState::*member;
    Items items;
};

// Same order: read and checked in this order, and written in this order too.
const std::array<ItemField, 5>& itemFields() {
    using S = SimulatorState;
    static const std::array<ItemField, 5> fields = {{
        {"concentration", ConcBarRule, "mol/L", &S::SpeciesConc, Items::Species},
        {"diffusion", DiffBarRule, "cm^2/s", &S::SpeciesDiff, Items::Species},
        {"potential", FormalPotentialBarRule, "V", &S::FormalPotential, Items::Steps},
        {"het_rate", HeteroBarRule, "cm/s", &S::HetRate, Items::Steps},
        {"hom_rate", HomRateBarRule, "1/s", &S::HomRate, Items::Rates},
    }};
    return fields;
}

// The methods as the command-line tool names them, by code.
const std::array<const char*, kineticsMethods.size()> MethodNames = [] {
    // Index i of this array is the code passed to methodOfCode, so names must stay in
    // kineticsMethods order.
    std::array<const char*, kineticsMethods.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = kineticsMethods[i].option.data(); // literals, so terminated
    }
    return names;
}();

int itemCount(const SimulatorState& s, Items items) {
    switch (items) {
    case Items::Species:
        return s.NumSpecies;
    case Items::Steps:
        return static_cast<int>(s.NumHet);
    case Items::Rates:
        return static_cast<int>(s.NumHomRates);
    }
    // Reached only for a value outside the enum.
    return 0;
}

const char* itemName(Items items) {
    switch (items) {
    case Items::Species:
        return "species";
    case Items::Steps:
        return "electron transfer";
    case Items::Rates:
        return "rate constant";
    }
    return "";
}

// Shortest text that reads back to the same double.
std::string numberText(double v) {
    // std::to_chars without a format gives the shortest round-trip text, e.g. 0.1 becomes "0.1",
    // not "0.10000000000000001".
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// Shortest plain decimal text of a range limit or step (0.000001, not 1e-06).
std::string plainText(double v) {
    // Fixed format never uses an exponent, so 1/1000000 becomes "0.000001".
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr;
    return std::string(buf, end);
}

// A value of the document as a message shows it: JSON text, escaped, cut short.
std::string shown(const Json& v) {
    std::string text;
    // Floats go through numberText so the message matches what the user typed in its shortest
    // form. Other values are dumped as ASCII-escaped JSON, with invalid UTF-8 replaced rather than
    // thrown.
    if (v.is_number_float()) {
        text = numberText(v.get<double>());
    } else {
        text = v.dump(-1, ' ', true, Json::error_handler_t::replace);
    }
    if (text.size() > QuotedLimit) {
        text = text.substr(0, QuotedLimit) + "...";
    }
    return "(got " + text + ")";
}

std::string allowed(const BarRule& rule, const char* unit) {
    // For RateBarRule this gives "0.1 to 10 V/s in steps of 0.001". For PotentialBarRule it gives
    // "-2 to 2 V in steps of 0.1".
    std::string text =
        plainText(rule.toValue(rule.min)) + " to " + plainText(rule.toValue(rule.max));
    if (*unit != '\0') {
        text += std::string(" ") + unit;
    }
    return text + " in steps of " + plainText(1 / rule.divisor);
}

// The control position a value stands for, or nothing when it is no number,
// off the control's step or outside its range.
std::optional<int> position(const BarRule& rule, const Json& v) {
    if (!v.is_number()) {
        return std::nullopt;
    }
    // The tolerance scales with the step count, so a value of 0 must be exact. Example with
    // PotentialBarRule: 0.35 V gives p = 23.5, which is half a step off, so it is refused. 0.3 V
    // gives p near 23, off only by rounding, so it maps to position 23.
    const double value = v.get<double>();
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double steps = value * rule.divisor;
    const double p = steps + rule.offset;
    const double nearest = std::nearbyint(p);
    // The range check runs before the cast, so the int conversion is always in range.
    if (!(std::abs(p - nearest) <= StepTolerance * std::abs(steps)) || nearest < rule.min ||
        nearest > rule.max) {
        return std::nullopt;
    }
    return static_cast<int>(nearest);
}

std::optional<int> wholeNumber(const Json& v) {
    // Integer JSON values must fit in int. A float such as 3.0 is accepted, but 2.5, infinities
    // and magnitudes of 1e9 or more are not.
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            return static_cast<int>(n);
        }
        return std::nullopt;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::nearbyint(d) && std::abs(d) < 1e9) {
            return static_cast<int>(d);
        }
    }
    return std::nullopt;
}

// One of the given words, or -1.
template <std::size_t N> int choice(const Json& v, const std::array<const char*, N>& names) {
    if (!v.is_string()) {
        return -1;
    }
    // Exact, case-sensitive comparison. Any non-string value gives -1.
    const std::string& text = v.get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string either(const char* const* names, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        // Joins with commas and "or" before the last: three names give "a, b or c", and one name
        // stands alone.
        text += (i == 0 ? "" : i + 1 == n ? " or " : ", ") + std::string(names[i]);
    }
    return text;
}

// readExperiment refuses any key this does not know. A new field must appear here or in one of the
// two tables.
bool knownKey(const std::string& key) {
    static const char* const others[] = {"format",    "version",    "mechanism",
                                         "direction", "background", "method"};
    for (const char* k : others) {
        if (key == k) {
            return true;
        }
    }
    for (const ScalarField& f : scalarFields()) {
        if (key == f.key) {
            return true;
        }
    }
    for (const ItemField& f : itemFields()) {
        if (key == f.key) {
            return true;
        }
    }
    return false;
}

ExperimentReading refused(std::string message) {
    // A reading with no state means refusal, and the message gives the reason.
    return {nullptr, std::move(message)};
}

} // namespace

ExperimentDocument experimentDocument(const SimulatorState& s) {
    Json doc;
    doc["format"] = ExperimentFormatName;
    doc["version"] = ExperimentFormatVersion;
    doc["mechanism"] = static_cast<int>(s.MechanismNumber);
    // Writes only the key named, by a linear search of the table.
    auto scalar = [&](const char* key) {
        for (const ScalarField& f : scalarFields()) {
            if (std::string_view(key) == f.key) {
                if (f.whole) {
                    // Counts are held as doubles in the state and are cast so the JSON shows no
                    // decimal point.
                    doc[key] = static_cast<int>(s.*(f.member));
                } else {
                    doc[key] = s.*(f.member);
                }
            }
        }
    };
    scalar("scan_rate");
    scalar("cycles");
    // Any positive ScanDirection is written as "positive", and zero or below as "negative".
    doc["direction"] = s.ScanDirection > 0 ? "positive" : "negative";
    scalar("initial");
    scalar("positive_limit");
    scalar("negative_limit");
    doc["background"] = s.BackgroundOn ? "on" : "off";
    scalar("temperature");
    scalar("diameter");
    scalar("capacitance");
    scalar("resistance");
    scalar("sim_diffusion");
    doc["method"] = std::string(methodInfo(s.Algorithm).option);
    for (const ItemField& f : itemFields()) {
        Json values = Json::array();
        const ItemArray& a = s.*(f.member);
        // Lists are written for the current counts of s. They pass the length check on reading
        // when these counts are the ones its mechanism's defaults set.
        for (int i = 1; i <= itemCount(s, f.items); ++i) {
            values.push_back(a[static_cast<std::size_t>(i)]);
        }
        doc[f.key] = values;
    }
    return doc;
}

std::string experimentText(const SimulatorState& s) {
    // Indented by two spaces, with a final newline.
    return experimentDocument(s).dump(2) + "\n";
}

ExperimentReading readExperiment(const ExperimentDocument& doc) {
    if (!doc.is_object()) {
        return refused("the file holds no experiment: its JSON text is not an object { ... }");
    }
    // Format and version first: a document of another kind or a newer
    // program is named as such, not picked apart field by field.
    const auto format = doc.find("format");
    if (format == doc.end()) {
        return refused("format: missing; an experiment names its format \"" +
                       std::string(ExperimentFormatName) + "\"");
    }
    if (!format->is_string() || format->get_ref<const std::string&>() != ExperimentFormatName) {
        return refused("format: must be \"" + std::string(ExperimentFormatName) + "\" " +
                       shown(*format));
    }
    const auto version = doc.find("version");
    if (version == doc.end()) {
        return refused("version: missing");
    }
    const auto v = wholeNumber(*version);
    if (!v || *v < 1) {
        return refused("version: must be a whole number from 1 " + shown(*version));
    }
    if (*v > ExperimentFormatVersion) {
        return refused("version: " + std::to_string(*v) +
                       " is newer than this program reads (up to " +
                       std::to_string(ExperimentFormatVersion) + "); open it with a newer Tarnix");
    }
    // Every top-level key is checked before any value, so a misspelt field is named even if other
    // fields are also wrong.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!knownKey(it.key())) {
            // Wrapped in a Json value so the key prints quoted and escaped like any other value.
            Json key = it.key();
            return refused(key.dump(-1, ' ', true, Json::error_handler_t::replace) +
                           ": not a field of an experiment");
        }
    }

    const auto mechanismField = doc.find("mechanism");
    const int mechanisms = static_cast<int>(simulatorCatalogue().size());
    if (mechanismField == doc.end()) {
        return refused("mechanism: missing");
    }
    const auto mechanism = wholeNumber(*mechanismField);
    if (!mechanism || *mechanism < 1 || *mechanism > mechanisms) {
        return refused("mechanism: must be a whole number from 1 to " + std::to_string(mechanisms) +
                       " " + shown(*mechanismField));
    }
    // Defaults come first, so every optional field the document leaves out keeps its mechanism
    // default. Only format, version and mechanism are required.
    auto state = std::make_unique<SimulatorState>();
    SimulatorState& s = *state;
    applyMechanismDefaults(s, simulatorCatalogue()[static_cast<std::size_t>(*mechanism - 1)]);

    // The first bad field returns a refusal, and the partly filled state is discarded with it.
    for (const ScalarField& f : scalarFields()) {
        const auto field = doc.find(f.key);
        if (field == doc.end()) {
            continue;
        }
        if (f.whole) {
            const auto n = wholeNumber(*field);
            if (!n || *n < f.rule.min || *n > f.rule.max) {
                return refused(std::string(f.key) + ": must be a whole number from " +
                               std::to_string(f.rule.min) + " to " + std::to_string(f.rule.max) +
                               " " + shown(*field));
            }
            // Whole fields skip the step test: cycles = 3 gives toValue(3) = 3.0.
            s.*(f.member) = f.rule.toValue(*n);
            continue;
        }
        const auto p = position(f.rule, *field);
        if (!p) {
            return refused(std::string(f.key) + ": must be " + allowed(f.rule, f.unit) + " " +
                           shown(*field));
        }
        // What is stored is the value recomputed from the position, not the file's number. A file
        // value of 0.30000000000000004 V is stored as toValue(23).
        s.*(f.member) = f.rule.toValue(*p);
    }

    static const std::array<const char*, 2> directions = {"positive", "negative"};
    static const std::array<const char*, 2> backgrounds = {"on", "off"};
    if (const auto field = doc.find("direction"); field != doc.end()) {
        const int d = choice(*field, directions);
        if (d < 0) {
            return refused("direction: must be positive or negative " + shown(*field));
        }
        // "positive" is index 0 and becomes 1; "negative" becomes -1.
        s.ScanDirection = d == 0 ? 1 : -1;
    }
    if (const auto field = doc.find("background"); field != doc.end()) {
        const int b = choice(*field, backgrounds);
        if (b < 0) {
            return refused("background: must be on or off " + shown(*field));
        }
        s.BackgroundOn = b == 0;
    }
    if (const auto field = doc.find("method"); field != doc.end()) {
        const int m = choice(*field, MethodNames);
        if (m < 0) {
            return refused("method: must be " + either(MethodNames.data(), MethodNames.size()) +
                           " " + shown(*field));
        }
        // The index found in MethodNames is the method's code.
        s.Algorithm = methodOfCode(m);
    }

    for (const ItemField& f : itemFields()) {
        const auto field = doc.find(f.key);
        if (field == doc.end()) {
            continue;
        }
        // Counts come from the defaults just applied, so each list must have exactly as many
        // entries as the chosen mechanism needs.
        const int count = itemCount(s, f.items);
        const std::string what = itemName(f.items);
        if (!field->is_array() || static_cast<int>(field->size()) != count) {
            return refused(std::string(f.key) + ": mechanism " + std::to_string(*mechanism) +
                           " needs a list of " + std::to_string(count) + " value" +
                           (count == 1 ? "" : "s") + ", one per " + what + " " + shown(*field));
        }
        for (int i = 1; i <= count; ++i) {
            const Json& value = (*field)[static_cast<std::size_t>(i - 1)];
            const auto p = position(f.rule, value);
            if (!p) {
                return refused(std::string(f.key) + ", " + what + " " + std::to_string(i) +
                               ": must be " + allowed(f.rule, f.unit) + " " + shown(value));
            }
            (s.*(f.member))[static_cast<std::size_t>(i)] = f.rule.toValue(*p);
        }
    }
    return {std::move(state), {}};
}

ExperimentReading readExperimentText(std::string_view text) {
    bool tooDeep = false;
    // Once the limit is passed, tooDeep stays set, so the callback discards this value and every
    // later one. The parse result is then refused below.
    const Json::parser_callback_t depth = [&](int d, Json::parse_event_t, Json&) {
        if (d > DepthLimit) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end(), depth);
    } catch (const Json::parse_error& e) {
        // An error position at or past the text's length means the input ran out before the JSON
        // closed.
        if (e.byte >= text.size()) {
            return refused("the file ends before its experiment does (is it cut short?)");
        }
        return refused("the file is not an experiment: its text is not JSON (at character " +
                       std::to_string(e.byte) + ")");
    } catch (const Json::out_of_range&) {
        // A number beyond what a double holds (1e999).
        return refused("the file is not an experiment: it holds a number too large to read");
    } catch (const Json::exception&) {
        return refused("the file is not an experiment: its text cannot be read as JSON");
    }
    if (tooDeep) {
        return refused("the file is not an experiment: its lists nest deeper than an "
                       "experiment's do");
    }
    return readExperiment(doc);
}

// Every read of an experiment file goes through here: the program's one
// reader of outside files, so only a regular file of at most
// ExperimentFileLimit bytes is read, and a refusal gives the true reason.
ExperimentReading readExperimentFile(const std::string& path) {
    // The size limit and the regular-file rule are applied in readUntrustedFile, and its reason is
    // passed on word for word.
    ReadResult file = readUntrustedFile(path, ExperimentFileLimit);
    if (!file.ok()) {
        return refused("the file cannot be opened: " + file.reason);
    }
    return readExperimentText(file.text);
}

void applyExperiment(const SimulatorState& r, SimulatorState& s) {
    // The constants and steps per sweep are copied too, so s computes with the same ones as r.
    // Members not listed here keep their values in s.
    s.StepsPerSweep = r.StepsPerSweep;
    s.DefaultDiff = r.DefaultDiff;
    s.Faraday = r.Faraday;
    s.GasConstant = r.GasConstant;
    s.Pi = r.Pi;
    s.KinTolerance = r.KinTolerance;

    s.Einit = r.Einit;
    s.Eposlim = r.Eposlim;
    s.Eneglim = r.Eneglim;
    s.ScanDirection = r.ScanDirection;
    s.Ncycles = r.Ncycles;
    s.ScanRate = r.ScanRate;
    s.BackgroundOn = r.BackgroundOn;
    s.Temperature = r.Temperature;
    s.ElectrodeDiameter = r.ElectrodeDiameter;
    s.Capacitance = r.Capacitance;
    s.CellResistance = r.CellResistance;
    s.SimDiffCoef = r.SimDiffCoef;
    s.Algorithm = r.Algorithm;

    s.MechanismNumber = r.MechanismNumber;
    s.NumSpecies = r.NumSpecies;
    s.NumHet = r.NumHet;
    s.NumHomRates = r.NumHomRates;
    s.NumOneStep = r.NumOneStep;
    s.NumTwoStep = r.NumTwoStep;
    s.NumHomReactions = r.NumHomReactions;
    s.NumElectrons = r.NumElectrons;
    s.SpeciesConc = r.SpeciesConc;
    s.SpeciesDiff = r.SpeciesDiff;
    s.FormalPotential = r.FormalPotential;
    s.HetRate = r.HetRate;
    s.Alpha = r.Alpha;
    s.HomRate = r.HomRate;
    s.CoupleTable = r.CoupleTable;
    s.CoupleSpecies1 = r.CoupleSpecies1;
    s.CoupleSpecies2 = r.CoupleSpecies2;
    s.CoupleSpecies3 = r.CoupleSpecies3;
    s.ForwardRateIndex = r.ForwardRateIndex;
    s.ReverseRateIndex = r.ReverseRateIndex;
    s.HomReactant = r.HomReactant;
    s.HomProduct = r.HomProduct;
}

// A value as a table shows it: plain decimals from 0.0001 up, the shortest
// that reads back; smaller ones with an exponent (1e-05).
static std::string tableText(double v) {
    const double a = std::abs(v);
    char buf[64];
    // Zero and magnitudes from 1e-4 up to 1e15 are fixed, e.g. 0.0005 gives "0.0005". Anything
    // else is scientific, e.g. 0.00005 gives "5e-05".
    const auto format = a == 0 || (a >= 1e-4 && a < 1e15) ? std::chars_format::fixed
                                                          : std::chars_format::scientific;
    const auto end = std::to_chars(buf, buf + sizeof buf, v, format).ptr;
    return std::string(buf, end);
}

std::vector<ParameterRow> parameterRows(const SimulatorState& s) {
    const int code = methodCode(s.Algorithm);
    // Indexed by methodCode, so the order must follow the method codes. A code outside 0 to 6
    // shows "unknown".
    static const char* const methods[] = {"none (no homogeneous reactions)",
                                          "finite difference",
                                          "adaptive finite difference",
                                          "fourth-order Runge-Kutta",
                                          "adaptive fourth-order Runge-Kutta",
                                          "integral",
                                          "Crank-Nicolson"};
    std::vector<ParameterRow> rows = {
        {"Mechanism", std::to_string(static_cast<int>(s.MechanismNumber)), ""},
        {"Initial potential", tableText(s.Einit), "V"},
        {"Positive limit", tableText(s.Eposlim), "V"},
        {"Negative limit", tableText(s.Eneglim), "V"},
        {"Scan rate", tableText(s.ScanRate), "V/s"},
        {"Cycles", std::to_string(static_cast<int>(s.Ncycles)), ""},
        {"First sweep", s.ScanDirection > 0 ? "positive" : "negative", ""},
        {"Background current", s.BackgroundOn ? "on" : "off", ""},
        {"Temperature", tableText(s.Temperature), "K"},
        {"Electrode diameter", tableText(s.ElectrodeDiameter), "cm"},
        {"Capacitance", tableText(s.Capacitance), "µF/cm²"},
        {"Cell resistance", tableText(s.CellResistance), "Ω"},
        {"Model diffusion coefficient", tableText(s.SimDiffCoef), ""},
        {"Numerical method", code >= 0 && code <= 6 ? methods[code] : "unknown", ""},
    };
    // Species, then electron transfers, then rate constants, each numbered from 1 as in the
    // state's arrays.
    for (int i = 1; i <= s.NumSpecies; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({"Species " + n + " concentration", tableText(s.SpeciesConc[i]), "mol/L"});
        rows.push_back(
            {"Species " + n + " diffusion coefficient", tableText(s.SpeciesDiff[i]), "cm²/s"});
    }
    for (int j = 1; j <= static_cast<int>(s.NumHet); ++j) {
        const std::string n = std::to_string(j);
        rows.push_back({"Electron transfer " + n + " E°'", tableText(s.FormalPotential[j]), "V"});
        rows.push_back({"Electron transfer " + n + " ks", tableText(s.HetRate[j]), "cm/s"});
    }
    for (int r = 1; r <= static_cast<int>(s.NumHomRates); ++r) {
        rows.push_back(
            {"Rate constant " + std::to_string(r) + " khom", tableText(s.HomRate[r]), "1/s"});
    }
    return rows;
}

std::string writeExperimentFile(const std::string& path, const SimulatorState& s) {
    // An empty return means success, and otherwise it holds the message. Any existing file is
    // truncated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return "the file cannot be written there";
    }
    out << experimentText(s);
    // Closing flushes the stream, so a failed write that was buffered shows up in the check that
    // follows.
    out.close();
    if (!out) {
        return "the file could not be written completely";
    }
    return {};
}

} // namespace tarnix
