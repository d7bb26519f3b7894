#include "core/MovieWalk.h"

#include <cmath>

namespace tarnix::movie {

namespace {
// Sub-steps per frame, so a molecule does not jump through the surface.
constexpr int SubSteps = 4;
} // namespace

MovieWalk::MovieWalk(int molecules, double diffusion, std::uint32_t seed)
    : engine_(seed),
      // Each coordinate moves by sqrt(2 D dt) per sub-step on average.
      step_(0.0, std::sqrt(2 * diffusion / (FramesPerSecond * SubSteps))) {
    std::uniform_real_distribution<double> across(ElectrodeFace + Radius, BulkEdge);
    std::uniform_real_distribution<double> down(0, FrameHeight);
    molecules_.resize(static_cast<std::size_t>(molecules));
    for (Molecule& m : molecules_) {
        m.x = across(engine_);
        m.y = down(engine_);
    }
}

void MovieWalk::advance() {
    const bool reducing = charged();
    for (int s = 0; s < SubSteps; ++s) {
        for (Molecule& m : molecules_) {
            m.x += step_(engine_);
            m.y += step_(engine_);
            // The electrode runs on above and below the picture.
            m.y = std::fmod(m.y + FrameHeight, static_cast<double>(FrameHeight));
            if (m.x < ElectrodeFace + Radius) {
                m.x = 2 * (ElectrodeFace + Radius) - m.x;
                m.reduced = m.reduced || reducing;
            }
            if (m.x > BulkEdge) {
                m.x = 2 * BulkEdge - m.x;
                m.reduced = false;
            }
        }
    }
    ++frame_;
}

int MovieWalk::countA(double x) const {
    int n = 0;
    for (const Molecule& m : molecules_) {
        n += (!m.reduced && m.x < x) ? 1 : 0;
    }
    return n;
}

int MovieWalk::countReduced(double x) const {
    int n = 0;
    for (const Molecule& m : molecules_) {
        n += (m.reduced && m.x < x) ? 1 : 0;
    }
    return n;
}

} // namespace tarnix::movie
