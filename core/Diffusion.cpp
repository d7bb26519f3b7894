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
    std::array<double, SpeciesStride>
        r; // right sides; rows 2 to N are written before they are read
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
        // Row j > 2 has the inverse pivot inverse[n - j]; the row of box 2 its own.
        // The right sides are those of the rows, less the bulk beyond box N, with
        // the elimination applied from the far end.
        if (n >= 2) {
            const double* inverse = pivots.inverse.data();
            const double inverse2 = 1 / (1 / inverse[n - 2] + 1);
            if (n == 2) {
                r[2] = (b + 1) * c[2] - 2 * c[1] - c[3] - bulk;
            } else {
                r[n] = b * c[n] - c[n - 1] - c[n + 1] - bulk;
                for (int j = n - 1; j >= 3; --j) {
                    r[j] = b * c[j] - c[j - 1] - c[j + 1] - r[j + 1] * inverse[n - j - 1];
                }
                r[2] = (b + 1) * c[2] - 2 * c[1] - c[3] - r[3] * inverse[n - 3];
            }
            double previous = r[2] * inverse2;
            next[2] = previous;
            for (int j = 3; j <= n; ++j) {
                previous = (r[j] - previous) * inverse[n - j];
                next[j] = previous;
            }
        }
        next[n + 1] = bulk;
    }
}

} // namespace tarnix
