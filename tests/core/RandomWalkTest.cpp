// The random-walk demonstration: the factorial, the binomial counts and the
// dots of each distance column.

#include "core/RandomWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarnix {
namespace {

// |actual - expected| within a relative tolerance of expected (absolute for 0).
::testing::AssertionResult near(double actual, double expected, double relative) {
    const double allowed = expected == 0 ? relative : std::abs(expected) * relative;
    if (std::abs(actual - expected) <= allowed) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual << " differs from " << expected << " by more than " << allowed;
}

TEST(Factrl, MatchesExactFactorialsUpTo80) {
    long double exact = 1;
    for (int n = 0; n <= 80; ++n) {
        if (n > 1) {
            exact *= n;
        }
        EXPECT_TRUE(near(factrl(static_cast<float>(n)), static_cast<double>(exact), 1e-10))
            << "n = " << n;
    }
}

TEST(Factrl, SpecialArguments) {
    struct Case {
        float n;
        double expected;
    };
    const Case cases[] = {
        {0.0f, 1},  {1.0f, 1},
        {0.5f, 0},  {-1.0f, 0},
        {-0.5f, 0}, {2.5f, 3.323350970447843}, // Γ(3.5): the series is not limited to whole numbers
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(factrl(c.n), c.expected, 1e-10)) << "n = " << c.n;
    }
}

TEST(WalkCounts, TwoMillisecondsOfTwoThousandMolecules) {
    const WalkCounts c = walkCounts(2, 2000);
    EXPECT_EQ(c.ProductCount[0], 750.0f);
    EXPECT_EQ(c.ProductCount[1], 500.0f);
    EXPECT_EQ(c.ProductCount[2], 125.0f);
    EXPECT_EQ(c.BulkCount[0], 0.0f);
    EXPECT_EQ(c.BulkCount[1], 250.0f);
    EXPECT_EQ(c.BulkCount[2], 625.0f);
    for (int i = 3; i <= WalkLastStep; ++i) {
        EXPECT_EQ(c.ProductCount[i], 0.0f) << i;
        EXPECT_EQ(c.BulkCount[i], 750.0f) << i;
    }
    EXPECT_EQ(curveY(c.ProductCount[0]), 187.5);
}

// N times the probability that 2t unit steps end 2i from the start.
double binomialCount(int t, int i, double n) {
    long double p = 1;
    for (int k = 1; k <= 2 * t; ++k) {
        p /= 2;
        if (k <= t - i) {
            p *= static_cast<long double>(t + i + k) / k;
        }
    }
    return static_cast<double>(p * n);
}

TEST(WalkCounts, BinomialForOtherTimesAndAmounts) {
    struct Case {
        int t;
        double n;
    };
    const Case cases[] = {{14, 500}, {26, 1234}, {38, 2000}, {40, 500}, {40, 2000}, {3, 777}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t << ", N = " << c.n);
        const WalkCounts w = walkCounts(c.t, c.n);
        double total = w.ProductCount[0];
        for (int i = 0; i <= c.t; ++i) {
            EXPECT_TRUE(near(w.ProductCount[i], binomialCount(c.t, i, c.n), 1e-6)) << i;
            EXPECT_EQ(w.BulkCount[i], w.ProductCount[0] - w.ProductCount[i]) << i;
            total += i > 0 ? 2 * w.ProductCount[i] : 0;
        }
        // Every walk ends somewhere, on either side of its start.
        EXPECT_TRUE(near(total, c.n, 1e-5));
        for (int i = c.t + 1; i <= WalkLastStep; ++i) {
            EXPECT_EQ(w.ProductCount[i], 0.0f) << i;
            EXPECT_EQ(w.BulkCount[i], w.ProductCount[0]) << i;
        }
    }
}

TEST(WalkCounts, NoMoleculesAndTimesOutsideTheBar) {
    const WalkCounts none = walkCounts(2, 0);
    for (int i = 0; i < WalkArraySize; ++i) {
        EXPECT_EQ(none.ProductCount[i], 0.0f);
        EXPECT_EQ(none.BulkCount[i], 0.0f);
    }
    // A readout beyond the bar's range stays inside the arrays.
    const WalkCounts late = walkCounts(99, 1000);
    EXPECT_EQ(late.ProductCount[0], walkCounts(40, 1000).ProductCount[0]);
    EXPECT_EQ(walkCounts(-3, 1000).ProductCount[0], 1000.0f);
}

// A generator that repeats a fixed list of numbers.
Uniform cycle(std::vector<double> values) {
    return [values, next = std::size_t{0}]() mutable {
        const double v = values[next];
        next = (next + 1) % values.size();
        return v;
    };
}

TEST(ScatterDots, OneDotPerWholeMoleculeInItsColumnBulkFirst) {
    WalkCounts c = walkCounts(2, 2000);
    c.ProductCount[1] = 3.9f; // whole parts only
    c.BulkCount[5] = 0.7f;
    // r1 = 0.25, r2 = 0.5: every dot at y = 50, x = 10 i - 5.
    std::vector<int> bulk(WalkLastStep + 1), product(WalkLastStep + 1);
    int lastColumn = -1;
    bool productSeen = false, inOrder = true;
    scatterDots(
        c, cycle({0.25, 0.5}),
        [&](WalkDot d) {
            const int i = (d.x + 5) / 10;
            inOrder = inOrder && d.y == 50 && d.x == 10 * i - 5 &&
                      (i > lastColumn || (i == lastColumn && !productSeen));
            productSeen = i > lastColumn ? false : productSeen;
            lastColumn = i;
            ++bulk[i];
        },
        [&](WalkDot d) {
            const int i = (d.x + 5) / 10;
            inOrder = inOrder && d.y == 50 && i >= lastColumn;
            productSeen = true;
            lastColumn = i;
            ++product[i];
        });
    EXPECT_TRUE(inOrder);
    for (int i = 0; i <= WalkLastStep; ++i) {
        EXPECT_EQ(bulk[i], static_cast<int>(c.BulkCount[i])) << i;
        EXPECT_EQ(product[i], static_cast<int>(c.ProductCount[i])) << i;
    }
    EXPECT_EQ(product[1], 3);
    EXPECT_EQ(bulk[5], 0);
}

TEST(ScatterDots, ColumnEdges) {
    struct Case {
        double r1, r2;
        int x, y; // for column 3
    };
    const double justBelowOne = std::nextafter(1.0, 0.0);
    const Case cases[] = {
        {0, 0, 20, 0},
        {justBelowOne, justBelowOne, 30, 200},
        {0.5, 0.5, 25, 100},
    };
    for (const Case& k : cases) {
        WalkCounts c;
        c.ProductCount[3] = 1;
        std::vector<WalkDot> dots;
        scatterDots(
            c, cycle({k.r1, k.r2}), [](WalkDot) {}, [&](WalkDot d) { dots.push_back(d); });
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(dots[0].x, k.x) << k.r1 << ", " << k.r2;
        EXPECT_EQ(dots[0].y, k.y) << k.r1 << ", " << k.r2;
    }
}

TEST(ClockSeededUniform, StaysInTheHalfOpenInterval) {
    const Uniform u = clockSeededUniform();
    double lowest = 1, highest = 0;
    for (int k = 0; k < 100000; ++k) {
        const double v = u();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

} // namespace
} // namespace tarnix
