#include "Options.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"
#include "core/Experiment.h"
#include "core/KineticsMethods.h"
#include "core/TextEscape.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace tarnix::sim {

namespace {

constexpr std::size_t QuotedLimit = 40; // characters of a typed text shown in a message

// A typed value may differ from a control position by binary rounding only:
// a few units in the last place of the value counted in steps.
constexpr double StepTolerance = 8 * std::numeric_limits<double>::epsilon();

// Shortest plain decimal text of a range limit or step (0.000001, not 1e-06).
std::string plain(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr;
    return std::string(buf, end);
}

// A leading plus sign is allowed once, before a digit or the point.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' &&
        (std::isdigit(static_cast<unsigned char>(text[1])) || text[1] == '.')) {
        text.remove_prefix(1);
    }
    return text;
}

// A decimal number: digits with an optional point, sign and exponent; no
// blanks, no hexadecimal, nothing after it, finite.
std::optional<double> decimal(std::string_view text) {
    text = withoutPlus(text);
    double v = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// A plain whole number: decimal digits with an optional sign.
std::optional<int> whole(std::string_view text) {
    text = withoutPlus(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

struct Control {
    BarRule rule;
    std::string unit;
};

std::string allowed(const Control& c) {
    std::string text =
        plain(c.rule.toValue(c.rule.min)) + " to " + plain(c.rule.toValue(c.rule.max));
    if (!c.unit.empty()) {
        text += " " + c.unit;
    }
    return text + " in steps of " + plain(1 / c.rule.divisor);
}

// The control position of a typed value, or nothing when the value is off
// the control's step or outside its range.
std::optional<int> position(const Control& c, double v) {
    const double steps = v * c.rule.divisor;
    const double p = steps + c.rule.offset;
    const double nearest = std::nearbyint(p);
    if (!(std::abs(p - nearest) <= StepTolerance * std::abs(steps)) || nearest < c.rule.min ||
        nearest > c.rule.max) {
        return std::nullopt;
    }
    return static_cast<int>(nearest);
}

std::string got(const std::string& typed) {
    return " (got " + quoteTyped(typed) + ")";
}

// The text of a CLI11 message as one line.
std::string oneLine(std::string_view text) {
    bool cut = false;
    return escapedText(text, std::string_view::npos, cut);
}

// An option whose value is a control position: a scalar of the signal or
// cell panel, or (per item) an entry of a species, electron-transfer or
// rate-constant table.
enum class Items { None, Species, Steps, Rates };

struct Numeric {
    std::string name;      // "--scan-rate"
    std::string valueName; // in the help: "V", "S=C"
    std::string what;      // in the help, before the range
    std::string after;     // in the help, after the range
    Control control;
    bool whole = false; // typed as a plain whole number (the count of cycles)
    double SimulatorState::*scalar = nullptr;
    Items items = Items::None;
    ItemArray SimulatorState::*table = nullptr;

    std::string help() const {
        return (what.empty() ? "" : what + ", ") +
               (whole ? std::to_string(control.rule.min) + " to " + std::to_string(control.rule.max)
                      : allowed(control)) +
               (after.empty() ? "" : " " + after);
    }
};

const std::vector<Numeric>& numerics() {
    using S = SimulatorState;
    using enum Items;
    // clang-format off
    static const std::vector<Numeric> table = {
        {"--cycles", "N", "number of cycles", "(default 1)", {NcyclesBarRule, ""}, true, &S::Ncycles},
        {"--scan-rate", "V", "scan rate", "(default 0.1)", {RateBarRule, "V/s"}, false, &S::ScanRate},
        {"--initial", "V", "initial potential", "(default: the mechanism's)", {PotentialBarRule, "V"}, false, &S::Einit},
        {"--positive-limit", "V", "positive switching potential", "", {PotentialBarRule, "V"}, false, &S::Eposlim},
        {"--negative-limit", "V", "negative switching potential", "", {PotentialBarRule, "V"}, false, &S::Eneglim},
        {"--temperature", "K", "", "(default 298)", {TempBarRule, "K"}, false, &S::Temperature},
        {"--diameter", "CM", "electrode diameter", "(default 0.4)", {DiameterBarRule, "cm"}, false, &S::ElectrodeDiameter},
        {"--capacitance", "UF", "double-layer capacitance", "(default 50)", {CapacitanceBarRule, "uF/cm^2"}, false, &S::Capacitance},
        {"--resistance", "OHM", "cell resistance", "(default 1000)", {CellResBarRule, "ohm"}, false, &S::CellResistance},
        {"--sim-diffusion", "X", "model diffusion coefficient", "(default 0.45)", {DiffCoefBarRule, ""}, false, &S::SimDiffCoef},
        {"--concentration", "S=C", "species S", "", {ConcBarRule, "mol/L"}, false, nullptr, Species, &S::SpeciesConc},
        {"--diffusion", "S=D", "species S", "", {DiffBarRule, "cm^2/s"}, false, nullptr, Species, &S::SpeciesDiff},
        {"--potential", "J=E", "electron transfer J", "", {FormalPotentialBarRule, "V"}, false, nullptr, Steps, &S::FormalPotential},
        {"--het-rate", "J=K", "electron transfer J", "", {HeteroBarRule, "cm/s"}, false, nullptr, Steps, &S::HetRate},
        {"--hom-rate", "R=K", "homogeneous rate constant R", "", {HomRateBarRule, "1/s"}, false, nullptr, Rates, &S::HomRate},
    };
    // clang-format on
    return table;
}

// A checked per-item value, applied once the mechanism is known.
struct Item {
    const Numeric* option;
    int index;
    int position;
};

const std::vector<std::string> methodNames = [] {
    std::vector<std::string> names;
    for (const KineticsMethodInfo& m : kineticsMethods) {
        names.emplace_back(m.option);
    }
    return names;
}();

// "a, b or c"
std::string either(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return text;
}

struct Choice {
    std::vector<std::string> names;
    int chosen = -1; // index into names, -1 while not given
};

// The arguments as options and their values, with the end-of-options mark
// taken out, or the first fault of their shape.
struct ShapeCheck {
    std::vector<std::string> options;
    std::string error;
};

ShapeCheck checkShape(const CLI::App& app, const std::vector<std::string>& args) {
    ShapeCheck out;
    const auto known = [&](const std::string& name) -> const CLI::Option* {
        for (const CLI::Option* o : app.get_options()) {
            if (o->check_name(name)) {
                return o;
            }
        }
        return nullptr;
    };
    bool endOfOptions = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (endOfOptions || a.empty() || a[0] != '-' || a == "-") {
            out.error = "unexpected argument " + quoteTyped(a) + " (see --help)";
            return out;
        }
        if (a == "--") {
            endOfOptions = true; // every argument after it is an argument, not an option
            continue;
        }
        const std::size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
        const std::string name = a.substr(0, eq);
        const CLI::Option* option = known(name);
        if (!option) {
            out.error = "unknown option " + quoteTyped(a) + " (see --help)";
            return out;
        }
        out.options.push_back(a);
        if (option->get_expected_max() == 0) {
            continue; // a flag: --help, --version
        }
        if (eq != std::string::npos) {
            if (eq + 1 == a.size()) {
                out.error = name + ": a value is missing";
                return out;
            }
            continue;
        }
        // The value is the next argument, unless that is an option's name
        // (a value never starts with "--"; "-0.5" is a value).
        if (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0) {
            out.error = name + ": a value is missing";
            return out;
        }
        out.options.push_back(args[++i]);
    }
    return out;
}

const char* const Description =
    "Runs one cyclic voltammetry experiment of the Tarnix simulator and prints every point.\n"
    "Every value has the range and step of the screen control that sets it.";

const char* const Footer =
    "ITEM=VALUE options may be repeated; they apply after the mechanism's defaults.\n"
    "Exit status: 0 after a run, 1 when a check refuses the run, 2 for a bad option.";

} // namespace

std::string quoteTyped(std::string_view typed) {
    return quotedText(typed, QuotedLimit);
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    CLI::App app{Description, "tarnix-sim"};
    app.allow_extras(true);
    app.set_help_flag("-h,--help", "this text");
    app.footer(Footer);
    app.get_formatter()->column_width(28);

    // Every option collects its values as typed, one per occurrence; they are
    // checked below in the order they were given.
    std::map<std::string, std::vector<std::string>> typed;
    auto add = [&](const std::string& name, const std::string& valueName, const std::string& text) {
        app.add_option(name, typed[name], text)->option_text(valueName)->allow_extra_args(false);
    };
    const int mechanisms = static_cast<int>(simulatorCatalogue().size());
    add("--mechanism", "N",
        "mechanism of the catalogue, 1 to " + std::to_string(mechanisms) + " (default 1)");
    add("--experiment", "FILE",
        "start from the experiment in FILE (as saved by the simulator, or the inputs of "
        "--format json); options after it change its values");
    for (const Numeric& n : numerics()) {
        add(n.name, n.valueName, n.help());
    }
    std::map<std::string, Choice> choices = {
        {"--direction", {{"positive", "negative"}}},
        {"--background", {{"on", "off"}}},
        {"--method", {methodNames}},
        {"--format", {{"csv", "json", "profiles"}}},
    };
    add("--direction", "D", "first sweep: positive or negative (default positive)");
    add("--background", "on|off", "charging current (default off)");
    add("--method", "M", either(methodNames) + " (default: the mechanism's)");
    add("--format", "F",
        "csv (every point), json (inputs, derived values, points, peaks) or profiles "
        "(every species in every box after every point); default csv");

    app.set_version_flag("--version", std::string("tarnix-sim ") + TARNIX_SIM_VERSION,
                         "the version, then exit");

    // The shape of the command line first, so that its first fault is named
    // as such before anything is answered (an unknown option beside --help
    // is refused), and so that an option followed by another option name is
    // reported as lacking its value.
    std::vector<std::string> options;
    if (const ShapeCheck shape = checkShape(app, args); !shape.error.empty()) {
        result.error = shape.error;
        return result;
    } else {
        options = shape.options;
    }
    try {
        std::vector<std::string> reversed(options.rbegin(), options.rend()); // as CLI11 takes them
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.help = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.help = app.version() + "\n";
        return result;
    } catch (const CLI::ArgumentMismatch& e) {
        // "--option: ..." about a missing value; the name is ours, never typed text.
        const std::string what = e.what();
        const auto colon = what.find(':');
        result.error = colon == std::string::npos || what.rfind("--", 0) != 0
                           ? oneLine(what)
                           : what.substr(0, colon) + ": a value is missing";
        return result;
    } catch (const CLI::ParseError& e) {
        result.error = oneLine(e.what());
        return result;
    }
    if (const auto extras = app.remaining(); !extras.empty()) {
        const std::string& first = extras.front();
        result.error = (first.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") +
                       quoteTyped(first) + " (see --help)";
        return result;
    }

    int mechanism = 1;
    std::unique_ptr<SimulatorState> experiment; // the state of --experiment, when given
    std::map<const Numeric*, int> positions;
    std::vector<Item> items;
    std::map<std::string, std::size_t> taken; // values of each option checked so far
    for (const CLI::Option* option : app.parse_order()) {
        const std::string name = option->get_name();
        const std::vector<std::string>& values = typed[name];
        const std::size_t k = taken[name]++;
        if (k >= values.size()) {
            continue;
        }
        const std::string& v = values[k];
        const auto n = std::find_if(numerics().begin(), numerics().end(),
                                    [&](const Numeric& x) { return x.name == name; });
        const auto c = choices.find(name);
        std::string& error = result.error;
        if (name == "--experiment") {
            // The file's values replace whatever options came before it.
            ExperimentReading read = readExperimentFile(v);
            if (!read.ok()) {
                error = name + ": " + quoteTyped(v) + ": " + read.error;
            } else {
                experiment = std::move(read.state);
                mechanism = static_cast<int>(experiment->MechanismNumber);
                positions.clear();
                items.clear();
                for (auto& [option, c] : choices) {
                    if (option != "--format") {
                        c.chosen = -1;
                    }
                }
            }
        } else if (name == "--mechanism" && experiment) {
            error = name + ": the experiment file sets the mechanism (change it in the file)";
        } else if (name == "--mechanism") {
            const auto number = whole(v);
            if (!number || *number < 1 || *number > mechanisms) {
                error = name + ": must be a whole number from 1 to " + std::to_string(mechanisms) +
                        got(v);
            } else {
                mechanism = *number;
            }
        } else if (n != numerics().end() && n->whole) {
            const auto number = whole(v);
            const BarRule& r = n->control.rule;
            if (!number || *number < r.min || *number > r.max) {
                error = name + ": must be a whole number from " + std::to_string(r.min) + " to " +
                        std::to_string(r.max) + got(v);
            } else {
                positions[&*n] = r.toPosition(*number);
            }
        } else if (n != numerics().end() && n->items == Items::None) {
            const auto number = decimal(v);
            const auto p = number ? position(n->control, *number) : std::nullopt;
            if (!p) {
                error = name + ": must be " + allowed(n->control) + got(v);
            } else {
                positions[&*n] = *p;
            }
        } else if (n != numerics().end()) {
            const std::string_view text = v;
            const auto eq = text.find('=');
            const auto index = eq == text.npos ? std::nullopt : whole(text.substr(0, eq));
            const auto number = eq == text.npos ? std::nullopt : decimal(text.substr(eq + 1));
            const auto p = number ? position(n->control, *number) : std::nullopt;
            if (!index || *index < 1 || *index > ArrayLimit) {
                error = name + ": expects ITEM=VALUE with a whole item number from 1 to " +
                        std::to_string(ArrayLimit) + got(v);
            } else if (!p) {
                error = name + ": value must be " + allowed(n->control) + got(v);
            } else {
                items.push_back({&*n, *index, *p});
            }
        } else if (c != choices.end()) {
            const auto& names = c->second.names;
            const auto found = std::find(names.begin(), names.end(), v);
            if (found == names.end()) {
                error = name + ": must be " + either(names) + got(v);
            } else {
                c->second.chosen = static_cast<int>(found - names.begin());
            }
        }
        if (!error.empty()) {
            return result;
        }
    }

    Experiment& x = result.experiment;
    SimulatorState& s = x.state;
    const MechanismEntry& m = simulatorCatalogue()[static_cast<std::size_t>(mechanism - 1)];
    if (experiment) {
        applyExperiment(*experiment, s);
    } else {
        applyMechanismDefaults(s, m);
    }
    for (const auto& [n, p] : positions) {
        s.*(n->scalar) = n->control.rule.toValue(p);
    }
    if (const int d = choices["--direction"].chosen; d >= 0) {
        s.ScanDirection = d == 0 ? 1 : -1;
    }
    if (const int b = choices["--background"].chosen; b >= 0) {
        s.BackgroundOn = b == 0 ? 1 : 0;
    }
    if (const int method = choices["--method"].chosen; method >= 0) {
        s.Algorithm = methodOfCode(method);
    }
    if (const int f = choices["--format"].chosen; f >= 0) {
        x.format = static_cast<Format>(f);
    }

    for (const Item& item : items) {
        const Items kind = item.option->items;
        const int count = kind == Items::Species ? s.NumSpecies
                          : kind == Items::Steps ? static_cast<int>(s.NumHet)
                                                 : static_cast<int>(s.NumHomRates);
        const std::string what = kind == Items::Species ? "species"
                                 : kind == Items::Steps ? "electron transfer"
                                                        : "rate constant";
        if (item.index > count) {
            const std::string has = count == 0   ? "no " + what
                                    : count == 1 ? "only " + what + " 1"
                                    : count == 2 ? what + " 1 and 2"
                                                 : what + " 1 to " + std::to_string(count);
            result.error = item.option->name + ": mechanism " + std::to_string(mechanism) +
                           " has " + has + " (got " + std::to_string(item.index) + ")";
            return result;
        }
        (s.*(item.option->table))[static_cast<std::size_t>(item.index)] =
            item.option->control.rule.toValue(item.position);
    }
    return result;
}

} // namespace tarnix::sim
