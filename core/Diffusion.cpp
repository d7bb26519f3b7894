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

// Crank-Nicolson in the form x(j-1) + A x(j) + x(j+1) = R(j) over boxes 2 to
// N, solved from the far end towards the electrode; beyond box N the new value
// is the bulk concentration. The surface box is advanced first, exactly as in
// the explicit scheme, with the electrode flux taken out; the exchange between
// boxes 1 and 2 is the same explicit amount in the rows of both boxes, so the
// row of box 2 has box 1's present value on its right side and no new value
// on its left. So a species that the electrode does not touch keeps its
// amount, one that it converts loses exactly the flux, and the electrode sees
// the same surface box as under the explicit scheme.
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

        // The surface box first, exactly as in the explicit scheme.
        next[1] = c[1] + lambda * (c[2] - c[1]) - s.SpeciesFlux[sp];

        // Pivots from the far end: e(0) = A, e(k) = A - 1 / e(k - 1); row j > 2
        // has pivot e(N - j), the row of box 2 (diagonal A + 1) e(N - 2) + 1.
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
            return j == 2 ? 1 / (1 / pivots.inverse[n - 2] + 1) : pivots.inverse[n - j];
        };
        auto rightSide = [&](int j) {
            double value =
                j == 2 ? (b + 1) * c[2] - 2 * c[1] - c[3] : b * c[j] - c[j - 1] - c[j + 1];
            if (j == n) {
                value -= bulk;
            }
            return value;
        };
        if (n >= 2) {
            r[n] = rightSide(n);
            for (int j = n - 1; j >= 2; --j) {
                r[j] = rightSide(j) - r[j + 1] * inversePivot(j + 1);
            }
            double previous = 0;
            for (int j = 2; j <= n; ++j) {
                next[j] = (r[j] - previous) * inversePivot(j);
                previous = next[j];
            }
        }
        next[n + 1] = bulk;
    }
}

} // namespace tarnix
