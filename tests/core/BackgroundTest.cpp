#include "core/Numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarnix {
namespace {

// The default cell: 0.1 V/s, 50 uF/cm^2, 0.4 cm, 1000 ohm, 0.2 s steps.
std::unique_ptr<SimulatorState> cell() {
    auto s = std::make_unique<SimulatorState>();
    s->TimeStep = 0.2;
    return s;
}

TEST(Background, FirstPointCountsTwoStepsOfCharging) {
    auto s = cell();
    s->CellResistance = 30000; // a time constant near the step, so the decay shows
    s->PointIndex = 1;
    const double area = 0.2 * 0.2 * 3.141592654;
    const double amplitude = 0.1 * 50 * area / 1000;
    const double tau = 30000 * 50 * area / 1e6;
    EXPECT_DOUBLE_EQ(background(*s, -1, 0), amplitude * -1 * (std::exp(-0.4 / tau) - 1));
    EXPECT_DOUBLE_EQ(s->Charge.ChargeTime, 0.4);
}

TEST(Background, LongSweepTendsToScanRateTimesCapacitanceTimesArea) {
    auto s = cell();
    s->PointIndex = 1;
    double bg = background(*s, 1, 0);
    EXPECT_NEAR(s->Charge.ChargeTau, 0.0063, 0.00005);
    EXPECT_NEAR(bg, -0.000628, 0.0000005); // anodic while the potential rises
    s->PointIndex = 2;
    bg = background(*s, -1, bg); // the sweep turns: relaxes from the value at the turn
    EXPECT_NEAR(bg, 0.000628, 0.0000005);
}

// The parameters tutorial runs without the capacitance and resistance checks:
// with no resistance the charging follows the sweep at once; with no
// capacitance there is none.
TEST(Background, WithoutTimeConstantTheChargingFollowsTheSweepAtOnce) {
    auto s = cell();
    s->CellResistance = 0;
    s->PointIndex = 1;
    const double steady = 0.1 * 50 * 0.2 * 0.2 * 3.141592654 / 1000;
    EXPECT_DOUBLE_EQ(background(*s, 1, 0), -steady);
    s->PointIndex = 2;
    EXPECT_DOUBLE_EQ(background(*s, -1, -steady), steady);
    s->Capacitance = 0;
    s->PointIndex = 1;
    EXPECT_EQ(background(*s, 1, 0), 0);
}

TEST(Background, AfterATurnRelaxesFromTheValueAtTheTurnWithTimeConstantRCA) {
    auto s = cell();
    s->CellResistance = 30000;
    s->PointIndex = 1;
    double bg = background(*s, 1, 0);
    for (int p = 2; p <= 50; ++p) {
        s->PointIndex = static_cast<float>(p);
        bg = background(*s, 1, bg);
    }
    const double amplitude = s->Charge.ChargeAmplitude;
    EXPECT_NEAR(bg, -amplitude, 1e-12);
    s->PointIndex = 51;
    const double turned = background(*s, -1, bg);
    const double decay = std::exp(-0.2 / s->Charge.ChargeTau);
    EXPECT_DOUBLE_EQ(turned, amplitude * (1 - decay) + decay * bg);
}

TEST(Background, TurnAtTheFirstPointOfACycleIsNotATurn) {
    auto s = cell();
    s->CellResistance = 30000;
    s->PointIndex = 200;
    background(*s, 1, 0);
    s->PointIndex = 1; // a new cycle that starts by turning
    background(*s, -1, 123);
    EXPECT_EQ(s->Charge.ChargeStart, 0);
    EXPECT_DOUBLE_EQ(s->Charge.ChargeTime, 0.4);
}

} // namespace
} // namespace tarnix
