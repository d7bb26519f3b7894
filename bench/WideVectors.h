#pragma once
// Leaves the upper halves of the 256-bit vector registers dirty, as a
// library's AVX code does when it returns without VZEROUPPER (Qt's AVX2 fills
// do). A no-op where the processor has no AVX.

namespace tarnix::bench {

inline void dirtyUpperVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) {
        asm volatile("vcmpps $15, %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
    }
#endif
}

} // namespace tarnix::bench
