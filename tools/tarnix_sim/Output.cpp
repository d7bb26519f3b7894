#include "Output.h"

#include <cmath>
#include <cstdio>

namespace tarnix::sim {

namespace {

// Shortest exact-enough text of a number: 17 significant digits.
std::string num(double v) {
    if (!std::isfinite(v)) {
        return "null";
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

template <typename Array> std::string list(const Array& a, int first, int last) {
    std::string text = "[";
    for (int i = first; i <= last; ++i) {
        text += (i > first ? ", " : "") + num(a[i]);
    }
    return text + "]";
}

const char* methodName(int code) {
    static const char* const names[] = {
        "none",          "finite-difference",      "adaptive-finite-difference",
        "runge-kutta-4", "adaptive-runge-kutta-4", "integral",
        "crank-nicolson"};
    return code >= 0 && code <= 6 ? names[code] : "unknown";
}

int cycles(const SimulatorState& s) {
    return static_cast<int>(s.Ncycles);
}
int points(const SimulatorState& s) {
    return static_cast<int>(s.PointsPerCycle);
}

} // namespace

void writeCsv(std::ostream& out, const SimulatorState& s) {
    out << "cycle,point,potential_V,current_mA\n";
    for (int c = 0; c < cycles(s); ++c) {
        for (int p = 1; p <= points(s); ++p) {
            out << c << ',' << p << ',' << num(s.Potential[c][p]) << ',' << num(s.Current[c][p])
                << '\n';
        }
    }
}

void writeJson(std::ostream& out, const SimulatorState& s, const RunOutcome& run) {
    const int species = s.NumSpecies;
    const int steps = static_cast<int>(s.NumHet);
    const int rates = static_cast<int>(s.NumHomRates);
    out << "{\n  \"inputs\": {\n"
        << "    \"mechanism\": " << s.MechanismNumber << ",\n"
        << "    \"scan_rate\": " << num(s.ScanRate) << ",\n"
        << "    \"cycles\": " << num(s.Ncycles) << ",\n"
        << "    \"direction\": \"" << (s.ScanDirection > 0 ? "positive" : "negative") << "\",\n"
        << "    \"initial\": " << num(s.Einit) << ",\n"
        << "    \"positive_limit\": " << num(s.Eposlim) << ",\n"
        << "    \"negative_limit\": " << num(s.Eneglim) << ",\n"
        << "    \"background\": \"" << (s.BackgroundOn == 1 ? "on" : "off") << "\",\n"
        << "    \"temperature\": " << num(s.Temperature) << ",\n"
        << "    \"diameter\": " << num(s.ElectrodeDiameter) << ",\n"
        << "    \"capacitance\": " << num(s.Capacitance) << ",\n"
        << "    \"resistance\": " << num(s.CellResistance) << ",\n"
        << "    \"sim_diffusion\": " << num(s.SimDiffCoef) << ",\n"
        << "    \"method\": \"" << methodName(static_cast<int>(s.Algorithm)) << "\",\n"
        << "    \"concentration\": " << list(s.SpeciesConc, 1, species) << ",\n"
        << "    \"diffusion\": " << list(s.SpeciesDiff, 1, species) << ",\n"
        << "    \"potential\": " << list(s.FormalPotential, 1, steps) << ",\n"
        << "    \"het_rate\": " << list(s.HetRate, 1, steps) << ",\n"
        << "    \"hom_rate\": " << list(s.HomRate, 1, rates) << "\n  },\n";
    out << "  \"derived\": {\n"
        << "    \"PotentialStep\": " << num(run.PotentialStep) << ",\n"
        << "    \"TimeStep\": " << num(s.TimeStep) << ",\n"
        << "    \"GridSpacing\": " << num(run.GridSpacing) << ",\n"
        << "    \"CurrentFactor\": " << num(run.CurrentFactor) << "\n  },\n";
    out << "  \"points\": [\n";
    for (int c = 0; c < cycles(s); ++c) {
        for (int p = 1; p <= points(s); ++p) {
            const bool last = c == cycles(s) - 1 && p == points(s);
            out << "    {\"cycle\": " << c << ", \"point\": " << p
                << ", \"potential_V\": " << num(s.Potential[c][p])
                << ", \"current_mA\": " << num(s.Current[c][p]) << "}" << (last ? "\n" : ",\n");
        }
    }
    out << "  ],\n  \"peaks\": {\n"
        << "    \"CathPeakCurrent\": " << list(s.CathPeakCurrent, 1, 6) << ",\n"
        << "    \"CathPeakPotential\": " << list(s.CathPeakPotential, 1, 6) << ",\n"
        << "    \"AnodPeakCurrent\": " << list(s.AnodPeakCurrent, 1, 6) << ",\n"
        << "    \"AnodPeakPotential\": " << list(s.AnodPeakPotential, 1, 6) << ",\n"
        << "    \"CathPeakCount\": " << s.CathPeakCount << ",\n"
        << "    \"AnodPeakCount\": " << s.AnodPeakCount << "\n  }\n}\n";
}

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "tarnix-sim: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.experiment.help) {
        out << usage;
        return 0;
    }
    SimulatorState& s = parsed.experiment.state;
    const RunOutcome run = CalculateIt(s);
    if (!run.finished()) {
        err << run.message << '\n';
        return 1;
    }
    if (parsed.experiment.format == Format::Json) {
        writeJson(out, s, run);
    } else {
        writeCsv(out, s);
    }
    return 0;
}

} // namespace tarnix::sim
