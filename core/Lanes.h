#pragma once
// The box loops of the model steps, written once over four doubles at a time
// and compiled twice: for the baseline x86-64 instruction set and, where the
// processor has it, for x86-64-v3 (256-bit AVX2). A kernel body is an
// always-inlined function of raw pointers and numbers; two thin wrappers, one
// of them marked TARNIX_WIDE, inline it, and the caller picks one per call
// with wideKernels() (core/VectorState.h).
//
// The arithmetic of every box is the same on both paths, operation for
// operation and in the same order, and the core is built without contraction
// into fused multiply-adds, so the two paths give the same bits.

#if defined(__x86_64__) && defined(__GNUC__)
#define TARNIX_HAS_WIDE_KERNELS 1
#define TARNIX_WIDE [[gnu::target("arch=x86-64-v3")]]
#else
#define TARNIX_HAS_WIDE_KERNELS 0
#define TARNIX_WIDE
#endif

#define TARNIX_KERNEL [[gnu::always_inline]] inline

namespace tarnix::lanes {

// Four doubles, read and written in place at any address of a grid. Values
// are only ever handled through references, so no function passes a wide
// vector by value (whose calling convention differs between the two paths).
using Lanes =
    double __attribute__((vector_size(4 * sizeof(double)), aligned(sizeof(double)), may_alias));
inline constexpr int Width = 4;

TARNIX_KERNEL Lanes& at(double* p) {
    return *reinterpret_cast<Lanes*>(p);
}
TARNIX_KERNEL const Lanes& at(const double* p) {
    return *reinterpret_cast<const Lanes*>(p);
}

} // namespace tarnix::lanes
