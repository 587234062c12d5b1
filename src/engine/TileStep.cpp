// The generation step of the infinite canvas, on 64 × 64 tiles.
//
// The grid window's words are exactly the rows of the tiles over it (the grid starts
// at the cell (0, 0) and each of its rows on a fresh word), so the grid and the sparse
// cells beyond it are stepped together as one plane of tiles and split apart again
// afterwards. Only live tiles, and neighbouring tiles that a live edge cell can reach,
// are computed; within a tile, rows whose neighbourhood is empty are skipped, because
// off the grid nothing is born without a live neighbour. Tiles beyond the 64-bit range
// of coordinates do not exist, so cells at the edge of the plane simply lack neighbours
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

// The live tiles of the plane: the grid's tiles (merged with any cells beyond the grid
// that share them) and the sparse set's other tiles, indexed for fast lookup.
class PlaneTiles {
public:
    PlaneTiles(const BitGrid& grid, const CellSet& outside)
        : index_(outside.tiles().size() + static_cast<size_t>(grid.wordsPerRow() * (grid.rows() / 64 + 1))) {
        addGridToTiles(grid, gridTiles_);
        for (auto& [key, tile] : gridTiles_) {
            if (const auto found = outside.tiles().find(key); found != outside.tiles().end()) {
                for (int r = 0; r < 64; ++r) tile[r] |= found->second[r];
            }
            add(key, tile);
        }
        for (const auto& [key, tile] : outside.tiles()) add(key, tile);
    }

    const Tile* find(const TileKey& key) const { return index_.find(key); }
    const std::vector<std::pair<TileKey, const Tile*>>& all() const { return all_; }

private:
    void add(const TileKey& key, const Tile& tile) {
        if (index_.insert(key, &tile)) all_.push_back({key, &tile});
    }

    TileMap gridTiles_;
    FlatTileIndex index_;
    std::vector<std::pair<TileKey, const Tile*>> all_;
};

// The tiles whose cells may be alive next generation: every live tile, and each
// neighbouring tile that a live cell on the shared edge or corner can reach.
std::vector<TileKey> candidateTiles(const PlaneTiles& plane) {
    FlatTileIndex seen(plane.all().size() * 4);
    std::vector<TileKey> result;
    const auto add = [&](int64_t tx, int64_t ty) {
        if (seen.insert({tx, ty}, nullptr)) result.push_back({tx, ty});
    };
    for (const auto& [key, tilePointer] : plane.all()) {
        const Tile& tile = *tilePointer;
        add(key.tx, key.ty);
        uint64_t leftColumn = 0, rightColumn = 0;
        for (uint64_t row : tile) {
            leftColumn |= row & 1;
            rightColumn |= row >> 63;
        }
        const bool up = tile[0] != 0, down = tile[63] != 0;
        const bool canLeft = key.tx > lowestTile, canRight = key.tx < highestTile;
        const bool canUp = key.ty > lowestTile, canDown = key.ty < highestTile;
        if (up && canUp) add(key.tx, key.ty - 1);
        if (down && canDown) add(key.tx, key.ty + 1);
        if (leftColumn && canLeft) add(key.tx - 1, key.ty);
        if (rightColumn && canRight) add(key.tx + 1, key.ty);
        if ((tile[0] & 1) && canUp && canLeft) add(key.tx - 1, key.ty - 1);
        if ((tile[0] >> 63) && canUp && canRight) add(key.tx + 1, key.ty - 1);
        if ((tile[63] & 1) && canDown && canLeft) add(key.tx - 1, key.ty + 1);
        if ((tile[63] >> 63) && canDown && canRight) add(key.tx + 1, key.ty + 1);
    }
    return result;
}

const Tile& tileAt(const PlaneTiles& plane, const TileKey& key, int dx, int dy) {
    const bool inRange = !((dx < 0 && key.tx == lowestTile) || (dx > 0 && key.tx == highestTile) ||
                           (dy < 0 && key.ty == lowestTile) || (dy > 0 && key.ty == highestTile));
    const Tile* tile = inRange ? plane.find({key.tx + dx, key.ty + dy}) : nullptr;
    return tile ? *tile : deadTile;
}

