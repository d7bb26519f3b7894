/*
 * Keeps the grid of every species after each point of a repeated run. record() runs a copy of the
 * state through CalculateIt with observer(), which appends per point one cycle, point, potential
 * and current, plus species × boxes concentrations to values_, so index k picks the same point in
 * every array; the history is kept only when the run finished with at least one point.
 */
#include "core/ProfileHistory.h"

namespace tarnix {

ProfileHistory::ProfileHistory(const SimulatorState& s)
    : species_(s.NumSpecies), boxes_(filledGridBoxes(s)) {}

PointObserver ProfileHistory::observer() {
    return [this](const SimulatorState& s, int c, int p) {
        cycle_.push_back(c);
        point_.push_back(p);
        potential_.push_back(s.Potential[c][p]);
        current_.push_back(s.Current[c][p]);
        for (int sp = 1; sp <= species_; ++sp) {
            // Box 1 of species sp; the boxes_ values from there are copied species after species,
            // the layout profile() reads back.
            const auto first = s.Conc.begin() + gridIndex(sp, 1);
            values_.insert(values_.end(), first, first + boxes_);
        }
    };
}

std::unique_ptr<ProfileHistory> ProfileHistory::record(const SimulatorState& s) {
    auto copy = std::make_unique<SimulatorState>(s);
    std::unique_ptr<ProfileHistory> h(new ProfileHistory(s));
    const std::size_t expected =
        static_cast<std::size_t>(s.Ncycles) * static_cast<std::size_t>(2 * s.StepsPerSweep);
    h->cycle_.reserve(expected);
    h->values_.reserve(expected * static_cast<std::size_t>(h->species_ * h->boxes_));
    const RunOutcome run = CalculateIt(*copy, RunVariant::Simulator, h->observer());
    if (!run.finished() || h->cycle_.empty()) {
        return nullptr;
    }
    h->spacing_ = run.GridSpacing;
    h->timeStep_ = copy->TimeStep;
    return h;
}

std::span<const double> ProfileHistory::profile(int k, int sp) const {
    const std::size_t per = static_cast<std::size_t>(boxes_);
    // Example: with 2 species and 50 boxes, point 3, species 2 starts at (3 · 2 + 1) · 50 = 350.
    const std::size_t at = (static_cast<std::size_t>(k) * static_cast<std::size_t>(species_) +
                            static_cast<std::size_t>(sp - 1)) *
                           per;
    return {values_.data() + at, per};
}

int ProfileHistory::indexOf(int c, int p) const {
    for (int k = 0; k < points(); ++k) {
        if (cycle(k) == c && point(k) == p) {
            return k;
        }
    }
    return -1;
}

} // namespace tarnix
