// Feeds arbitrary bytes to the profile tutorial's readers: as a voltammogram
// file, and as a profile file asked for the point its first byte names.

#include "core/ProfileFiles.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarnix::profiles::Voltammogram v = tarnix::profiles::readVoltammogram(text);
    if (v.error.empty()) {
        (void)tarnix::profiles::choosePoint(v, v.potential.back(), v.current.back());
    }
    const int point = size > 0 ? data[0] % 8 : 1;
    (void)tarnix::profiles::readProfiles(text, point);
    return 0;
}
