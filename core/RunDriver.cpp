/*
 * Checks the run's parameters in a fixed order, sets up the model quantities and the concentration
 * grid in the shared SimulatorState, then steps the potential back and forth for Ncycles cycles.
 * The first failed check returns a RunOutcome that names that check, the panel to show and, for
 * some checks, extra actions. At each step the Faradaic flux is computed and scaled to mA, the
 * point is stored in Potential and Current, and either the peak tables or the run's current
 * extremes are updated. The grid is then advanced by diffusion and kinetics, and the optional
 * observer is called.
 */
#include "core/RunDriver.h"

#include "core/ControlRules.h"
#include "core/Numerics.h"
#include "core/VectorState.h"

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

// Only the failure fields are filled in; PotentialStep, GridSpacing and CurrentFactor stay 0 in a
// refused outcome.
RunOutcome refuse(int check, std::string_view message, ParameterPanel panel) {
    RunOutcome out;
    out.failedCheck = check;
    out.message = message;
    out.panel = panel;
    return out;
}

// The three potentials are compared by the positions of their controls,
// which order them exactly as the potentials.
int position(double potential) {
    return PotentialBarRule.toPosition(potential);
}

constexpr float LastPeakEntry = PeakEntries - 1;

// Moves a peak counter on past a finished peak. Once the last entry is
// reached the counter stays there, so the tables are never written past it.
void advance(int& counter) {
    // With PeakEntries 7 the counter stops at 6, so a seventh or later peak keeps overwriting
    // entry 6.
    if (counter < LastPeakEntry) {
        counter += 1;
    }
}

// The open cathodic entry keeps the largest current seen while the potential falls, and the open
// anodic entry keeps the smallest seen while it rises. A local maximum at p-1 on a falling sweep
// closes the cathodic entry, and a local minimum on a rising sweep closes the anodic one.
void followPeaks(SimulatorState& s, int c, int p) {
    const auto& cur = s.Current[c];
    const auto& pot = s.Potential[c];
    const int cath = s.CathPeakCount;
    const int anod = s.AnodPeakCount;
    if (cur[p] > s.CathPeakCurrent[cath] && s.Eapp < pot[p - 1]) {
        s.CathPeakCurrent[cath] = cur[p];
        s.CathPeakPotential[cath] = s.Eapp;
    }
    if (cur[p] < s.AnodPeakCurrent[anod] && s.Eapp > pot[p - 1]) {
        s.AnodPeakCurrent[anod] = cur[p];
        s.AnodPeakPotential[anod] = s.Eapp;
    }
    // From p 4 onward, p-2 is at least 2, so the extremum test uses only points of the current
    // cycle.
    if (p > 3) {
        if (cur[p - 2] < cur[p - 1] && cur[p - 1] > cur[p] && s.Eapp < pot[p - 1]) {
            advance(s.CathPeakCount);
        }
        if (cur[p - 2] > cur[p - 1] && cur[p - 1] < cur[p] && s.Eapp > pot[p - 1]) {
            advance(s.AnodPeakCount);
        }
    }
}

} // namespace

int filledGridBoxes(const SimulatorState& s) {
    // With SimDiffCoef 0.45 and 100 steps per sweep, gridLimit is 6*sqrt(90) ≈ 56.9, so boxes 1 to
    // 66 are filled; the count is capped at SpeciesStride-1 = 279.
    const double gridLimit = 6 * std::sqrt(s.SimDiffCoef * (2 * s.StepsPerSweep));
    int boxes = 0; // never past the boxes a species has, whatever the coefficient
    while (boxes + 1 < SpeciesStride &&
           static_cast<float>(boxes + 1) <= static_cast<float>(10 + gridLimit)) {
        ++boxes;
    }
    return boxes;
}

