#include "core/RunComparison.h"
#include "core/Catalogue.h"
#include "core/RunDriver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnix {
namespace {

RunRecord record(int mechanism, void (*change)(SimulatorState&)) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[static_cast<std::size_t>(mechanism - 1)]);
    change(*s);
    return recordRun(*s);
}

std::vector<const RunRecord*> pointers(const std::vector<RunRecord>& runs) {
    std::vector<const RunRecord*> p;
    for (const RunRecord& r : runs) {
        p.push_back(&r);
    }
    return p;
}

TEST(RunComparison, RunsAreNamedByWhatDiffersBetweenThem) {
    struct Row {
        std::vector<RunRecord> runs;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {{record(1, [](SimulatorState&) {})}, {"v = 0.1 V/s"}},
        {{record(1, [](SimulatorState& s) { s.ScanRate = 1; }),
          record(1, [](SimulatorState& s) { s.ScanRate = 0.1; })},
         {"v = 1 V/s", "v = 0.1 V/s"}},
        {{record(3, [](SimulatorState& s) { s.HomRate[1] = 0.5; }),
          record(3, [](SimulatorState& s) { s.HomRate[1] = 0; })},
         {"khom = 0.5 s⁻¹", "khom = 0 s⁻¹"}},
        {{record(6, [](SimulatorState& s) { s.HomRate[2] = 0.5; }),
          record(6, [](SimulatorState& s) { s.Temperature = 310; })},
         {"T = 298 K, khom2 = 0.5 s⁻¹", "T = 310 K, khom2 = 0 s⁻¹"}},
        {{record(1, [](SimulatorState&) {}), record(3, [](SimulatorState&) {})},
         {"mechanism 1, Einit = -1 V, method none",
          "mechanism 3, Einit = 1 V, method finite-difference"}},
        {{record(1, [](SimulatorState& s) { s.BackgroundOn = 1; }),
          record(1, [](SimulatorState&) {}), record(1, [](SimulatorState&) {})},
         {"background on", "background off", "background off (2)"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(runNames(pointers(row.runs)), row.names);
    }
}

TEST(RunComparison, HistoryKeepsTheLastTwelveNewestFirst) {
    RunHistory history;
    for (int i = 1; i <= 14; ++i) {
        RunRecord r;
        r.scanRate = i;
        history.add(r);
    }
    ASSERT_EQ(history.size(), RunHistory::Capacity);
    EXPECT_EQ(history.runs().front().scanRate, 14);
    EXPECT_EQ(history.runs().back().scanRate, 3);
}

TEST(RunComparison, LineFitMatchesHandComputedSlopeInterceptAndRSquared) {
    // mean x 2.5, mean y 5; Sxx 5, Sxy 9.7, Syy 18.9.
    const auto fit = fitLine({1, 2, 3, 4}, {2.1, 3.9, 6.2, 7.8});
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, 1.94, 1e-12);
    EXPECT_NEAR(fit->intercept, 0.15, 1e-12);
    EXPECT_NEAR(fit->rSquared, 94.09 / 94.5, 1e-12);
    EXPECT_FALSE(fitLine({1, 1}, {2, 3})); // no spread in x
    EXPECT_FALSE(fitLine({1}, {2}));
}

TEST(RunComparison, ScanRateStudyGivesTheDiffusionCoefficientBack) {
    // Mechanism 1 defaults: n 1, d 0.4 cm, 0.5 mM, 298 K, D 1e-5 cm²/s. By hand,
    // 0.4463 n F A C √(n F D / (R T)) = 0.0533933 mA per √(V/s).
    const double slope = 0.05339333214512495;
    std::vector<RunRecord> runs;
    for (const double v : {0.1, 0.4, 0.9, 2.5}) {
        RunRecord r = record(1, [](SimulatorState&) {});
        r.inputs["scan_rate"] = v;
        r.scanRate = v;
        r.forwardCurrent = -slope * std::sqrt(v) - 0.0001; // anodic, a small offset
        r.forwardPotential = 0.53 + 0.03 * std::log10(v);
        runs.push_back(r);
    }
    const auto study = scanRateStudy(pointers(runs));
    ASSERT_TRUE(study);
    EXPECT_NEAR(study->currentLine.slope, slope, 1e-12);
    EXPECT_NEAR(study->currentLine.intercept, 0.0001, 1e-12);
    EXPECT_NEAR(study->currentLine.rSquared, 1, 1e-12);
    EXPECT_NEAR(study->impliedDiffusion, 1e-5, 1e-15);
    EXPECT_EQ(study->setDiffusion, 1e-5);
    ASSERT_TRUE(study->potentialLine);
    EXPECT_NEAR(study->potentialLine->slope, 0.03, 1e-12);

    // A run that differs in more than the scan rate has no study.
    runs[1].inputs["temperature"] = 310;
    EXPECT_FALSE(scanRateStudy(pointers(runs)));
}

TEST(RunComparison, AFinishedRunIsRecordedWithItsForwardPeak) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[0]);
    ASSERT_TRUE(CalculateIt(*s).finished());
    const RunRecord r = recordRun(*s);
    EXPECT_EQ(r.points.size(), 200u);
    EXPECT_EQ(r.points[4].current, s->Current[0][5]);
    // The first sweep runs positive from -1 V: the oxidation of A is the forward peak.
    EXPECT_EQ(r.forwardCurrent, s->AnodPeakCurrent[1]);
    EXPECT_LT(r.forwardCurrent, 0);
    EXPECT_EQ(r.concentration, 0.0005);
}

} // namespace
} // namespace tarnix
