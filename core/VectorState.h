#pragma once
// The program is built for the baseline x86-64 instruction set, but the
// libraries it runs beside (Qt's raster drawing, for one: its AVX2 fills)
// may use 256-bit vector instructions and return with the upper halves of
// the vector registers still dirty. While they are dirty, every SSE
// instruction and maths-library call of this program pays a transition
// penalty, which makes a simulator run several times slower inside the
// program than in a fresh process. Hot paths therefore clear that state on
// entry; on processors without AVX there is nothing to clear.

namespace tarnix {

// Clears the upper halves of the wide vector registers (VZEROUPPER) where
// the processor has them; does nothing elsewhere. Costs a few cycles.
void clearUpperVectorState();

} // namespace tarnix
