/*
 * Reads and checks the tutorial's two text layouts and picks the curve point under a click. The
 * first layout holds records of potential and current; the second holds records of point, species,
 * distance step and concentration. NumberReader hands out the numbers found between commas and
 * white space, each with its line. readRecords groups them into fixed-size records and holds each
 * one back until another follows, so the last record is never used. The readers check each record
 * through a callback and stop at the first fault, returning it with their data cleared.
 * indexProfiles groups all records by point once, so ProfileIndex::of answers each point as a
 * span.
 */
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

// Comma, space, tab, CR and LF separate numbers; the table is built at compile time and indexed by
// unsigned char, so bytes above 127 never give a negative index.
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

// The shortest text that reads back as v: 1e+300, 0.0005.
std::string shortest(double v) {
    // to_chars with no format gives the shortest round-trip text, which fits in 32 characters for
    // any double.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// Hands out the numbers of a text one by one, with the line each stands on.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {
        // A leading bom is skipped before the first number.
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
        // Only '\n' advances the line, so a CR LF pair counts once; line then reports where the
        // number starts.
        while (p < end && isSeparator(*p)) {
            line_ += *p == '\n' ? 1 : 0;
            ++p;
        }
        pos_ = static_cast<std::size_t>(p - begin);
        // At the end error stays empty, which is how callers tell the end from a fault.
        if (p == end) {
            return false;
        }
        line = line_;
        // The number as std::from_chars reads it (exact, as strtod), ending at
        // a separator or the end of the text; a leading plus sign is allowed.
        const char* const from = *p == '+' && p + 1 < end && p[1] != '-' ? p + 1 : p;
        // from_chars takes no leading plus, so one is stepped over unless a minus follows ("+-1"
        // stays unreadable). from_chars also reads inf and nan, which isfinite then rejects.
        if (const auto [stop, ec] = std::from_chars(from, end, value);
            ec == std::errc() && (stop == end || isSeparator(*stop)) && std::isfinite(value)) {
            pos_ = static_cast<std::size_t>(stop - begin);
            return true;
        }
        // Fault path: the whole token up to the next separator is parsed again, to tell an
        // out-of-range number such as 1e999 from text that is no number. pos_ ends past the token.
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
        // The ellipsis is added only when escapedText reports a cut.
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
    // Numbers are grouped by count, not by line, so a record may span lines; recordLine is the
    // line of its first number. A reader fault is reported before a short final record.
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
        // pending holds the previous complete record and reaches use only when another complete
        // record follows: with three records, use sees the first two.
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
    // No numbers at all, or a single record, leaves use nothing and is a fault.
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
    // The whole-number test comes after the range test, so the cast to int only sees values within
    // lo … hi; 2.5 fails, 3.0 passes.
    return v >= lo && v <= hi && v == static_cast<double>(static_cast<int>(v));
}

// Why v is not a whole number within lo … hi.
std::string checkIndex(double v, int lo, int hi, const char* what, int line) {
    if (inBounds(v, lo, hi)) {
        return {};
    }
    // A fraction is reported before the range, so 0.5 checked against 1 … 5 is "not a whole
    // number".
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
    // The range is symmetric; the message shows v exactly through shortest() and the limits in the
    // stream's default six digits.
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
    // The count is checked before the push, so at most MaxPoints points are kept; the potential is
    // range-checked, then the current.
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
    // On any fault both arrays go back to a single zero entry, dropping every point read before
    // the fault.
    if (!v.error.empty()) {
        v.potential.assign(1, 0.0);
        v.current.assign(1, 0.0);
    }
    return v;
}

namespace {

// The fault of a profile record's numbers, or nothing.
std::string checkProfileRecord(const std::array<double, 4>& r, int line) {
    // With all indices in bounds only the concentration is left to check. Otherwise the first bad
    // index is reported, in the order point, species, step; species and step may be 0, while
    // points start at 1.
    if (inBounds(r[0], 1, MaxPoints) && inBounds(r[1], 0, MaxSpecies) &&
        inBounds(r[2], 0, MaxDistance)) {
        return checkRange(r[3], ConcentrationRange, "concentration", "mol/L", line);
    }
    std::string fault = checkIndex(r[0], 1, MaxPoints, "point number", line);
    if (fault.empty()) {
        fault = checkIndex(r[1], 0, MaxSpecies, "species number", line);
    }
    return fault.empty() ? checkIndex(r[2], 0, MaxDistance, "distance step", line) : fault;
}

std::string givenTwice(int line, int point, int species, int step) {
    return NumberReader::lineText(line) + "species " + std::to_string(species) +
           " at distance step " + std::to_string(step) + " of point " + std::to_string(point) +
           " is given a second time";
}

// One flag per (species, step) pair; stepIndex lays species out in rows of MaxDistance + 1, so
// species 2, step 5 is at 2 · (MaxDistance + 1) + 5.
constexpr std::size_t StepsOfAPoint = (MaxSpecies + 1) * (MaxDistance + 1);

std::size_t stepIndex(int species, int step) {
    return static_cast<std::size_t>(species * (MaxDistance + 1) + step);
}

} // namespace

