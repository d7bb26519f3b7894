#include "Output.h"

#include "core/Experiment.h"
#include "core/KineticsMethods.h"
#include "core/Theory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tarnix::sim {

using Json = nlohmann::ordered_json;

std::string number(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general).ptr;
    return std::string(buf, end);
}

namespace {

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

// The peaks a run finished, in the order it met them. The table's entry at
// the counter is the peak still being followed when the run ended (or the
// starting value when none formed), so it is left out.
Json finishedPeaks(const PeakTable& potential, const PeakTable& current, int counter) {
    Json peaks = Json::array();
    for (int i = 1; i < counter && i < PeakEntries; ++i) {
        peaks.push_back({{"potential_V", potential[static_cast<std::size_t>(i)]},
                         {"current_mA", current[static_cast<std::size_t>(i)]}});
    }
    return peaks;
}

// Whether everything written to `out` reached its destination (a full disk, a
// closed pipe); if not, says so on `err`. The exit status to give.
int delivered(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) {
        return 0;
    }
    const int error = errno;
    std::string reason = error != 0 ? std::generic_category().message(error) : "";
    if (!reason.empty()) {
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    err << "tarnix-sim: the output could not be written" << (reason.empty() ? "" : ": ") << reason
        << '\n';
    return 1;
}

// What theory expects of the run beside what it gave (core/Theory.h); numbers that do not
// exist are null.
Json theoryObject(const SimulatorState& s) {
    const TheoryReport t = theoryOfRun(s);
    static const char* const families[] = {"single-transfer", "following-reaction", "other"};
    Json theory;
    theory["family"] = families[static_cast<int>(t.family)];
    theory["regime"] = t.family == Family::Other ? Json() : Json(regimeName(t.regime));
    const auto verdict = judge(s);
    theory["verdict"] =
        verdict ? Json(*verdict == Verdict::Reversible ? "reversible" : "irreversible") : Json();
    Json& quantities = theory["quantities"] = Json::object();
    for (const Quantity* q : t.quantities()) {
        quantities[std::string(q->key)] = {
            {"applies", q->applies},
            {"theory", q->applies ? q->theory : NotApplicable},
            {"simulated", q->simulated},
        };
    }
    return theory;
}

} // namespace

void writeProfiles(std::ostream& out, const ProfileHistory& profiles) {
    out << "cycle,point,species,box,concentration_mol_per_L\n";
    for (int k = 0; k < profiles.points(); ++k) {
        const std::string where =
            std::to_string(profiles.cycle(k) + 1) + ',' + std::to_string(profiles.point(k));
        for (int sp = 1; sp <= profiles.species(); ++sp) {
            int box = 1;
            for (const double value : profiles.profile(k, sp)) {
                out << where << ',' << sp << ',' << box++ << ',' << number(value) << '\n';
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
    doc["peaks"] = {{"cathodic", finishedPeaks(s.CathPeakPotential, s.CathPeakCurrent,
                                               static_cast<int>(s.CathPeakCount))},
                    {"anodic", finishedPeaks(s.AnodPeakPotential, s.AnodPeakCurrent,
                                             static_cast<int>(s.AnodPeakCount))}};
    doc["theory"] = theoryObject(s);
    write(out, doc, 0);
    out << '\n';
}

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    errno = 0; // so a failed write's reason is the one reported
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "tarnix-sim: " << parsed.error << '\n';
        return 2;
    }
    if (!parsed.help.empty()) {
        out << parsed.help;
        return delivered(out, err);
    }
    SimulatorState& s = parsed.experiment.state;
    const Format format = parsed.experiment.format;
    ProfileHistory profiles(s);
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
        writeProfiles(out, profiles);
        break;
    }
    return delivered(out, err);
}

} // namespace tarnix::sim
