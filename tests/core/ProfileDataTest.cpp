// The shipped data files of the profile tutorial, as the build writes them:
// their layout, and that each activity's explanation holds at the point of
// the feature its line names.

#include "core/FileRead.h"
#include "core/ProfileExperiments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarnix::profiles {
namespace {

constexpr double Bulk = 0.0005;
enum Species { A = 1, A1 = 2, A2 = 3, B2 = 3, B4 = 4 }; // A, A-, A2- or B (2), B (4)

std::string dataPath(const std::string& name) {
    return std::string(TARNIX_DATA_DIR) + "/" + name;
}

// One shipped experiment: its voltammogram and, on demand, its profiles.
class Shipped {
public:
    explicit Shipped(int n) : n_(n) {
        const ReadResult curr = readUntrustedFile(dataPath("currfile" + std::to_string(n) + ".txt"),
                                                  VoltammogramFileBytes);
        EXPECT_EQ(curr.reason, "");
        v = readVoltammogram(curr.text);
        EXPECT_EQ(v.error, "");
        const ReadResult conc =
            readUntrustedFile(dataPath("concfile" + std::to_string(n) + ".txt"), ProfileFileBytes);
        EXPECT_EQ(conc.reason, "");
        concText_ = conc.text;
        for (const ActivityMark& m : activityMarks(v, n)) {
            marks[m.activity] = m.point;
        }
    }

    // Concentration of species s at distance step x (1 …) after point k.
    double c(int k, int s, int x) { return profile(k)[s][static_cast<std::size_t>(x)]; }
    double surface(int k, int s) { return c(k, s, 1); }
    // The step where species s is highest after point k.
    int highest(int k, int s) {
        const auto& line = profile(k)[s];
        return static_cast<int>(std::max_element(line.begin() + 1, line.end()) - line.begin());
    }
    double current(int k) const { return v.current[static_cast<std::size_t>(k)]; }
    int at(int activity) const { return marks.at(activity); }

    std::map<int, std::vector<double>>& profile(int k) {
        auto found = profiles_.find(k);
        if (found != profiles_.end()) {
            return found->second;
        }
        const Profiles p = readProfiles(concText_, k);
        EXPECT_EQ(p.error, "");
        auto& out = profiles_[k];
        for (const ProfileRecord& r : p.records) {
            auto& line = out[r.species];
            line.resize(std::max<std::size_t>(line.size(), static_cast<std::size_t>(r.step) + 1));
            line[static_cast<std::size_t>(r.step)] = r.concentration;
        }
        return out;
    }

