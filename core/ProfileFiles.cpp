#include "core/ProfileFiles.h"

#include "core/TextEscape.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <system_error>
#include <vector>

namespace tarnix::profiles {

namespace {

constexpr std::array<bool, 256> SeparatorTable = [] {
    std::array<bool, 256> t{};
    for (const char c : {',', ' ', '\t', '\r', '\n'}) {
        t[static_cast<unsigned char>(c)] = true;
    }
    return t;
}();

bool isSeparator(char c) {
    return SeparatorTable[static_cast<unsigned char>(c)];
}

// The usual numbers of the files, read quickly and exactly: at most 15
// significant digits and a power of ten within 1e±22, where the digits and
// the power are both exact doubles and one multiplication or division rounds
// correctly. Anything else is left to from_chars.
bool quickNumber(const char*& at, const char* end, double& value) {
    static constexpr std::array<double, 23> powers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = at;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) {
        ++p;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = 0;
    bool any = false;
    bool point = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            any = true;
            if (mantissa != 0 || c != '0') {
                if (++digits > 15) {
                    return false;
                }
            }
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            fraction += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) {
        return false;
    }
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool minus = false;
        if (p < end && (*p == '-' || *p == '+')) {
            minus = *p == '-';
            ++p;
        }
        int count = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            if (++count > 3) {
                return false;
            }
            exponent = exponent * 10 + (*p - '0');
        }
        if (count == 0) {
            return false;
        }
        exponent = minus ? -exponent : exponent;
    }
    if (p < end && !isSeparator(*p)) {
        return false;
    }
    const int power = exponent - fraction;
    if (power < -22 || power > 22) {
        return false;
    }
    const auto m = static_cast<double>(mantissa);
    value = power >= 0 ? m * powers[static_cast<std::size_t>(power)]
                       : m / powers[static_cast<std::size_t>(-power)];
    value = negative ? -value : value;
    at = p;
    return true;
}

// The shortest text that reads back as v: 1e+300, 0.0005.
std::string shortest(double v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// Hands out the numbers of a text one by one, with the line each stands on.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (text_.substr(0, bom.size()) == bom) {
            pos_ = bom.size();
        }
    }

    // False at the end of the text or at a fault (then `error` says which).
    bool next(double& value, int& line) {
        const char* const begin = text_.data();
        const char* const end = begin + text_.size();
        const char* p = begin + pos_;
        while (p < end && isSeparator(*p)) {
            line_ += *p == '\n' ? 1 : 0;
            ++p;
        }
        pos_ = static_cast<std::size_t>(p - begin);
        if (p == end) {
            return false;
        }
        line = line_;
        if (quickNumber(p, end, value)) {
            pos_ = static_cast<std::size_t>(p - begin);
            return true;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isSeparator(text_[pos_])) {
            ++pos_;
        }
        const std::string_view token = text_.substr(start, pos_ - start);
        std::string_view digits = token;
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') {
            digits.remove_prefix(1);
        }
        const auto [stop, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc::result_out_of_range) {
            error = lineText(line) + "the number " + shortened(token) + " is out of range";
            return false;
        }
        if (ec != std::errc() || stop != digits.data() + digits.size() || !std::isfinite(value)) {
            error = lineText(line) + "\"" + shortened(token) + "\" is not a number";
            return false;
        }
        return true;
    }

    std::string error;

private:
    // At most 24 characters of the word, escaped so that it stays readable.
    static std::string shortened(std::string_view token) {
        bool cut = false;
        std::string shown = escapedText(token, 24, cut);
        return cut ? shown + "..." : shown;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;

public:
    static std::string lineText(int line) { return "line " + std::to_string(line) + ": "; }
};

// Reads records of N numbers; `use` gets every record but the last and
// returns an empty string or the fault of that record. Returns the first fault.
template <std::size_t N, typename Use> std::string readRecords(std::string_view text, Use use) {
    NumberReader reader(text);
    std::array<double, N> pending{};
    std::array<double, N> record{};
    int pendingLine = 0;
    int recordLine = 0;
    bool havePending = false;
    std::size_t records = 0;
    for (;;) {
        double value = 0;
        int line = 0;
        if (!reader.next(value, line)) {
            break;
        }
        std::size_t filled = 0;
        record[filled++] = value;
        recordLine = line;
        while (filled < N && reader.next(value, line)) {
            record[filled++] = value;
        }
        if (!reader.error.empty()) {
            return reader.error;
        }
        if (filled < N) {
            return "it ends in the middle of a record of " + std::to_string(N) + " numbers";
        }
        if (havePending) {
            std::string fault = use(pending, pendingLine);
            if (!fault.empty()) {
                return fault;
            }
        }
        pending = record;
        pendingLine = recordLine;
        havePending = true;
        ++records;
    }
    if (!reader.error.empty()) {
        return reader.error;
    }
    if (records == 0) {
        return "it holds no numbers";
    }
    if (records == 1) {
        return "it holds a single record, and the last record of a file is not used";
    }
    return {};
}

