#pragma once
// The vector units of the processor, as the core uses them.
//
// The model steps' box loops exist twice: for the baseline x86-64
// instruction set, which every x86-64 processor runs, and for x86-64-v3
// (256-bit AVX2). The wider ones are used where the processor has them; the
// two give the same results, bit for bit.
//
// The baseline code (the rest of the core, and the maths library) uses the
// 128-bit SSE encoding. Libraries the program runs beside (Qt's raster
// drawing, for one: its AVX2 fills) may return with the upper halves of the
// wide registers still dirty; while they are dirty, every such instruction
// pays a transition penalty, which makes a simulator run several times slower
// inside the program than in a fresh process. Hot paths therefore clear that
// state on entry; on processors without AVX there is nothing to clear. The
// wide kernels clear it themselves on return.

namespace tarnix {

// Clears the upper halves of the wide vector registers (VZEROUPPER) where
// the processor has them; does nothing elsewhere. Costs a few cycles.
void clearUpperVectorState();

enum class KernelSet {
    Baseline, // x86-64: 128-bit SSE2
    Wide,     // x86-64-v3: 256-bit AVX2
};

// The kernels the model steps use now: Wide where the processor (and the
// build) has them, unless the environment variable TARNIX_KERNELS was
// "baseline" when the program started, or useKernels() chose otherwise.
KernelSet kernelsInUse();

// The widest set this processor and build can run.
KernelSet widestKernels();

// Chooses the kernels for the runs that follow; a set wider than the
// processor's is taken as the widest it has. For tests and benchmarks, which
// compare the two paths; not for use while a run is in progress on another
// thread.
void useKernels(KernelSet set);

namespace detail {
// The set in use: chosen while the program starts, Baseline until then.
extern KernelSet kernelsChosen;
} // namespace detail

// True when the model steps are to use the wide kernels; what the kernels'
// callers ask, once per call.
inline bool wideKernels() {
    return detail::kernelsChosen == KernelSet::Wide;
}

} // namespace tarnix
