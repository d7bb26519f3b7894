/*
 * Tests the tarnix-sim command-line front end. Most checks call runTool in-process with string
 * streams; the built program is started through the shell only where its real standard output and
 * exit status matter. The checks cover option parsing and its one-line messages, quoting of typed
 * text, number formatting, the CSV, JSON and profiles outputs, and experiment files. Printed
 * results are compared with direct, which parses the same options and runs the core itself, so
 * every printed number must read back to the exact double the core holds. The tests expect status
 * 2 for refused options, 1 for a refused run or lost output, and 0 otherwise.
 */
#include "Options.h"
#include "Output.h"

#include "core/Catalogue.h"
#include "core/ControlRules.h"
#include "core/Theory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>

#include <sys/wait.h>

namespace tarnix::sim {
namespace {

// What one in-process call of runTool leaves behind: its exit status and everything it wrote to
// each stream.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool without starting a process, so a test can inspect both streams and the status
// together.
ToolRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runTool(args, out, err);
    return {status, out.str(), err.str()};
}

// The state the same options give, run directly by the core.
std::unique_ptr<SimulatorState> direct(const std::vector<std::string>& args) {
    ParseResult parsed = parseOptions(args);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    // The parsed state is copied into its own object, and the calculation then fills that copy
    // with the points and peaks the printed output is compared against.
    auto s = std::make_unique<SimulatorState>(parsed.experiment.state);
    // A run the core refuses fails here, so every caller can rely on a finished set of results.
    EXPECT_TRUE(CalculateIt(*s).finished());
    return s;
}

// std::from_chars reads locale-free and must consume the whole text. A partial read, such as
// "1.5x", or an out-of-range read fails the expectation and returns 0.
double parsed(std::string_view text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    return v;
}

// Splits on newlines, then on commas, with no quoting rules; the outputs read here hold only
// numbers and plain header words.
std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            fields.push_back(cell);
        }
        rows.push_back(fields);
    }
    return rows;
}

