// SPDX-License-Identifier: GPL-3.0-or-later
// The tile kernel on 512-bit vectors: a vector holds eight rows of a tile, so a tile is
// eight vectors, and the rows above and below a row are the neighbouring lanes, taken
// with one lane shuffle each. Nothing is gathered into memory on the way.
//
// Built with GCC only: Clang will not pass vectors to the rule's templates, which are
// not built for AVX-512 themselves. Clang only builds the fuzzing targets, and those take
// the portable kernel.
#include "engine/TileKernel.h"

#if !defined(__clang__)
#include <immintrin.h>

#include <bit>
#endif

namespace diveved::engine {

#if defined(__clang__)

const TileKernel* vectorTileKernel() {
    return nullptr;
}

#else

using namespace step_kernel;

// Only these functions use the vector instructions; they run only where
// vectorTileKernel() found them. Everything they call is inlined into them.
#define VECTOR_KERNEL __attribute__((target("avx512f,avx512bw,avx512vpopcntdq"), flatten))

namespace {
using Rows = uint64_t __attribute__((vector_size(64)));  // rows 8g .. 8g + 7 of a tile

VECTOR_KERNEL inline Rows load(const Tile& tile, int group) {
    return std::bit_cast<Rows>(_mm512_loadu_si512(&tile[8 * group]));
}

VECTOR_KERNEL inline bool anySet(Rows rows) {
    const auto v = std::bit_cast<__m512i>(rows);
    return _mm512_test_epi64_mask(v, v) != 0;
}

// Eight rows of a tile with their copies shifted so that bit i holds the cell i - 1
// (west) and i + 1 (east).
struct Lanes {
    Rows mid, west, east;
};

VECTOR_KERNEL inline Lanes lanesOf(const Tile& westTile, const Tile& tile, const Tile& eastTile,
                                   int group) {
    const Rows mid = load(tile, group);
    return {mid, (mid << 1) | (load(westTile, group) >> 63),
            (mid >> 1) | (load(eastTile, group) << 63)};
}

// The rows one above those of `current`: the last lane of `previous`, then its own
// first seven.
VECTOR_KERNEL inline Rows above(Rows previous, Rows current) {
    return __builtin_shufflevector(previous, current, 7, 8, 9, 10, 11, 12, 13, 14);
}

// The rows one below: its own last seven, then the first lane of `following`.
VECTOR_KERNEL inline Rows below(Rows current, Rows following) {
    return __builtin_shufflevector(current, following, 1, 2, 3, 4, 5, 6, 7, 8);
}

// The next state of the rows of `current`, between those of `previous` and `following`.
VECTOR_KERNEL inline Rows nextRows(const Lanes& previous, const Lanes& current,
                                   const Lanes& following, const CompiledRule& rule) {
    const Rows nw = above(previous.west, current.west);
    const Rows n = above(previous.mid, current.mid);
    const Rows ne = above(previous.east, current.east);
    const Rows sw = below(current.west, following.west);
    const Rows s = below(current.mid, following.mid);
    const Rows se = below(current.east, following.east);
    if (rule.standard) {
        return nextStandardWord(nw, n, ne, current.west, current.mid, current.east, sw, s, se);
    }
    return nextWord(nw, n, ne, current.west, current.mid, current.east, sw, s, se, rule);
}

// The rows of a tile (bit r for row r) in which `row & bits` is not zero. The groups'
// masks are joined in mask registers.
VECTOR_KERNEL inline uint64_t rowsTesting(const __m512i (&groups)[8], __m512i bits) {
    __mmask16 pairs[4];  // pair p: groups 2p and 2p + 1
    for (int p = 0; p < 4; ++p) {
        pairs[p] = _mm512_kunpackb(_mm512_test_epi64_mask(groups[2 * p + 1], bits),
                                   _mm512_test_epi64_mask(groups[2 * p], bits));
    }
    return _mm512_kunpackd(_mm512_kunpackw(pairs[3], pairs[2]),
                           _mm512_kunpackw(pairs[1], pairs[0]));
}

VECTOR_KERNEL void outlinesOf(const Tile* const* tiles, size_t count, TileOutline* outlines) {
    const auto anyBit = _mm512_set1_epi64(-1);
    const auto westBit = _mm512_set1_epi64(1);
    const auto eastBit = _mm512_set1_epi64(static_cast<int64_t>(uint64_t{1} << 63));
    for (size_t i = 0; i < count; ++i) {
        __m512i groups[8];
        for (int g = 0; g < 8; ++g) groups[g] = std::bit_cast<__m512i>(load(*tiles[i], g));
        outlines[i] = {rowsTesting(groups, anyBit), rowsTesting(groups, westBit),
                       rowsTesting(groups, eastBit)};
    }
}

VECTOR_KERNEL TileStepResult stepTile(const TilesAround& around, unsigned groups,
                                      const CompiledRule& rule, Tile& out) {
    const auto& [northWest, north, northEast, westTile, self, eastTile, southWest, south,
                 southEast] = around;
    // Only the last lane of the north tile's last group and the first lane of the south
    // tile's first group are used.
    Lanes previous = lanesOf(*northWest, *north, *northEast, 7);
    Lanes current = lanesOf(*westTile, *self, *eastTile, 0);
    Rows population{};
    Rows changes{};
    for (int g = 0; g < 8; ++g) {
        const Lanes following = g < 7 ? lanesOf(*westTile, *self, *eastTile, g + 1)
                                      : lanesOf(*southWest, *south, *southEast, 0);
        const Rows next = (groups >> g) & 1 ? nextRows(previous, current, following, rule) : Rows{};
        _mm512_storeu_si512(&out[8 * g], std::bit_cast<__m512i>(next));
        population += std::bit_cast<Rows>(_mm512_popcnt_epi64(std::bit_cast<__m512i>(next)));
        changes |= next ^ current.mid;
        previous = current;
        current = following;
    }
    TileStepResult result;
    for (int lane = 0; lane < 8; ++lane)
        result.population += static_cast<int64_t>(population[lane]);
    result.unchanged = !anySet(changes);
    return result;
}

VECTOR_KERNEL TileStepResult copyTile(const Tile& state, const Tile& now, Tile& out) {
    Rows population{};
    Rows changes{};
    for (int g = 0; g < 8; ++g) {
        const Rows rows = load(state, g);
        _mm512_storeu_si512(&out[8 * g], std::bit_cast<__m512i>(rows));
        population += std::bit_cast<Rows>(_mm512_popcnt_epi64(std::bit_cast<__m512i>(rows)));
        changes |= rows ^ load(now, g);
    }
    TileStepResult result;
    for (int lane = 0; lane < 8; ++lane)
        result.population += static_cast<int64_t>(population[lane]);
    result.unchanged = !anySet(changes);
    return result;
}

const TileKernel kernel{outlinesOf, stepTile, copyTile};
}  // namespace

const TileKernel* vectorTileKernel() {
    static const TileKernel* const supported = [] {
        __builtin_cpu_init();  // this may run among the static constructors, before its own
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                       __builtin_cpu_supports("avx512vpopcntdq")
                   ? &kernel
                   : nullptr;
    }();
    return supported;
}

#endif

}  // namespace diveved::engine
