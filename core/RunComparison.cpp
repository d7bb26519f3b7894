/*
 * Builds run records from a finished simulator state, names the runs of a comparison by what
 * differs between them, and fits the scan-rate study. differences() is shared by runNames,
 * differOnlyInScanRate and scanRateStudy: it compares the runs' input documents key by key.
 * describe() turns each difference it finds into text for one run. scanRateStudy fits the forward
 * peaks with fitLine and turns the slope of ip against √v into a diffusion coefficient through
 * randlesSevcik.
 */
#include "core/RunComparison.h"

#include "core/Theory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace tarnix {

namespace {

std::string numberText(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// How a parameter is named in a run's name: symbol and unit.
struct Naming {
    const char* key;
    const char* symbol;
    const char* unit;
};

// The order of this table is the order in which differing scalar parameters appear in a run's
// name.
const Naming scalarNames[] = {
    {"scan_rate", "v", "V/s"},     {"cycles", "cycles", ""},         {"initial", "Einit", "V"},
    {"positive_limit", "E+", "V"}, {"negative_limit", "E−", "V"},    {"temperature", "T", "K"},
    {"diameter", "d", "cm"},       {"capacitance", "Cdl", "µF/cm²"}, {"resistance", "Ru", "Ω"},
    {"sim_diffusion", "DM", ""},
};

const Naming itemNames[] = {
    {"concentration", "C", "M"}, {"diffusion", "D", "cm²/s"}, {"potential", "E°'", "V"},
    {"het_rate", "ks", "cm/s"},  {"hom_rate", "khom", "s⁻¹"},
};

// Numbers in shortest form and strings without quotes; anything else, such as a list, is written
// as its dump text.
std::string valueText(const ExperimentDocument& v) {
    if (v.is_number()) {
        return numberText(v.get<double>());
    }
    if (v.is_string()) {
        return v.get<std::string>();
    }
    return v.dump();
}

std::string named(const char* symbol, const char* unit, const ExperimentDocument& v) {
    std::string text = std::string(symbol) + " = " + valueText(v);
    if (*unit != '\0') {
        text += std::string(" ") + unit;
    }
    return text;
}

// A run lacking the key counts as holding a default document, so it differs from a run that has
// the key. runs must not be empty, since front() is read.
bool allEqual(const std::vector<const RunRecord*>& runs, const char* key) {
    const auto value = [&](const RunRecord* r) {
        const auto it = r->inputs.find(key);
        return it == r->inputs.end() ? ExperimentDocument() : *it;
    };
    const ExperimentDocument first = value(runs.front());
    return std::all_of(runs.begin(), runs.end(),
                       [&](const RunRecord* r) { return value(r) == first; });
}

// The keys of the parameters that differ between the runs; for lists, the
// entries that differ ("hom_rate", index) with index -1 for a whole list.
struct Difference {
    std::string key;
    int index; // -1: the whole value
};

std::vector<Difference> differences(const std::vector<const RunRecord*>& runs) {
    std::vector<Difference> found;
    if (runs.size() < 2) {
        return found;
    }
    // The species and reactions of different mechanisms are not the same
    // items: the mechanism alone names them.
    const bool sameMechanism = allEqual(runs, "mechanism");
    if (!sameMechanism) {
        found.push_back({"mechanism", -1});
    }
    for (const Naming& n : scalarNames) {
        if (!allEqual(runs, n.key)) {
            found.push_back({n.key, -1});
        }
    }
    for (const char* key : {"direction", "background", "method"}) {
        if (!allEqual(runs, key)) {
            found.push_back({key, -1});
        }
    }
    for (const Naming& n : itemNames) {
        // Entries are compared one by one only when the mechanism is shared and the list as a
        // whole differs.
        if (!sameMechanism || allEqual(runs, n.key)) {
            continue;
        }
        const std::size_t size = runs.front()->inputs.value(n.key, ExperimentDocument()).size();
        const bool sameSize = std::all_of(runs.begin(), runs.end(), [&](const RunRecord* r) {
            return r->inputs.value(n.key, ExperimentDocument()).size() == size;
        });
        // When the runs' lists have different entry counts, no entry is compared and the list adds
        // no difference.
        if (!sameSize) {
            continue;
        }
        // Each entry not equal in all runs becomes its own Difference, carrying its index.
        for (std::size_t i = 0; i < size; ++i) {
            const auto& first = runs.front()->inputs[n.key][i];
            if (!std::all_of(runs.begin(), runs.end(),
                             [&](const RunRecord* r) { return r->inputs[n.key][i] == first; })) {
                found.push_back({n.key, static_cast<int>(i)});
            }
        }
    }
    return found;
}

// The four word-valued keys get a leading word; scalars and list entries become "symbol = value
// unit".
std::string describe(const RunRecord& run, const Difference& d) {
    const ExperimentDocument& in = run.inputs;
    if (d.key == "mechanism") {
        return "mechanism " + valueText(in.value("mechanism", ExperimentDocument()));
    }
    if (d.key == "direction") {
        return "first sweep " + valueText(in.value("direction", ExperimentDocument()));
    }
    if (d.key == "background") {
        return "background " + valueText(in.value("background", ExperimentDocument()));
    }
    if (d.key == "method") {
        return "method " + valueText(in.value("method", ExperimentDocument()));
    }
    for (const Naming& n : scalarNames) {
        if (d.key == n.key) {
            return named(n.symbol, n.unit, in.value(n.key, ExperimentDocument()));
        }
    }
    for (const Naming& n : itemNames) {
        if (d.key == n.key) {
            const ExperimentDocument& list = in[n.key];
            // The index is shown from 1, and only when the list has more than one entry: the
            // second hom_rate entry gives "khom2 = 0.5 s⁻¹", a lone one just "khom = 0.5 s⁻¹".
            const std::string symbol =
                list.size() > 1 ? n.symbol + std::to_string(d.index + 1) : n.symbol;
            return named(symbol.c_str(), n.unit, list[static_cast<std::size_t>(d.index)]);
        }
    }
    // A key found in neither table is shown as the key itself.
    return d.key;
}

} // namespace

// Copies every cycle's points p = 1 … PointsPerCycle in order; index 1 of the peak arrays is taken
// as the first peak of each kind.
RunRecord recordRun(const SimulatorState& s) {
    RunRecord r;
    r.inputs = experimentDocument(s);
    r.cycles = static_cast<int>(s.Ncycles);
    const int points = static_cast<int>(s.PointsPerCycle);
    r.points.reserve(static_cast<std::size_t>(r.cycles * points));
    for (int c = 0; c < r.cycles; ++c) {
        for (int p = 1; p <= points; ++p) {
            r.points.push_back({s.Potential[c][p], s.Current[c][p]});
        }
    }
    r.scanRate = s.ScanRate;
    r.cathodicCurrent = s.CathPeakCurrent[1];
    r.cathodicPotential = s.CathPeakPotential[1];
    r.anodicCurrent = s.AnodPeakCurrent[1];
    r.anodicPotential = s.AnodPeakPotential[1];
    // The forward peak is the anodic one when ScanDirection is positive, otherwise the cathodic
    // one.
    const bool positiveFirst = s.ScanDirection > 0;
    r.forwardCurrent = positiveFirst ? r.anodicCurrent : r.cathodicCurrent;
    r.forwardPotential = positiveFirst ? r.anodicPotential : r.cathodicPotential;
    r.electrons = s.NumElectrons;
    // Area from the diameter: d = 0.3 cm gives π · 0.15² ≈ 0.0707 cm².
    r.area = s.Pi * (s.ElectrodeDiameter / 2) * (s.ElectrodeDiameter / 2);
    // The starting species is the one with the largest bulk concentration; the strict comparison
    // keeps the lowest number on ties.
    int starting = 1;
    for (int i = 1; i <= s.NumSpecies; ++i) {
        if (s.SpeciesConc[i] > s.SpeciesConc[starting]) {
            starting = i;
        }
    }
    r.concentration = s.SpeciesConc[starting];
    r.diffusion = s.SpeciesDiff[starting];
    r.temperature = s.Temperature;
    return r;
}

// Currents are held in mA and shown ×1000 in µA with 2 decimals; potentials are shown with 3
// decimals.
std::vector<ParameterRow> readingRows(const RunRecord& r) {
    const auto text = [](double v, int decimals) {
        char buf[64];
        const auto end =
            std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals).ptr;
        return std::string(buf, end);
    };
    std::vector<ParameterRow> rows = {
        {"Cathodic peak current ipc", text(r.cathodicCurrent * 1000, 2), "µA"},
        {"Anodic peak current ipa", text(r.anodicCurrent * 1000, 2), "µA"},
        {"Cathodic peak potential Epc", text(r.cathodicPotential, 3), "V"},
        {"Anodic peak potential Epa", text(r.anodicPotential, 3), "V"},
    };
    // The derived rows appear only when both peak currents are nonzero.
    if (r.cathodicCurrent != 0 && r.anodicCurrent != 0) {
        rows.push_back({"Formal potential estimate (Epc + Epa)/2",
                        text((r.cathodicPotential + r.anodicPotential) / 2, 3), "V"});
        rows.push_back(
            {"Peak separation Epa − Epc", text(r.anodicPotential - r.cathodicPotential, 3), "V"});
    }
    return rows;
}