TEST(TarnixSim, RejectsBadValuesWithOneLineNamingTheOptionAndItsRange) {
    struct Row {
        std::vector<std::string> args;
        std::string expected; // part of the message
    };
    // Each expected text only has to appear somewhere in the message, so the short rows pin down
    // just the quoted value. Among them, "2.0" for cycles and "1e0" for mechanism show that a
    // whole number must be typed as one, and a following option such as --cycles is never taken as
    // a missing value.
    const Row rows[] = {
        {{"--scan-rate", "12"}, "--scan-rate: must be 0.1 to 10 V/s in steps of 0.001 (got '12')"},
        {{"--scan-rate", "0.1234"}, "(got '0.1234')"}, // off the step
        {{"--resistance", "15000.01"}, "--resistance: must be 0 to 30000 ohm in steps of 1"},
        {{"--sim-diffusion=0.4500001"}, "--sim-diffusion: must be 0 to 0.5 in steps of 0.001"},
        {{"--initial", "0.25"}, "--initial: must be -2 to 2 V in steps of 0.1"},
        {{"--scan-rate", "0x10"}, "(got '0x10')"}, // no hexadecimal
        {{"--scan-rate", "0X1p0"}, "(got '0X1p0')"},
        {{"--scan-rate", " 1"}, "(got ' 1')"}, // no blanks
        {{"--scan-rate", "1 "}, "(got '1 ')"},
        {{"--scan-rate", "1,5"}, "(got '1,5')"},
        {{"--scan-rate", "inf"}, "(got 'inf')"},
        {{"--scan-rate", "nan"}, "(got 'nan')"},
        {{"--scan-rate", "1e999"}, "(got '1e999')"},
        {{"--scan-rate", "+-1"}, "(got '+-1')"},
        {{"--diffusion", "1=1e-300"},
         "--diffusion: value must be 0 to 0.0001 cm^2/s in steps of 0.000001"},
        {{"--cycles", "5"}, "--cycles: must be a whole number from 1 to 4"},
        {{"--cycles", "2.0"}, "--cycles: must be a whole number from 1 to 4"},
        {{"--mechanism", "7"}, "--mechanism: must be a whole number from 1 to 6"},
        {{"--mechanism", "1e0"}, "--mechanism: must be a whole number from 1 to 6"},
        {{"--temperature", "abc"}, "--temperature"},
        {{"--method", "euler"}, "--method: must be none, finite-difference"},
        {{"--direction", "up"}, "--direction: must be positive or negative (got 'up')"},
        {{"--format", "xml"}, "--format: must be csv, json or profiles"},
        {{"--concentration", "1:0.001"}, "--concentration: expects ITEM=VALUE"},
        {{"--concentration", "1e0=0.001"}, "--concentration: expects ITEM=VALUE"},
        {{"--concentration", "1.0=0.001"}, "--concentration: expects ITEM=VALUE"},
        {{"--concentration", "17=0.001"}, "with a whole item number from 1 to 16"},
        {{"--concentration", "1=0.02"}, "--concentration: value must be 0 to 0.01 mol/L"},
        {{"--concentration", "3=0.001"},
         "--concentration: mechanism 1 has species 1 and 2 (got 3)"},
        {{"--mechanism", "4", "--concentration", "5=0.001"},
         "mechanism 4 has species 1 to 4 (got 5)"},
        {{"--potential", "2=0.1"}, "--potential: mechanism 1 has only electron transfer 1 (got 2)"},
        {{"--hom-rate", "1=0.5"}, "--hom-rate: mechanism 1 has no rate constant"},
        {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--frobnicate=1"}, "unknown option '--frobnicate=1'"},
        {{"run"}, "unexpected argument 'run'"},
        {{"--cycles", "2", "3"}, "unexpected argument '3'"},
        {{"--diameter"}, "--diameter: a value is missing"},
        {{"--diameter="}, "--diameter: a value is missing"},
        {{"--scan-rate", "--cycles", "2"}, "--scan-rate: a value is missing"},
        {{"--cycles", "2", "--scan-rate"}, "--scan-rate: a value is missing"},
        {{"--bogus", "--help"}, "unknown option '--bogus'"}, // refused even beside --help
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"--version", "-x"}, "unknown option '-x'"},
        {{"--", "--help"}, "unexpected argument '--help'"}, // after --, no options
        {{"--cycles", "2", "--", "3"}, "unexpected argument '3'"},
        {{"--scan-rate", "1\xc2\xa0"}, "(got '1\\u00a0')"}, // a non-breaking space shows
        {{"--scan-rate", "\xe2\x80\x89"
                         "1"},
         "(got '\\u20091')"},                                    // so does a thin one
        {{"--scan-rate", "1", "--scan-rate", "x"}, "(got 'x')"}, // every occurrence is checked
        {{"--scan-rate", "x", "--initial", "9"}, "(got 'x')"},   // the first problem counts
    };
    // Every refused row must give status 2, a message starting with the program name, the expected
    // part, exactly one newline at its very end, and nothing on standard output.
    for (const Row& r : rows) {
        // The trace names the first one or two arguments, so a failing row can be told from the
        // others.
        SCOPED_TRACE(r.args[0] + (r.args.size() > 1 ? " " + r.args[1] : ""));
        const ToolRun result = run(r.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.rfind("tarnix-sim: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(r.expected), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1); // one line
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(TarnixSim, TypedTextInAMessageIsQuotedEscapedAndCut) {
    struct Row {
        std::string typed;
        std::string shown;
    };
    const Row rows[] = {
        {"abc", "'abc'"},
        {"a\nb\r\tc", "'a\\nb\\r\\tc'"},
        {"it's a \\", "'it\\'s a \\\\'"},
        {std::string("\x01\x7f\0z", 4), "'\\x01\\x7f\\x00z'"},
        {"\xff\xc3(\xe2\x82", "'\\xff\\xc3(\\xe2\\x82'"},        // not UTF-8
        {"\xc0\xaf\xed\xa0\x80", "'\\xc0\\xaf\\xed\\xa0\\x80'"}, // overlong, surrogate
        {"\xe2\x88\x92"
         "0.7 \xc2\xb5"
         "F",
         "'\xe2\x88\x92"
         "0.7 \xc2\xb5"
         "F'"}, // kept: −0.7 µF
        {"a\xc2\xa0"
         "b\xe3\x80\x80"
         "c",
         "'a\\u00a0b\\u3000c'"}, // spaces that pass for blanks
        {"1\xe2\x80\xae"
         "0\xc2\x85",
         "'1\\u202e0\\u0085'"}, // bidi, NEL
        {std::string(40, '7'), "'" + std::string(40, '7') + "'"},
        {std::string(41, '7'), "'" + std::string(40, '7') + "'..."},
        {std::string(39, '7') + "\xc2\xb5\xc2\xb5", "'" + std::string(39, '7') + "\xc2\xb5'..."},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(quoteTyped(r.typed), r.shown);
    }

    // A value of 100001 characters still gives a message under 120 bytes on one line, because the
    // cut happens long before the trailing newline.
    const ToolRun huge = run({"--scan-rate", std::string(100000, '9') + "\n"});
    EXPECT_EQ(huge.status, 2);
    EXPECT_LT(huge.err.size(), 120u) << huge.err;
    EXPECT_EQ(huge.err.find('\n'), huge.err.size() - 1);
}

// Options given both as "--name value" and as "--name=value", item values as ITEM=VALUE, and a
// leading + sign are all read. Each value must land on a position of its control's rule, and the
// state must hold exactly that rule's value.
TEST(TarnixSim, ValuesGoThroughTheControlRulesInEitherOptionForm) {
    const ParseResult parsed = parseOptions({"--mechanism",
                                             "3",
                                             "--scan-rate",
                                             "0.25",
                                             "--initial",
                                             "-0.7",
                                             "--diameter=0.123",
                                             "--hom-rate",
                                             "1=0.0125",
                                             "--potential=1=+0.3",
                                             "--method",
                                             "crank-nicolson",
                                             "--direction=negative",
                                             "--positive-limit",
                                             "+1.1",
                                             "--diffusion",
                                             "2=1.5e-5",
                                             "--temperature",
                                             "310.0",
                                             "--cycles=3",
                                             "--scan-rate",
                                             "0.3"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const SimulatorState& s = parsed.experiment.state;
    EXPECT_EQ(s.MechanismNumber, 3);
    // --scan-rate appears twice, as 0.25 and then 0.3, and the second one is the value used.
    EXPECT_EQ(s.ScanRate, RateBarRule.toValue(300)); // the last of a repeated option
    EXPECT_EQ(s.Einit, PotentialBarRule.toValue(13));
    EXPECT_EQ(s.Eposlim, PotentialBarRule.toValue(31));
    EXPECT_EQ(s.Eneglim, -1); // the mechanism's own
    EXPECT_EQ(s.ElectrodeDiameter, DiameterBarRule.toValue(123));
    EXPECT_EQ(s.HomRate[1], HomRateBarRule.toValue(125));
    EXPECT_EQ(s.FormalPotential[1], FormalPotentialBarRule.toValue(23));
    EXPECT_EQ(s.SpeciesDiff[2], DiffBarRule.toValue(15));
    EXPECT_EQ(s.Temperature, 310);
    EXPECT_EQ(s.Ncycles, 3);
    EXPECT_EQ(s.Algorithm, KineticsMethod::CrankNicolson);
    EXPECT_EQ(s.ScanDirection, -1);
    // Concentrations are compared with the typed value itself rather than with a rule position.
    EXPECT_EQ(parseOptions({"--concentration=1=0.001"}).experiment.state.SpeciesConc[1], 0.001);

    // Values whose decimal text is a control position up to binary rounding.
    for (const char* text : {"0.3", "0.7", "1.1", "-0.3", "3e-1", "0.30000000000000004"}) {
        // "3e-1" and "0.30000000000000004" (0.1 + 0.2) both read to the double at or next to 0.3,
        // and each is accepted as that position.
        EXPECT_TRUE(parseOptions({"--initial", text}).error.empty()) << text;
    }
    // --help after other options still parses them without error and fills the help text. The loop
    // below checks that text for option synopses and the exit-status line.
    const ParseResult help = parseOptions({"--cycles", "2", "--help"});
    EXPECT_TRUE(help.error.empty());
    for (const char* option : {"--mechanism N", "--scan-rate V", "--concentration S=C",
                               "--format F", "Exit status: 0 after a run, 1 when"}) {
        EXPECT_NE(help.help.find(option), std::string::npos) << option;
    }
    // The short form -h is accepted and ends with status 0.
    EXPECT_EQ(run({"-h"}).status, 0);
}

TEST(TarnixSim, EndOfOptionsHelpAndVersion) {
    // A bare "--" ends the options and adds nothing, so both runs print the default output; a
    // trailing "--" after real options changes nothing either.
    EXPECT_EQ(run({"--"}).out, run({}).out); // nothing after the end of options
    EXPECT_EQ(run({"--cycles", "2", "--"}).out, run({"--cycles", "2"}).out);
    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line is the program name, a space, the version macro and one newline, with
    // nothing on the error stream.
    EXPECT_EQ(version.out, std::string("tarnix-sim ") + TARNIX_SIM_VERSION + "\n");
    EXPECT_TRUE(version.err.empty());
    EXPECT_NE(run({"--help"}).out.find("--version"), std::string::npos);
    // A value that starts with a minus sign is a value, not an option.
    EXPECT_EQ(parseOptions({"--initial", "-0.5"}).experiment.state.Einit, -0.5);
}

// A stream whose every write fails, as writing to a full disk does.
class FullDevice : public std::streambuf {
protected:
    // Both the one-character and the block write report failure, so any write to a stream on this
    // buffer sets its failure state.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Each output kind, help and version included, must notice the failed write and return 1 with the
// message, rather than 0.
TEST(TarnixSim, LostOutputIsAnErrorNeverASilentSuccess) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"--format", "json"}, {"--format", "profiles"}, {"--help"}, {"--version"}}) {
        SCOPED_TRACE(args.empty() ? "csv" : args.back());
        FullDevice device;
        std::ostream out(&device);
        std::ostringstream err;
        EXPECT_EQ(runTool(args, out, err), 1);
        EXPECT_EQ(err.str().rfind("tarnix-sim: the output could not be written", 0), 0u)
            << err.str();
    }
    // The program itself, its standard output on a full device.
    const std::string errors = testing::TempDir() + "/tarnix-sim-errors.txt";
    // The arguments are pasted unquoted into the shell command, so each string splits into
    // separate words, and "" adds none.
    for (const char* args : {"", "--format json", "--help"}) {
        SCOPED_TRACE(args);
        // /dev/full fails every write with ENOSPC, whose standard text appears lowercase at the
        // end of the expected message.
        const std::string command =
            std::string("'") + TARNIX_SIM_PATH + "' " + args + " > /dev/full 2> '" + errors + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status on POSIX; WIFEXITED and WEXITSTATUS take the exit code
        // out of it.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream in(errors);
        const std::string message((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        EXPECT_EQ(message,
                  "tarnix-sim: the output could not be written: no space left on device\n");
    }
}

// A run the core refuses prints its check message alone, with no program-name prefix, and exits
// with 1 rather than 2. Equal limits of -1 V put the positive switching potential not above the
// negative one.
TEST(TarnixSim, ARefusedRunPrintsTheCheckMessageAndExitsWithOne) {
    const ToolRun result = run({"--positive-limit", "-1", "--negative-limit", "-1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "The positive switching potential is lower than the negative switching potential.\n");
    EXPECT_TRUE(result.out.empty());
    // Background on with zero capacitance is refused in the same way.
    EXPECT_EQ(run({"--background", "on", "--capacitance", "0"}).status, 1);
    // Species 2 starts at zero, as the profiles test shows, so zeroing species 1 leaves every
    // concentration at zero; the run is refused before any profile row is written.
    const ToolRun profiles = run({"--concentration", "1=0", "--format", "profiles"});
    EXPECT_EQ(profiles.status, 1);
    EXPECT_EQ(profiles.err, "All of the concentrations can NOT be zero, please reset.\n");
    EXPECT_TRUE(profiles.out.empty());
}

// number() prints the shortest text that reads back to the same double, in %g style: 100000 stays
// plain, while 1.5e17 and 1e-05 take exponents.
TEST(TarnixSim, NumbersAreTheShortestTextThatReadsBack) {
    struct Row {
        double value;
        const char* text;
    };
    // -1.0 + 0.02 is a double that "-0.98" reads back to, so it prints as -0.98. 0.1 + 0.2 is not
    // 0.3's double, so it needs 17 digits.
    const Row rows[] = {
        {-0.98, "-0.98"},   {-1.0 + 0.02, "-0.98"}, {0.1 + 0.2, "0.30000000000000004"},
        {298, "298"},       {0.0005, "0.0005"},     {1e-05, "1e-05"},
        {0, "0"},           {1e-300, "1e-300"},     {127.80743161285773, "127.80743161285773"},
        {100000, "100000"}, {1.5e17, "1.5e+17"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(number(r.value), r.text);
    }
    // Reads back exactly, and one significant digit fewer would not.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        // A value in (-1, 1) scaled by 2 to a power from -60 to 60 gives magnitudes up to about
        // 1.2e18 across many exponents.
        const double v = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                    std::uniform_int_distribution<int>(-60, 60)(random));
        const std::string text = number(v);
        ASSERT_EQ(parsed(text), v) << text;
        // Counts the mantissa's significant digits, skipping the sign, the point and leading
        // zeros: "-0.0123" counts 3, and "1.5e+17" counts the 2 of "1.5".
        int digits = 0; // significant: from the first non-zero digit of the mantissa
        for (char c : text.substr(0, text.find('e'))) {
            digits += (digits > 0 || (c >= '1' && c <= '9')) && c != '.' && c != '-' ? 1 : 0;
        }
        char shorter[400];
        // The same value printed with one significant digit fewer; it must read back to a
        // different double for number() to be shortest.
        std::snprintf(shorter, sizeof shorter, "%.*g", std::max(1, digits - 1), v);
        // A single digit has nothing shorter to try.
        if (digits > 1) {
            EXPECT_NE(parsed(shorter), v) << text << " could be " << shorter;
        }
    }
}

// The default CSV has a header, then one row per point, numbered from 1 in both cycle and point,
// in cycle order.
TEST(TarnixSim, CsvNumbersCyclesFromOneAndReadsBackEveryPoint) {
    const std::vector<std::string> args = {"--cycles", "2", "--mechanism", "3"};
    const ToolRun csv = run(args);
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto s = direct(args);
    const auto rows = csvRows(csv.out);
    // 1 header + 2 cycles × 200 points = 401 rows.
    ASSERT_EQ(rows.size(), 401u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"cycle", "point", "potential_V", "current_mA"}));
    EXPECT_EQ(rows[1][0] + "," + rows[1][1] + "," + rows[1][2], "1,1,0.98");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Row i maps to a zero-based cycle and a one-based point: row 201 gives c = 1 and p = 1,
        // the first point of cycle 2.
        const int c = static_cast<int>(i - 1) / 200, p = static_cast<int>(i - 1) % 200 + 1;
        ASSERT_EQ(rows[i].size(), 4u);
        EXPECT_EQ(rows[i][0], std::to_string(c + 1));
        EXPECT_EQ(rows[i][1], std::to_string(p));
        // Exact equality works because the printed text reads back to the core's double.
        EXPECT_EQ(parsed(rows[i][2]), s->Potential[c][p]);
        EXPECT_EQ(parsed(rows[i][3]), s->Current[c][p]);
    }
}

TEST(TarnixSim, JsonIsValidAndHoldsTheInputsDerivedValuesPointsAndPeaks) {
    const std::vector<std::string> args = {"--format", "json", "--mechanism", "2", "--cycles", "2"};
    const ToolRun json = run(args);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto s = direct(args);
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["inputs"]["mechanism"], 2);
    EXPECT_EQ(doc["inputs"]["cycles"], 2);
    EXPECT_EQ(doc["inputs"]["method"], "none");
    // Mechanism 2's inputs are listed in full, potentials as an array and an absent rate constant
    // as an empty array, so the file can be run again as an experiment.
    EXPECT_EQ(doc["inputs"]["potential"], nlohmann::json({0.5, -0.5}));
    EXPECT_EQ(doc["inputs"]["hom_rate"], nlohmann::json::array());
    EXPECT_EQ(doc["derived"]["PotentialStep"], 0.02);
    EXPECT_EQ(doc["derived"]["TimeStep"], 0.2);
    // The first "TimeStep" is followed directly by "0.2,", so the derived values are printed in
    // shortest form too.
    EXPECT_EQ(json.out.find("\"TimeStep\": 0.2,"), json.out.find("\"TimeStep\"")); // shortest
    const auto& points = doc["points"];
    ASSERT_EQ(points.size(), 400u);
    for (int i = 0; i < 400; ++i) {
        const int c = i / 200, p = i % 200 + 1;
        EXPECT_EQ(points[i]["cycle"], c + 1);
        EXPECT_EQ(points[i]["point"], p);
        EXPECT_EQ(points[i]["potential_V"].get<double>(), s->Potential[c][p]);
        EXPECT_EQ(points[i]["current_mA"].get<double>(), s->Current[c][p]);
    }
    // Only the peaks the run finished, each with its potential and current.
    const auto& peaks = doc["peaks"];
    // The core's peak arrays are read from index 1, with counts one past the last filled entry, so
    // count − 1 peaks are expected in each list.
    ASSERT_EQ(peaks["cathodic"].size(), static_cast<std::size_t>(s->CathPeakCount) - 1);
    ASSERT_EQ(peaks["anodic"].size(), static_cast<std::size_t>(s->AnodPeakCount) - 1);
    ASSERT_FALSE(peaks["cathodic"].empty());
    EXPECT_EQ(peaks["cathodic"][0]["current_mA"].get<double>(), s->CathPeakCurrent[1]);
    EXPECT_EQ(peaks["cathodic"][0]["potential_V"].get<double>(), s->CathPeakPotential[1]);
    EXPECT_EQ(peaks["anodic"][0]["current_mA"].get<double>(), s->AnodPeakCurrent[1]);
    for (const auto& list : {peaks["cathodic"], peaks["anodic"]}) {
        for (const auto& peak : list) {
            // Each peak object holds just its potential and its current.
            EXPECT_EQ(peak.size(), 2u);
            EXPECT_LT(std::abs(peak["current_mA"].get<double>()), 1000); // no starting value
        }
    }
}

// The theory object: the same numbers as the core's report, null where none exists.
TEST(TarnixSim, JsonSetsTheRunBesideTheory) {
    struct Row {
        std::vector<std::string> args;
        const char* family;
        nlohmann::json regime;
        nlohmann::json verdict;
    };
    const Row rows[] = {
        {{"--format", "json"}, "single-transfer", "reversible", "reversible"},
        {{"--format", "json", "--mechanism", "3", "--hom-rate", "1=0.5"},
         "following-reaction",
         "reversible",
         "irreversible"},
        {{"--format", "json", "--het-rate", "1=0.001", "--scan-rate", "1"},
         "single-transfer",
         "quasi-reversible",
         "irreversible"},
        {{"--format", "json", "--mechanism", "5", "--background", "on"},
         "other",
         nullptr,
         "irreversible"},
    };
    for (const Row& r : rows) {
        // The trace joins the option after --format's value and the last argument, so rows sharing
        // a format can still be told apart.
        SCOPED_TRACE(r.args.size() > 2 ? r.args[2] + r.args.back() : "default");
        const ToolRun json = run(r.args);
        ASSERT_EQ(json.status, 0) << json.err;
        const auto s = direct(r.args);
        // The reference quantities come from the core's own report on the same finished state.
        const TheoryReport report = theoryOfRun(*s);
        const nlohmann::json theory = nlohmann::json::parse(json.out)["theory"];
        EXPECT_EQ(theory["family"], r.family);
        EXPECT_EQ(theory["regime"], r.regime);
        EXPECT_EQ(theory["verdict"], r.verdict);
        for (const Quantity* q : report.quantities()) {
            const auto& entry = theory["quantities"][std::string(q->key)];
            EXPECT_EQ(entry["applies"], q->applies) << q->key;
            // JSON has no number for infinities or NaN, and a quantity that does not apply has no
            // theory value, so both appear as null.
            if (q->applies && std::isfinite(q->theory)) {
                EXPECT_EQ(entry["theory"].get<double>(), q->theory) << q->key;
            } else {
                EXPECT_TRUE(entry["theory"].is_null()) << q->key;
            }
            // The simulated value is null only when it is not finite, whether or not the quantity
            // applies.
            if (std::isfinite(q->simulated)) {
                EXPECT_EQ(entry["simulated"].get<double>(), q->simulated) << q->key;
            } else {
                EXPECT_TRUE(entry["simulated"].is_null()) << q->key;
            }
        }
    }
}

TEST(TarnixSim, ProfilesGiveEverySpeciesInEveryBoxAfterEveryPoint) {
    // Mechanism 1, A+ + e- <=> A at 0.5 V, swept from -1 V up to +1 V and back:
    // both species diffuse alike, so A and A+ add up to the bulk in every box.
    const std::vector<std::string> args = {"--format", "profiles", "--cycles", "2"};
    const ToolRun profiles = run(args);
    ASSERT_EQ(profiles.status, 0) << profiles.err;
    const auto s = direct(args);
    // With the default options, 66 grid boxes are filled, and each profile lists that many.
    const int boxes = filledGridBoxes(*s);
    EXPECT_EQ(boxes, 66);
    const auto rows = csvRows(profiles.out);
    // 1 header + 2 cycles × 200 points × 2 species × 66 boxes.
    ASSERT_EQ(rows.size(), 1u + 2 * 200 * 2 * boxes);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"cycle", "point", "species", "box",
                                                 "concentration_mol_per_L"}));
    auto at = [&](int cycle, int point, int species, int box) {
        // Rows run box fastest, then species, point and cycle. Cycle 1, point 1, species 2, box 1
        // gives ((0 × 200 + 0) × 2 + 1) × 66 + 0 + 1 = row 67.
        const std::size_t i =
            1 + static_cast<std::size_t>(
                    (((cycle - 1) * 200 + point - 1) * 2 + species - 1) * boxes + box - 1);
        const auto& r = rows[i];
        // The key columns are checked on every read, so a slip in the row order fails at the row
        // that breaks it.
        EXPECT_EQ(r[0] + "," + r[1] + "," + r[2] + "," + r[3],
                  std::to_string(cycle) + "," + std::to_string(point) + "," +
                      std::to_string(species) + "," + std::to_string(box));
        return parsed(r[4]);
    };
    for (int cycle : {1, 2}) {
        for (int point : {1, 80, 100, 101, 160, 200}) {
            for (int box = 1; box <= boxes; ++box) {
                // The two species' concentrations sum to the 0.0005 mol/L bulk to within 1e-15 in
                // every box at the sampled points.
                EXPECT_NEAR(at(cycle, point, 1, box) + at(cycle, point, 2, box), 0.0005, 1e-15);
            }
        }
    }
    EXPECT_EQ(at(1, 1, 1, boxes), 0.0005); // far out, the bulk
    EXPECT_EQ(at(1, 1, 2, boxes), 0);
    // At +1 V, A is used up at the electrode and rises to the bulk across the
    // diffusion layer.
    EXPECT_LT(at(1, 100, 1, 1), 0.1 * 0.0005);
    // At point 100, species 1 rises strictly across the first 20 boxes, away from the electrode.
    for (int box = 2; box <= 20; ++box) {
        EXPECT_GT(at(1, 100, 1, box), at(1, 100, 1, box - 1));
    }
    EXPECT_EQ(at(1, 100, 1, boxes), 0.0005);
    // The last profile is the grid the run ends with.
    for (int box = 1; box <= boxes; ++box) {
        // gridIndex(species, box) finds the entry in the core's concentration grid, which the last
        // profile must match exactly.
        EXPECT_EQ(at(2, 200, 1, box), s->Conc[gridIndex(1, box)]);
        EXPECT_EQ(at(2, 200, 2, box), s->Conc[gridIndex(2, box)]);
    }
}