    Voltammogram v;
    std::map<int, int> marks;

private:
    int n_;
    std::string concText_;
    std::map<int, std::map<int, std::vector<double>>> profiles_;
};

// The point of a feature as the list of voltammogram 4 names it (1: first
// cathodic peak, 2: second, 3: switch, 4: more negative anodic peak, 5: the other).
int feature(const Voltammogram& v, int activity) {
    for (const ActivityMark& m : activityMarks(v, 4)) {
        if (m.activity == activity) {
            return m.point;
        }
    }
    return 0;
}

int turnOf(const Voltammogram& v) {
    return static_cast<int>(std::min_element(v.potential.begin() + 1, v.potential.end()) -
                            v.potential.begin());
}

TEST(ShippedProfiles, Layout) {
    for (int n = 1; n <= ExperimentCount; ++n) {
        SCOPED_TRACE(n);
        Shipped e(n);
        const int last = e.v.pointCount();
        ASSERT_GT(last, 100);
        // From a positive start, negative first, inside the plot's ±2 V.
        EXPECT_GT(e.v.potential[1], 0);
        EXPECT_LT(e.v.potential[2], e.v.potential[1]);
        for (int k = 1; k <= last; ++k) {
            EXPECT_LE(std::abs(e.v.potential[static_cast<std::size_t>(k)]), 2.0);
        }
        // Milliamperes, cathodic upwards: the forward sweep's peak is positive, tens of µA.
        const double top = *std::max_element(e.v.current.begin(), e.v.current.end());
        EXPECT_GT(top, 0.005);
        EXPECT_LT(top, 0.1);
        // Neighbouring points lie closer than two click windows, so no click between them misses.
        for (int k = 2; k <= last; ++k) {
            EXPECT_LT(std::abs(e.v.potential[static_cast<std::size_t>(k)] -
                               e.v.potential[static_cast<std::size_t>(k - 1)]),
                      2 * ClickWindow);
        }
        // Every point has a profile of every species shown, in A at the start's bulk value.
        for (int k : {1, last / 2, last}) {
            auto& p = e.profile(k);
            EXPECT_EQ(static_cast<int>(p.size()), speciesShown(n));
            for (auto& [s, line] : p) {
                EXPECT_EQ(static_cast<int>(line.size()) - 1, ProfileSteps) << "species " << s;
            }
        }
        EXPECT_NEAR(e.c(1, A, ProfileSteps), Bulk, 1e-9);
        EXPECT_EQ(static_cast<int>(e.marks.size()), n <= 2 ? 7 : n == 3 ? 7 : 5);
    }
}

// The shipped files hold the simulation, point for point, to their six digits.
TEST(ShippedProfiles, FilesHoldTheSimulation) {
    const auto near = [](double file, double run) {
        return std::abs(file - run) <= 1e-5 * std::abs(run) + 1e-300;
    };
    for (int n = 1; n <= ExperimentCount; ++n) {
        SCOPED_TRACE(n);
        const ExperimentData run = runExperiment(n);
        Shipped e(n);
        ASSERT_EQ(e.v.pointCount(), run.curve.pointCount());
        // One cycle: the start, then two sweeps of 150 steps.
        EXPECT_EQ(run.curve.pointCount(), 301);
        for (int k : {1, 2, 151, 300, 301}) {
            const auto i = static_cast<std::size_t>(k);
            EXPECT_TRUE(near(e.v.potential[i], run.curve.potential[i])) << k;
            EXPECT_TRUE(near(e.v.current[i], run.curve.current[i])) << k;
            for (int s = 1; s <= speciesShown(n); ++s) {
                EXPECT_TRUE(near(e.c(k, s, 7), run.conc[i][static_cast<std::size_t>(s)][7]));
            }
        }
    }
}

// List 1, for voltammograms 1 (reversible) and 2 (A- -> B).
TEST(ShippedProfiles, ListOneExplanationsHold) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Shipped e(n);
        const int turn = turnOf(e.v);
        // 1: A at bulk everywhere, no A- yet.
        EXPECT_NEAR(e.surface(e.at(1), A), Bulk, 1e-6);
        EXPECT_LT(e.surface(e.at(1), A1), 1e-7);
        // 2: A falls near the electrode, A- forms there and stays small further out.
        EXPECT_LT(e.surface(e.at(2), A), 0.9 * Bulk);
        EXPECT_GT(e.surface(e.at(2), A1), 0.1 * Bulk);
        EXPECT_LT(e.c(e.at(2), A1, 5), 0.1 * e.surface(e.at(2), A1));
        // 3: A largely used up at the surface at the peak.
        EXPECT_LT(e.surface(e.at(3), A), 0.5 * Bulk);
        // 4: the zone depleted of A keeps growing, up to the switching potential.
        const auto depth = [&](int k) {
            int x = 1;
            while (x < ProfileSteps && e.c(k, A, x) < 0.95 * Bulk) {
                ++x;
            }
            return x;
        };
        EXPECT_GT(depth(e.at(4)), depth(e.at(3)));
        EXPECT_GT(depth(turn), depth(e.at(4)));
        // 5: at the switching potential the current is still cathodic; A is used up at the surface.
        EXPECT_EQ(e.at(5), turn);
        EXPECT_GT(e.current(turn), 0);
        EXPECT_LT(e.surface(turn, A), 0.1 * Bulk);
        // 6: anodic current; A rises again at the surface but stays depleted further out.
        EXPECT_LT(e.current(e.at(6)), 0);
        EXPECT_GT(e.surface(e.at(6), A), 2 * e.surface(turn, A));
        EXPECT_LT(e.c(e.at(6), A, 5), 0.6 * Bulk);
        EXPECT_LT(e.surface(e.at(6), A1), e.surface(turn, A1));
    }
    Shipped rev(1);
    Shipped ec(2);
    // 6, voltammogram 2: a smaller anodic peak, less A- left than without B, B built up.
    const auto anodicPeak = [](const Voltammogram& v) {
        return -*std::min_element(v.current.begin(), v.current.end());
    };
    const auto cathodicPeak = [](const Voltammogram& v) {
        return *std::max_element(v.current.begin(), v.current.end());
    };
    EXPECT_LT(anodicPeak(ec.v), 0.5 * anodicPeak(rev.v));
    EXPECT_GT(anodicPeak(ec.v), 0.15 * cathodicPeak(ec.v)); // still visible
    EXPECT_LT(ec.surface(ec.at(6), A1), 0.6 * rev.surface(rev.at(6), A1));
    EXPECT_GT(ec.surface(ec.at(6), B2), 0.3 * Bulk);
    // 7, voltammogram 1: A returns towards bulk and A- disappears at the surface;
    // some A- is still out in the solution.
    EXPECT_GT(rev.surface(rev.at(7), A), 0.9 * Bulk);
    EXPECT_LT(rev.surface(rev.at(7), A1), 0.1 * Bulk);
    EXPECT_GT(rev.c(rev.at(7), A1, rev.highest(rev.at(7), A1)), 0.2 * Bulk);
    // 7, voltammogram 2: a small anodic current, A- near zero, A risen at the
    // surface since activity 6 yet well below bulk (and below voltammogram 1),
    // B still in solution.
    EXPECT_LT(-ec.current(ec.at(7)), 0.1 * cathodicPeak(ec.v));
    EXPECT_LT(ec.surface(ec.at(7), A1), 0.05 * Bulk);
    EXPECT_GT(ec.surface(ec.at(7), A), 2 * ec.surface(ec.at(6), A));
    EXPECT_LT(ec.surface(ec.at(7), A), 0.7 * Bulk);
    EXPECT_LT(ec.surface(ec.at(7), A), 0.7 * rev.surface(rev.at(7), A));
    EXPECT_GT(ec.surface(ec.at(7), B2), 0.3 * Bulk);
}

