#include "core/Numerics.h"

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

// The reactions of the mechanism with their dimensionless constants, read once
// per step. Reactions whose constants are both zero change nothing and are left out.
struct RateLaw {
    struct Term {
        int reactant, product;
        double kf, kb;
    };
    std::array<Term, ArrayLimit + 1> terms{};
    int count = 0;
    int species = 0;

    explicit RateLaw(const SimulatorState& s) : species(s.NumSpecies) {
        for (int r = 1; r <= s.NumHomReactions; ++r) {
            const double kf = s.ModelHomRate[s.ForwardRateIndex[r]];
            const double kb = s.ModelHomRate[s.ReverseRateIndex[r]];
            if (kf != 0 || kb != 0) {
                terms[count++] = {s.HomReactant[r], s.HomProduct[r], kf, kb};
            }
        }
    }
};

// The rate law is linear and the same in every box, so one step of any method
// is a matrix acting on the concentrations of the reacting species of a box.
class Propagator {
public:
    using Matrix = std::array<std::array<double, ArrayLimit>, ArrayLimit>;

    explicit Propagator(const RateLaw& law) {
        // Species that take part in a reaction; the others are left as they are.
        std::array<int, ArrayLimit + 1> slot{};
        for (int t = 0; t < law.count; ++t) {
            for (int sp : {law.terms[t].reactant, law.terms[t].product}) {
                if (slot[sp] == 0) {
                    species_[n_++] = sp;
                    slot[sp] = n_;
                }
            }
        }
        for (int t = 0; t < law.count; ++t) {
            const RateLaw::Term& r = law.terms[t];
            const int a = slot[r.reactant] - 1;
            const int b = slot[r.product] - 1;
            rates_[a][a] -= r.kf;
            rates_[a][b] += r.kb;
            rates_[b][a] += r.kf;
            rates_[b][b] -= r.kb;
        }
    }

    void euler() { step_ = eulerStep(1); }
    void rungeKutta() { step_ = rungeKuttaStep(1); }

    // Sub-steps chosen by step doubling: each sub-step is taken once whole and
    // once as two halves; the difference of the two matrices, in the maximum
    // norm and relative to the largest concentration of a box, bounds the error
    // of the halves in every box. A sub-step of length h is accepted when that
    // error is within tolerance x h, so the errors of all sub-steps of a step add
    // up to at most the tolerance; the next length follows the
    // (tolerance/error)^(1/p) rule.
    void adaptive(int order, double tolerance) {
        const double richardson = std::pow(2.0, order) - 1;
        step_ = identity();
        double t = 0;
        double h = 1;
        for (int guard = 0; t < 1 && guard < 100000; ++guard) {
            h = std::min(h, 1 - t);
            const Matrix whole = order == 1 ? eulerStep(h) : rungeKuttaStep(h);
            const Matrix half = order == 1 ? eulerStep(h / 2) : rungeKuttaStep(h / 2);
            const Matrix halves = product(half, half);
            const double error = norm(difference(halves, whole)) / richardson;
            if (error <= tolerance * h || h < 1e-9) {
                step_ = product(halves, step_);
                t += h;
            }
            const double factor =
                error > 0 ? 0.9 * std::pow(tolerance * h / error, 1.0 / order) : 4.0;
            h *= std::clamp(factor, 0.2, 4.0);
        }
    }

    int size() const { return n_; }
    int species(int i) const { return species_[i]; }
    const Matrix& step() const { return step_; }

private:
    Matrix identity() const {
        Matrix m{};
        for (int i = 0; i < n_; ++i) {
            m[i][i] = 1;
        }
        return m;
    }
    Matrix product(const Matrix& a, const Matrix& b) const {
        Matrix m{};
        for (int i = 0; i < n_; ++i) {
            for (int k = 0; k < n_; ++k) {
                for (int j = 0; j < n_; ++j) {
                    m[i][j] += a[i][k] * b[k][j];
                }
            }
        }
        return m;
    }
    Matrix difference(const Matrix& a, const Matrix& b) const {
        Matrix m{};
        for (int i = 0; i < n_; ++i) {
            for (int j = 0; j < n_; ++j) {
                m[i][j] = a[i][j] - b[i][j];
            }
        }
        return m;
    }
    double norm(const Matrix& m) const {
        double largest = 0;
        for (int i = 0; i < n_; ++i) {
            double row = 0;
            for (int j = 0; j < n_; ++j) {
                row += std::abs(m[i][j]);
            }
            largest = std::max(largest, row);
        }
        return largest;
    }
    // I + hK
    Matrix eulerStep(double h) const {
        Matrix m = identity();
        for (int i = 0; i < n_; ++i) {
            for (int j = 0; j < n_; ++j) {
                m[i][j] += h * rates_[i][j];
            }
        }
        return m;
    }
    // One classical Runge-Kutta step of a linear system: I + hK + (hK)^2/2 + (hK)^3/6 + (hK)^4/24.
    Matrix rungeKuttaStep(double h) const {
        Matrix hk{};
        for (int i = 0; i < n_; ++i) {
            for (int j = 0; j < n_; ++j) {
                hk[i][j] = h * rates_[i][j];
            }
        }
        Matrix m = identity();
        Matrix power = identity();
        double factorial = 1;
        for (int p = 1; p <= 4; ++p) {
            power = product(power, hk);
            factorial *= p;
            for (int i = 0; i < n_; ++i) {
                for (int j = 0; j < n_; ++j) {
                    m[i][j] += power[i][j] / factorial;
                }
            }
        }
        return m;
    }

