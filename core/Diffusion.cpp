#include "core/Numerics.h"

#include <array>

namespace tarnix {

void explicitDiffusion(SimulatorState& s) {
    const int n = s.GridPoints;
    for (int sp = 1; sp <= s.NumSpecies; ++sp) {
        const double lambda = s.ModelDiff[sp];
        const double* c = &s.Conc[gridIndex(sp, 0)];
        double* next = &s.NewConc[gridIndex(sp, 0)];
        next[1] = c[1] + lambda * (c[2] - c[1]) - s.SpeciesFlux[sp];
        for (int j = 2; j <= n; ++j) {
            next[j] = c[j] + lambda * (c[j + 1] - 2 * c[j] + c[j - 1]);
        }
    }
}

// Crank-Nicolson in the form x(j-1) + A x(j) + x(j+1) = R(j), solved from the
// far end towards the electrode. The electrode is a wall that only the
// electrode reaction crosses: the row of the surface box takes the surface box
// itself as its neighbour beyond the electrode, at the new and at the present
// time, and the electrode flux enters its right side. So a species that the
// electrode does not touch keeps its amount, and one that it converts loses
// exactly the flux. Beyond box N the new value is the bulk concentration.
void crankNicolsonDiffusion(SimulatorState& s) {
    const int n = s.GridPoints;
    std::array<double, SpeciesStride> r{};
    for (int sp = 1; sp <= s.NumSpecies; ++sp) {
        const double lambda = s.ModelDiff[sp];
        const double bulk = s.SpeciesConc[sp];
        const double* c = &s.Conc[gridIndex(sp, 0)];
        double* next = &s.NewConc[gridIndex(sp, 0)];
        const double a = -2 * (1 + lambda) / lambda;
        const double b = -2 * (1 - lambda) / lambda;

        // Pivots from the far end: e(0) = A, e(k) = A - 1 / e(k - 1); row j < N of
        // the interior has pivot e(N - j), the surface row e(N - 1) + 1.
        CrankNicolsonPivots& pivots = s.Pivots[sp];
        if (pivots.lambda != lambda) {
            double e = a;
            for (int k = 0; k < SpeciesStride; ++k) {
                pivots.inverse[k] = 1 / e;
                e = a - 1 / e;
            }
            pivots.lambda = lambda;
        }
        auto inversePivot = [&](int j) {
            return j == 1 ? 1 / (1 / pivots.inverse[n - 1] + 1) : pivots.inverse[n - j];
        };

        auto rightSide = [&](int j) {
            const double below = j == 1 ? c[1] : c[j - 1];
            double value = b * c[j] - below - c[j + 1];
            if (j == 1) {
                value += 2 / lambda * s.SpeciesFlux[sp];
            }
            if (j == n) {
                value -= bulk;
            }
            return value;
        };

        r[n] = rightSide(n);
        for (int j = n - 1; j >= 1; --j) {
            r[j] = rightSide(j) - r[j + 1] * inversePivot(j + 1);
        }
        double previous = 0;
        for (int j = 1; j <= n; ++j) {
            next[j] = (r[j] - previous) * inversePivot(j);
            previous = next[j];
        }
        next[n + 1] = bulk;
    }
}

} // namespace tarnix