// The newest run goes to the front, and the oldest falls off the back once there are more than
// Capacity, so the 13th add drops the first run added.
void RunHistory::add(RunRecord run) {
    runs_.push_front(std::move(run));
    while (runs_.size() > Capacity) {
        runs_.pop_back();
    }
}

std::vector<std::string> runNames(const std::vector<const RunRecord*>& runs) {
    std::vector<std::string> names;
    const std::vector<Difference> diff = differences(runs);
    for (const RunRecord* run : runs) {
        std::string name;
        for (const Difference& d : diff) {
            name += (name.empty() ? "" : ", ") + describe(*run, d);
        }
        // With no difference (a single run, or runs with equal parameters) the name falls back to
        // the scan rate.
        if (name.empty()) {
            name = describe(*run, {"scan_rate", -1});
        }
        names.push_back(name);
    }
    // Runs with equal parameters: the second and later get a count.
    std::map<std::string, int> seen;
    for (std::string& name : names) {
        // Example: three runs all named "v = 0.1 V/s" keep the first name and become "… (2)" and
        // "… (3)".
        const int n = ++seen[name];
        if (n > 1) {
            name += " (" + std::to_string(n) + ")";
        }
    }
    return names;
}

// Only the first min(x.size(), y.size()) pairs are used.
std::optional<LineFit> fitLine(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2) {
        return std::nullopt;
    }
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    double sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
        syy += (y[i] - my) * (y[i] - my);
    }
    // Written as !(sxx > 0) so that a NaN sum is refused as well as all-equal x.
    if (!(sxx > 0)) {
        return std::nullopt;
    }
    LineFit fit;
    fit.slope = sxy / sxx;
    fit.intercept = my - fit.slope * mx;
    // All y equal lie exactly on the (flat) line.
    fit.rSquared = syy > 0 ? (sxy * sxy) / (sxx * syy) : 1.0;
    return fit;
}

