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
#include <bit>
#include <limits>

#include "FlatTileIndex.h"
#include "GridTiles.h"
#include "LifeEngine.h"
#include "StepKernel.h"

using namespace step_kernel;

namespace {
constexpr int64_t lowestTile = std::numeric_limits<int64_t>::min() >> 6;
constexpr int64_t highestTile = std::numeric_limits<int64_t>::max() >> 6;

const Tile deadTile{};

// The live tiles of a plane: the sparse set's tiles, and over the grid window the
// grid's tiles merged with any cells beyond the grid that share them.
class PlaneTiles {
public:
    PlaneTiles(const BitGrid& grid, const CellSet& outside)
        : outside_(outside.tiles()), gridColumns_(grid.wordsPerRow()), gridTileRows_((grid.rows() + 63) / 64) {
        addGridToTiles(grid, gridTiles_);
        size_ = outside_.size() + gridTiles_.size();
        for (auto& [key, tile] : gridTiles_) {
            const Tile* beyond = outside_.tileAt(key);
            if (!beyond) continue;
            for (uint64_t r = 0; r < 64; ++r) tile[r] |= (*beyond)[r];
            --size_;
        }
    }

    // The live tile with this key, or null.
    const Tile* find(const TileKey& key) const {
        if (overGrid(key)) {
            if (const Tile* tile = gridTiles_.tileAt(key)) return tile;
        }
        return outside_.tileAt(key);
    }

    // The tile, or the dead tile when it holds no live cell or lies beyond the plane.
    const Tile& at(const TileKey& key, int dx, int dy) const {
        const Tile* tile = inPlane(key, dx, dy) ? find({key.tx + dx, key.ty + dy}) : nullptr;
        return tile ? *tile : deadTile;
    }

    size_t size() const { return size_; }

    // Calls f(key, tile) once for every live tile.
    template <class F>
    void forEach(F&& f) const {
        for (const auto& [key, tile] : gridTiles_) f(key, tile);
        for (const auto& [key, tile] : outside_) {
            if (!(overGrid(key) && gridTiles_.tileAt(key))) f(key, tile);
        }
    }

    static bool inPlane(const TileKey& key, int dx, int dy) {
        return !((dx < 0 && key.tx == lowestTile) || (dx > 0 && key.tx == highestTile) ||
                 (dy < 0 && key.ty == lowestTile) || (dy > 0 && key.ty == highestTile));
    }

private:
    bool overGrid(const TileKey& key) const {
        return key.tx >= 0 && key.tx < gridColumns_ && key.ty >= 0 && key.ty < gridTileRows_;
    }

    const TileMap& outside_;
    TileMap gridTiles_;
    int64_t gridColumns_;
    int64_t gridTileRows_;
    size_t size_;
};

// The tiles whose cells may be alive next generation: every live tile, and each
// neighbouring tile that a live cell on the shared edge or corner can reach.
std::vector<TileKey> candidateTiles(const PlaneTiles& plane, FlatTileIndex<bool>& seen) {
    std::vector<TileKey> result;
    const auto add = [&](const TileKey& key, int dx, int dy) {
        if (!PlaneTiles::inPlane(key, dx, dy)) return;
        const TileKey neighbour{key.tx + dx, key.ty + dy};
        if (seen.insert(neighbour, true)) result.push_back(neighbour);
    };
    plane.forEach([&](const TileKey& key, const Tile& tile) {
        add(key, 0, 0);
        uint64_t leftColumn = 0, rightColumn = 0;
        for (uint64_t r = 0; r < 64; ++r) {
            leftColumn |= tile[r] & 1;
            rightColumn |= tile[r] >> 63;
        }
        if (tile[0] != 0) add(key, 0, -1);
        if (tile[63] != 0) add(key, 0, 1);
        if (leftColumn) add(key, -1, 0);
        if (rightColumn) add(key, 1, 0);
        if (tile[0] & 1) add(key, -1, -1);
        if (tile[0] >> 63) add(key, 1, -1);
        if (tile[63] & 1) add(key, -1, 1);
        if (tile[63] >> 63) add(key, 1, 1);
    });
    return result;
}

// Rows -1 .. 64 of a tile, each with its copies shifted west and east. The loops are
// plain and branch-free so that the compiler runs them several rows at a time.
struct Neighbourhood {
    uint64_t mid[66], west[66], east[66];

    Neighbourhood(const PlaneTiles& plane, const TileKey& key) {
        const Tile& self = plane.at(key, 0, 0);
        const Tile& westTile = plane.at(key, -1, 0);
        const Tile& eastTile = plane.at(key, 1, 0);
        const Tile& north = plane.at(key, 0, -1);
        const Tile& south = plane.at(key, 0, 1);
        mid[0] = north[63];
        west[0] = (north[63] << 1) | (plane.at(key, -1, -1)[63] >> 63);
        east[0] = (north[63] >> 1) | (plane.at(key, 1, -1)[63] << 63);
        for (int r = 0; r < 64; ++r) {
            mid[r + 1] = self[r];
            west[r + 1] = (self[r] << 1) | (westTile[r] >> 63);
            east[r + 1] = (self[r] >> 1) | (eastTile[r] << 63);
        }
        mid[65] = south[0];
        west[65] = (south[0] << 1) | (plane.at(key, -1, 1)[0] >> 63);
        east[65] = (south[0] >> 1) | (plane.at(key, 1, 1)[0] << 63);
    }