    std::array<int, ArrayLimit> species_{};
    int n_ = 0;
    Matrix rates_{};
    Matrix step_{};
};

} // namespace

KineticsStep::KineticsStep(const SimulatorState& s, KineticsMethod algorithm)
    : species_(s.NumSpecies) {
    const RateLaw law(s);
    if (algorithm == KineticsMethod::None || law.count == 0) {
        kind_ = Kind::Copy;
    } else if (algorithm == KineticsMethod::Integral) {
        kind_ = Kind::Exact;
        terms_ = law.count;
        for (int t = 0; t < law.count; ++t) {
            const RateLaw::Term& r = law.terms[t];
            const double sum = r.kf + r.kb;
            exact_[t] = {r.reactant, r.product, r.kf, r.kb, sum, std::exp(-sum)};
            touched_[r.reactant] = touched_[r.product] = true;
        }
    } else {
        kind_ = Kind::Matrix;
        Propagator step(law);
        switch (algorithm) {
        case KineticsMethod::FiniteDifference:
            step.euler();
            break;
        case KineticsMethod::AdaptiveFiniteDifference:
            step.adaptive(1, s.KinTolerance);
            break;
        case KineticsMethod::AdaptiveRungeKutta:
            step.adaptive(4, s.KinTolerance);
            break;
        case KineticsMethod::RungeKutta:
        case KineticsMethod::CrankNicolson: // implicit diffusion, with the fourth-order kinetics
        default:
            step.rungeKutta();
            break;
        }
        reacting_ = step.size();
        for (int i = 0; i < reacting_; ++i) {
            reactingSpecies_[i] = step.species(i);
            touched_[step.species(i)] = true;
            for (int k = 0; k < reacting_; ++k) {
                matrix_[i * ArrayLimit + k] = step.step()[i][k];
            }
        }
    }
}

void KineticsStep::apply(SimulatorState& s) const {
    const int boxes = s.GridPoints;
    for (int sp = 1; sp <= species_; ++sp) {
        if (!touched_[sp]) {
            std::copy_n(&s.NewConc[gridIndex(sp, 1)], boxes, &s.Conc[gridIndex(sp, 1)]);
        }
    }
    if (kind_ == Kind::Exact) {
        // Reaction by reaction over all boxes: boxes are independent, so this
        // is the same arithmetic as reaction by reaction within each box.
        for (int t = 0; t < terms_; ++t) {
            const ExactTerm& r = exact_[t];
            double* newA = &s.NewConc[gridIndex(r.reactant, 1)];
            double* newB = &s.NewConc[gridIndex(r.product, 1)];
            double* outA = &s.Conc[gridIndex(r.reactant, 1)];
            double* outB = &s.Conc[gridIndex(r.product, 1)];
            for (int j = 0; j < boxes; ++j) {
                const double a = newA[j];
                const double b = newB[j];
                const double a2 = ((a + b) * r.kb + r.decay * (r.kf * a - r.kb * b)) / r.sum;
                outA[j] = newA[j] = a2;
                outB[j] = newB[j] = a + b - a2;
            }
        }
    } else if (kind_ == Kind::Matrix) {
        // Species by species: row i of the matrix times the columns of the
        // reacting species, summed in the same order as within one box.
        for (int i = 0; i < reacting_; ++i) {
            double* out = &s.Conc[gridIndex(reactingSpecies_[i], 1)];
            const double* row = &matrix_[i * ArrayLimit];
            const double* y = &s.NewConc[gridIndex(reactingSpecies_[0], 1)];
            for (int j = 0; j < boxes; ++j) {
                out[j] = 0.0 + row[0] * y[j];
            }
            for (int k = 1; k < reacting_; ++k) {
                y = &s.NewConc[gridIndex(reactingSpecies_[k], 1)];
                for (int j = 0; j < boxes; ++j) {
                    out[j] += row[k] * y[j];
                }
            }
        }
    }
}

void KinMethod(SimulatorState& s, KineticsMethod algorithm) {
    KineticsStep(s, algorithm).apply(s);
}

} // namespace tarnix
