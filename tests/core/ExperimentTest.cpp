/*
 * Checks the reading and writing of experiment documents, which are JSON texts that carry a
 * SimulatorState's parameters. Each mechanism's state is moved off its defaults, written with
 * writeExperimentFile and read back with readExperimentFile. The result is then compared field by
 * field and by the document text it regenerates. Text passed straight to readExperimentText shows
 * that fields left out keep the mechanism's defaults and that each malformed input gives an error
 * naming the field and the problem. Paths that are directories, missing or larger than
 * ExperimentFileLimit are refused, and applyExperiment is shown to copy parameters into a state
 * without touching its computed currents.
 */
#include "core/Experiment.h"
#include "core/Catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace tarnix {
namespace {

// Mechanisms are numbered from 1 while the catalogue is indexed from 0, so mechanism m is entry m
// - 1, and the caller must pass 1 up to the catalogue's size.
std::unique_ptr<SimulatorState> mechanismState(int mechanism) {
    auto s = std::make_unique<SimulatorState>();
    applyMechanismDefaults(*s, simulatorCatalogue()[static_cast<std::size_t>(mechanism - 1)]);
    return s;
}

// Every parameter a document holds, compared field by field.
void expectSameParameters(const SimulatorState& a, const SimulatorState& b) {
    // Only parameters are compared; computed results such as Current are left out, which lets the
    // applying test check them on their own.
    EXPECT_EQ(a.MechanismNumber, b.MechanismNumber);
    EXPECT_EQ(a.Einit, b.Einit);
    EXPECT_EQ(a.Eposlim, b.Eposlim);
    EXPECT_EQ(a.Eneglim, b.Eneglim);
    EXPECT_EQ(a.ScanDirection, b.ScanDirection);
    EXPECT_EQ(a.Ncycles, b.Ncycles);
    EXPECT_EQ(a.ScanRate, b.ScanRate);
    EXPECT_EQ(a.BackgroundOn, b.BackgroundOn);
    EXPECT_EQ(a.Temperature, b.Temperature);
    EXPECT_EQ(a.ElectrodeDiameter, b.ElectrodeDiameter);
    EXPECT_EQ(a.Capacitance, b.Capacitance);
    EXPECT_EQ(a.CellResistance, b.CellResistance);
    EXPECT_EQ(a.SimDiffCoef, b.SimDiffCoef);
    EXPECT_EQ(a.Algorithm, b.Algorithm);
    EXPECT_EQ(a.NumSpecies, b.NumSpecies);
    EXPECT_EQ(a.SpeciesConc, b.SpeciesConc);
    EXPECT_EQ(a.SpeciesDiff, b.SpeciesDiff);
    EXPECT_EQ(a.FormalPotential, b.FormalPotential);
    EXPECT_EQ(a.HetRate, b.HetRate);
    EXPECT_EQ(a.HomRate, b.HomRate);
    EXPECT_EQ(a.CoupleTable, b.CoupleTable);
    EXPECT_EQ(a.HomReactant, b.HomReactant);
    EXPECT_EQ(a.ForwardRateIndex, b.ForwardRateIndex);
}

// The mechanism count comes from simulatorCatalogue() rather than a fixed 6, so every catalogue
// entry goes through the round trip.
TEST(Experiment, EveryMechanismRoundTripsThroughAFile) {
    const auto dir = std::filesystem::temp_directory_path() / "tarnix-experiment-test";
    std::filesystem::create_directories(dir);
    for (int m = 1; m <= static_cast<int>(simulatorCatalogue().size()); ++m) {
        SCOPED_TRACE(m);
        auto s = mechanismState(m);
        // Values away from the defaults, each on its control's step.
        s->ScanRate = 2.345;
        s->Ncycles = 3;
        s->ScanDirection = -1;
        s->BackgroundOn = true;
        s->Einit = 0.3;
        s->Temperature = 310;
        s->ElectrodeDiameter = 0.123;
        s->Capacitance = 17;
        s->CellResistance = 2500;
        s->SimDiffCoef = 0.321;
        s->Algorithm = KineticsMethod::Integral;
        // The lists are indexed from 1, so writing the last species' concentration and the last
        // heterogeneous rate checks that per-species and per-transfer lists survive at their far
        // end, not only at index 1.
        s->SpeciesConc[s->NumSpecies] = 0.0042;
        s->SpeciesDiff[1] = 0.000037;
        s->FormalPotential[1] = -1.3;
        s->HetRate[static_cast<int>(s->NumHet)] = 0.0007;
        // A mechanism's hom_rate list holds exactly NumHomRates values, and mechanism 1 has none,
        // so HomRate[1] is set only where the mechanism has such a constant.
        if (s->NumHomRates > 0) {
            s->HomRate[1] = 0.5;
        }
        const std::string path = (dir / ("m" + std::to_string(m) + ".tarnix.json")).string();
        // An empty string from writeExperimentFile means the write succeeded.
        ASSERT_EQ(writeExperimentFile(path, *s), "");
        const ExperimentReading read = readExperimentFile(path);
        ASSERT_TRUE(read.ok()) << read.error;
        expectSameParameters(*s, *read.state);
        // Beyond the listed fields, the document made from the read state must equal the one made
        // from the original, so any field the document carries but expectSameParameters does not
        // list must also survive.
        EXPECT_EQ(experimentDocument(*read.state), experimentDocument(*s));
    }
    std::filesystem::remove_all(dir);
}

// Only mechanism and scan_rate are given, so every other field must come out as
// applyMechanismDefaults sets it for mechanism 3, not as a freshly built SimulatorState holds it.
TEST(Experiment, LeftOutFieldsKeepTheMechanismsDefaults) {
    const ExperimentReading read = readExperimentText(
        R"({"format": "tarnix-experiment", "version": 1, "mechanism": 3, "scan_rate": 1})");
    ASSERT_TRUE(read.ok()) << read.error;
    auto expected = mechanismState(3);
    expected->ScanRate = 1;
    expectSameParameters(*expected, *read.state);
}

TEST(Experiment, RefusesMalformedDocumentsNamingTheFieldAndTheProblem) {
    const std::string head = R"({"format": "tarnix-experiment", "version": 1, )";
    struct Row {
        std::string text;
        std::string message;
    };
    // The rows run through the checks in turn: cut-short or non-JSON text, a top level that is not
    // an object, the format and version header, the mechanism, unknown keys, each field's range,
    // step and type, list lengths per mechanism, and nesting depth. A value must also lie on its
    // step, so 0.1234 is refused for scan_rate although it falls within 0.1 to 10.
    const Row rows[] = {
        {"", "the file ends before its experiment does (is it cut short?)"},
        {head + R"("mechanism": 1, "scan_rate": 0.)", "the file ends before its experiment does"},
        {"mechanism = 1", "the file is not an experiment: its text is not JSON (at character 1)"},
        {head + R"("mechanism": 1, "scan_rate": 73E777})",
         "the file is not an experiment: it holds a number too large to read"},
        {"[1, 2]", "the file holds no experiment: its JSON text is not an object { ... }"},
        {R"({"mechanism": 1})", "format: missing"},
        {R"({"format": "svg", "version": 1, "mechanism": 1})",
         "format: must be \"tarnix-experiment\" (got \"svg\")"},
        {R"({"format": "tarnix-experiment", "mechanism": 1})", "version: missing"},
        {R"({"format": "tarnix-experiment", "version": 2, "mechanism": 1})",
         "version: 2 is newer than this program reads (up to 1); open it with a newer Tarnix"},
        {R"({"format": "tarnix-experiment", "version": "1", "mechanism": 1})",
         "version: must be a whole number from 1 (got \"1\")"},
        {head + R"("scan_rate": 1})", "mechanism: missing"},
        {head + R"("mechanism": 7})", "mechanism: must be a whole number from 1 to 6 (got 7)"},
        {head + R"("mechanism": 1.5})", "mechanism: must be a whole number from 1 to 6 (got 1.5)"},
        {head + R"("mechanism": 1, "scan_rte": 1})", "\"scan_rte\": not a field of an experiment"},
        {head + R"("mechanism": 1, "scan_rate": 20})",
         "scan_rate: must be 0.1 to 10 V/s in steps of 0.001 (got 20)"},
        {head + R"("mechanism": 1, "scan_rate": 0.1234})",
         "scan_rate: must be 0.1 to 10 V/s in steps of 0.001 (got 0.1234)"},
        {head + R"("mechanism": 1, "scan_rate": "fast"})",
         "scan_rate: must be 0.1 to 10 V/s in steps of 0.001 (got \"fast\")"},
        {head + R"("mechanism": 1, "scan_rate": null})",
         "scan_rate: must be 0.1 to 10 V/s in steps of 0.001 (got null)"},
        {head + R"("mechanism": 1, "cycles": 5})",
         "cycles: must be a whole number from 1 to 4 (got 5)"},
        {head + R"("mechanism": 1, "temperature": 1e308})",
         "temperature: must be 200 to 400 K in steps of 1 (got 1e+308)"},
        {head + R"("mechanism": 1, "initial": 0.25})",
         "initial: must be -2 to 2 V in steps of 0.1 (got 0.25)"},
        {head + R"("mechanism": 1, "direction": "up"})",
         "direction: must be positive or negative (got \"up\")"},
        {head + R"("mechanism": 1, "background": true})",
         "background: must be on or off (got true)"},
        {head + R"("mechanism": 1, "method": "euler"})",
         "method: must be none, finite-difference, adaptive-finite-difference, runge-kutta-4, "
         "adaptive-runge-kutta-4, integral or crank-nicolson (got \"euler\")"},
        {head + R"("mechanism": 3, "concentration": [0.0005, 0]})",
         "concentration: mechanism 3 needs a list of 3 values, one per species (got [0.0005,0])"},
        {head + R"("mechanism": 1, "hom_rate": 0.5})",
         "hom_rate: mechanism 1 needs a list of 0 values, one per rate constant (got 0.5)"},
        {head + R"("mechanism": 3, "hom_rate": [2]})",
         "hom_rate, rate constant 1: must be 0 to 1 1/s in steps of 0.0001 (got 2)"},
        {head + R"("mechanism": 2, "potential": [0.5, -3]})",
         "potential, electron transfer 2: must be -2 to 2 V in steps of 0.1 (got -3)"},
        {head + R"("mechanism": 1, "concentration": [[[[1]]], 0]})",
         "its lists nest deeper than an experiment's do"},
        {head +
             R"("mechanism": 1, "direction": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})",
         "(got \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...)"},
    };
    // Each message is matched with find, so a row needs to give only the telling part of the
    // error; the last row checks only that a long value is shown cut short and ended with "...".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ExperimentReading read = readExperimentText(row.text);
        EXPECT_FALSE(read.ok());
        EXPECT_NE(read.error.find(row.message), std::string::npos) << read.error;
    }
}

