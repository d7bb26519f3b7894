// tarnix-sim: the simulator's batch companion. Runs one experiment with the
// simulator's rules and prints every point as CSV or JSON.

#include "Output.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return tarnix::sim::runTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