RunOutcome CalculateIt(SimulatorState& s, RunVariant variant, const PointObserver& afterPoint) {
    clearUpperVectorState(); // the run is mostly 128-bit SSE code from here on
    const bool simulator = variant == RunVariant::Simulator;

    // Checks, in order; the first that fails ends the run.
    if (position(s.Eposlim) <= position(s.Eneglim)) {
        return refuse(1, messages::SwitchingOrder, ParameterPanel::Signal);
    }
    // SimDiffCoef is a divisor in GridSpacing and CurrentFactor below.
    if (s.SimDiffCoef == 0) {
        return refuse(2, messages::SimDiffZero, ParameterPanel::Cell);
    }
    if (simulator && s.BackgroundOn && s.Capacitance == 0) {
        return refuse(3, messages::CapacitanceZero, ParameterPanel::Cell);
    }
    if (simulator && s.BackgroundOn && s.CellResistance == 0) {
        return refuse(4, messages::ResistanceZero, ParameterPanel::Cell);
    }
    // Only this refusal also asks for the initial-potential handler to run again.
    if (position(s.Einit) > position(s.Eposlim)) {
        RunOutcome out = refuse(5, messages::InitialAbove, ParameterPanel::Signal);
        out.rerunInitialPotential = true;
        return out;
    }
    if (position(s.Einit) < position(s.Eneglim)) {
        return refuse(6, messages::InitialBelow, ParameterPanel::Signal);
    }
    // The first species with a zero coefficient is the one whose editor opens.
    for (int i = 1; i <= s.NumSpecies; ++i) {
        if (s.SpeciesDiff[i] == 0) {
            RunOutcome out = refuse(7, messages::SpeciesDiffZero, ParameterPanel::SpeciesOnly);
            out.speciesEditor = i;
            return out;
        }
    }

    // Set-up, first part.
    RunOutcome out;
    s.ElectrodeArea = (s.ElectrodeDiameter / 2) * (s.ElectrodeDiameter / 2) * s.Pi;
    s.PointsPerCycle = 2 * s.StepsPerSweep;
    // With limits of +1 V and -1 V and 100 steps, the step is 0.02 V and halfStep is 0.01 V.
    out.PotentialStep = std::abs(s.Eposlim - s.Eneglim) / s.StepsPerSweep;
    const double halfStep = out.PotentialStep / 2;
    const int filledBoxes = filledGridBoxes(s);
    s.MaxConc = s.SpeciesConc[1];
    double maxDiff = s.SpeciesDiff[1];
    for (int i = 2; i <= s.NumSpecies; ++i) {
        if (s.SpeciesConc[i] > s.MaxConc) {
            s.MaxConc = s.SpeciesConc[i];
        }
        if (s.SpeciesDiff[i] > maxDiff) {
            maxDiff = s.SpeciesDiff[i];
        }
    }
    // The tables are seeded beyond any expected current, so the first stored current replaces each
    // open entry.
    if (simulator) {
        s.AnodPeakCurrent.fill(1000);
        s.CathPeakCurrent.fill(-1000);
    } else {
        s.RunMaxCurrent = 0;
        s.RunMinCurrent = 100;
    }

    bool anyConcentration = false;
    for (int i = 1; i <= s.NumSpecies; ++i) {
        anyConcentration = anyConcentration || s.SpeciesConc[i] != 0;
    }
    // This check comes after the first part of set-up, so a refused run has already written
    // ElectrodeArea, PointsPerCycle, MaxConc and the peak seeds.
    if (!anyConcentration) {
        RunOutcome refused = refuse(8, messages::AllConcZero, ParameterPanel::SpeciesOnly);
        refused.speciesEditor = 1;
        return refused;
    }

    // Set-up, second part: model quantities and the grid.
    s.TimeStep = std::abs(s.Eposlim - s.Eneglim) / (s.ScanRate * s.StepsPerSweep);
    // With maxDiff 1e-5, a 0.2 s step and SimDiffCoef 0.45, this gives sqrt(4.44e-6) ≈ 2.1e-3 cm.
    out.GridSpacing = std::sqrt(maxDiff * s.TimeStep / s.SimDiffCoef);
    for (int i = 1; i <= s.NumSpecies; ++i) {
        // The species that diffuses fastest gets exactly SimDiffCoef, and the others are scaled
        // down in proportion.
        s.ModelDiff[i] = s.SpeciesDiff[i] * s.SimDiffCoef / maxDiff;
    }
    for (int i = 1; i <= static_cast<int>(s.NumHet); ++i) {
        s.ModelHetRate[i] = s.HetRate[i] * s.TimeStep / out.GridSpacing;
    }
    for (int i = 1; i <= static_cast<int>(s.NumHomRates); ++i) {
        s.ModelHomRate[i] = s.HomRate[i] * s.TimeStep;
    }
    s.ModelHomRate[0] = 0;
    for (int sp = 1; sp <= s.NumSpecies; ++sp) {
        for (int j = 1; j <= filledBoxes; ++j) {
            // Box 0 of each species is not written here, and boxes past filledBoxes keep whatever
            // they held before.
            s.NewConc[gridIndex(sp, j)] = s.Conc[gridIndex(sp, j)] = s.SpeciesConc[sp];
        }
    }
    out.CurrentFactor = s.Faraday * s.ElectrodeArea * std::sqrt(maxDiff * s.ScanRate) /
                        std::sqrt(out.PotentialStep * s.SimDiffCoef);
    // At 298 K this is about 38.9 per volt.
    s.FoverRT = s.Faraday / s.GasConstant / s.Temperature;

    s.PointIndex = 1;
    s.CycleIndex = 0;
    int stepCount = 1;
    double direction = s.ScanDirection;
    s.Eapp = s.Einit;
    s.CathPeakCount = 1;
    s.AnodPeakCount = 1;
    double bgCurrent = 0;
    const KineticsStep kinetics(s, s.Algorithm); // the rate law is fixed for the whole run

    // The sweep: each cycle is two sweeps of StepsPerSweep steps.
    for (;;) {
        for (int sweep = 1; sweep <= 2; ++sweep) {
            for (int step = 1; step <= s.StepsPerSweep; ++step) {
                // A turn happens when less than half a step remains. After 100 steps from -1 V,
                // Eapp is at about 1 V, so ahead is near 0 and the next step goes back down. Using
                // half a step instead of 0 absorbs rounding error.
                const double ahead = direction > 0 ? s.Eposlim - s.Eapp : s.Eapp - s.Eneglim;
                if (ahead < halfStep) {
                    direction = -direction;
                }
                s.Eapp += direction * out.PotentialStep;
                // The charging model receives its previous output and the current direction, so it
                // can restart after a turn.
                bgCurrent = s.BackgroundOn ? background(s, direction, bgCurrent) : 0;

                flux(s);
                // flux leaves a dimensionless current, and this turns it into mA.
                s.Zfar *= out.CurrentFactor;

                const int c = static_cast<int>(s.CycleIndex);
                const int p = s.PointIndex;
                s.Potential[c][p] = s.Eapp;
                s.Current[c][p] = s.Zfar + bgCurrent;
                // Stopping at the first non-finite point keeps NaN or infinity out of the peak
                // tracking and out of later steps.
                if (!std::isfinite(s.Current[c][p])) {
                    return refuse(9, messages::Unstable, ParameterPanel::Signal);
                }
                if (simulator) {
                    followPeaks(s, c, p);
                } else {
                    s.RunMaxCurrent = std::max(s.RunMaxCurrent, s.Current[c][p]);
                    s.RunMinCurrent = std::min(s.RunMinCurrent, s.Current[c][p]);
                }

                // At least the surface box, so that the electrode reaction always reaches the grid.
                s.GridPoints = static_cast<std::int16_t>(
                    std::max(1.0, std::nearbyint(6 * std::sqrt(stepCount * s.SimDiffCoef))));
                diffuseAndReact(s, kinetics, implicitDiffusion(s.Algorithm));
                if (afterPoint) {
                    afterPoint(s, c, p);
                    clearUpperVectorState(); // the observer may have drawn with Qt
                }

                // PointIndex runs to 2*StepsPerSweep within a cycle and is reset after each cycle.
                // stepCount, which sets GridPoints, also restarts at 1 for each new cycle.
                s.PointIndex += 1;
                ++stepCount;
            }
        }
        s.PointIndex = 1;
        s.CycleIndex += 1;
        // CycleIndex is compared as a double, so Ncycles 1 gives a single cycle, stored as cycle
        // 0.
        if (s.CycleIndex >= s.Ncycles) {
            break;
        }
        stepCount = 1;
    }
    return out;
}

} // namespace tarnix
