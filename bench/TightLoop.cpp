/*
 * Replays the simulator's sweep as one tight loop, so the core's run can be timed against it. Per
 * run it turns the state's couple table, reaction list and kinetics matrix into small local tables
 * and, for the implicit method, precomputes the tridiagonal pivots. Per point it moves the
 * potential, computes the electrode fluxes and the current from the `now` grid, diffuses `now`
 * into `next`, then applies the kinetics from `next` back into `now`. That leaves `now` holding
 * the concentrations at the start of every point.
 */
#include "TightLoop.h"

#include "core/Numerics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnix::bench {

namespace {

// Boxes run from index 1 to n+1 with index 0 unused, so the largest n reached must stay below
// Depth - 1.
constexpr int Depth = 96; // boxes per species; the benchmarked grids need at most 71
// Species are indexed from 1, so at most seven fit.
constexpr int MaxSpecies = 8;

using Column = std::array<double, Depth>;

// Four doubles, read and written in place at any address of a column.
using V4 = double __attribute__((vector_size(32), aligned(8), may_alias));
constexpr int W = 4;
// The alignment of 8 and may_alias let these casts read and write four doubles starting at any
// box, such as c + j - 1, without breaking alignment or aliasing rules.
inline V4& v4(double* p) {
    return *reinterpret_cast<V4*>(p);
}
inline const V4& v4(const double* p) {
    return *reinterpret_cast<const V4*>(p);
}

// A one-electron couple: its index m into the couple arrays and its two species, taken from
// CoupleSpecies1 and CoupleSpecies2.
struct OneStep {
    int m, o, r;
};
// A couple whose second transfer uses the rate constants and formal potential of couple m + 1; s2
// is the species shared by both transfers.
struct TwoStep {
    int m, s1, s2, s3;
};
// A reaction between species a and b, solved exactly over one step; sum = kf + kb and decay =
// exp(-sum) are fixed for the run.
struct Exact {
    int a, b;
    double kf, kb, sum, decay;
};

} // namespace

