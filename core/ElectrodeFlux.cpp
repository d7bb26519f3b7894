#include "core/Numerics.h"

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

// Butler-Volmer rate constants of step m at potential e, dimensionless.
void rateConstants(SimulatorState& s, int m, double e, double& kf, double& kb) {
    double eta = (e - s.FormalPotential[m]) * s.FoverRT;
    if (std::abs(eta) > 707) {
        eta = std::copysign(707.0, eta); // keeps the exponentials finite
    }
    kf = s.ModelHetRate[m] * std::exp(-s.Alpha[m] * eta);
    kb = s.ModelHetRate[m] * std::exp((1 - s.Alpha[m]) * eta);
    s.FluxWork1[m] = kf;
    s.FluxWork2[m] = kb;
}

double surface(const SimulatorState& s, int species) {
    return s.Conc[gridIndex(species, 1)];
}

struct TwoStepFluxes {
    double first; // taken out of species 1's surface box
    double third; // taken out of species 3's surface box
};

// Fluxes of a two-step couple S1 -> S2 -> S3, from the rate constants of its
// two steps, the model diffusion coefficients and the surface concentrations.
// Each step runs at the concentrations its fluxes leave in the surface boxes
// (S1 less J1 / 2 D1, S2 more (J1 + J3) / 2 D2, S3 less J3 / 2 D3), which
// gives the linear system
//
//   (1 + a1 + b1) J1 + b1 J3 = kf1 C1 - kb1 C2 = X1
//   a2 J1 + (1 + a2 + b2) J3 = kb2 C3 - kf2 C2 = X2
//
// with a1 = kf1 / 2 D1, b1 = kb1 / 2 D2, a2 = kf2 / 2 D2, b2 = kb2 / 2 D3.
//
// Eliminating one unknown from the other, the usual way, subtracts two equal
// products kb1 kf2 C2 / 2 D2; the rounding error of that difference grows
// with min(b1, a2), which is large only when S2 is both oxidised by the first
// step and reduced by the second, that is between two formal potentials in
// the reverse of their usual order. Within a factor 10^4 of the diffusion
// limit the elimination is kept, digit for digit. Beyond it, far from the
// formal potentials at low temperature, the rounding error outgrew the flux
// and the run ran away; there Cramer's rule is used with the two equal
// products left out: the determinant is a sum of positive terms, and each
// remaining term of a numerator, divided by it, is at most a
// diffusion-limited flux 2 D C. Each step's quantities are first divided by
// the largest of 1, a and b of that step, which keeps every product within
// range; the quotients do not change.
TwoStepFluxes twoStepFluxes(double kf1, double kb1, double kf2, double kb2, double d1, double d2,
                            double d3, double c1, double c2, double c3) {
    double a1 = kf1 / (2 * d1);
    double b1 = kb1 / (2 * d2);
    double b2 = kb2 / (2 * d3);
    double a2 = kf2 / (2 * d2);
    constexpr double Cancelling = 1e4; // largest min(b1, a2) for the elimination
    constexpr double InRange = 1e100;  // its products of three such stay finite
    if (std::min(b1, a2) <= Cancelling && std::max({a1, b1, a2, b2}) <= InRange) {
        const double x1 = c1 * kf1 - c2 * kb1;
        const double x2 = c3 * kb2 - c2 * kf2;
        const double p1 = a1 + 1 + b1;
        const double p2 = b2 + 1 + a2;
        return {(x1 - x2 * b1 / p2) / (b1 * (b2 + 1) / p2 + (a1 + 1)),
                (x2 - x1 * a2 / p1) / (a2 * (a1 + 1) / p1 + (b2 + 1))};
    }

    const double scale1 = std::max({1.0, a1, b1});
    const double scale2 = std::max({1.0, a2, b2});
    const double one1 = 1 / scale1;
    const double one2 = 1 / scale2;
    a1 /= scale1;
    b1 /= scale1;
    a2 /= scale2;
    b2 /= scale2;
    kf1 /= scale1;
    kb1 /= scale1;
    kf2 /= scale2;
    kb2 /= scale2;
    const double det = (one1 + a1) * (one2 + a2 + b2) + b1 * (one2 + b2);
    const double n1 = kf1 * c1 * (one2 + a2 + b2) - kb1 * c2 * (one2 + b2) - b1 * kb2 * c3;
    const double n3 = kb2 * c3 * (one1 + a1 + b1) - kf2 * c2 * (one1 + a1) - a2 * kf1 * c1;
    return {n1 / det, n3 / det};
}

} // namespace

void flux(SimulatorState& s) {
    const double e = s.Eapp;
    const auto& D = s.ModelDiff;
    s.Zfar = 0;
    for (int i = 1; i <= s.NumSpecies; ++i) {
        s.SpeciesFlux[i] = 0;
    }

    for (int k = 1; k <= s.NumOneStep; ++k) {
        const int n = s.CoupleTable[16 + k];
        const int o = s.CoupleSpecies1[n];
        const int r = s.CoupleSpecies2[n];
        double kf = 0, kb = 0;
        rateConstants(s, n, e, kf, kb);
        const double j =
            (surface(s, o) * kf - surface(s, r) * kb) / (1 + kf / (2 * D[o]) + kb / (2 * D[r]));
        s.SpeciesFlux[o] = j;
        s.SpeciesFlux[r] = -j;
        s.Zfar += j;
    }

    for (int k = 1; k <= s.NumTwoStep; ++k) {
        const int n = s.CoupleTable[32 + k];
        const int s1 = s.CoupleSpecies1[n];
        const int s2 = s.CoupleSpecies2[n];
        const int s3 = s.CoupleSpecies3[n];
        double kf1 = 0, kb1 = 0, kf2 = 0, kb2 = 0;
        rateConstants(s, n, e, kf1, kb1);
        rateConstants(s, n + 1, e, kf2, kb2);
        const TwoStepFluxes j = twoStepFluxes(kf1, kb1, kf2, kb2, D[s1], D[s2], D[s3],
                                              surface(s, s1), surface(s, s2), surface(s, s3));
        s.SpeciesFlux[s1] = j.first;
        s.SpeciesFlux[s3] = j.third;
        s.SpeciesFlux[s2] = -j.first - j.third;
        s.Zfar += 2 * j.first + s.SpeciesFlux[s2];
    }
}

} // namespace tarnix
