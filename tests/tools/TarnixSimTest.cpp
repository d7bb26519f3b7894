#include "Options.h"
#include "Output.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarnix::sim {
namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runTool(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(TarnixSim, RejectsBadValuesWithOneLineNamingTheOptionAndItsRange) {
    struct Row {
        std::vector<std::string> args;
        std::string expected; // part of the message
    };
    const Row rows[] = {
        {{"--scan-rate", "12"}, "--scan-rate: must be 0.1 to 10 V/s in steps of 0.001"},
        {{"--scan-rate", "0.1234"}, "--scan-rate"}, // off the step
        {{"--initial", "0.25"}, "--initial: must be -2 to 2 V in steps of 0.1"},
        {{"--cycles", "5"}, "--cycles: must be 1 to 4"},
        {{"--temperature", "abc"}, "--temperature"},
        {{"--mechanism", "7"}, "--mechanism: must be a whole number from 1 to 6"},
        {{"--method", "euler"}, "--method: must be none, finite-difference"},
        {{"--direction", "up"}, "--direction: must be positive or negative"},
        {{"--concentration", "1:0.001"}, "--concentration: expects ITEM=VALUE"},
        {{"--concentration", "1=0.02"}, "--concentration: value must be 0 to 0.01 mol/L"},
        {{"--concentration", "3=0.001"}, "--concentration: mechanism 1 has species 1 to 2"},
        {{"--hom-rate", "1=0.5"}, "--hom-rate: mechanism 1 has no rate constant"},
        {{"--frobnicate"}, "--frobnicate: unknown option"},
        {{"--diameter"}, "--diameter: a value is missing"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args[0]);
        const ToolRun result = run(r.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(r.expected), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1); // one line
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(TarnixSim, ARefusedRunPrintsTheCheckMessageAndExitsWithOne) {
    const ToolRun result = run({"--positive-limit", "-1", "--negative-limit", "-1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "The positive switching potential is lower than the negative switching potential.\n");
    EXPECT_EQ(run({"--background", "on", "--capacitance", "0"}).status, 1);
    EXPECT_EQ(run({"--concentration", "1=0"}).err,
              "All of the concentrations can NOT be zero, please reset.\n");
}

TEST(TarnixSim, ValuesGoThroughTheControlRules) {
    const ParseResult parsed =
        parseOptions({"--mechanism", "3", "--scan-rate", "0.25", "--initial", "-0.7",
                      "--diameter=0.123", "--hom-rate", "1=0.0125", "--potential", "1=-0.3",
                      "--method", "crank-nicolson", "--direction", "negative"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const SimulatorState& s = parsed.experiment.state;
    EXPECT_EQ(s.MechanismNumber, 3);
    EXPECT_EQ(s.ScanRate, RateBarRule.toValue(250));
    EXPECT_EQ(s.Einit, PotentialBarRule.toValue(13));
    EXPECT_EQ(s.ElectrodeDiameter, DiameterBarRule.toValue(123));
    EXPECT_EQ(s.HomRate[1], HomRateBarRule.toValue(125));
    EXPECT_EQ(s.FormalPotential[1], FormalPotentialBarRule.toValue(17));
    EXPECT_EQ(s.Algorithm, 6);
    EXPECT_EQ(s.ScanDirection, -1);
    EXPECT_EQ(s.Eposlim, 1); // the mechanism's own
}

TEST(TarnixSim, CsvHasEveryPointAndJsonTheDerivedValuesAndPeaks) {
    const ToolRun csv = run({"--cycles", "2"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "cycle,point,potential_V,current_mA");
    int count = 0;
    std::string first;
    while (std::getline(lines, line)) {
        if (count++ == 0) {
            first = line;
        }
    }
    EXPECT_EQ(count, 400);
    EXPECT_EQ(first.rfind("0,1,-0.97999999999999998,", 0), 0u) << first;

    const ToolRun json = run({"--format", "json", "--mechanism", "2"});
    ASSERT_EQ(json.status, 0);
    for (const char* key : {"\"PotentialStep\": 0.02", "\"TimeStep\": 0.2", "\"GridSpacing\"",
                            "\"CurrentFactor\"", "\"CathPeakCurrent\"", "\"AnodPeakPotential\"",
                            "\"CathPeakCount\"", "\"AnodPeakCount\"", "\"mechanism\": 2"}) {
        EXPECT_NE(json.out.find(key), std::string::npos) << key;
    }
}

} // namespace
} // namespace tarnix::sim