// e and direction carry on from one cycle into the next; only count, and with it n, restarts.
// `current` must hold at least Ncycles * 2 * StepsPerSweep values.
void tightLoopRun(const SimulatorState& p, const RunOutcome& setup, std::vector<double>& current) {
    const int ns = p.NumSpecies;
    const int method = static_cast<int>(p.Algorithm);
    const bool implicit = method == 6;
    const double step = setup.PotentialStep;
    const double half = step / 2;
    const double factor = setup.CurrentFactor;

    // Per run: the couples, the reactions, the kinetics matrix, the pivots.
    std::array<OneStep, MaxSpecies> one{};
    std::array<TwoStep, MaxSpecies> two{};
    // One-step couple k, counted from 1, sits at CoupleTable[16 + k] and two-step couple k at
    // CoupleTable[32 + k].
    for (int k = 1; k <= p.NumOneStep; ++k) {
        const int m = p.CoupleTable[16 + k];
        one[k - 1] = {m, p.CoupleSpecies1[m], p.CoupleSpecies2[m]};
    }
    for (int k = 1; k <= p.NumTwoStep; ++k) {
        const int m = p.CoupleTable[32 + k];
        two[k - 1] = {m, p.CoupleSpecies1[m], p.CoupleSpecies2[m], p.CoupleSpecies3[m]};
    }
    const KineticsStep kin(p, p.Algorithm);
    std::array<Exact, MaxSpecies> exact{};
    int exactCount = 0;
    // Method 5 solves each reversible pair in closed form. Pairs with both rates zero are left
    // out, which also keeps sum, a divisor below, nonzero.
    if (method == 5) {
        for (int r = 1; r <= p.NumHomReactions; ++r) {
            const double kf = p.ModelHomRate[p.ForwardRateIndex[r]];
            const double kb = p.ModelHomRate[p.ReverseRateIndex[r]];
            if (kf != 0 || kb != 0) {
                exact[exactCount++] = {p.HomReactant[r], p.HomProduct[r],     kf, kb,
                                       kf + kb,          std::exp(-(kf + kb))};
            }
        }
    }
    // Species outside every reaction are only copied in the kinetics phase.
    std::array<bool, MaxSpecies> reacting{};
    for (int i = 0; i < kin.reacting(); ++i) {
        reacting[kin.reactingSpecies(i)] = true;
    }
    for (int t = 0; t < exactCount; ++t) {
        reacting[exact[t].a] = reacting[exact[t].b] = true;
    }
    std::array<Column, MaxSpecies> pivot{};
    // Reciprocal pivots of the tridiagonal system with diagonal a and unit off-diagonals,
    // eliminated from the bulk end: e_0 = a and e_(k+1) = a - 1/e_k, with pivot[k] = 1/e_k, so row
    // j of an n-box system uses pivot[n - j].
    if (implicit) {
        for (int sp = 1; sp <= ns; ++sp) {
            const double a = -2 * (1 + p.ModelDiff[sp]) / p.ModelDiff[sp];
            double e = a;
            for (int k = 0; k < Depth; ++k) {
                pivot[sp][k] = 1 / e;
                e = a - 1 / e;
            }
        }
    }

    // The present and the next grid, column by column, in one block so that
    // the compiler sees the two never overlap.
    struct Grids {
        double now[MaxSpecies][Depth];
        double next[MaxSpecies][Depth];
    };
    Grids g;
    // Both grids start at the bulk concentration, including box n+1, which the explicit update
    // reads as the far neighbour.
    for (int sp = 1; sp <= ns; ++sp) {
        std::fill_n(g.now[sp], Depth, p.SpeciesConc[sp]);
        std::fill_n(g.next[sp], Depth, p.SpeciesConc[sp]);
    }
    std::array<double, MaxSpecies> flux{};
    Column r{};

    double e = p.Einit;
    double direction = p.ScanDirection;
    std::size_t out = 0;
    for (int cycle = 0; cycle < static_cast<int>(p.Ncycles); ++cycle) {
        for (int count = 1; count <= 2 * p.StepsPerSweep; ++count) {
            const double ahead = direction > 0 ? p.Eposlim - e : e - p.Eneglim;
            // Reverses when less than half a step remains before the limit ahead. With Eposlim
            // 0.5, step 0.001 and e 0.5, ahead is 0 < 0.0005, so e becomes 0.499.
            if (ahead < half) {
                direction = -direction;
            }
            e += direction * step;

            // Electrode flux.
            auto rates = [&](int m, double& kf, double& kb) {
                double eta = (e - p.FormalPotential[m]) * p.FoverRT;
                // Caps |eta| at 707 before the exponentials; exp(707) is still a finite double.
                if (std::abs(eta) > 707) {
                    eta = std::copysign(707.0, eta);
                }
                kf = p.ModelHetRate[m] * std::exp(-p.Alpha[m] * eta);
                kb = p.ModelHetRate[m] * std::exp((1 - p.Alpha[m]) * eta);
            };
            double z = 0;
            for (int k = 0; k < p.NumOneStep; ++k) {
                const OneStep& c = one[k];
                double kf, kb;
                rates(c.m, kf, kb);
                // The flux through box 1, with both species' diffusion folded into the
                // denominator; o loses j, r gains it, and j counts once toward the current.
                const double j = (g.now[c.o][1] * kf - g.now[c.r][1] * kb) /
                                 (1 + kf / (2 * p.ModelDiff[c.o]) + kb / (2 * p.ModelDiff[c.r]));
                flux[c.o] = j;
                flux[c.r] = -j;
                z += j;
            }
            for (int k = 0; k < p.NumTwoStep; ++k) {
                const TwoStep& c = two[k];
                double kf1, kb1, kf2, kb2;
                rates(c.m, kf1, kb1);
                rates(c.m + 1, kf2, kb2);
                const double x1 = g.now[c.s1][1] * kf1 - g.now[c.s2][1] * kb1;
                const double x2 = g.now[c.s3][1] * kb2 - g.now[c.s2][1] * kf2;
                const double a1 = kf1 / (2 * p.ModelDiff[c.s1]);
                const double b1 = kb1 / (2 * p.ModelDiff[c.s2]);
                const double b2 = kb2 / (2 * p.ModelDiff[c.s3]);
                const double a2 = kf2 / (2 * p.ModelDiff[c.s2]);
                const double p1 = a1 + 1 + b1;
                const double p2 = b2 + 1 + a2;
                // j1 and j3 solve the two-by-two system that links both transfers through s2's
                // surface box; z gains j1 - j3, written as 2 * j1 + flux[s2].
                const double j1 = (x1 - x2 * b1 / p2) / (b1 * (b2 + 1) / p2 + (a1 + 1));
                const double j3 = (x2 - x1 * a2 / p1) / (a2 * (a1 + 1) / p1 + (b2 + 1));
                flux[c.s1] = j1;
                flux[c.s3] = j3;
                flux[c.s2] = -j1 - j3;
                z += 2 * j1 + flux[c.s2];
            }
            // Adding 0.0 turns a -0.0 result into +0.0.
            current[out++] = z * factor + 0.0; // no background current

            // Diffusion from `now` into `next`.
            const int n =
                std::max(1, static_cast<int>(std::nearbyint(6 * std::sqrt(count * p.SimDiffCoef))));
            // n, the boxes updated at this point, is round(6 * sqrt(count * SimDiffCoef)) and at
            // least 1; with SimDiffCoef 0.45 and count 100 it is round(40.25) = 40.
            for (int sp = 1; sp <= ns; ++sp) {
                const double l = p.ModelDiff[sp];
                const double* c = g.now[sp];
                double* x = g.next[sp];
                // Box 1 has no inner neighbour, so it takes a single difference and loses the
                // electrode flux; the implicit path keeps this explicit value.
                x[1] = c[1] + l * (c[2] - c[1]) - flux[sp];
                if (!implicit) {
                    int j = 2;
                    // Four boxes at a time, then the rest one by one: for n = 10 the vectors cover
                    // boxes 2 to 5 and 6 to 9, and box 10 is done alone.
                    for (; j + W - 1 <= n; j += W) {
                        const V4 h = v4(c + j);
                        v4(x + j) = h + l * (v4(c + j + 1) - 2.0 * h + v4(c + j - 1));
                    }
                    for (; j <= n; ++j) {
                        x[j] = c[j] + l * (c[j + 1] - 2 * c[j] + c[j - 1]);
                    }
                    continue;
                }
                const double bulk = p.SpeciesConc[sp];
                const double b = -2 * (1 - l) / l;
                const double* inv = pivot[sp].data();
                if (n >= 2) {
                    // Row 2's diagonal is a + 1, because box 1 is moved to its right side as the
                    // -2 * c[1] term, so its reciprocal pivot is 1 / (e_(n-2) + 1).
                    const double inv2 = 1 / (1 / inv[n - 2] + 1);
                    if (n == 2) {
                        r[2] = (b + 1) * c[2] - 2 * c[1] - c[3] - bulk;
                    } else {
                        int j = 3;
                        for (; j + W - 1 <= n - 1; j += W) {
                            v4(&r[j]) = b * v4(c + j) - v4(c + j - 1) - v4(c + j + 1);
                        }
                        for (; j <= n - 1; ++j) {
                            r[j] = b * c[j] - c[j - 1] - c[j + 1];
                        }
                        // Row n moves the fixed bulk value of box n+1 to the right side.
                        r[n] = b * c[n] - c[n - 1] - c[n + 1] - bulk;
                        // Eliminates upward from row n - 1 to row 3 with the precomputed pivots;
                        // row 2 then takes the last elimination.
                        for (j = n - 1; j >= 3; --j) {
                            r[j] -= r[j + 1] * inv[n - j - 1];
                        }
                        r[2] = (b + 1) * c[2] - 2 * c[1] - c[3] - r[3] * inv[n - 3];
                    }
                    // Substitution from box 2 outwards gives the new values, and box n+1 is reset
                    // to the bulk value.
                    double previous = (r[2] - 0.0) * inv2;
                    x[2] = previous;
                    for (int j = 3; j <= n; ++j) {
                        x[j] = (r[j] - previous) * inv[n - j];
                        previous = x[j];
                    }
                }
                x[n + 1] = bulk;
            }

            // Kinetics from `next` into `now`; species that do not react are copied.
            // Whole vectors over boxes 1 to n, then the boxes left one by one.
            const int nv = n / W * W;
            // nv rounds n down to a multiple of four: n = 10 gives nv = 8, so the vectors cover
            // boxes 1 to 8 and boxes 9 and 10 follow singly.
            for (int sp = 1; sp <= ns; ++sp) {
                if (!reacting[sp]) {
                    std::copy_n(g.next[sp] + 1, n, g.now[sp] + 1);
                }
            }
            for (int t = 0; t < exactCount; ++t) {
                const Exact& q = exact[t];
                double* na = g.next[q.a];
                double* nb = g.next[q.b];
                double* oa = g.now[q.a];
                double* ob = g.now[q.b];
                for (int j = 1; j <= nv; j += W) {
                    const V4 a = v4(na + j), b = v4(nb + j);
                    // a relaxes by the factor decay towards its equilibrium share (a + b) * kb /
                    // sum, and b takes the rest, so a + b is kept; both grids get the result.
                    const V4 a2 = ((a + b) * q.kb + q.decay * (q.kf * a - q.kb * b)) / q.sum;
                    v4(oa + j) = v4(na + j) = a2;
                    v4(ob + j) = v4(nb + j) = a + b - a2;
                }
                for (int j = nv + 1; j <= n; ++j) {
                    const double a = na[j], b = nb[j];
                    const double a2 = ((a + b) * q.kb + q.decay * (q.kf * a - q.kb * b)) / q.sum;
                    oa[j] = na[j] = a2;
                    ob[j] = nb[j] = a + b - a2;
                }
            }
            const int nr = kin.reacting();
            std::array<const double*, MaxSpecies> y{};
            for (int k = 0; k < nr; ++k) {
                y[k] = g.next[kin.reactingSpecies(k)];
            }
            // Each reacting species' new value is its row of the kinetics matrix times the
            // reacting species' values in `next`. Only `now` is written, so the order of the rows
            // does not matter.
            for (int i = 0; i < nr; ++i) {
                double* o = g.now[kin.reactingSpecies(i)];
                const double m0 = kin.matrix(i, 0);
                for (int j = 1; j <= nv; j += W) {
                    V4 sum = 0.0 + m0 * v4(y[0] + j);
                    for (int k = 1; k < nr; ++k) {
                        sum += kin.matrix(i, k) * v4(y[k] + j);
                    }
                    v4(o + j) = sum;
                }
                for (int j = nv + 1; j <= n; ++j) {
                    double sum = 0.0 + m0 * y[0][j];
                    for (int k = 1; k < nr; ++k) {
                        sum += kin.matrix(i, k) * y[k][j];
                    }
                    o[j] = sum;
                }
            }
        }
    }
}

} // namespace tarnix::bench
