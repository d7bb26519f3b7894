#include "Output.h"

#include "core/Experiment.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarnix::sim {

using Json = nlohmann::ordered_json;

std::string number(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general).ptr;
    return std::string(buf, end);
}

namespace {

template <typename Array> Json list(const Array& a, int first, int last) {
    Json values = Json::array();
    for (int i = first; i <= last; ++i) {
        values.push_back(a[static_cast<std::size_t>(i)]);
    }
    return values;
}

int cycles(const SimulatorState& s) {
    return static_cast<int>(s.Ncycles);
}
int points(const SimulatorState& s) {
    return static_cast<int>(s.PointsPerCycle);
}

// The document as text: nlohmann escapes the strings, numbers are written by
// number(). Objects spread over lines; an array of plain values stays on one
// line, and an array of objects (the points) gives one line to each.
std::string compact(const Json& v);

std::string scalar(const Json& v) {
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? number(d) : "null";
    }
    return v.dump();
}

std::string compact(const Json& v) {
    if (!v.is_structured()) {
        return scalar(v);
    }
    std::string text = v.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it, first = false) {
        text += first ? "" : ", ";
        text += v.is_object() ? Json(it.key()).dump() + ": " + compact(it.value())
                              : compact(it.value());
    }
    return text + (v.is_object() ? "}" : "]");
}

void write(std::ostream& out, const Json& v, int depth) {
    const std::string inner(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    const std::string outer(static_cast<std::size_t>(2 * depth), ' ');
    const bool flat = v.is_array() && std::none_of(v.begin(), v.end(),
                                                   [](const Json& e) { return e.is_structured(); });
    if (!v.is_structured() || v.empty() || flat) {
        out << compact(v);
        return;
    }
    out << (v.is_object() ? "{\n" : "[\n");
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it, first = false) {
        out << (first ? "" : ",\n") << inner;
        if (v.is_object()) {
            out << Json(it.key()).dump() << ": ";
            write(out, it.value(), depth + 1);
        } else {
            out << compact(it.value());
        }
    }
    out << '\n' << outer << (v.is_object() ? "}" : "]");
}

} // namespace

ProfileRecording::ProfileRecording(const SimulatorState& s)
    : species_(s.NumSpecies), boxes_(filledGridBoxes(s)) {}

PointObserver ProfileRecording::observer() {
    return [this](const SimulatorState& s, int cycle, int point) {
        cycles_.push_back(cycle);
        points_.push_back(point);
        for (int sp = 1; sp <= species_; ++sp) {
            const auto first = s.Conc.begin() + gridIndex(sp, 1);
            values_.insert(values_.end(), first, first + boxes_);
        }
    };
}

void ProfileRecording::write(std::ostream& out) const {
    out << "cycle,point,species,box,concentration_mol_per_L\n";
    auto value = values_.begin();
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const std::string where = std::to_string(cycles_[k] + 1) + ',' + std::to_string(points_[k]);
        for (int sp = 1; sp <= species_; ++sp) {
            for (int box = 1; box <= boxes_; ++box) {
                out << where << ',' << sp << ',' << box << ',' << number(*value++) << '\n';
            }
        }
    }
}

void writeCsv(std::ostream& out, const SimulatorState& s) {
    out << "cycle,point,potential_V,current_mA\n";
    for (int c = 0; c < cycles(s); ++c) {
        for (int p = 1; p <= points(s); ++p) {
            out << c + 1 << ',' << p << ',' << number(s.Potential[c][p]) << ','
                << number(s.Current[c][p]) << '\n';
        }
    }
}

void writeJson(std::ostream& out, const SimulatorState& s, const RunOutcome& run) {
    Json doc;
    // The inputs are an experiment document: saved to a file, they run again
    // with --experiment and open on the simulator screen.
    doc["inputs"] = experimentDocument(s);
    doc["derived"] = {
        {"PotentialStep", run.PotentialStep},
        {"TimeStep", s.TimeStep},
        {"GridSpacing", run.GridSpacing},
        {"CurrentFactor", run.CurrentFactor},
    };
    Json& pts = doc["points"] = Json::array();
    for (int c = 0; c < cycles(s); ++c) {
        for (int p = 1; p <= points(s); ++p) {
            pts.push_back({{"cycle", c + 1},
                           {"point", p},
                           {"potential_V", s.Potential[c][p]},
                           {"current_mA", s.Current[c][p]}});
        }
    }
    doc["peaks"] = {
        {"CathPeakCurrent", list(s.CathPeakCurrent, 1, PeakEntries - 1)},
        {"CathPeakPotential", list(s.CathPeakPotential, 1, PeakEntries - 1)},
        {"AnodPeakCurrent", list(s.AnodPeakCurrent, 1, PeakEntries - 1)},
        {"AnodPeakPotential", list(s.AnodPeakPotential, 1, PeakEntries - 1)},
        {"CathPeakCount", static_cast<int>(s.CathPeakCount)},
        {"AnodPeakCount", static_cast<int>(s.AnodPeakCount)},
    };
    write(out, doc, 0);
    out << '\n';
}

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "tarnix-sim: " << parsed.error << '\n';
        return 2;
    }
    if (!parsed.help.empty()) {
        out << parsed.help;
        return 0;
    }
    SimulatorState& s = parsed.experiment.state;
    const Format format = parsed.experiment.format;
    ProfileRecording profiles(s);
    const RunOutcome run = CalculateIt(s, RunVariant::Simulator,
                                       format == Format::Profiles ? profiles.observer() : nullptr);
    if (!run.finished()) {
        err << run.message << '\n';
        return 1;
    }
    switch (format) {
    case Format::Csv:
        writeCsv(out, s);
        break;
    case Format::Json:
        writeJson(out, s, run);
        break;
    case Format::Profiles:
        profiles.write(out);
        break;
    }
    return 0;
}

} // namespace tarnix::sim
