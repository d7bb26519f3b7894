#include "Options.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace tarnix::sim {

namespace {

constexpr std::size_t QuotedLimit = 40; // characters of a typed text shown in a message

// A typed value may differ from a control position by binary rounding only:
// a few units in the last place of the value counted in steps.
constexpr double StepTolerance = 8 * std::numeric_limits<double>::epsilon();

// One UTF-8 character at the start of text: its length in bytes and its code
// point, or length 0 when the first byte does not begin a well-formed one.
struct Utf8Char {
    std::size_t length;
    char32_t code;
};

Utf8Char firstUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) {
        return {1, b0};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, code = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, code = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, code = b0 & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {length, code};
}

// Characters that would break the line or hide or reorder what follows.
bool invisible(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0xAD ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

std::string hex(unsigned value, int digits) {
    static const char* const figures = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = figures[value & 0xF];
    }
    return text;
}

// Escapes text as quoteTyped() does; stops after `limit` characters and tells
// whether it did.
std::string escaped(std::string_view text, std::size_t limit, bool& cut) {
    std::string out;
    std::size_t characters = 0;
    cut = false;
    while (!text.empty()) {
        if (characters == limit) {
            cut = true;
            break;
        }
        ++characters;
        const Utf8Char c = firstUtf8(text);
        if (c.length == 0) {
            out += "\\x" + hex(static_cast<unsigned char>(text[0]), 2);
            text.remove_prefix(1);
            continue;
        }
        switch (c.code) {
        case '\\':
            out += "\\\\";
            break;
        case '\'':
            out += "\\'";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c.code < 0x80 && invisible(c.code)) {
                out += "\\x" + hex(c.code, 2);
            } else if (invisible(c.code)) {
                out += "\\u" + hex(c.code, 4);
            } else {
                out.append(text.substr(0, c.length));
            }
        }
        text.remove_prefix(c.length);
    }
    return out;
}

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
    return escaped(text, std::string_view::npos, cut);
}

struct Item {
    std::string option;
    int index;
    int position;
};

const std::map<std::string, Control>& scalars() {
    static const std::map<std::string, Control> table = {
        {"--scan-rate", {RateBarRule, "V/s"}},
        {"--initial", {PotentialBarRule, "V"}},
        {"--positive-limit", {PotentialBarRule, "V"}},
        {"--negative-limit", {PotentialBarRule, "V"}},
        {"--temperature", {TempBarRule, "K"}},
        {"--diameter", {DiameterBarRule, "cm"}},
        {"--capacitance", {CapacitanceBarRule, "uF/cm^2"}},
        {"--resistance", {CellResBarRule, "ohm"}},
        {"--sim-diffusion", {DiffCoefBarRule, ""}},
    };
    return table;
}

const std::map<std::string, Control>& perItem() {
    static const std::map<std::string, Control> table = {
        {"--concentration", {ConcBarRule, "mol/L"}},    {"--diffusion", {DiffBarRule, "cm^2/s"}},
        {"--potential", {FormalPotentialBarRule, "V"}}, {"--het-rate", {HeteroBarRule, "cm/s"}},
        {"--hom-rate", {HomRateBarRule, "1/s"}},
    };
    return table;
}

const std::vector<std::string> methodNames = {
    "none",          "finite-difference",      "adaptive-finite-difference",
    "runge-kutta-4", "adaptive-runge-kutta-4", "integral",
    "crank-nicolson"};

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

const char* const Description =
    "Runs one cyclic voltammetry experiment of the Tarnix simulator and prints every point.\n"
    "Every value has the range and step of the screen control that sets it.";

const char* const Footer =
    "ITEM=VALUE options may be repeated; they apply after the mechanism's defaults.\n"
    "Exit status: 0 after a run, 1 when a check refuses the run, 2 for a bad option.";

} // namespace

