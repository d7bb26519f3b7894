#include "core/Numerics.h"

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
        const double x1 = surface(s, s1) * kf1 - surface(s, s2) * kb1;
        const double x2 = surface(s, s3) * kb2 - surface(s, s2) * kf2;
        const double a1 = kf1 / (2 * D[s1]);
        const double b1 = kb1 / (2 * D[s2]);
        const double b2 = kb2 / (2 * D[s3]);
        const double a2 = kf2 / (2 * D[s2]);
        const double p1 = a1 + 1 + b1;
        const double p2 = b2 + 1 + a2;
        const double j1 = (x1 - x2 * b1 / p2) / (b1 * (b2 + 1) / p2 + (a1 + 1));
        const double j3 = (x2 - x1 * a2 / p1) / (a2 * (a1 + 1) / p1 + (b2 + 1));
        s.SpeciesFlux[s1] = j1;
        s.SpeciesFlux[s3] = j3;
        s.SpeciesFlux[s2] = -j1 - j3;
        s.Zfar += 2 * j1 + s.SpeciesFlux[s2];
    }
}

} // namespace tarnix
