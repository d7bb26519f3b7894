#include "core/Lanes.h"
#include "core/Numerics.h"
#include "core/VectorState.h"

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

namespace {

using lanes::at;
using lanes::Lanes;
using lanes::Width;

// One reaction's exact solution over boxes 0 to boxes - 1 of its reactant a
// and product b, written into the new grid and back into the diffusion
// result, so that a later reaction that shares a species starts from it.
TARNIX_KERNEL void exactBoxes(double* newA, double* newB, double* outA, double* outB, int boxes,
                              double kf, double kb, double sum, double decay) {
    int j = 0;
    for (; j + Width <= boxes; j += Width) {
        const Lanes a = at(newA + j);
        const Lanes b = at(newB + j);
        const Lanes a2 = ((a + b) * kb + decay * (kf * a - kb * b)) / sum;
        const Lanes b2 = a + b - a2;
        at(outA + j) = a2;
        at(newA + j) = a2;
        at(outB + j) = b2;
        at(newB + j) = b2;
    }
    for (; j < boxes; ++j) {
        const double a = newA[j];
        const double b = newB[j];
        const double a2 = ((a + b) * kb + decay * (kf * a - kb * b)) / sum;
        outA[j] = newA[j] = a2;
        outB[j] = newB[j] = a + b - a2;
    }
}

// out = row[0] y[0] + row[1] y[1] + ..., summed in this order in every box;
// y[k] are the columns of the reacting species in the diffusion result.
TARNIX_KERNEL void matrixRowBoxes(double* __restrict out, const double* const* y, const double* row,
                                  int reacting, int boxes) {
    const auto four = [&](int j) __attribute__((always_inline)) { // j to j + 3
        Lanes sum = 0.0 + row[0] * at(y[0] + j);
        for (int k = 1; k < reacting; ++k) {
            sum += row[k] * at(y[k] + j);
        }
        at(out + j) = sum;
    };
    int j = 0;
    for (; j + Width <= boxes; j += Width) {
        four(j);
    }
    if (j < boxes && boxes >= Width) {
        four(boxes - Width); // the last four, some of them again: the same values
        return;
    }
    for (; j < boxes; ++j) {
        double sum = 0.0 + row[0] * y[0][j];
        for (int k = 1; k < reacting; ++k) {
            sum += row[k] * y[k][j];
        }
        out[j] = sum;
    }
}

// The whole step matrix of R reacting species at once: each box's R values
// are read once and every row summed from them, in the same order as above.
template <int R>
TARNIX_KERNEL void matrixBoxes(double* const* out, const double* const* y, const double* matrix,
                               int boxes) {
    double m[R][R];
    for (int i = 0; i < R; ++i) {
        for (int k = 0; k < R; ++k) {
            m[i][k] = matrix[i * ArrayLimit + k];
        }
    }
    const auto four = [&](int j) __attribute__((always_inline)) { // j to j + 3
        Lanes v[R];
        for (int k = 0; k < R; ++k) {
            v[k] = at(y[k] + j);
        }
        for (int i = 0; i < R; ++i) {
            Lanes sum = 0.0 + m[i][0] * v[0];
            for (int k = 1; k < R; ++k) {
                sum += m[i][k] * v[k];
            }
            at(out[i] + j) = sum;
        }
    };
    int j = 0;
    for (; j + Width <= boxes; j += Width) {
        four(j);
    }
    if (j < boxes && boxes >= Width) {
        four(boxes - Width); // the last four, some of them again: the same values
        return;
    }
    for (; j < boxes; ++j) {
        for (int i = 0; i < R; ++i) {
            double sum = 0.0 + m[i][0] * y[0][j];
            for (int k = 1; k < R; ++k) {
                sum += m[i][k] * y[k][j];
            }
            out[i][j] = sum;
        }
    }
}

} // namespace

TARNIX_KERNEL void KineticsStep::applyBoxes(SimulatorState& s) const {
    const int boxes = s.GridPoints;
    if (kind_ == Kind::Exact) {
        // Reaction by reaction over all boxes: boxes are independent, so this
        // is the same arithmetic as reaction by reaction within each box.
        for (int t = 0; t < terms_; ++t) {
            const ExactTerm& r = exact_[t];
            exactBoxes(&s.NewConc[gridIndex(r.reactant, 1)], &s.NewConc[gridIndex(r.product, 1)],
                       &s.Conc[gridIndex(r.reactant, 1)], &s.Conc[gridIndex(r.product, 1)], boxes,
                       r.kf, r.kb, r.sum, r.decay);
        }
    } else if (kind_ == Kind::Matrix) {
        // Species by species: row i of the matrix times the columns of the
        // reacting species, summed in the same order as within one box.
        const double* y[ArrayLimit];
        double* out[ArrayLimit];
        for (int k = 0; k < reacting_; ++k) {
            y[k] = &s.NewConc[gridIndex(reactingSpecies_[k], 1)];
            out[k] = &s.Conc[gridIndex(reactingSpecies_[k], 1)];
        }
        // The usual mechanisms react two or three species.
        if (reacting_ == 2) {
            matrixBoxes<2>(out, y, matrix_.data(), boxes);
            return;
        }
        if (reacting_ == 3) {
            matrixBoxes<3>(out, y, matrix_.data(), boxes);
            return;
        }
        for (int i = 0; i < reacting_; ++i) {
            matrixRowBoxes(&s.Conc[gridIndex(reactingSpecies_[i], 1)], y, &matrix_[i * ArrayLimit],
                           reacting_, boxes);
        }
    }
}

void KineticsStep::applyBaseline(SimulatorState& s) const {
    applyBoxes(s);
}

TARNIX_WIDE void KineticsStep::applyWide(SimulatorState& s) const {
    applyBoxes(s);
}

void KineticsStep::apply(SimulatorState& s) const {
    const int boxes = s.GridPoints;
    for (int sp = 1; sp <= species_; ++sp) {
        if (!touched_[sp]) {
            std::copy_n(&s.NewConc[gridIndex(sp, 1)], boxes, &s.Conc[gridIndex(sp, 1)]);
        }
    }
    applyReactions(s);
}

void KineticsStep::applyReactions(SimulatorState& s) const {
    if (TARNIX_HAS_WIDE_KERNELS && wideKernels()) {
        applyWide(s);
    } else {
        applyBaseline(s);
    }
}

void KinMethod(SimulatorState& s, KineticsMethod algorithm) {
    KineticsStep(s, algorithm).apply(s);
}

} // namespace tarnix
