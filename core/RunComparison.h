#pragma once
// The runs of one visit side by side: each finished run kept with its
// parameters, its points and its first peaks; the runs named by what differs
// between them ("v = 1 V/s", "khom = 0.5 s⁻¹"); and the scan-rate study of
// runs that differ in scan rate only: peak current against the square root
// of the scan rate with its least-squares line, and the diffusion
// coefficient that line implies, next to the one that was set.

#include "core/Experiment.h"
#include "core/SimulatorState.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tarnix {

struct RunPoint {
    double potential; // V
    double current;   // mA
};

struct RunRecord {
    ExperimentDocument inputs;
    int cycles = 1;
    std::vector<RunPoint> points; // every cycle, in order
    double scanRate = 0;          // V/s
    // First peak of each kind, and the peak of the first sweep (the forward
    // peak: anodic when the first sweep runs positive, else cathodic).
    double cathodicCurrent = 0, cathodicPotential = 0; // mA, V
    double anodicCurrent = 0, anodicPotential = 0;
    double forwardCurrent = 0, forwardPotential = 0;
    // What Randles–Ševčík needs: electrons, electrode area, bulk concentration
    // and diffusion coefficient of the starting species, temperature.
    double electrons = 1;
    double area = 0;          // cm²
    double concentration = 0; // mol/L
    double diffusion = 0;     // cm²/s
    double temperature = 298; // K
};

// The peak readings of a run as rows (µA and V): the first cathodic and
// anodic peaks, the formal-potential estimate and the peak separation.
std::vector<ParameterRow> readingRows(const RunRecord& run);

// A record of the finished run held in s.
RunRecord recordRun(const SimulatorState& s);

// The finished runs of a visit, newest first, at most Capacity of them.
class RunHistory {
public:
    static constexpr std::size_t Capacity = 12;

    void add(RunRecord run);
    const std::deque<RunRecord>& runs() const { return runs_; }
    std::size_t size() const { return runs_.size(); }
    bool empty() const { return runs_.empty(); }
    void clear() { runs_.clear(); }

private:
    std::deque<RunRecord> runs_;
};

// One name per run, from the parameters in which the runs differ
// ("v = 1 V/s, T = 310 K"); runs with equal parameters are told apart by a
// count ("v = 0.1 V/s (2)"). A single run is named by its scan rate.
std::vector<std::string> runNames(const std::vector<const RunRecord*>& runs);

struct LineFit {
    double slope = 0;
    double intercept = 0;
    double rSquared = 0;
};

// Least-squares line through (x, y); needs two points with different x.
std::optional<LineFit> fitLine(const std::vector<double>& x, const std::vector<double>& y);

// The diffusion coefficient (cm²/s) by which a reversible wave's peak
// current rises with slope (mA per √(V/s)) against √v, by Randles–Ševčík
// (core/Theory.h).
double randlesSevcikDiffusion(double slope, const RunRecord& run);

struct ScanRateStudy {
    std::vector<double> scanRates;        // V/s, as the runs are given
    std::vector<double> rootScanRates;    // √(V/s)
    std::vector<double> peakCurrents;     // mA, magnitude of the forward peak
    std::vector<double> logScanRates;     // log10 (v / (V/s))
    std::vector<double> peakPotentials;   // V, of the forward peak
    LineFit currentLine;                  // ip against √v
    std::optional<LineFit> potentialLine; // Ep against log v
    double impliedDiffusion = 0;          // cm²/s, from the slope of currentLine
    double setDiffusion = 0;              // cm²/s, of the starting species
};

// Whether the runs differ in scan rate and in nothing else.
bool differOnlyInScanRate(const std::vector<const RunRecord*>& runs);

// The study of runs that differ only in scan rate, at two or more different
// rates; nothing otherwise, or when a run found no forward peak.
std::optional<ScanRateStudy> scanRateStudy(const std::vector<const RunRecord*>& runs);

} // namespace tarnix