// Unlike the text rows, these messages must match the whole error exactly.
TEST(Experiment, RefusesFilesThatAreNoRegularFileOrTooLarge) {
    const auto dir = std::filesystem::temp_directory_path() / "tarnix-experiment-files";
    std::filesystem::create_directories(dir);
    const std::string big = (dir / "big.tarnix.json").string();
    {
        // Closing the stream at the end of this block flushes the file before it is read. The file
        // holds only spaces, which as text would read as a file cut short, so the size message
        // expected below shows that the size is checked first.
        std::ofstream out(big);
        out << std::string(2 * ExperimentFileLimit, ' ');
    }
    struct Row {
        std::string path;
        std::string message;
    };
    const Row rows[] = {
        {dir.string(), "the file cannot be opened: it is a directory"},
        {(dir / "missing.tarnix.json").string(), "the file cannot be opened: it is missing"},
        {big, "the file cannot be opened: it is 2 MB, more than the 1 MB such a file may hold"},
    };
    for (const Row& row : rows) {
        const ExperimentReading read = readExperimentFile(row.path);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.error, row.message);
    }
    std::filesystem::remove_all(dir);
}

// Current[0][5] marks a result the apply must leave alone. Mechanism 6 comes with two rate
// constants, 0.5 and 0.25, so the parameters copied into the mechanism 1 target differ from the
// target's own.
TEST(Experiment, ApplyingCopiesTheParametersAndLeavesTheResults) {
    auto target = mechanismState(1);
    target->Current[0][5] = 1.25;
    const ExperimentReading read = readExperimentText(
        R"({"format": "tarnix-experiment", "version": 1, "mechanism": 6, "hom_rate": [0.5, 0.25]})");
    ASSERT_TRUE(read.ok()) << read.error;
    applyExperiment(*read.state, *target);
    expectSameParameters(*read.state, *target);
    EXPECT_EQ(target->Current[0][5], 1.25);
}

} // namespace
} // namespace tarnix
