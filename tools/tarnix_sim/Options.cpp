#include "Options.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace tarnix::sim {

const char* const usage = R"(Usage: tarnix-sim [options]
Runs one cyclic voltammetry experiment and prints every point.

  --mechanism N            mechanism of the catalogue, 1 to 6 (default 1)
  --scan-rate V            scan rate, 0.1 to 10 V/s in steps of 0.001 (default 0.1)
  --cycles N               number of cycles, 1 to 4 (default 1)
  --direction D            first sweep: positive or negative (default positive)
  --initial V              initial potential, -2 to 2 V in steps of 0.1 (default: the mechanism's)
  --positive-limit V       positive switching potential, -2 to 2 V in steps of 0.1
  --negative-limit V       negative switching potential, -2 to 2 V in steps of 0.1
  --background on|off      charging current (default off)
  --temperature K          200 to 400 K in steps of 1 (default 298)
  --diameter CM            electrode diameter, 0.001 to 1 cm in steps of 0.001 (default 0.4)
  --capacitance UF         0 to 100 uF/cm^2 in steps of 1 (default 50)
  --resistance OHM         0 to 30000 ohm in steps of 1 (default 1000)
  --sim-diffusion X        model diffusion coefficient, 0 to 0.5 in steps of 0.001 (default 0.45)
  --method M               none, finite-difference, adaptive-finite-difference, runge-kutta-4,
                           adaptive-runge-kutta-4, integral or crank-nicolson (default: the mechanism's)
  --concentration S=C      species S, 0 to 0.01 mol/L in steps of 0.0001 (repeatable)
  --diffusion S=D          species S, 0 to 0.0001 cm^2/s in steps of 0.000001 (repeatable)
  --potential J=E          electron transfer J, -2 to 2 V in steps of 0.1 (repeatable)
  --het-rate J=K           electron transfer J, 0 to 1 cm/s in steps of 0.0001 (repeatable)
  --hom-rate R=K           homogeneous rate constant R, 0 to 1 1/s in steps of 0.0001 (repeatable)
  --format csv|json        output format (default csv)
  --help                   this text

Exit status: 0 after a run, 1 when a check refuses the run, 2 for a bad option.
)";

namespace {

struct Control {
    BarRule rule;
    std::string unit;
};

// Text of a range limit or step: plain decimals without trailing zeros.
std::string plain(double v) {
    std::ostringstream o;
    o.precision(10);
    o << v;
    return o.str();
}

std::string allowed(const Control& c) {
    const double step = 1 / c.rule.divisor;
    std::string text =
        plain(c.rule.toValue(c.rule.min)) + " to " + plain(c.rule.toValue(c.rule.max));
    if (!c.unit.empty()) {
        text += " " + c.unit;
    }
    return text + " in steps of " + plain(step);
}

std::optional<double> number(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// The control position of a typed value, or nothing when the value is off
// the control's step or outside its range.
std::optional<int> position(const Control& c, double v) {
    const double p = v * c.rule.divisor + c.rule.offset;
    const double whole = std::nearbyint(p);
    if (std::abs(p - whole) > 1e-6 * std::max(1.0, std::abs(whole)) || whole < c.rule.min ||
        whole > c.rule.max) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

struct Item {
    std::string option;
    int index;
    int position;
};

} // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Experiment& x = result.experiment;
    std::string error;
    auto fail = [&](const std::string& message) {
        if (error.empty()) {
            error = message;
        }
    };

    int mechanism = 1;
    std::map<std::string, int> positions; // option -> control position
    std::optional<int> method;
    std::optional<float> direction;
    std::optional<float> backgroundOn;
    std::vector<Item> items;

    const std::map<std::string, Control> scalars = {
        {"--scan-rate", {RateBarRule, "V/s"}},
        {"--cycles", {NcyclesBarRule, ""}},
        {"--initial", {PotentialBarRule, "V"}},
        {"--positive-limit", {PotentialBarRule, "V"}},
        {"--negative-limit", {PotentialBarRule, "V"}},
        {"--temperature", {TempBarRule, "K"}},
        {"--diameter", {DiameterBarRule, "cm"}},
        {"--capacitance", {CapacitanceBarRule, "uF/cm^2"}},
        {"--resistance", {CellResBarRule, "ohm"}},
        {"--sim-diffusion", {DiffCoefBarRule, ""}},
    };
    const std::map<std::string, Control> perItem = {
        {"--concentration", {ConcBarRule, "mol/L"}},    {"--diffusion", {DiffBarRule, "cm^2/s"}},
        {"--potential", {FormalPotentialBarRule, "V"}}, {"--het-rate", {HeteroBarRule, "cm/s"}},
        {"--hom-rate", {HomRateBarRule, "1/s"}},
    };
    const std::map<std::string, int> methods = {
        {"none", 0},           {"finite-difference", 1},      {"adaptive-finite-difference", 2},
        {"runge-kutta-4", 3},  {"adaptive-runge-kutta-4", 4}, {"integral", 5},
        {"crank-nicolson", 6},
    };

    for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
        std::string opt = args[i];
        std::optional<std::string> value;
        if (const auto eq = opt.find('='); opt.rfind("--", 0) == 0 && eq != std::string::npos &&
                                           !perItem.contains(opt.substr(0, eq))) {
            value = opt.substr(eq + 1); // --option=value
            opt = opt.substr(0, eq);
        }
        if (opt == "--help" || opt == "-h") {
            x.help = true;
            continue;
        }
        auto take = [&]() -> std::optional<std::string> {
            if (value) {
                return value;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            fail(opt + ": a value is missing");
            return std::nullopt;
        };
        if (opt == "--mechanism") {
            const auto v = take();
            const auto n = v ? number(*v) : std::nullopt;
            if (v && (!n || *n != std::floor(*n) || *n < 1 || *n > 6)) {
                fail("--mechanism: must be a whole number from 1 to 6 (got '" + *v + "')");
            } else if (n) {
                mechanism = static_cast<int>(*n);
            }
        } else if (const auto s = scalars.find(opt); s != scalars.end()) {
            const auto v = take();
            if (!v) {
                continue;
            }
            const auto n = number(*v);
            const auto p = n ? position(s->second, *n) : std::nullopt;
            if (!p) {
                fail(opt + ": must be " + allowed(s->second) + " (got '" + *v + "')");
            } else {
                positions[opt] = *p;
            }
        } else if (const auto it = perItem.find(opt); it != perItem.end()) {
            const auto v = take();
            if (!v) {
                continue;
            }
            const auto eq = v->find('=');
            const auto index = eq == std::string::npos ? std::nullopt : number(v->substr(0, eq));
            const auto n = eq == std::string::npos ? std::nullopt : number(v->substr(eq + 1));
            const auto p = n ? position(it->second, *n) : std::nullopt;
            if (!index || *index != std::floor(*index) || *index < 1 || *index > ArrayLimit) {
                fail(opt + ": expects ITEM=VALUE with a whole item number (got '" + *v + "')");
            } else if (!p) {
                fail(opt + ": value must be " + allowed(it->second) + " (got '" + *v + "')");
            } else {
                items.push_back({opt, static_cast<int>(*index), *p});
            }
        } else if (opt == "--direction") {
            const auto v = take();
            if (v && *v == "positive") {
                direction = 1;
            } else if (v && *v == "negative") {
                direction = -1;
            } else if (v) {
                fail("--direction: must be positive or negative (got '" + *v + "')");
            }
        } else if (opt == "--background") {
            const auto v = take();
            if (v && *v == "on") {
                backgroundOn = 1;
            } else if (v && *v == "off") {
                backgroundOn = 0;
            } else if (v) {
                fail("--background: must be on or off (got '" + *v + "')");
            }
        } else if (opt == "--method") {
            const auto v = take();
            if (v && methods.contains(*v)) {
                method = methods.at(*v);
            } else if (v) {
                fail("--method: must be none, finite-difference, adaptive-finite-difference, "
                     "runge-kutta-4, adaptive-runge-kutta-4, integral or crank-nicolson (got '" +
                     *v + "')");
            }
        } else if (opt == "--format") {
            const auto v = take();
            if (v && *v == "csv") {
                x.format = Format::Csv;
            } else if (v && *v == "json") {
                x.format = Format::Json;
            } else if (v) {
                fail("--format: must be csv or json (got '" + *v + "')");
            }
        } else {
            fail(opt + ": unknown option (see --help)");
        }
    }
    if (!error.empty() || x.help) {
        result.error = error;
        return result;
    }

    SimulatorState& s = x.state;
    const MechanismEntry& m = simulatorCatalogue()[mechanism - 1];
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
    if (direction) {
        s.ScanDirection = *direction;
    }
    if (backgroundOn) {
        s.BackgroundOn = *backgroundOn;
    }
    if (method) {
        s.Algorithm = *method;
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
        const Control& c = perItem.at(item.option);
        const double v = c.rule.toValue(item.position);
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
