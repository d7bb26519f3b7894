#pragma once
// The console reporter of the benchmarks, which also prints at the end the
// ratio of each variant "X/<variant>" to its benchmark "X", so that a target
// such as "within 2x of the tight loop" is read from one run, on one machine
// state. CPU times, or the times the benchmarks set themselves; the median
// when repetitions are asked for.
//   X/tight_loop           X ÷ the hand-written loop of the same run
//   X/after_wide_vectors   X after 256-bit vector code ÷ X in a clean state
//   X/after_paint          X after Qt has painted ÷ X in a clean state
//   X/baseline_kernels     X on the baseline kernels ÷ X on the widest the processor has
//   X/bare_window          X ÷ a bare Qt window started the same way

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tarnix::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Measured {
        ByLibrary, // ratios of the CPU times
        Manually,  // the benchmarks set their own times: ratios of those
    };

    // Colours only on a terminal, as the library's own reporter does.
    explicit RatioReporter(Measured measured = Measured::ByLibrary)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular),
          manual_(measured == Measured::Manually) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            failed_ = failed_ || r.error_occurred;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || (r.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            std::string name = r.run_name.str();
            for (const std::string tail : {"/manual_time", "/real_time"}) {
                if (name.size() > tail.size() &&
                    name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
                    name.resize(name.size() - tail.size());
                }
            }
            Figure& f = figures_[name];
            if (median || !f.median) {
                f = {manual_ ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime(), median};
            }
            if (std::find(order_.begin(), order_.end(), name) == order_.end()) {
                order_.push_back(name);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        struct Variant {
            const char* suffix;
            bool reference; // the variant is the reference, else the base is
            const char* reading;
        };
        const Variant variants[] = {
            {"/tight_loop", true, "core / tight loop"},
            {"/after_wide_vectors", false, "after wide vectors / clean"},
            {"/after_paint", false, "after Qt painted / clean"},
            {"/baseline_kernels", false, "baseline kernels / widest"},
            {"/bare_window", true, "title / bare window"},
        };
        bool header = false;
        for (const std::string& name : order_) {
            for (const Variant& v : variants) {
                const std::string suffix = v.suffix;
                if (name.size() <= suffix.size() ||
                    name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
                    continue;
                }
                const std::string base = name.substr(0, name.size() - suffix.size());
                const auto b = figures_.find(base);
                if (b == figures_.end()) {
                    continue;
                }
                const double variant = figures_[name].time;
                const double ratio =
                    v.reference ? b->second.time / variant : variant / b->second.time;
                if (!header) {
                    GetOutputStream() << "\nRatios (" << (manual_ ? "times set" : "CPU time")
                                      << (b->second.median ? ", medians" : "") << "):\n";
                    header = true;
                }
                char line[200];
                std::snprintf(line, sizeof line, "%-45s %6.2f  (%s)\n", base.c_str(), ratio,
                              v.reading);
                GetOutputStream() << line;
            }
        }
    }

    // True when a benchmark reported an error, such as a reference that
    // no longer computes the same results as the core.
    bool failed() const { return failed_; }

private:
    struct Figure {
        double time = 0;
        bool median = false;
    };
    std::map<std::string, Figure> figures_;
    std::vector<std::string> order_;
    bool manual_ = false;
    bool failed_ = false;
};

// Runs the registered benchmarks with the ratio reporter. The exit status is 1
// when an argument is not understood or a benchmark reported an error.
inline int runBenchmarks(int argc, char** argv,
                         RatioReporter::Measured measured = RatioReporter::Measured::ByLibrary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter(measured);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

} // namespace tarnix::bench