// A whole number within lo … hi, else the fault.
bool inBounds(double v, int lo, int hi) {
    return v >= lo && v <= hi && v == static_cast<double>(static_cast<int>(v));
}

// Why v is not a whole number within lo … hi.
std::string checkIndex(double v, int lo, int hi, const char* what, int line) {
    if (inBounds(v, lo, hi)) {
        return {};
    }
    if (v != std::floor(v)) {
        std::ostringstream s;
        s << NumberReader::lineText(line) << what << ' ' << v << " is not a whole number";
        return s.str();
    }
    if (v < lo || v > hi) {
        std::ostringstream s;
        s << NumberReader::lineText(line) << what << ' ' << v << " is outside " << lo << " to "
          << hi;
        return s.str();
    }
    return {};
}

// Why v lies outside -range … range, or nothing.
std::string checkRange(double v, double range, const char* what, const char* unit, int line) {
    if (std::abs(v) <= range) {
        return {};
    }
    std::ostringstream s;
    s << NumberReader::lineText(line) << "the " << what << ' ' << shortest(v) << ' ' << unit
      << " is outside " << -range << " to " << range << ' ' << unit;
    return s.str();
}

} // namespace

Voltammogram readVoltammogram(std::string_view text) {
    Voltammogram v;
    v.error = readRecords<2>(text, [&v](const std::array<double, 2>& r, int line) -> std::string {
        if (v.pointCount() >= MaxPoints) {
            return "it holds more than " + std::to_string(MaxPoints) + " points";
        }
        if (std::string fault = checkRange(r[0], PotentialRange, "potential", "V", line);
            !fault.empty()) {
            return fault;
        }
        if (std::string fault = checkRange(r[1], CurrentRange, "current", "mA", line);
            !fault.empty()) {
            return fault;
        }
        v.potential.push_back(r[0]);
        v.current.push_back(r[1]);
        return {};
    });
    if (!v.error.empty()) {
        v.potential.assign(1, 0.0);
        v.current.assign(1, 0.0);
    }
    return v;
}

Profiles readProfiles(std::string_view text, int point) {
    Profiles p;
    // Which (species, step) of the point the file has given so far.
    std::vector<bool> given(static_cast<std::size_t>((MaxSpecies + 1) * (MaxDistance + 1)));
    p.error = readRecords<4>(
        text, [&p, &given, point](const std::array<double, 4>& r, int line) -> std::string {
            if (inBounds(r[0], 1, MaxPoints) && inBounds(r[1], 0, MaxSpecies) &&
                inBounds(r[2], 0, MaxDistance)) {
                if (std::string fault =
                        checkRange(r[3], ConcentrationRange, "concentration", "mol/L", line);
                    !fault.empty()) {
                    return fault;
                }
                if (static_cast<int>(r[0]) == point) {
                    const int species = static_cast<int>(r[1]);
                    const int step = static_cast<int>(r[2]);
                    const auto at = static_cast<std::size_t>(species * (MaxDistance + 1) + step);
                    if (given[at]) {
                        return NumberReader::lineText(line) + "species " + std::to_string(species) +
                               " at distance step " + std::to_string(step) + " of point " +
                               std::to_string(point) + " is given a second time";
                    }
                    given[at] = true;
                    p.records.push_back({point, species, step, r[3]});
                }
                return {};
            }
            std::string fault = checkIndex(r[0], 1, MaxPoints, "point number", line);
            if (fault.empty()) {
                fault = checkIndex(r[1], 0, MaxSpecies, "species number", line);
            }
            return fault.empty() ? checkIndex(r[2], 0, MaxDistance, "distance step", line) : fault;
        });
    if (!p.error.empty()) {
        p.records.clear();
    }
    return p;
}

int choosePoint(const Voltammogram& v, double pointerPotential, double clickCurrent) {
    // A hair of slack, so a click exactly ClickWindow away is not lost to rounding.
    constexpr double window = ClickWindow * (1 + 1e-9);
    int chosen = 0;
    double best = 0;
    int candidates = 0;
    for (int k = 1; k <= v.pointCount() && candidates < MaxCandidates; ++k) {
        if (std::abs(v.potential[k] - pointerPotential) <= window) {
            ++candidates;
            const double distance = std::abs(v.current[k] - clickCurrent);
            if (chosen == 0 || distance < best) {
                chosen = k;
                best = distance;
            }
        }
    }
    return chosen;
}

} // namespace tarnix::profiles