// List 2, voltammogram 3: two reversible waves.
TEST(ShippedProfiles, ListTwoExplanationsHold) {
    Shipped e(3);
    const int turn = turnOf(e.v);
    const int p2 = feature(e.v, 2);
    // 1: A to A-, high at the surface; no A2- yet.
    EXPECT_GT(e.surface(e.at(1), A1), e.surface(e.at(1), A));
    EXPECT_LT(e.surface(e.at(1), A2), 1e-7);
    // 2: up the second wave A2- grows and A- falls at the surface.
    EXPECT_LT(e.at(2), p2);
    EXPECT_GT(e.surface(p2, A2), e.surface(e.at(2), A2));
    EXPECT_LT(e.surface(p2, A1), e.surface(e.at(2), A1));
    // 3: towards the switching potential A- falls, A2- rises; A and A- scarce at the surface.
    EXPECT_GT(e.at(3), p2);
    EXPECT_LT(e.surface(e.at(3), A1), 0.1 * Bulk);
    EXPECT_LT(e.surface(e.at(3), A), 0.1 * Bulk);
    EXPECT_GT(e.surface(e.at(3), A2), e.surface(p2, A2));
    // 4: still cathodic after the turn; A- low with its maximum inside the diffusion layer.
    EXPECT_GT(e.at(4), turn);
    EXPECT_GT(e.current(e.at(4)), 0);
    const int top = e.highest(e.at(4), A1);
    EXPECT_GT(top, 3);
    EXPECT_LT(e.c(e.at(4), A1, top), 0.2 * Bulk);
    // 5: A2- oxidized to A-: A- rises, A2- falls at the surface; A only further out.
    EXPECT_LT(e.current(e.at(5)), 0);
    EXPECT_GT(e.surface(e.at(5), A1), 2 * e.surface(e.at(4), A1));
    EXPECT_LT(e.surface(e.at(5), A2), e.surface(e.at(4), A2));
    EXPECT_LT(e.surface(e.at(5), A), 0.1 * Bulk);
    EXPECT_GT(e.c(e.at(5), A, 25), 0.5 * Bulk);
    // 6: A2- keeps falling and A- rises towards the bulk value at the surface.
    EXPECT_LT(e.surface(e.at(6), A2), e.surface(e.at(5), A2));
    EXPECT_GT(e.surface(e.at(6), A1), 0.8 * Bulk);
    EXPECT_LT(-e.current(e.at(6)), -e.current(feature(e.v, 4)));
    // 7: A- oxidized to A; A rises, A- and A2- fall at the surface; A leads at the end.
    EXPECT_GT(e.surface(e.at(7), A), e.surface(e.at(6), A));
    EXPECT_LT(e.surface(e.at(7), A1), e.surface(e.at(6), A1));
    EXPECT_LT(e.surface(e.at(7), A2), e.surface(e.at(6), A2));
    const int last = e.v.pointCount();
    EXPECT_GT(e.surface(last, A), e.surface(last, A1) + e.surface(last, A2));
}

