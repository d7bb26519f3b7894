/*
 * Computes the binomial counts of the random-walk demonstration, with factorials from the Lanczos
 * ln Γ series, and builds the clock-seeded generator the dots are drawn with.
 */
#include "core/RandomWalk.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace tarnix {

namespace {

// ln Γ(x) for x > 0 by the six-term Lanczos series with γ = 5.
double gammln(double x) {
    static constexpr double Coefficients[] = {76.1800917294715,    -86.5053203294168,
                                              24.0140982408309,    -1.23173957245015,
                                              0.00120865097386618, -5.395239384953E-06};
    const double tmp = (x + 5.5) - (x + 0.5) * std::log(x + 5.5);
    double ser = 1.00000000019001;
    double y = x;
    // y steps through x + 1 to x + 6, one term per coefficient.
    for (double c : Coefficients) {
        y = y + 1;
        ser = ser + c / y;
    }
    return std::log(2.506628274631 * ser / x) - tmp;
}

} // namespace

double factrl(float n) {
    if (n == 0 || n == 1) {
        return 1;
    }
    if (n <= 1) {
        return 0;
    }
    return std::exp(gammln(static_cast<double>(n) + 1));
}

WalkCounts walkCounts(int t, double moleculeCount) {
    WalkCounts c;
    t = std::clamp(t, 0, WalkMaxTime);
    // perWalk is the numerator shared by every i; for t = 1 and N = 100 it is 100 · 0.25 · 2 = 50,
    // giving ProductCount 50 / (1 · 1) = 50 at i = 0 and 50 / (1 · 2) = 25 at i = 1.
    const double perWalk = moleculeCount * std::pow(2.0, -2.0 * t) * factrl(2.0f * t);
    for (int i = 0; i <= t; ++i) {
        c.ProductCount[i] = static_cast<float>(
            perWalk / (factrl(static_cast<float>(t - i)) * factrl(static_cast<float>(t + i))));
    }
    // Entries beyond t stay 0, so there BulkCount equals ProductCount(0).
    for (int i = 0; i <= WalkLastStep; ++i) {
        c.BulkCount[i] = c.ProductCount[0] - c.ProductCount[i];
    }
    return c;
}

Uniform clockSeededUniform() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937_64 engine(static_cast<std::uint64_t>(ticks));
    // 53 random bits scaled into [0, 1): never 1.
    return [engine]() mutable { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
}

} // namespace tarnix
