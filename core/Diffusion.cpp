#include "core/Lanes.h"
#include "core/Numerics.h"
#include "core/VectorState.h"

#include <array>

namespace tarnix {

namespace {

using lanes::at;
using lanes::Lanes;
using lanes::Width;

// Boxes 1 to n of one species from c into next, with the flux taken out of the surface box.
TARNIX_KERNEL void explicitBoxes(const double* __restrict c, double* __restrict next, int n,
                                 double lambda, double flux) {
    next[1] = c[1] + lambda * (c[2] - c[1]) - flux;
    const auto boxes = [&](int j) __attribute__((always_inline)) { // j to j + 3
        const Lanes here = at(c + j);
        at(next + j) = here + lambda * (at(c + j + 1) - 2.0 * here + at(c + j - 1));
    };
    int j = 2;
    for (; j + Width - 1 <= n; j += Width) {
        boxes(j);
    }
    if (j <= n && n - Width + 1 >= 2) {
        boxes(n - Width + 1); // the last four, some of them again: the same values
    } else {
        for (; j <= n; ++j) {
            next[j] = c[j] + lambda * (c[j + 1] - 2 * c[j] + c[j - 1]);
        }
    }
}

// Boxes 1 to n of one species as above, with the new values written into c
// as well: each present value is read before its box is overwritten (the left
// neighbour of the next four boxes is loaded before these four are stored).
TARNIX_KERNEL void explicitBoxesInPlace(double* __restrict c, double* __restrict next, int n,
                                        double lambda, double flux) {
    const double surface = c[1] + lambda * (c[2] - c[1]) - flux;
    next[1] = surface;
    int j = 2;
    double left = c[1]; // present value of box j - 1
    if (n >= 1 + Width) {
        Lanes leftLanes = at(c + 1);
        for (; j + Width - 1 <= n; j += Width) {
            const Lanes here = at(c + j);
            const Lanes x = here + lambda * (at(c + j + 1) - 2.0 * here + leftLanes);
            leftLanes = at(c + j + Width - 1);
            at(next + j) = x;
            at(c + j) = x;
        }
        left = leftLanes[0];
    }
    for (; j <= n; ++j) {
        const double here = c[j];
        const double x = here + lambda * (c[j + 1] - 2 * here + left);
        left = here;
        next[j] = x;
        c[j] = x;
    }
    c[1] = surface;
}

// The species' columns start SpeciesStride apart in both grids.
struct Columns {
    double* conc;                // Conc, species 1
    double* next;                // NewConc, species 1
    const double* lambda;        // ModelDiff, species 1
    const double* flux;          // SpeciesFlux, species 1
    const double* bulk;          // SpeciesConc, species 1
    CrankNicolsonPivots* pivots; // Pivots, species 1
    int species;
    int n;
    const bool* touched = nullptr; // explicit scheme: species the reactions write; the others
                                   // are diffused into both grids
};

Columns columns(SimulatorState& s) {
    return {&s.Conc[gridIndex(1, 0)],
            &s.NewConc[gridIndex(1, 0)],
            &s.ModelDiff[1],
            &s.SpeciesFlux[1],
            &s.SpeciesConc[1],
            &s.Pivots[1],
            s.NumSpecies,
            s.GridPoints};
}

TARNIX_KERNEL void explicitAll(const Columns& g) {
    for (int sp = 0; sp < g.species; ++sp) {
        if (g.touched != nullptr && !g.touched[sp]) {
            explicitBoxesInPlace(g.conc + sp * SpeciesStride, g.next + sp * SpeciesStride, g.n,
                                 g.lambda[sp], g.flux[sp]);
        } else {
            explicitBoxes(g.conc + sp * SpeciesStride, g.next + sp * SpeciesStride, g.n,
                          g.lambda[sp], g.flux[sp]);
        }
    }
}

void explicitBaseline(const Columns& g) {
    explicitAll(g);
}

TARNIX_WIDE void explicitWide(const Columns& g) {
    explicitAll(g);
}

// The right sides of rows 3 to n - 1 before the elimination, B c(j) - c(j - 1) - c(j + 1), into r.
TARNIX_KERNEL void rightSides(const double* __restrict c, double* __restrict r, int n, double b) {
    const auto rows = [&](int j) __attribute__((always_inline)) { // j to j + 3
        at(r + j) = b * at(c + j) - at(c + j - 1) - at(c + j + 1);
    };
    int j = 3;
    for (; j + Width - 1 <= n - 1; j += Width) {
        rows(j);
    }
    if (j <= n - 1 && n - Width >= 3) {
        rows(n - Width); // the last four, some of them again: the same values
    } else {
        for (; j <= n - 1; ++j) {
            r[j] = b * c[j] - c[j - 1] - c[j + 1];
        }
    }
}

// The elimination from the far end (rows n - 1 down to 3) and the
// substitution from box 3 outwards, for G species side by side: within a
// species each value depends on the one before, so the species' chains are
// interleaved box by box to keep the processor busy. `next` holds the right
// sides of rows 2 to n on entry and the new concentrations on return.
template <int G>
TARNIX_KERNEL void eliminate(double* const* next, const double* const* inverse, int n) {
    double above[G];
    for (int g = 0; g < G; ++g) {
        above[g] = next[g][n];
    }
    for (int j = n - 1; j >= 3; --j) {
        for (int g = 0; g < G; ++g) {
            above[g] = next[g][j] - above[g] * inverse[g][n - j - 1];
            next[g][j] = above[g];
        }
    }
}

template <int G>
TARNIX_KERNEL void substitute(double* const* next, const double* const* inverse, int n) {
    double previous[G];
    for (int g = 0; g < G; ++g) {
        previous[g] = next[g][2];
    }
    for (int j = 3; j <= n; ++j) {
        for (int g = 0; g < G; ++g) {
            previous[g] = (next[g][j] - previous[g]) * inverse[g][n - j];
            next[g][j] = previous[g];
        }
    }
}

// Runs `sweep` over the species four at a time, then the rest together.
template <template <int> class Sweep>
TARNIX_KERNEL void bySpecies(double* const* next, const double* const* inverse, int species,
                             int n) {
    int sp = 0;
    for (; sp + 4 <= species; sp += 4) {
        Sweep<4>::run(next + sp, inverse + sp, n);
    }
    switch (species - sp) {
    case 3:
        Sweep<3>::run(next + sp, inverse + sp, n);
        break;
    case 2:
        Sweep<2>::run(next + sp, inverse + sp, n);
        break;
    case 1:
        Sweep<1>::run(next + sp, inverse + sp, n);
        break;
    default:
        break;
    }
}

template <int G> struct Eliminate {
    TARNIX_KERNEL static void run(double* const* next, const double* const* inverse, int n) {
        eliminate<G>(next, inverse, n);
    }
};
template <int G> struct Substitute {
    TARNIX_KERNEL static void run(double* const* next, const double* const* inverse, int n) {
        substitute<G>(next, inverse, n);
    }
};

// Crank-Nicolson in the form x(j-1) + A x(j) + x(j+1) = R(j) over boxes 2 to
// N, solved from the far end towards the electrode; beyond box N the new value
// is the bulk concentration. The surface box is advanced first, exactly as in
// the explicit scheme, with the electrode flux taken out; the exchange between
// boxes 1 and 2 is the same explicit amount in the rows of both boxes, so the
// row of box 2 has box 1's present value on its right side and no new value
// on its left. So a species that the electrode does not touch keeps its
// amount, one that it converts loses exactly the flux, and the electrode sees
// the same surface box as under the explicit scheme.
//
// Row j > 2 has the inverse pivot inverse[n - j]; the row of box 2 its own.
// The right sides are those of the rows, less the bulk beyond box N, with the
// elimination applied from the far end. They are formed in NewConc itself:
// those of the inner rows over whole vectors, then eliminated and substituted
// in place.
TARNIX_KERNEL void crankNicolsonAll(const Columns& g) {
    const int n = g.n;
    double* next[ArrayLimit];
    const double* inverse[ArrayLimit];
    for (int sp = 0; sp < g.species; ++sp) {
        const double lambda = g.lambda[sp];
        const double* c = g.conc + sp * SpeciesStride;
        next[sp] = g.next + sp * SpeciesStride;
        inverse[sp] = g.pivots[sp].inverse.data();
        // The surface box first, exactly as in the explicit scheme.
        next[sp][1] = c[1] + lambda * (c[2] - c[1]) - g.flux[sp];
        if (n >= 3) {
            const double b = -2 * (1 - lambda) / lambda;
            rightSides(c, next[sp], n, b);
            next[sp][n] = b * c[n] - c[n - 1] - c[n + 1] - g.bulk[sp];
        }
    }
    if (n >= 4) {
        bySpecies<Eliminate>(next, inverse, g.species, n);
    }
    for (int sp = 0; sp < g.species && n >= 2; ++sp) {
        const double lambda = g.lambda[sp];
        const double b = -2 * (1 - lambda) / lambda;
        const double* c = g.conc + sp * SpeciesStride;
        const double* inv = inverse[sp];
        const double inverse2 = 1 / (1 / inv[n - 2] + 1);
        const double r2 = n == 2 ? (b + 1) * c[2] - 2 * c[1] - c[3] - g.bulk[sp]
                                 : (b + 1) * c[2] - 2 * c[1] - c[3] - next[sp][3] * inv[n - 3];
        next[sp][2] = r2 * inverse2;
    }
    if (n >= 3) {
        bySpecies<Substitute>(next, inverse, g.species, n);
    }
    for (int sp = 0; sp < g.species; ++sp) {
        next[sp][n + 1] = g.bulk[sp];
    }
}

void crankNicolsonBaseline(const Columns& g) {
    crankNicolsonAll(g);
}

TARNIX_WIDE void crankNicolsonWide(const Columns& g) {
    crankNicolsonAll(g);
}

} // namespace

void explicitDiffusion(SimulatorState& s) {
    const Columns g = columns(s);
    if (TARNIX_HAS_WIDE_KERNELS && wideKernels()) {
        explicitWide(g);
    } else {
        explicitBaseline(g);
    }
}

void crankNicolsonDiffusion(SimulatorState& s) {
    // Pivots from the far end: e(0) = A, e(k) = A - 1 / e(k - 1); row j > 2
    // has pivot e(N - j), the row of box 2 (diagonal A + 1) e(N - 2) + 1.
    for (int sp = 1; sp <= s.NumSpecies; ++sp) {
        const double lambda = s.ModelDiff[sp];
        CrankNicolsonPivots& pivots = s.Pivots[sp];
        if (pivots.lambda != lambda) {
            const double a = -2 * (1 + lambda) / lambda;
            double e = a;
            for (int k = 0; k < SpeciesStride; ++k) {
                pivots.inverse[k] = 1 / e;
                e = a - 1 / e;
            }
            pivots.lambda = lambda;
        }
    }
    const Columns g = columns(s);
    if (TARNIX_HAS_WIDE_KERNELS && wideKernels()) {
        crankNicolsonWide(g);
    } else {
        crankNicolsonBaseline(g);
    }
}

void diffuseAndReact(SimulatorState& s, const KineticsStep& kinetics, bool implicit) {
    if (implicit) {
        crankNicolsonDiffusion(s);
        kinetics.apply(s);
        return;
    }
    Columns g = columns(s);
    g.touched = &kinetics.touched()[1];
    if (TARNIX_HAS_WIDE_KERNELS && wideKernels()) {
        explicitWide(g);
    } else {
        explicitBaseline(g);
    }
    kinetics.applyReactions(s);
}

} // namespace tarnix
