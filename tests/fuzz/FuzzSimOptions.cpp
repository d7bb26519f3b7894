// tarnix-sim's option parser over arbitrary command lines (the input split
// into arguments at NUL bytes). It must never crash; a refusal is one short
// printable UTF-8 line, and an accepted line sets every value to a position
// of the control that sets it on the screen.

#include "Options.h"

#include "core/ControlRules.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tarnix;

// The abort turns a failed check into a crash that libFuzzer reports along with the input.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A value counts as on the control only when its position, value x divisor + offset, lies within
// the control's limits and a round trip through toPosition and toValue returns exactly the same
// value; NaN fails the range test, because every comparison with it is false.
bool onControl(const BarRule& rule, double value) {
    const double p = value * rule.divisor + rule.offset;
    if (!(p >= rule.min && p <= rule.max)) {
        return false;
    }
    return rule.toValue(rule.toPosition(value)) == value;
}

// Well-formed UTF-8 without control characters.
bool printableUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // C0 control characters and DEL are refused, wherever they appear in the text.
        if (b < 0x20 || b == 0x7F) {
            return false;
        }
        // The leading byte gives the sequence length; a stray continuation byte or a byte of 0xF8
        // or above gives 0 and fails.
        const std::size_t length = b < 0x80             ? 1
                                   : (b & 0xE0) == 0xC0 ? 2
                                   : (b & 0xF0) == 0xE0 ? 3
                                   : (b & 0xF8) == 0xF0 ? 4
                                                        : 0;
        // A sequence cut off by the end of the text fails.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input with k NUL bytes becomes k + 1 arguments; the first holds whatever comes before the
    // first NUL, and it may be empty.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const sim::ParseResult result = sim::parseOptions(args);
    if (!result.error.empty()) {
        // A refusal must be a message under 512 bytes that passes printableUtf8.
        require(result.error.size() < 512);
        require(printableUtf8(result.error));
        return 0;
    }
    // A help request sets no experiment, so there is nothing further to check.
    if (!result.help.empty()) {
        return 0;
    }
    const SimulatorState& s = result.experiment.state;
    require(s.MechanismNumber >= 1 && s.MechanismNumber <= 6);
    require(onControl(NcyclesBarRule, s.Ncycles) && onControl(RateBarRule, s.ScanRate));
    require(onControl(PotentialBarRule, s.Einit) && onControl(PotentialBarRule, s.Eposlim) &&
            onControl(PotentialBarRule, s.Eneglim));
    require(onControl(TempBarRule, s.Temperature) &&
            onControl(DiameterBarRule, s.ElectrodeDiameter));
    require(onControl(CapacitanceBarRule, s.Capacitance) &&
            onControl(CellResBarRule, s.CellResistance) &&
            onControl(DiffCoefBarRule, s.SimDiffCoef));
    require(s.ScanDirection == 1 || s.ScanDirection == -1);
    require(s.BackgroundOn == 0 || s.BackgroundOn == 1);
    require(methodCode(s.Algorithm) >= 0 && methodCode(s.Algorithm) <= LastMethod);
    // Species, couples and rates are stored from index 1, so each loop runs from 1 to its count.
    for (int i = 1; i <= s.NumSpecies; ++i) {
        require(onControl(ConcBarRule, s.SpeciesConc[i]) &&
                onControl(DiffBarRule, s.SpeciesDiff[i]));
    }
    for (int i = 1; i <= static_cast<int>(s.NumHet); ++i) {
        require(onControl(FormalPotentialBarRule, s.FormalPotential[i]) &&
                onControl(HeteroBarRule, s.HetRate[i]));
    }
    for (int i = 1; i <= static_cast<int>(s.NumHomRates); ++i) {
        require(onControl(HomRateBarRule, s.HomRate[i]));
    }
    return 0;
}
