#pragma once

#include "Options.h"

#include "core/RunDriver.h"

#include <ostream>
#include <string>
#include <vector>

namespace tarnix::sim {

// The shortest text that reads back to the same double (std::to_chars), in
// plain decimals from 0.0001 up to a million and with an exponent beyond.
std::string number(double v);

// The concentration of every species in every filled grid box after every
// stored point of a run: give observer() to CalculateIt.
class ProfileRecording {
public:
    explicit ProfileRecording(const SimulatorState& s);
    PointObserver observer();
    void write(std::ostream& out) const;

private:
    int species_;
    int boxes_;
    std::vector<int> cycles_, points_; // of each recorded point, cycle from 0
    std::vector<double> values_;       // per point: species 1 boxes 1..n, species 2 ...
};

void writeCsv(std::ostream& out, const SimulatorState& s);
void writeJson(std::ostream& out, const SimulatorState& s, const RunOutcome& run);

// The whole tool: parses, runs, prints. Returns the exit status.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tarnix::sim
