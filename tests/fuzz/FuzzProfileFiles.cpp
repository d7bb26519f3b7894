// Feeds arbitrary bytes to the profile tutorial's readers: as a voltammogram
// file, and as a profile file asked for the point its first byte names. A
// voltammogram that reads must hold each number as strtod reads it.

#include "core/ProfileFiles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> tokens(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<std::string> out;
    std::string current;
    for (const char c : text) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!current.empty()) {
                out.push_back(current);
                current.clear();
            }
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        out.push_back(current);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarnix::profiles::Voltammogram v = tarnix::profiles::readVoltammogram(text);
    if (v.error.empty()) {
        const std::vector<std::string> t = tokens(text);
        for (int k = 1; k <= v.pointCount(); ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (v.potential[i] != std::strtod(t[2 * i - 2].c_str(), nullptr) ||
                v.current[i] != std::strtod(t[2 * i - 1].c_str(), nullptr) ||
                !(std::abs(v.potential[i]) <= tarnix::profiles::PotentialRange) ||
                !(std::abs(v.current[i]) <= tarnix::profiles::CurrentRange)) {
                std::abort();
            }
        }
        (void)tarnix::profiles::choosePoint(v, v.potential.back(), v.current.back());
    }
    const int point = size > 0 ? data[0] % 8 : 1;
    (void)tarnix::profiles::readProfiles(text, point);
    return 0;
}
