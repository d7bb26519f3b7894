/*
 * Checks each display formatter against fixed strings, one table row per case: potentials round to
 * two decimals and keep a trailing point on whole numbers ("2."), while both current formatters
 * scale by 1000 and show one decimal (0.0134 gives "13.4", 0.123456 gives "123.5").
 */
#include "display/Readings.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(Readings, NumberFormats) {
    struct Row {
        // A plain function pointer lets one table drive all three formatters, since they share the
        // signature std::string(double).
        std::string (*format)(double);
        double value;
        const char* shown;
    };
    const Row rows[] = {
        {potentialText, 0.0, "0."},
        {potentialText, 1.05, "1.05"},
        {potentialText, 0.5, "0.5"},
        {potentialText, -0.52, "-0.52"},
        {potentialText, 0.058, "0.06"},
        {potentialText, -1.5, "-1.5"},
        {potentialText, 0.029, "0.03"},
        {potentialText, 2, "2."},
        {peakCurrentText, 0.0134, "13.4"},
        {peakCurrentText, -0.01674, "-16.7"},
        {peakCurrentText, 0.0005, "0.5"},
        {peakCurrentText, 0, "0."},
        {peakCurrentText, 0.123456, "123.5"},
        {pointerCurrentText, 0.01234, "12.3"},
        {pointerCurrentText, -0.0002, "-0.2"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.format(r.value), r.shown) << r.value;
    }
}

} // namespace
} // namespace tarnix
