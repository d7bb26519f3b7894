#include "core/VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TARNIX_X86_VECTOR_STATE 1
#endif

namespace tarnix {

#ifdef TARNIX_X86_VECTOR_STATE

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

} // namespace

void clearUpperVectorState() {
    static const bool avx = processorHasAvx();
    if (avx) {
        zeroUpper();
    }
}

#else

void clearUpperVectorState() {}

#endif

} // namespace tarnix