// Randles–Ševčík makes the peak current grow as √(v D): the slope s against
// √v over the slope the formula gives for D = 1 cm²/s is √D.
double randlesSevcikDiffusion(double slope, const RunRecord& run) {
    // Both unit arguments are 1, so unit is the peak-current slope the formula gives for D = 1
    // cm²/s with this run's electrons, area, concentration and temperature.
    const double unit =
        randlesSevcik(run.electrons, run.area, 1.0, run.concentration, 1.0, run.temperature);
    if (!(unit > 0)) {
        return 0;
    }
    // Example: a slope of twice unit gives q = 2 and D = 4 cm²/s.
    const double q = slope / unit;
    return q * q;
}

// Fewer than two runs never count, and the scan rate must be the one and only difference.
bool differOnlyInScanRate(const std::vector<const RunRecord*>& runs) {
    if (runs.size() < 2) {
        return false;
    }
    const std::vector<Difference> diff = differences(runs);
    return diff.size() == 1 && diff.front().key == "scan_rate";
}

std::optional<ScanRateStudy> scanRateStudy(const std::vector<const RunRecord*>& runs) {
    if (!differOnlyInScanRate(runs)) {
        return std::nullopt;
    }
    ScanRateStudy study;
    for (const RunRecord* r : runs) {
        // Every run needs a forward peak and a positive scan rate, which both √ and log10 require;
        // one run without them refuses the whole study.
        if (r->forwardCurrent == 0 || !(r->scanRate > 0)) {
            return std::nullopt;
        }
        study.scanRates.push_back(r->scanRate);
        study.rootScanRates.push_back(std::sqrt(r->scanRate));
        // Magnitudes, so negative cathodic peaks rise with the scan rate like anodic ones.
        study.peakCurrents.push_back(std::abs(r->forwardCurrent));
        study.logScanRates.push_back(std::log10(r->scanRate));
        study.peakPotentials.push_back(r->forwardPotential);
    }
    const auto line = fitLine(study.rootScanRates, study.peakCurrents);
    if (!line) {
        return std::nullopt;
    }
    study.currentLine = *line;
    // The potential line is optional: the study is still returned when this fit fails.
    study.potentialLine = fitLine(study.logScanRates, study.peakPotentials);
    // The front run's electrons, area, concentration and temperature stand for all the runs, which
    // differ only in scan rate.
    study.impliedDiffusion = randlesSevcikDiffusion(line->slope, *runs.front());
    study.setDiffusion = runs.front()->diffusion;
    return study;
}

} // namespace tarnix