std::string quoteTyped(std::string_view typed) {
    bool cut = false;
    std::string text = "'" + escaped(typed, QuotedLimit, cut) + "'";
    return cut ? text + "..." : text;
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
    const std::map<std::string, std::pair<std::string, std::string>> scalarHelp = {
        {"--scan-rate", {"V", "scan rate, %s (default 0.1)"}},
        {"--initial", {"V", "initial potential, %s (default: the mechanism's)"}},
        {"--positive-limit", {"V", "positive switching potential, %s"}},
        {"--negative-limit", {"V", "negative switching potential, %s"}},
        {"--temperature", {"K", "%s (default 298)"}},
        {"--diameter", {"CM", "electrode diameter, %s (default 0.4)"}},
        {"--capacitance", {"UF", "double-layer capacitance, %s (default 50)"}},
        {"--resistance", {"OHM", "cell resistance, %s (default 1000)"}},
        {"--sim-diffusion", {"X", "model diffusion coefficient, %s (default 0.45)"}},
    };
    auto fill = [](std::string text, const std::string& range) {
        return text.replace(text.find("%s"), 2, range);
    };
    add("--cycles", "N", "number of cycles, 1 to 4 (default 1)");
    for (const char* name :
         {"--scan-rate", "--initial", "--positive-limit", "--negative-limit", "--temperature",
          "--diameter", "--capacitance", "--resistance", "--sim-diffusion"}) {
        const auto& [valueName, text] = scalarHelp.at(name);
        add(name, valueName, fill(text, allowed(scalars().at(name))));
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
    const std::map<std::string, std::pair<std::string, std::string>> itemHelp = {
        {"--concentration", {"S=C", "species S, %s"}},
        {"--diffusion", {"S=D", "species S, %s"}},
        {"--potential", {"J=E", "electron transfer J, %s"}},
        {"--het-rate", {"J=K", "electron transfer J, %s"}},
        {"--hom-rate", {"R=K", "homogeneous rate constant R, %s"}},
    };
    for (const char* name :
         {"--concentration", "--diffusion", "--potential", "--het-rate", "--hom-rate"}) {
        const auto& [valueName, text] = itemHelp.at(name);
        add(name, valueName, fill(text, allowed(perItem().at(name))));
    }
    add("--format", "F",
        "csv (every point), json (inputs, derived values, points, peaks) or profiles "
        "(every species in every box after every point); default csv");

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend()); // as CLI11 takes them
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.help = app.help();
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
    std::map<std::string, int> positions; // option -> control position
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
        std::string& error = result.error;
        if (name == "--mechanism") {
            const auto n = whole(v);
            if (!n || *n < 1 || *n > mechanisms) {
                error = name + ": must be a whole number from 1 to " + std::to_string(mechanisms) +
                        got(v);
            } else {
                mechanism = *n;
            }
        } else if (name == "--cycles") {
            const auto n = whole(v);
            if (!n || *n < NcyclesBarRule.min || *n > NcyclesBarRule.max) {
                error = name + ": must be a whole number from " +
                        std::to_string(NcyclesBarRule.min) + " to " +
                        std::to_string(NcyclesBarRule.max) + got(v);
            } else {
                positions[name] = *n;
            }
        } else if (const auto s = scalars().find(name); s != scalars().end()) {
            const auto n = decimal(v);
            const auto p = n ? position(s->second, *n) : std::nullopt;
            if (!p) {
                error = name + ": must be " + allowed(s->second) + got(v);
            } else {
                positions[name] = *p;
            }
        } else if (const auto it = perItem().find(name); it != perItem().end()) {
            const auto eq = v.find('=');
            const std::string_view text = v;
            const auto index = eq == std::string::npos ? std::nullopt : whole(text.substr(0, eq));
            const auto n = eq == std::string::npos ? std::nullopt : decimal(text.substr(eq + 1));
            const auto p = n ? position(it->second, *n) : std::nullopt;
            if (!index || *index < 1 || *index > ArrayLimit) {
                error = name + ": expects ITEM=VALUE with a whole item number from 1 to " +
                        std::to_string(ArrayLimit) + got(v);
            } else if (!p) {
                error = name + ": value must be " + allowed(it->second) + got(v);
            } else {
                items.push_back({name, *index, *p});
            }
        } else if (const auto c = choices.find(name); c != choices.end()) {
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
    applyMechanismDefaults(s, m);
    auto set = [&](const char* opt, double& target, const BarRule& rule) {
        if (const auto p = positions.find(opt); p != positions.end()) {
            target = rule.toValue(p->second);
        }
    };
    set("--scan-rate", s.ScanRate, RateBarRule);
    set("--cycles", s.Ncycles, NcyclesBarRule);
    set("--initial", s.Einit, PotentialBarRule);
    set("--positive-limit", s.Eposlim, PotentialBarRule);
    set("--negative-limit", s.Eneglim, PotentialBarRule);
    set("--diameter", s.ElectrodeDiameter, DiameterBarRule);
    set("--capacitance", s.Capacitance, CapacitanceBarRule);
    set("--resistance", s.CellResistance, CellResBarRule);
    set("--sim-diffusion", s.SimDiffCoef, DiffCoefBarRule);
    set("--temperature", s.Temperature, TempBarRule);
    if (const int d = choices["--direction"].chosen; d >= 0) {
        s.ScanDirection = d == 0 ? 1 : -1;
    }
    if (const int b = choices["--background"].chosen; b >= 0) {
        s.BackgroundOn = b == 0 ? 1 : 0;
    }
    if (const int method = choices["--method"].chosen; method >= 0) {
        s.Algorithm = method;
    }
    if (const int f = choices["--format"].chosen; f >= 0) {
        x.format = static_cast<Format>(f);
    }

    for (const Item& item : items) {
        const bool species = item.option == "--concentration" || item.option == "--diffusion";
        const bool step = item.option == "--potential" || item.option == "--het-rate";
        const int count = species ? s.NumSpecies
                          : step  ? static_cast<int>(s.NumHet)
                                  : static_cast<int>(s.NumHomRates);
        const char* what = species ? "species" : step ? "electron transfer" : "rate constant";
        if (item.index > count) {
            result.error = item.option + ": mechanism " + std::to_string(mechanism) + " has " +
                           (count == 0 ? std::string("no ") + what
                                       : what + std::string(" 1 to ") + std::to_string(count)) +
                           " (got " + std::to_string(item.index) + ")";
            return result;
        }
        const double v = perItem().at(item.option).rule.toValue(item.position);
        if (item.option == "--concentration") {
            s.SpeciesConc[item.index] = v;
        } else if (item.option == "--diffusion") {
            s.SpeciesDiff[item.index] = v;
        } else if (item.option == "--potential") {
            s.FormalPotential[item.index] = v;
        } else if (item.option == "--het-rate") {
            s.HetRate[item.index] = v;
        } else {
            s.HomRate[item.index] = v;
        }
    }
    return result;
}

} // namespace tarnix::sim
