// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a function for AVX-512, AVX2 and plain x86-64, picked at start-up, with
// everything it calls inlined so that it is built for each level too: the shipped
// binary runs everywhere and still uses the wide vectors and the population count
// instruction where the processor has them. Clang only builds the fuzzing targets,
// which need no clones, and its clones cannot be called from other files: there the
// functions are built once, for plain x86-64.
#pragma once

namespace diveved::engine {

#if defined(__clang__)
#define VECTOR_CLONES
#else
#define VECTOR_CLONES \
    __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default"), flatten))
#endif

}  // namespace diveved::engine