Profiles readProfiles(std::string_view text, int point) {
    Profiles p;
    // Which (species, step) of the point the file has given so far.
    std::vector<bool> given(StepsOfAPoint);
    p.error = readRecords<4>(
        text, [&p, &given, point](const std::array<double, 4>& r, int line) -> std::string {
            if (std::string fault = checkProfileRecord(r, line); !fault.empty()) {
                return fault;
            }
            // Every record is checked, but only those of `point` are kept and tested for repeats;
            // repeats at other points pass here.
            if (static_cast<int>(r[0]) == point) {
                const int species = static_cast<int>(r[1]);
                const int step = static_cast<int>(r[2]);
                if (given[stepIndex(species, step)]) {
                    return givenTwice(line, point, species, step);
                }
                given[stepIndex(species, step)] = true;
                p.records.push_back({point, species, step, r[3]});
            }
            return {};
        });
    if (!p.error.empty()) {
        p.records.clear();
    }
    return p;
}

ProfileIndex indexProfiles(std::string_view text) {
    ProfileIndex index;
    std::vector<ProfileRecord> all;
    std::vector<int> lines;
    // A faulty record is not stored, and returning its fault stops reading, so all and lines stay
    // parallel.
    index.error = readRecords<4>(text, [&](const std::array<double, 4>& r, int line) {
        std::string fault = checkProfileRecord(r, line);
        if (fault.empty()) {
            all.push_back(
                {static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]), r[3]});
            lines.push_back(line);
        }
        return fault;
    });
    if (!index.error.empty()) {
        return index;
    }
    // Grouped by point, each group in file order (a counting sort).
    index.first.assign(MaxPoints + 2, 0);
    // first[p + 1] counts point p's records, and the running sum then makes first[p] the start of
    // group p and first[p + 1] its end. Points 2, 1, 2 give first[1] = 0, first[2] = 1, first[3] =
    // 3. The array has MaxPoints + 2 entries, so first[k + 1] exists for the last point.
    for (const ProfileRecord& r : all) {
        ++index.first[static_cast<std::size_t>(r.point) + 1];
    }
    for (std::size_t k = 1; k < index.first.size(); ++k) {
        index.first[k] += index.first[k - 1];
    }
    // next holds each group's next free slot; walking the records in file order keeps each group
    // in file order.
    std::vector<int> next(index.first.begin(), index.first.end() - 1);
    std::vector<int> order(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        order[static_cast<std::size_t>(next[static_cast<std::size_t>(all[i].point)]++)] =
            static_cast<int>(i);
    }
    index.records.reserve(all.size());
    for (const int i : order) {
        index.records.push_back(all[static_cast<std::size_t>(i)]);
    }
    // A step given twice for a point: the repeat that stands first in the file.
    std::vector<bool> given(StepsOfAPoint);
    int repeatLine = 0;
    std::string repeat;
    for (int k = 1; k <= MaxPoints; ++k) {
        const auto group = index.of(k);
        const int begin = index.first[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < group.size(); ++i) {
            const ProfileRecord& r = group[i];
            // order maps a position in the group back to the record's file index, and so to its
            // line.
            const int line =
                lines[static_cast<std::size_t>(order[static_cast<std::size_t>(begin) + i])];
            // Groups are visited by point, not in file order, so across all points the repeat with
            // the smallest line is kept.
            if (given[stepIndex(r.species, r.step)] && (repeat.empty() || line < repeatLine)) {
                repeatLine = line;
                repeat = givenTwice(line, k, r.species, r.step);
            }
            given[stepIndex(r.species, r.step)] = true;
        }
        // Clearing only this group's flags readies the table for the next point without a full
        // reset.
        for (const ProfileRecord& r : group) {
            given[stepIndex(r.species, r.step)] = false;
        }
    }
    if (!repeat.empty()) {
        index = ProfileIndex{};
        index.error = repeat;
    }
    return index;
}

std::span<const ProfileRecord> ProfileIndex::of(int point) const {
    // An index that failed or was never built has an empty first, so every point reads as empty.
    if (point < 1 || point > MaxPoints || first.empty()) {
        return {};
    }
    const auto k = static_cast<std::size_t>(point);
    return std::span<const ProfileRecord>(records).subspan(
        static_cast<std::size_t>(first[k]), static_cast<std::size_t>(first[k + 1] - first[k]));
}

int choosePoint(const Voltammogram& v, double pointerPotential, double clickCurrent) {
    // A hair of slack, so a click exactly ClickWindow away is not lost to rounding.
    constexpr double window = ClickWindow * (1 + 1e-9);
    int chosen = 0;
    double best = 0;
    int candidates = 0;
    // Only the first MaxCandidates points within the window, in point order, are weighed. Among
    // them the nearest current wins, the earlier point on a tie. With no point in the window the
    // result is 0.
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
