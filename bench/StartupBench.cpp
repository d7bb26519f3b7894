// Cold start to the painted title screen, beside a bare Qt window of the same
// size started and measured the same way. Each iteration launches a fresh
// process (StartupProbe.cpp) that ends as soon as its window is painted; the
// time is that process's CPU time (user and system, all threads), which a
// machine shared with other work disturbs far less than the wall-clock time,
// given beside it as the counter wall_ms. See bench/README.md.

#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Why a probe did not start and paint, for the benchmark's error.
std::string failure(pid_t pid, int status) {
    std::string why = "the start-up probe did not start and paint: ";
    if (pid < 0) {
        return why + "cannot start a process (" + std::strerror(errno) + ")";
    }
    if (WIFSIGNALED(status)) {
        return why + "killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    }
    return why + "exit status " + std::to_string(WEXITSTATUS(status));
}

void coldStart(benchmark::State& state, const char* probe) {
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execl(probe, probe, static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError(failure(pid, status).c_str());
            return;
        }
        const auto end = std::chrono::steady_clock::now();
        wall += std::chrono::duration<double>(end - start).count();
        auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
        };
        state.SetIterationTime(seconds(usage.ru_utime) + seconds(usage.ru_stime));
    }
    state.counters["wall_ms"] =
        benchmark::Counter(1000 * wall / static_cast<double>(state.iterations()));
}

} // namespace

int main(int argc, char** argv) {
    // Measured headless unless a platform is chosen (e.g. xcb under xvfb-run).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::RegisterBenchmark("ColdStart", coldStart, TARNIX_TITLE_PROBE)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ColdStart/bare_window", coldStart, TARNIX_BARE_PROBE)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return tarnix::bench::runBenchmarks(argc, argv,
                                        tarnix::bench::RatioReporter::Measured::Manually);
}
