// Live concentration profiles: recorded from a second run that is the first bit for bit.

#include "Fixtures.h"

#include "core/ProfileHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnix {
namespace {

using test::mechanismState;

TEST(ProfileHistory, ProfilesAtAPointAreThoseOfTheRunItself) {
    auto s = mechanismState(3);
    s->HomRate[1] = 0.2;
    s->Ncycles = 2;
    // The first run must finish; its Current and Potential tables are the reference the recorded
    // history is checked against.
    ASSERT_TRUE(CalculateIt(*s).finished());
    const auto history = ProfileHistory::record(*s);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->points(), 400);
    EXPECT_EQ(history->species(), 3);
    EXPECT_EQ(history->boxes(), filledGridBoxes(*s));
    // Each recorded index k maps back through cycle(k), from 0, and point(k) to the run's own
    // tables.
    for (int k = 0; k < history->points(); ++k) { // the same run: every current bit for bit
        ASSERT_EQ(history->current(k), s->Current[history->cycle(k)][history->point(k)]) << k;
        ASSERT_EQ(history->potential(k), s->Potential[history->cycle(k)][history->point(k)]);
    }

    // The observer's own view of a full run, at chosen points.
    struct Chosen {
        int cycle, point;
    };
    for (const Chosen at : {Chosen{0, 1}, Chosen{0, 57}, Chosen{1, 120}, Chosen{1, 200}}) {
        SCOPED_TRACE(at.point);
        // Four slots, so species 1 to 3 index directly; slot 0 stays empty.
        std::vector<std::vector<double>> seen(4);
        // A copy of the finished state runs again; its observer copies every box of each species
        // only at the chosen cycle and point.
        auto again = std::make_unique<SimulatorState>(*s);
        CalculateIt(*again, RunVariant::Simulator, [&](const SimulatorState& st, int c, int p) {
            if (c == at.cycle && p == at.point) {
                for (int sp = 1; sp <= 3; ++sp) {
                    for (int b = 1; b <= history->boxes(); ++b) {
                        seen[sp].push_back(st.Conc[gridIndex(sp, b)]);
                    }
                }
            }
        });
        const int k = history->indexOf(at.cycle, at.point);
        ASSERT_GE(k, 0);
        for (int sp = 1; sp <= 3; ++sp) {
            const auto profile = history->profile(k, sp);
            // Exact vector equality: the history must match the rerun bit for bit.
            EXPECT_EQ(std::vector<double>(profile.begin(), profile.end()), seen[sp]) << sp;
        }
    }
    // With Ncycles 2 the cycles are 0 and 1, so cycle 2 gives -1.
    EXPECT_EQ(history->indexOf(2, 1), -1);
    EXPECT_DOUBLE_EQ(history->time(history->indexOf(0, 10)), 10 * s->TimeStep);
}

TEST(ProfileHistory, ARefusedRunRecordsNothing) {
    auto s = mechanismState(1);
    s->SpeciesConc[1] = 0;
    // With species 1 at zero concentration, record returns no history.
    EXPECT_EQ(ProfileHistory::record(*s), nullptr);
}

} // namespace
} // namespace tarnix