// The inputs of a JSON run, saved as a file, run again with --experiment:
// the same points as the options that made them; options after it change it.
TEST(TarnixSim, ExperimentFileRunsLikeTheOptionsThatMadeIt) {
    // The mechanism, rate, direction, method and concentration all differ from their defaults, so
    // a file that dropped any of them would change the output.
    const std::vector<std::string> options = {
        "--mechanism", "3",        "--scan-rate",     "2.5",      "--hom-rate", "1=0.5",
        "--cycles",    "2",        "--direction",     "negative", "--initial",  "0.5",
        "--method",    "integral", "--concentration", "1=0.002"};
    std::vector<std::string> json = options;
    // The JSON inputs object doubles as an experiment document, tagged with its format name and
    // version.
    json.insert(json.end(), {"--format", "json"});
    const ToolRun saved = run(json);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const auto inputs = nlohmann::json::parse(saved.out)["inputs"];
    EXPECT_EQ(inputs["format"], "tarnix-experiment");
    EXPECT_EQ(inputs["version"], 1);
    const std::string path = ::testing::TempDir() + "tarnix-sim-experiment.tarnix.json";
    {
        std::ofstream file(path);
        file << inputs.dump(2);
    }
    struct Row {
        std::vector<std::string> fromFile;
        std::vector<std::string> fromOptions;
    };
    // Appending --scan-rate 1 after the options matches the file followed by --scan-rate 1,
    // because the last value of an option wins.
    std::vector<std::string> faster = options;
    faster.insert(faster.end(), {"--scan-rate", "1"});
    const Row rows[] = {
        {{"--experiment", path}, options},
        {{"--experiment", path, "--scan-rate", "1"}, faster},
        // Options before the file are replaced by it.
        {{"--temperature", "350", "--experiment", path}, options},
    };
    for (const Row& row : rows) {
        const ToolRun a = run(row.fromFile);
        const ToolRun b = run(row.fromOptions);
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out);
        // Over 1000 bytes shows that a run happened, so two empty outputs cannot pass as equal.
        EXPECT_GT(a.out.size(), 1000u);
    }
    // A missing file is an option error, status 2, with the path quoted in the message.
    const ToolRun missing = run({"--experiment", path + ".none"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err.rfind("tarnix-sim: --experiment: '", 0), 0u) << missing.err;
    EXPECT_NE(missing.err.find(": the file cannot be opened: it is missing\n"), std::string::npos);
    // The mechanism cannot be changed after a file that sets it; this is refused rather than
    // overridden.
    const ToolRun mechanism = run({"--experiment", path, "--mechanism", "2"});
    EXPECT_EQ(mechanism.status, 2);
    EXPECT_NE(mechanism.err.find("--mechanism: the experiment file sets the mechanism"),
              std::string::npos);
    // The temporary file is removed so later runs start without it.
    std::remove(path.c_str());
}

} // namespace
} // namespace tarnix::sim
