// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>

#include "engine/TargetClones.h"
#include "engine/TileKernel.h"

namespace diveved::engine {

using namespace step_kernel;

namespace {
// Rows -1 .. 64 of a tile, each with its copies shifted west and east, gathered and
// computed a group of eight rows at a time: the loops over a group are plain and
// branch-free so that the compiler runs a group as one vector.
struct Neighbourhood {
    uint64_t mid[66], west[66], east[66];

    // Gathers the groups that the given groups need: themselves and the rows next to them.
    Neighbourhood(const TilesAround& around, unsigned groups) {
        const auto& [northWest, north, northEast, westTile, self, eastTile, southWest, south,
                     southEast] = around;
        mid[0] = (*north)[63];
        west[0] = ((*north)[63] << 1) | ((*northWest)[63] >> 63);
        east[0] = ((*north)[63] >> 1) | ((*northEast)[63] << 63);
        const unsigned needed = groups | groups << 1 | groups >> 1;
        for (int g = 0; g < 8; ++g) {
            if (!((needed >> g) & 1)) continue;
            for (int r = 8 * g; r < 8 * g + 8; ++r) {
                mid[r + 1] = (*self)[r];
                west[r + 1] = ((*self)[r] << 1) | ((*westTile)[r] >> 63);
                east[r + 1] = ((*self)[r] >> 1) | ((*eastTile)[r] << 63);
            }
        }
        mid[65] = (*south)[0];
        west[65] = ((*south)[0] << 1) | ((*southWest)[0] >> 63);
        east[65] = ((*south)[0] >> 1) | ((*southEast)[0] << 63);
    }

    // The next state of the given groups; the other rows are dead.
    void compute(const CompiledRule& rule, unsigned groups, Tile& out) const {
        for (int g = 0; g < 8; ++g) {
            const int first = 8 * g;
            if (!((groups >> g) & 1)) {
                for (int r = first; r < first + 8; ++r) out[r] = 0;
            } else if (rule.standard) {
                for (int r = first; r < first + 8; ++r) {
                    out[r] = nextStandardWord(west[r], mid[r], east[r], west[r + 1], mid[r + 1],
                                              east[r + 1], west[r + 2], mid[r + 2], east[r + 2]);
                }
            } else {
                for (int r = first; r < first + 8; ++r) {
                    out[r] = nextWord(west[r], mid[r], east[r], west[r + 1], mid[r + 1],
                                      east[r + 1], west[r + 2], mid[r + 2], east[r + 2], rule);
                }
            }
        }
    }
};

VECTOR_CLONES
void outlinesOf(const Tile* const* tiles, size_t count, TileOutline* outlines) {
    for (size_t i = 0; i < count; ++i) {
        const Tile& tile = *tiles[i];
        TileOutline outline;
        for (uint64_t r = 0; r < 64; ++r) {
            outline.rows |= uint64_t{tile[r] != 0} << r;
            outline.westEdge |= (tile[r] & 1) << r;
            outline.eastEdge |= (tile[r] >> 63) << r;
        }
        outlines[i] = outline;
    }
}

// Rows are gathered and computed eight at a time, only in the groups asked for: with the
// rows run several at a time, picking out single rows would cost more than it saves.
VECTOR_CLONES
TileStepResult stepTile(const TilesAround& around, unsigned groups, const CompiledRule& rule,
                        Tile& out) {
    Neighbourhood(around, groups).compute(rule, groups, out);
    TileStepResult result;
    for (uint64_t r = 0; r < 64; ++r) result.population += std::popcount(out[r]);
    result.unchanged = out == *around[4];
    return result;
}

VECTOR_CLONES
TileStepResult copyTile(const Tile& state, const Tile& now, Tile& out) {
    out = state;
    TileStepResult result;
    for (uint64_t r = 0; r < 64; ++r) result.population += std::popcount(out[r]);
    result.unchanged = out == now;
    return result;
}
}  // namespace

const TileKernel portableTileKernel{outlinesOf, stepTile, copyTile};

const TileKernel& tileKernel() {
    static const TileKernel& fastest =
        vectorTileKernel() ? *vectorTileKernel() : portableTileKernel;
    return fastest;
}

}  // namespace diveved::engine
