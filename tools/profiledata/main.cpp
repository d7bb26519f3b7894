// tarnix-profiledata OUTDIR: simulates the four experiments of the
// concentration-profile tutorial and writes their files into OUTDIR:
// currfile1.txt … currfile4.txt (potential, current) and concfile1.txt …
// concfile4.txt (point, species, distance step, concentration).

#include "core/ProfileExperiments.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tarnix-profiledata: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnix-profiledata OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int n = 1; n <= tarnix::profiles::ExperimentCount; ++n) {
        const tarnix::profiles::ExperimentData d = tarnix::profiles::runExperiment(n);
        const std::string number = std::to_string(n);
        if (!writeFile(dir + "/currfile" + number + ".txt",
                       tarnix::profiles::voltammogramText(d)) ||
            !writeFile(dir + "/concfile" + number + ".txt", tarnix::profiles::profileText(d))) {
            return 1;
        }
    }
    return 0;
}
