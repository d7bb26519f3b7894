// Feeds arbitrary bytes to the experiment reader. A document that reads must
// write back to a text that reads to the same parameters.

#include "core/Experiment.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarnix::ExperimentReading read = tarnix::readExperimentText(text);
    if (!read.ok()) {
        if (read.error.empty()) {
            std::abort(); // a refusal always says why
        }
        return 0;
    }
    const tarnix::ExperimentReading again =
        tarnix::readExperimentText(tarnix::experimentText(*read.state));
    if (!again.ok() ||
        tarnix::experimentDocument(*again.state) != tarnix::experimentDocument(*read.state)) {
        std::abort();
    }
    return 0;
}