// The rows of a tile that holds no live cell itself: only rows next to a live
// neighbouring tile can change, so the others are skipped (off the grid nothing is
// born without a live neighbour).
int64_t sparseRows(const uint64_t* west, const uint64_t* mid, const uint64_t* east, const CompiledRule& rule,
                   Tile& out) {
    int64_t population = 0;
    for (int r = 0; r < 64; ++r) {
        if ((mid[r] | mid[r + 2] | west[r] | west[r + 1] | west[r + 2] | east[r] | east[r + 1] | east[r + 2]) == 0) {
            out[r] = 0;
            continue;
        }
        out[r] = nextWord(west[r], mid[r], east[r], west[r + 1], mid[r + 1], east[r + 1], west[r + 2],
                          mid[r + 2], east[r + 2], rule);
        population += std::popcount(out[r]);
    }
    return population;
}

// The next state of one tile; returns its population.
__attribute__((target_clones("arch=x86-64-v3", "default")))
int64_t stepTile(const PlaneTiles& plane, const TileKey& key, const CompiledRule& rule, Tile& out) {
    const Tile& self = tileAt(plane, key, 0, 0);
    const Tile& westTile = tileAt(plane, key, -1, 0);
    const Tile& eastTile = tileAt(plane, key, 1, 0);
    const Tile& north = tileAt(plane, key, 0, -1);
    const Tile& south = tileAt(plane, key, 0, 1);
    // Rows -1 .. 64 of the tile, each with its copies shifted west and east.
    uint64_t mid[66], west[66], east[66];
    mid[0] = north[63];
    west[0] = (north[63] << 1) | (tileAt(plane, key, -1, -1)[63] >> 63);
    east[0] = (north[63] >> 1) | (tileAt(plane, key, 1, -1)[63] << 63);
    for (int r = 0; r < 64; ++r) {
        mid[r + 1] = self[r];
        west[r + 1] = (self[r] << 1) | (westTile[r] >> 63);
        east[r + 1] = (self[r] >> 1) | (eastTile[r] << 63);
    }
    mid[65] = south[0];
    west[65] = (south[0] << 1) | (tileAt(plane, key, -1, 1)[0] >> 63);
    east[65] = (south[0] >> 1) | (tileAt(plane, key, 1, 1)[0] << 63);

    if (&self == &deadTile) return sparseRows(west, mid, east, rule, out);
    int64_t population = 0;
    for (int r = 0; r < 64; ++r) {
        out[r] = nextWord(west[r], mid[r], east[r], west[r + 1], mid[r + 1], east[r + 1], west[r + 2],
                          mid[r + 2], east[r + 2], rule);
    }
    for (int r = 0; r < 64; ++r) population += std::popcount(out[r]);
    return population;
}

bool sameTiles(const TileMap& next, const PlaneTiles& previous) {
    if (next.size() != previous.all().size()) return false;
    for (const auto& [key, tile] : next) {
        const Tile* old = previous.find(key);
        if (!old || *old != tile) return false;
    }
    return true;
}
}  // namespace

void LifeEngine::stepInfinite() {
    const CompiledRule rule(survivalMin, survivalMax, birthCount, false);
    const PlaneTiles plane(cells, outside);
    TileMap next;
    next.reserve(plane.all().size() + plane.all().size() / 4);
    Tile tile;
    int64_t population = 0;
    for (const TileKey& key : candidateTiles(plane)) {
        const int64_t count = stepTile(plane, key, rule, tile);
        if (count == 0) continue;
        next.emplace(key, tile);
        population += count;
    }
    equilibrium = sameTiles(next, plane);
    BitGrid grid = takeGridFromTiles(cols, rows, next);
    const int64_t beyond = population - grid.count();
    cells = std::move(grid);
    outside = CellSet(std::move(next), beyond);
}
