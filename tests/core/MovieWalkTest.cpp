// The scene of the diffusion movie tells what the tutorial says: nothing is
// reduced before the electrode is charged; afterwards A⁻ gathers at the
// surface and a zone depleted of A grows in front of it.

#include "core/MovieWalk.h"

#include <gtest/gtest.h>

namespace tarnix::movie {
namespace {

TEST(MovieWalk, ReductionAtTheChargedSurfaceDepletesA) {
    MovieWalk walk;
    const auto total = walk.molecules().size();
    const double nearSurface = ElectrodeFace + 40;
    const int aAtStart = walk.countA(nearSurface);
    while (walk.frame() < ChargeFrame) {
        walk.advance();
    }
    EXPECT_EQ(walk.countReduced(BulkEdge), 0);
    while (walk.frame() < FrameCount) {
        walk.advance();
    }
    EXPECT_EQ(walk.molecules().size(), total);
    EXPECT_LT(walk.countA(nearSurface), aAtStart / 2);
    EXPECT_GT(walk.countReduced(nearSurface), walk.countA(nearSurface));
    // The product has spread beyond the first 40 pixels.
    EXPECT_GT(walk.countReduced(BulkEdge), walk.countReduced(nearSurface));
    for (const Molecule& m : walk.molecules()) {
        EXPECT_GE(m.x, ElectrodeFace);
        EXPECT_LE(m.x, BulkEdge);
    }
}

} // namespace
} // namespace tarnix::movie