// List 3, voltammogram 4: two waves, A2- -> B.
TEST(ShippedProfiles, ListThreeExplanationsHold) {
    Shipped e(4);
    Shipped rev(3);
    const int turn = turnOf(e.v);
    // 1: A to A-; A depleted at the surface at the first peak, A- high there.
    EXPECT_LT(e.surface(e.at(1), A), 0.5 * Bulk);
    EXPECT_GT(e.surface(e.at(1), A1), e.surface(e.at(1), A));
    // 2: A- reduced to A2-: A- depleted at the surface, A2- built up, some B formed.
    EXPECT_LT(e.surface(e.at(2), A1), e.c(e.at(2), A1, e.highest(e.at(2), A1)));
    EXPECT_GT(e.surface(e.at(2), A2), 0.3 * Bulk);
    EXPECT_GT(e.surface(e.at(2), B4), 0);
    // 3: at the switching potential: still cathodic; A2- falling near the surface, B rising.
    EXPECT_EQ(e.at(3), turn);
    EXPECT_GT(e.current(turn), 0);
    EXPECT_LT(e.surface(turn, A2), e.surface(turn - 20, A2));
    EXPECT_GT(e.surface(turn, B4), e.surface(e.at(2), B4));
    // 4: the small anodic peak of A2-: A- rises, A2- falls at the surface, A
    // arriving is still reduced; smaller than without B.
    EXPECT_LT(e.current(e.at(4)), 0);
    EXPECT_GT(e.surface(e.at(4), A1), e.surface(turn, A1));
    EXPECT_LT(e.surface(e.at(4), A2), e.surface(turn, A2));
    EXPECT_LT(e.surface(e.at(4), A), 0.1 * Bulk);
    EXPECT_LT(-e.current(e.at(4)), 0.6 * -rev.current(feature(rev.v, 4)));
    EXPECT_GT(-e.current(e.at(4)), 0.15 * -rev.current(feature(rev.v, 4))); // still visible
    // 5: A- oxidized back to A; B remains.
    EXPECT_GT(e.surface(e.at(5), A), e.surface(e.at(4), A));
    EXPECT_LT(e.surface(e.at(5), A1), e.surface(e.at(4), A1));
    EXPECT_GT(e.surface(e.at(5), B4), 0.3 * Bulk);
}

} // namespace
} // namespace tarnix::profiles
