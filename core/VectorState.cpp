/*
 * Decides once, at start-up, which set of model-step kernels runs, and clears the upper halves of
 * the wide registers when asked. Where the build has the wide kernels, the processor checks run
 * once each and their answers are kept in function-local statics; otherwise both functions reduce
 * to Baseline. detail::kernelsChosen is set from the environment during static initialisation, and
 * useKernels later overwrites it, capped at what widestKernels() allows.
 */
#include "core/VectorState.h"

#include "core/Lanes.h"

#include <cstdlib>
#include <cstring>

#if TARNIX_HAS_WIDE_KERNELS
#include <immintrin.h>
#endif

namespace tarnix {

#if TARNIX_HAS_WIDE_KERNELS

namespace {

// Compiled for AVX, but only ever called after the run-time check below.
__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

bool processorHasAvx() {
    __builtin_cpu_init();
    // True only where the operating system also saves the wide registers.
    return __builtin_cpu_supports("avx");
}

bool processorHasWideKernels() {
    __builtin_cpu_init();
#if defined(__clang__)
    // Checks each feature by name here, where the other compiler's branch asks for the level as a
    // whole.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
    return __builtin_cpu_supports("x86-64-v3");
#endif
}

} // namespace

void clearUpperVectorState() {
    // The check runs on the first call only; later calls cost one test and the instruction.
    static const bool avx = processorHasAvx();
    if (avx) {
        zeroUpper();
    }
}

KernelSet widestKernels() {
    static const KernelSet widest =
        processorHasWideKernels() ? KernelSet::Wide : KernelSet::Baseline;
    return widest;
}

#else

void clearUpperVectorState() {}

KernelSet widestKernels() {
    return KernelSet::Baseline;
}

#endif

namespace {

KernelSet initialKernels() {
    // Only the exact string "baseline" forces Baseline; any other value, or none, gives the widest
    // set.
    const char* asked = std::getenv("TARNIX_KERNELS");
    return asked != nullptr && std::strcmp(asked, "baseline") == 0 ? KernelSet::Baseline
                                                                   : widestKernels();
}

} // namespace

KernelSet detail::kernelsChosen = initialKernels();

KernelSet kernelsInUse() {
    return detail::kernelsChosen;
}

void useKernels(KernelSet set) {
    // Asking for Wide on a processor or build without it stores Baseline, via widestKernels().
    detail::kernelsChosen = set == KernelSet::Wide ? widestKernels() : KernelSet::Baseline;
}

} // namespace tarnix
