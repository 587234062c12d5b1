// SPDX-License-Identifier: GPL-3.0-or-later
// The generation step of the infinite canvas, on 64 × 64 tiles.
//
// The grid window's words are exactly the rows of the tiles over it (the grid starts
// at the cell (0, 0) and each of its rows on a fresh word), so the grid and the sparse
// cells beyond it are stepped together as one plane of tiles and split apart again
// afterwards. Only live tiles, and neighbouring tiles that a live edge cell can reach,
// are computed. Tiles whose neighbourhood is the same as two generations ago take their
// state of one generation ago (StepMemory.h). Tiles beyond the 64-bit range of
// coordinates do not exist, so cells at the edge of the plane simply lack neighbours
// there.
#include <algorithm>
#include <bit>
#include <limits>

#include "engine/FlatTileIndex.h"
#include "engine/GridTiles.h"
#include "engine/LifeEngine.h"
#include "engine/LocalStep.h"
#include "engine/PlaneLayout.h"
#include "engine/PlaneTiles.h"
#include "engine/StepKernel.h"
#include "engine/TargetClones.h"
#include "engine/TileKernel.h"

namespace diveved::engine {

using namespace step_kernel;

namespace {
// How long the step goes without recording changes once recording has not paid off.
constexpr int stepsBetweenTrials = 32;
// How many tiles ahead of the one it steps the step starts reading.
constexpr size_t tilesAhead = 4;

// A tile to compute, with the nine tiles around it row by row, itself in the middle;
// tiles without live cells are the dead tile. Only the groups of eight rows set in
// `groups` (bit g for rows 8g .. 8g + 7) can hold live cells next generation.
struct Candidate {
    TileKey key;
    TilesAround around;
    unsigned groups;
    // The tile has no live tile around it and too few cells for any to survive or be
    // born: it dies, and nothing needs computing.
    bool diesAlone = false;
};

int64_t populationOf(const Tile& tile) {
    int64_t population = 0;
    for (const uint64_t row : tile) population += std::popcount(row);
    return population;
}

// Calls f(candidate) for every tile whose cells may be alive next generation: every
// live tile, and each dead tile beside one that a live cell on the shared edge or corner
// can reach. The dead ones are also entered in `reachedDead`. `tiles` holds the plane's
// live tiles in its order, then the dead tile, so that the layout's positions pick them
// out.
template <class F>
void forEachCandidate(const PlaneTiles& plane, const PlaneLayout& layout,
                      const std::vector<const Tile*>& tiles, const TileKernel& kernel,
                      const CompiledRule& rule, FlatTileIndex<bool>& reachedDead, F&& f) {
    // The outlines of the live tiles, then the dead tile's. Those of tiles without a live
    // tile beside them are found as they are stepped, while their rows are at hand. The
    // lists are kept from step to step to spare their allocations.
    thread_local std::vector<const Tile*> nearTiles;
    thread_local std::vector<TileOutline> outlines;
    thread_local std::vector<TileOutline> nearOutlines;
    thread_local std::vector<TileKey> dead;
    nearTiles.clear();
    dead.clear();
    outlines.resize(tiles.size());
    outlines.back() = TileOutline{};
    for (const uint32_t p : layout.near) nearTiles.push_back(tiles[p]);
    nearOutlines.resize(nearTiles.size());
    kernel.outline(nearTiles.data(), nearTiles.size(), nearOutlines.data());
    for (size_t i = 0; i < layout.near.size(); ++i) outlines[layout.near[i]] = nearOutlines[i];

    Candidate candidate;
    std::array<const TileOutline*, 9> outlinesAround;
    const auto deadPosition = static_cast<uint32_t>(layout.keys.size());
    size_t nextNear = 0;  // the first tile of layout.near not yet stepped
    for (uint32_t p = 0; p < layout.keys.size(); ++p) {
        // A large sparse board's tiles are far apart in memory and read once per step:
        // their reads are started a few tiles ahead, so that they overlap.
        if (p + tilesAhead < layout.keys.size()) {
            const auto* bytes = reinterpret_cast<const char*>(tiles[p + tilesAhead]);
            for (size_t line = 0; line < sizeof(Tile); line += 64) __builtin_prefetch(bytes + line);
        }
        const TileKey& key = layout.keys[p];
        const Tile& tile = *tiles[p];
        const bool near = nextNear < layout.near.size() && layout.near[nextNear] == p;
        const std::array<uint32_t, 9> around =
            near
                ? layout.aroundNear[nextNear++]
                : std::array<uint32_t, 9>{deadPosition, deadPosition, deadPosition, deadPosition, p,
                                          deadPosition, deadPosition, deadPosition, deadPosition};
        candidate.key = key;
        for (int i = 0; i < 9; ++i) {
            candidate.around[i] = tiles[around[i]];
            outlinesAround[i] = &outlines[around[i]];
        }
        if (std::all_of(around.begin(), around.end(),
                        [&](uint32_t q) { return q == deadPosition || q == p; })) {
            // Most tiles of a board scattered over the plane hold a few cells alone, which
            // die and reach nothing.
            if (populationOf(tile) <= rule.mostDyingAlone) {
                candidate.diesAlone = true;
                f(candidate);
                candidate.diesAlone = false;
                continue;
            }
            kernel.outline(&tiles[p], 1, &outlines[p]);
        }
        candidate.groups = groupsToCompute(outlinesAround);
        f(candidate);
        const TileOutline& outline = outlines[p];
        const bool reaches[9] = {(tile[0] & 1) != 0,    tile[0] != 0,  (tile[0] >> 63) != 0,
                                 outline.westEdge != 0, false,         outline.eastEdge != 0,
                                 (tile[63] & 1) != 0,   tile[63] != 0, (tile[63] >> 63) != 0};
        for (int i = 0; i < 9; ++i) {
            const int dx = i % 3 - 1, dy = i / 3 - 1;
            if (!reaches[i] || candidate.around[i] != &deadTile || !inPlane(key, dx, dy)) continue;
            const TileKey neighbour{key.tx + dx, key.ty + dy};
            if (reachedDead.insert(neighbour, true)) dead.push_back(neighbour);
        }
    }
    candidate.groups = 0xFF;  // few, and not worth finding the outlines of their neighbours
    for (const TileKey& key : dead) {
        candidate.key = key;
        for (int i = 0; i < 9; ++i) {
            const int dx = i % 3 - 1, dy = i / 3 - 1;
            const bool mayLive = layout.present.mayContain({key.tx + dx, key.ty + dy});
            candidate.around[i] = mayLive ? &plane.at(key, dx, dy) : &deadTile;
        }
        f(candidate);
    }
}

// Whether tile `key` may differ from its state at generation t - 1: it may when its
// own rows or those of a tile beside it changed since generation t - 2, or when an edge
// row next to it above or below did. A tile that changed is answered with one lookup.
bool mayDiffer(const FlatTileIndex<uint64_t>& changed, const TileKey& key) {
    const auto changedIn = [&](int dx, int dy) {
        return inPlane(key, dx, dy) ? changed.find({key.tx + dx, key.ty + dy}, 0) : 0;
    };
    if (changedIn(0, 0) != 0 || changedIn(-1, 0) != 0 || changedIn(1, 0) != 0) return true;
    if ((changedIn(-1, -1) | changedIn(0, -1) | changedIn(1, -1)) >> 63) return true;
    return ((changedIn(-1, 1) | changedIn(0, 1) | changedIn(1, 1)) & 1) != 0;
}

uint64_t differingRows(const Tile& a, const Tile& b) {
    uint64_t rows = 0;
    for (uint64_t r = 0; r < 64; ++r) {
        const uint64_t difference = a[r] ^ b[r];
        rows |= ((difference | (0 - difference)) >> 63) << r;  // 1 when the rows differ
    }
    return rows;
}

// Copies of the tiles over a cols × rows grid window, in the order addGridToTiles adds them.
TileMap windowTiles(const TileMap& tiles, int64_t cols, int64_t rows) {
    const int64_t columns = (cols + 63) / 64, tileRows = (rows + 63) / 64;
    TileMap window(static_cast<size_t>(columns * tileRows));
    for (int64_t ty = 0; ty < tileRows; ++ty) {
        for (int64_t tx = 0; tx < columns; ++tx) {
            if (const Tile* tile = tiles.tileAt({tx, ty})) window.add({tx, ty}) = *tile;
        }
    }
    return window;
}

struct SteppedTiles {
    int64_t population = 0;
    size_t tiles = 0;       // tiles stepped
    size_t copied = 0;      // of them, copied from generation t - 1 rather than computed
    bool unchanged = true;  // every tile is as it was
    // Every tile with cells beyond the grid window is as it was, so those cells are.
    bool beyondUnchanged = true;
    // For each chunk of the cells beyond the grid, whether a tile that falls in it changed,
    // and how many did; how many tiles with cells beyond the grid changed.
    std::vector<bool> changedChunks;
    size_t changedChunkCount = 0;
    size_t changedBeyond = 0;
    // The tiles that changed, unless there were more than the step was asked to list.
    std::optional<std::vector<TileKey>> changedTiles;
};

// Whether every cell of the tile lies in a cols × rows grid window.
bool insideGrid(const TileKey& key, int64_t cols, int64_t rows) {
    return key.tx >= 0 && key.ty >= 0 && key.tx < cols / 64 && key.ty < rows / 64;
}

// Steps every candidate tile into `next`. With the board one generation ago (`before`)
// it also records the rows that differ from it. `outside` holds the cells beyond the
// grid, whose chunks are marked where they change.
VECTOR_CLONES
SteppedTiles stepPlane(const PlaneTiles& plane, const PlaneLayout& layout,
                       const std::vector<const Tile*>& tiles, FlatTileIndex<bool>& reachedDead,
                       const PlaneTiles* before, const FlatTileIndex<uint64_t>* changedRows,
                       const CompiledRule& rule, const TileChunks& outside, int64_t cols,
                       int64_t rows, TileMap& next, FlatTileIndex<uint64_t>* changed,
                       size_t changedTilesToList) {
    SteppedTiles result;
    result.changedTiles.emplace();
    result.changedChunks.assign(outside.chunkCount(), false);
    const TileKernel& kernel = tileKernel();
    // Stepped aside first: a tile enters `next` only when it lives, since adding one costs
    // a lookup in a table of every tile, and on a sparse board many tiles die.
    Tile tile;
    const auto stepCandidate = [&](const Candidate& candidate) {
        const Tile& previous = before ? before->at(candidate.key, 0, 0) : deadTile;
        // Where the neighbourhood repeats, the tile takes its state of generation t - 1,
        // which leaves no rows to record.
        const bool repeats = changedRows && !mayDiffer(*changedRows, candidate.key);
        const TileStepResult stepped =
            candidate.diesAlone ? TileStepResult{0, false}  // it had live cells
            : repeats           ? kernel.copy(previous, *candidate.around[4], tile)
                                : kernel.step(candidate.around, candidate.groups, rule, tile);
        const Tile& nextState = candidate.diesAlone ? deadTile : tile;
        result.copied += repeats ? 1 : 0;
        ++result.tiles;
        if (changed && !repeats) {
            if (const uint64_t rows = differingRows(nextState, previous))
                changed->insert(candidate.key, rows);
        }
        result.unchanged = result.unchanged && stepped.unchanged;
        if (!stepped.unchanged && result.changedTiles) {
            if (result.changedTiles->size() < changedTilesToList) {
                result.changedTiles->push_back(candidate.key);
            } else {
                result.changedTiles.reset();
            }
        }
        if (!stepped.unchanged && !insideGrid(candidate.key, cols, rows)) {
            result.beyondUnchanged = false;
            ++result.changedBeyond;
            if (!outside.empty()) {
                auto flag = result.changedChunks[outside.chunkOf(candidate.key)];
                result.changedChunkCount += flag ? 0 : 1;
                flag = true;
            }
        }
        if (stepped.population != 0) next.add(candidate.key) = tile;
        result.population += stepped.population;
    };
    forEachCandidate(plane, layout, tiles, kernel, rule, reachedDead, stepCandidate);
    return result;
}
// The step of a board that alternates between two boards (blinkers, and most of what
// a soup leaves behind): the board before, with its storage, at no cost.
void alternate(LifeEngine& board, const StepMemo& memo) {
    auto next = std::make_shared<StepMemo>();
    next->grid = memo.previousGrid;
    next->outside = memo.previousOutside;
    next->previousGrid = memo.grid;
    next->previousOutside = memo.outside;
    next->layout = memo.earlierLayout;
    next->earlierLayout = memo.layout;
    next->survivalMin = memo.survivalMin;
    next->survivalMax = memo.survivalMax;
    next->birthCount = memo.birthCount;
    next->alternates = true;
    board.cells = next->grid;
    board.outside = next->outside;
    board.equilibrium = false;
    board.stepMemory.memo = std::move(next);
}

// The layout of a plane with these keys: one of those of the last two steps when it
// has them.
std::shared_ptr<const PlaneLayout> layoutFor(const StepMemo* memo,
                                             const std::vector<TileKey>& keys) {
    if (memo) {
        for (const auto* known : {&memo->layout, &memo->earlierLayout}) {
            if (*known && (*known)->keys == keys) return *known;
        }
    }
    return std::make_shared<const PlaneLayout>(keys);
}

// The tiles of the cells beyond the grid after a step (`next`), given those before it.
// Sharing the chunks where nothing changed pays while few chunks change; where most
// tiles change, taking the step's tiles over as one chunk spares copying them all. A
// board whose tiles beyond the grid mostly settle is dealt into chunks again.
TileChunks tilesBeyond(TileMap next, const TileChunks& before, const SteppedTiles& stepped) {
    if (before.chunkCount() > 1 && stepped.changedChunkCount * 4 <= before.chunkCount())
        return TileChunks(next, before, stepped.changedChunks);
    if (stepped.changedBeyond * 16 < next.size()) return TileChunks(next);
    return TileChunks::whole(std::move(next));
}
}  // namespace

void LifeEngine::stepInfinite() {
    const CompiledRule rule(survivalMin, survivalMax, birthCount, false);
    const std::shared_ptr<const StepMemo> memo = stepMemory.memo;
    const bool remembered =
        memo && memo->describes(cells, outside, survivalMin, survivalMax, birthCount);
    if (remembered && memo->still) {
        equilibrium = true;
        return;
    }
    if (remembered && memo->alternates) {
        alternate(*this, *memo);
        return;
    }
    if (remembered && stepAroundChanges(*this, *memo, rule)) return;
    const PlaneTiles plane(cells, outside, remembered ? &memo->windowTiles : nullptr);
    const bool rowsKnown = remembered && memo->changedRows.has_value();
    // Whether to record what changes in this step, for the next one to copy tiles.
    const bool track = remembered && memo->stepsWithoutTracking == 0;
    // Generation t - 1, when the memory describes this board and it is needed.
    const std::optional<PlaneTiles> before =
        rowsKnown || track
            ? std::optional<PlaneTiles>(std::in_place, memo->previousGrid, memo->previousOutside)
            : std::nullopt;

    // The live tiles in the plane's order, then the dead tile; kept to spare allocations.
    thread_local std::vector<TileKey> keys;
    thread_local std::vector<const Tile*> tiles;
    keys.clear();
    tiles.clear();
    plane.forEach([&](const TileKey& key, const Tile& tile) {
        keys.push_back(key);
        tiles.push_back(&tile);
    });
    tiles.push_back(&deadTile);
    // The last step's layout is that of generation t - 1 when the memory describes this
    // board: the same keys then mean the same live tiles.
    const bool sameTiles = memo && memo->layout && memo->layout->keys == keys;
    std::shared_ptr<const PlaneLayout> layout = layoutFor(memo.get(), keys);

    FlatTileIndex<bool> reachedDead;
    // Room for every tile, which costs address space alone until tiles are written; the
    // index, which must be cleared, starts at the tiles with neighbours (tiles alone
    // mostly die) and grows when more live.
    TileMap next(layout->near.size() + 64);
    next.reserve(plane.size() + plane.size() / 4);
    // Rows in which the new generation differs from generation t - 1, for the next step.
    std::optional<FlatTileIndex<uint64_t>> changed;
    if (track) changed.emplace(plane.size() + before->size());
    SteppedTiles stepped =
        stepPlane(plane, *layout, tiles, reachedDead, before ? &*before : nullptr,
                  rowsKnown ? &*memo->changedRows : nullptr, rule, outside.tiles(), cols, rows,
                  next, changed ? &*changed : nullptr, plane.size() / localStepShare);
    const size_t liveTiles = next.size();
    if (changed && !sameTiles) {
        // Tiles alive one generation ago that no longer have a candidate are dead now.
        before->forEach([&](const TileKey& key, const Tile& old) {
            if (!plane.find(key) && !reachedDead.find(key, false))
                changed->insert(key, differingRows(old, deadTile));
        });
    }
    // The new generation equals generation t - 1: the board alternates from now on.
    const bool alternates = changed && changed->size() == 0 && !stepped.unchanged;
    int stepsWithoutTracking = remembered ? std::max(memo->stepsWithoutTracking - 1, 0) : 0;
    if (rowsKnown && stepped.copied * 2 < stepped.tiles) {
        // Recording costs about as much per tile as copying a tile saves over computing
        // it: on a board where most tiles keep changing, record only now and then.
        stepsWithoutTracking = stepsBetweenTrials;
        changed.reset();
    }
    equilibrium = stepped.unchanged;
    TileMap window = windowTiles(next, cols, rows);
    auto newMemo = std::make_shared<StepMemo>();
    newMemo->previousGrid = cells;
    newMemo->previousOutside = outside;
    // What did not change keeps its storage, which the history entries share: the whole
    // board, the cells beyond the grid window while only the window changes, and else
    // each chunk of those cells where no tile changed.
    if (!equilibrium) {
        BitGrid grid = takeGridFromTiles(cols, rows, next);
        const int64_t beyond = stepped.population - grid.count();
        cells = std::move(grid);
        if (!stepped.beyondUnchanged)
            outside = CellSet(tilesBeyond(std::move(next), outside.tiles(), stepped), beyond);
    }
    newMemo->grid = cells;
    newMemo->outside = outside;
    newMemo->changedRows = std::move(changed);
    newMemo->stepsWithoutTracking = stepsWithoutTracking;
    if (memo) newMemo->earlierLayout = memo->layout == layout ? memo->earlierLayout : memo->layout;
    newMemo->layout = std::move(layout);
    newMemo->windowTiles = std::move(window);
    newMemo->changedTiles = std::move(stepped.changedTiles);
    newMemo->liveTiles = liveTiles;
    newMemo->survivalMin = survivalMin;
    newMemo->survivalMax = survivalMax;
    newMemo->birthCount = birthCount;
    newMemo->still = equilibrium;
    newMemo->alternates = alternates;
    stepMemory.memo = std::move(newMemo);
}

}  // namespace diveved::engine
