#pragma once
// The random-walk demonstration of the diffusion tutorial. A molecule that
// leaves the electrode takes 2t unit steps to the left or right at random; the
// number that ends 2i steps from the electrode follows the binomial
// distribution. For a time t (ms) and N molecules this gives the reduced
// product at each distance step i and the bulk species left there, as counts,
// as scattered dots (one per molecule) and as two 41-point curves, all in the
// plots' coordinates: x from 0 at the left edge to 200 at the right, y from 0
// at the bottom to 200 at the top.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace tarnix {

inline constexpr int WalkMaxTime = 40;   // the largest time the demonstration shows
inline constexpr int WalkArraySize = 51; // distance steps 0 to 50
inline constexpr int WalkLastStep = 40;  // dots and curves use steps 0 to 40

// n! for a single-precision argument, from the Lanczos series of ln Γ
// (γ = 5, six terms). n = 0 and n = 1 give 1; any other n not above 1 gives 0.
double factrl(float n);

// The counts of one calculation, single precision as the screen keeps them.
struct WalkCounts {
    std::array<float, WalkArraySize> ProductCount{};
    std::array<float, WalkArraySize> BulkCount{};
};

// ProductCount(i) = N 2^(-2t) (2t)! / ((t - i)! (t + i)!) for i = 0 to t, 0
// beyond; BulkCount(i) = ProductCount(0) - ProductCount(i) for i = 0 to 40.
// t is clamped to 0 to 40.
WalkCounts walkCounts(int t, double moleculeCount);

// Uniform random numbers in [0, 1).
using Uniform = std::function<double()>;

// A fresh generator seeded from the clock.
Uniform clockSeededUniform();

// One dot in the plots' coordinates.
struct WalkDot {
    int x = 0;
    int y = 0;
};

// The dots of column i (x from 10 i - 10 to 10 i, the full height): for
// i = 0 to 40 in turn, first the whole part of BulkCount(i) dots for the bulk
// plot, then the whole part of ProductCount(i) for the product plot. Each dot
// takes two numbers r1 then r2: x = floor(11 r2 + 10 i - 10), y = floor(201 r1).
template <typename BulkDot, typename ProductDot>
void scatterDots(const WalkCounts& counts, const Uniform& uniform, BulkDot&& bulk,
                 ProductDot&& product) {
    const auto draw = [&](int i, float count, auto&& put) {
        const auto whole = static_cast<std::int64_t>(count);
        for (std::int64_t k = 0; k < whole; ++k) {
            const double r1 = uniform();
            const double r2 = uniform();
            // The whole offset 10 i - 10 is added after the floor, so that
            // rounding of the sum never pushes a dot into the next column.
            put(WalkDot{static_cast<int>(std::floor(11 * r2)) + 10 * i - 10,
                        static_cast<int>(std::floor(201 * r1))});
        }
    };
    for (int i = 0; i <= WalkLastStep; ++i) {
        draw(i, counts.BulkCount[i], bulk);
        draw(i, counts.ProductCount[i], product);
    }
}

// Height of curve point i: a count divided by 4. The curves run through
// (10 i, count(i) / 4) for i = 0 to 40.
inline double curveX(int i) {
    return 10.0 * i;
}
inline double curveY(float count) {
    return count / 4.0;
}

} // namespace tarnix
