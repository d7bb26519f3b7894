#include "core/Numerics.h"

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

enum KinCode {
    None = 0,
    Euler = 1,
    AdaptiveEuler = 2,
    RungeKutta = 3,
    AdaptiveRungeKutta = 4,
    Integral = 5,
    CrankNicolson = 6
};

struct Box {
    const SimulatorState& s;
    int species;

    void eulerStep(ItemArray& y, double h, ItemArray& k1) const {
        kinetics(y, k1, s);
        for (int i = 1; i <= species; ++i) {
            y[i] += h * k1[i];
        }
    }

    void rungeKuttaStep(ItemArray& y, double h, ItemArray& k1, ItemArray& k2, ItemArray& k3,
                        ItemArray& k4) const {
        ItemArray t{};
        kinetics(y, k1, s);
        for (int i = 1; i <= species; ++i) {
            t[i] = y[i] + h / 2 * k1[i];
        }
        kinetics(t, k2, s);
        for (int i = 1; i <= species; ++i) {
            t[i] = y[i] + h / 2 * k2[i];
        }
        kinetics(t, k3, s);
        for (int i = 1; i <= species; ++i) {
            t[i] = y[i] + h * k3[i];
        }
        kinetics(t, k4, s);
        for (int i = 1; i <= species; ++i) {
            y[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        }
    }
};

// Integrates the rate law over one step of length 1 in sub-steps chosen by
// step doubling: each sub-step is taken once whole and once as two halves; the
// difference, scaled to the box's largest concentration, estimates the local
// error of the halves. A sub-step is accepted when that error is within the
// tolerance; the next length follows the usual (tolerance/error)^(1/(p+1)) rule.
template <typename Step>
void adaptive(ItemArray& y, int species, int order, double tolerance, Step step) {
    const double richardson = std::pow(2.0, order) - 1;
    double t = 0;
    double h = 1;
    int guard = 0;
    while (t < 1 && guard++ < 100000) {
        h = std::min(h, 1 - t);
        ItemArray whole = y;
        step(whole, h);
        ItemArray halves = y;
        step(halves, h / 2);
        step(halves, h / 2);
        double scale = 0;
        double difference = 0;
        for (int i = 1; i <= species; ++i) {
            scale = std::max(scale, std::abs(y[i]));
            difference = std::max(difference, std::abs(halves[i] - whole[i]));
        }
        const double error = scale > 0 ? difference / richardson / scale : 0;
        if (error <= tolerance || h < 1e-9) {
            y = halves;
            t += h;
        }
        const double factor =
            error > 0 ? 0.9 * std::pow(tolerance / error, 1.0 / (order + 1)) : 4.0;
        h *= std::clamp(factor, 0.2, 4.0);
    }
}

} // namespace

void kinetics(const ItemArray& y, ItemArray& dy, const SimulatorState& s) {
    for (int i = 1; i <= s.NumSpecies; ++i) {
        dy[i] = 0;
    }
    for (int r = 1; r <= s.NumHomReactions; ++r) {
        const int a = s.HomReactant[r];
        const int b = s.HomProduct[r];
        const double kf = s.ModelHomRate[s.ForwardRateIndex[r]];
        const double kb = s.ModelHomRate[s.ReverseRateIndex[r]];
        const double rate = kb * y[b] - kf * y[a];
        dy[a] += rate;
        dy[b] -= rate;
    }
}

void KinMethod(SimulatorState& s, int algorithm) {
    const int boxes = s.GridPoints;
    const int species = s.NumSpecies;
    auto copyAll = [&] {
        for (int sp = 1; sp <= species; ++sp) {
            std::copy_n(&s.NewConc[gridIndex(sp, 1)], boxes, &s.Conc[gridIndex(sp, 1)]);
        }
    };

    if (algorithm == None || s.NumHomReactions == 0) {
        copyAll();
        return;
    }

    if (algorithm == Integral) {
        // Exact solution of each reaction over the step, reaction by reaction.
        struct Exact {
            double kf, kb, sum, decay;
        };
        std::array<Exact, ArrayLimit + 1> exact{};
        for (int r = 1; r <= s.NumHomReactions; ++r) {
            const double kf = s.ModelHomRate[s.ForwardRateIndex[r]];
            const double kb = s.ModelHomRate[s.ReverseRateIndex[r]];
            exact[r] = {kf, kb, kf + kb, std::exp(-(kf + kb))};
        }
        copyAll();
        for (int j = 1; j <= boxes; ++j) {
            for (int r = 1; r <= s.NumHomReactions; ++r) {
                const Exact& e = exact[r];
                const int ia = gridIndex(s.HomReactant[r], j);
                const int ib = gridIndex(s.HomProduct[r], j);
                const double a = s.NewConc[ia];
                const double b = s.NewConc[ib];
                const double a2 =
                    e.sum != 0 ? ((a + b) * e.kb + e.decay * (e.kf * a - e.kb * b)) / e.sum : a;
                const double b2 = a + b - a2;
                s.Conc[ia] = s.NewConc[ia] = a2;
                s.Conc[ib] = s.NewConc[ib] = b2;
            }
        }
        return;
    }

    const Box box{s, species};
    ItemArray y{};
    for (int j = 1; j <= boxes; ++j) {
        for (int sp = 1; sp <= species; ++sp) {
            y[sp] = s.NewConc[gridIndex(sp, j)];
        }
        switch (algorithm) {
        case Euler:
            box.eulerStep(y, 1, s.KinWork1);
            break;
        case AdaptiveEuler:
            adaptive(y, species, 1, s.KinTolerance,
                     [&](ItemArray& v, double h) { box.eulerStep(v, h, s.KinWork1); });
            break;
        case AdaptiveRungeKutta:
            adaptive(y, species, 4, s.KinTolerance, [&](ItemArray& v, double h) {
                box.rungeKuttaStep(v, h, s.KinWork1, s.KinWork2, s.KinWork3, s.KinWork4);
            });
            break;
        case RungeKutta:
        case CrankNicolson: // implicit diffusion, with the fourth-order kinetics
        default:
            box.rungeKuttaStep(y, 1, s.KinWork1, s.KinWork2, s.KinWork3, s.KinWork4);
            break;
        }
        for (int sp = 1; sp <= species; ++sp) {
            s.Conc[gridIndex(sp, j)] = y[sp];
        }
    }
}

} // namespace tarnix