    void computeAll(const CompiledRule& rule, Tile& out) const {
        for (int r = 0; r < 64; ++r) {
            out[r] = nextWord(west[r], mid[r], east[r], west[r + 1], mid[r + 1], east[r + 1], west[r + 2],
                              mid[r + 2], east[r + 2], rule);
        }
    }
};

// Whether tile `key` may differ from its state at generation t - 1: it may when its
// own rows or those of a tile beside it changed since generation t - 2, or when an edge
// row next to it above or below did. A tile that changed is answered with one lookup.
bool mayDiffer(const FlatTileIndex<uint64_t>& changed, const TileKey& key) {
    const auto changedIn = [&](int dx, int dy) {
        return PlaneTiles::inPlane(key, dx, dy) ? changed.find({key.tx + dx, key.ty + dy}, 0) : 0;
    };
    if (changedIn(0, 0) != 0 || changedIn(-1, 0) != 0 || changedIn(1, 0) != 0) return true;
    if ((changedIn(-1, -1) | changedIn(0, -1) | changedIn(1, -1)) >> 63) return true;
    return ((changedIn(-1, 1) | changedIn(0, 1) | changedIn(1, 1)) & 1) != 0;
}

// The next state of one tile: computed, or the state of generation t - 1 (`previous`)
// when its neighbourhood repeats. All 64 rows are computed together: with the rows run
// several at a time, picking out single rows would cost more than it saves.
void stepTile(const PlaneTiles& plane, const TileKey& key, const CompiledRule& rule, const Tile& previous,
              bool compute, Tile& out) {
    if (compute) {
        Neighbourhood(plane, key).computeAll(rule, out);
    } else {
        out = previous;
    }
}

int64_t populationOf(const Tile& tile) {
    int64_t count = 0;
    for (uint64_t row : tile) count += std::popcount(row);
    return count;
}

uint64_t differingRows(const Tile& a, const Tile& b) {
    uint64_t rows = 0;
    for (uint64_t r = 0; r < 64; ++r) {
        const uint64_t difference = a[r] ^ b[r];
        rows |= ((difference | (0 - difference)) >> 63) << r;  // 1 when the rows differ
    }
    return rows;
}

// Steps every candidate tile into `next`; returns the new population. With the board
// one generation ago (`before`) it also records the rows that differ from it.
__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default"), flatten))
int64_t stepCandidates(const PlaneTiles& plane, const PlaneTiles* before, const FlatTileIndex<uint64_t>* changedRows,
                       const std::vector<TileKey>& keys, const CompiledRule& rule, TileMap& next,
                       FlatTileIndex<uint64_t>* changed) {
    Tile tile;
    int64_t population = 0;
    for (const TileKey& key : keys) {
        const Tile& previous = before ? before->at(key, 0, 0) : deadTile;
        const bool compute = !changedRows || mayDiffer(*changedRows, key);
        stepTile(plane, key, rule, previous, compute, tile);
        if (changed) {
            if (const uint64_t rows = differingRows(tile, previous)) changed->insert(key, rows);
        }
        const int64_t count = populationOf(tile);
        if (count == 0) continue;
        next.emplace(key, tile);
        population += count;
    }
    return population;
}

bool sameTiles(const TileMap& next, const PlaneTiles& previous) {
    if (next.size() != previous.size()) return false;
    for (const auto& [key, tile] : next) {
        const Tile* before = previous.find(key);
        if (!before || *before != tile) return false;
    }
    return true;
}
}  // namespace

void LifeEngine::stepInfinite() {
    const CompiledRule rule(survivalMin, survivalMax, birthCount, false);
    const PlaneTiles plane(cells, outside);
    const std::shared_ptr<const StepMemo> memo = stepMemory.memo;
    const bool remembered = memo && memo->describes(cells, outside, survivalMin, survivalMax, birthCount);
    // Generation t - 1, when the memory describes this board.
    const std::optional<PlaneTiles> before =
        remembered ? std::optional<PlaneTiles>(std::in_place, memo->previousGrid, memo->previousOutside)
                   : std::nullopt;
    const bool rowsKnown = remembered && memo->changedRows.has_value();

    FlatTileIndex<bool> candidates(plane.size() * 4);
    const std::vector<TileKey> keys = candidateTiles(plane, candidates);
    TileMap next;
    next.reserve(plane.size() + plane.size() / 4);
    // Rows in which the new generation differs from generation t - 1, for the next step.
    std::optional<FlatTileIndex<uint64_t>> changed;
    if (before) changed.emplace(keys.size() + before->size());
    const int64_t population = stepCandidates(plane, before ? &*before : nullptr,
                                              rowsKnown ? &*memo->changedRows : nullptr, keys, rule, next,
                                              changed ? &*changed : nullptr);
    if (changed) {
        // Tiles alive one generation ago that no longer have a candidate are dead now.
        before->forEach([&](const TileKey& key, const Tile& old) {
            if (!candidates.find(key, false)) changed->insert(key, differingRows(old, deadTile));
        });
    }
    equilibrium = sameTiles(next, plane);
    BitGrid grid = takeGridFromTiles(cols, rows, next);
    const int64_t beyond = population - grid.count();
    auto newMemo = std::make_shared<StepMemo>();
    newMemo->previousGrid = std::move(cells);
    newMemo->previousOutside = std::move(outside);
    cells = std::move(grid);
    outside = CellSet(std::move(next), beyond);
    newMemo->grid = cells;
    newMemo->outside = outside;
    newMemo->changedRows = std::move(changed);
    newMemo->survivalMin = survivalMin;
    newMemo->survivalMax = survivalMax;
    newMemo->birthCount = birthCount;
    stepMemory.memo = std::move(newMemo);
}
