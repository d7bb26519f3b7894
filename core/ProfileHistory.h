#pragma once
// The concentration profiles of a run at every stored point: the run is done
// again from the same parameters with a PointObserver that keeps the grid of
// every species after each point. The core is deterministic, so the second run
// is the first one bit for bit; profiles of any point can then be shown while
// stepping or playing through the sweep.

#include "core/RunDriver.h"

#include <memory>
#include <span>
#include <vector>

namespace tarnix {

class ProfileHistory {
public:
    // Runs a copy of s; empty when the run is refused (or s has no run to repeat).
    static std::unique_ptr<ProfileHistory> record(const SimulatorState& s);
    // Ready to keep the profiles of a run of s that is handed observer(); the
    // grid spacing and time step stay 0 (record() sets them).
    explicit ProfileHistory(const SimulatorState& s);

    int points() const { return static_cast<int>(cycle_.size()); } // in sweep order, from 0
    int species() const { return species_; }
    int boxes() const { return boxes_; }
    double gridSpacing() const { return spacing_; }                        // cm, width of one box
    double timeStep() const { return timeStep_; }                          // s between points
    int cycle(int k) const { return cycle_[static_cast<std::size_t>(k)]; } // from 0
    int point(int k) const { return point_[static_cast<std::size_t>(k)]; } // from 1
    double potential(int k) const { return potential_[static_cast<std::size_t>(k)]; }
    double current(int k) const { return current_[static_cast<std::size_t>(k)]; } // mA
    // Seconds since the start of the present cycle's grid growth at point k (the grid
    // restarts its size with each cycle, the concentrations run on).
    double time(int k) const { return point(k) * timeStep_; }
    // Concentrations of species sp (1..species()) in boxes 1..boxes() after point k, mol/L.
    std::span<const double> profile(int k, int sp) const;
    // Index of cycle c (from 0), point p (from 1); -1 when the run has no such point.
    int indexOf(int c, int p) const;

    // What a run gives an observer: the state's grid after each point.
    PointObserver observer();

private:
    int species_ = 0;
    int boxes_ = 0;
    double spacing_ = 0;
    double timeStep_ = 0;
    std::vector<int> cycle_, point_;
    std::vector<double> potential_, current_;
    std::vector<double> values_; // per point: species 1 boxes 1..n, species 2 ...
};

} // namespace tarnix
