// The generation step, computed 64 cells at a time.
//
// Every cell's live-neighbour count is formed in bit-sliced form: the eight neighbour
// words (the rows above and below shifted west, not at all and east, and the own row
// shifted west and east) are added with a tree of full adders into four words holding
// bits 0..3 of each cell's count. The rule is then a pair of comparisons on those
// words: survival when survivalMin <= count <= survivalMax, birth when count equals
// birthCount. This gives exactly the result of counting neighbours cell by cell in a
// map, for every rule of the family, including the finite board's birth at zero (each
// grid cell takes part there) and wrapped boards narrower than three cells (a shifted
// row then meets the same column twice, and each meeting counts).
//
// The finite board steps its dense grid row by row. The infinite canvas steps 64 × 64
// tiles: the grid window's words are exactly the rows of the tiles over it, so the
// grid and the sparse cells beyond it are stepped together and split apart afterwards.
#include <bit>
#include <limits>
#include <unordered_set>

#include "GridTiles.h"
#include "LifeEngine.h"

namespace {
constexpr uint64_t allOnes = ~uint64_t{0};

uint64_t maskOf(bool bit) { return bit ? allOnes : 0; }

// A rule compiled into the bit masks the comparisons use.
struct CompiledRule {
    uint64_t lower[4];      // bits of survivalMin
    uint64_t upperPlus[4];  // bits of survivalMax + 1
    uint64_t birth[4];      // bits of birthCount
    uint64_t birthEnabled;  // all ones unless birth is impossible (zero births off the grid)

    CompiledRule(int64_t survivalMin, int64_t survivalMax, int64_t birthCount, bool birthAtZeroAllowed) {
        for (int i = 0; i < 4; ++i) {
            lower[i] = maskOf((survivalMin >> i) & 1);
            upperPlus[i] = maskOf(((survivalMax + 1) >> i) & 1);
            birth[i] = maskOf((birthCount >> i) & 1);
        }
        birthEnabled = maskOf(birthCount != 0 || birthAtZeroAllowed);
    }
};

// count >= k for every bit position; k given as four all-or-nothing masks.
inline uint64_t atLeast(const uint64_t count[4], const uint64_t k[4]) {
    uint64_t result = allOnes;
    for (int i = 0; i < 4; ++i) {
        result = (k[i] & count[i] & result) | (~k[i] & (count[i] | result));
    }
    return result;
}

inline void fullAdd(uint64_t a, uint64_t b, uint64_t c, uint64_t& sum, uint64_t& carry) {
    const uint64_t t = a ^ b;
    sum = t ^ c;
    carry = (a & b) | (t & c);
}

// The next state of 64 cells from their own word and the eight neighbour words.
inline uint64_t nextWord(uint64_t nw, uint64_t n, uint64_t ne, uint64_t w, uint64_t self, uint64_t e,
                         uint64_t sw, uint64_t s, uint64_t se, const CompiledRule& rule) {
    uint64_t s0, c0, s1, c1, s2, c2, ones, c3, twosSum, twosCarry, twos, foursCarry;
    fullAdd(nw, n, ne, s0, c0);
    fullAdd(w, e, sw, s1, c1);
    s2 = s ^ se;
    c2 = s & se;
    fullAdd(s0, s1, s2, ones, c3);
    fullAdd(c0, c1, c2, twosSum, twosCarry);
    twos = twosSum ^ c3;
    foursCarry = twosSum & c3;
    const uint64_t count[4] = {ones, twos, twosCarry ^ foursCarry, twosCarry & foursCarry};
    const uint64_t survives = atLeast(count, rule.lower) & ~atLeast(count, rule.upperPlus);
    const uint64_t equalsBirth = ~((count[0] ^ rule.birth[0]) | (count[1] ^ rule.birth[1]) |
                                   (count[2] ^ rule.birth[2]) | (count[3] ^ rule.birth[3]));
    return (self & survives) | (~self & equalsBirth & rule.birthEnabled);
}

// One row of the dense grid; `above` and `below` rows come with their shifted copies.
// Returns the new row's population.
__attribute__((target_clones("arch=x86-64-v3", "default")))
int64_t stepRow(const uint64_t* aboveW, const uint64_t* above, const uint64_t* aboveE,
                const uint64_t* rowW, const uint64_t* row, const uint64_t* rowE,
                const uint64_t* belowW, const uint64_t* below, const uint64_t* belowE, uint64_t* out,
                int64_t words, uint64_t lastMask, const CompiledRule& rule) {
    for (int64_t i = 0; i < words; ++i) {
        out[i] = nextWord(aboveW[i], above[i], aboveE[i], rowW[i], row[i], rowE[i], belowW[i], below[i],
                          belowE[i], rule);
    }
    out[words - 1] &= lastMask;
    int64_t population = 0;
    for (int64_t i = 0; i < words; ++i) population += std::popcount(out[i]);
    return population;
}

// The row shifted so that bit x holds the cell x - 1 (west) and x + 1 (east).
void shiftRow(const uint64_t* row, uint64_t* west, uint64_t* east, int64_t words, int64_t cols,
              bool wrap, uint64_t lastMask) {
    for (int64_t i = 0; i < words; ++i) {
        west[i] = (row[i] << 1) | (i > 0 ? row[i - 1] >> 63 : 0);
        east[i] = (row[i] >> 1) | (i + 1 < words ? row[i + 1] << 63 : 0);
    }
    west[words - 1] &= lastMask;
    if (wrap) {
        const int64_t last = cols - 1;
        west[0] |= (row[last >> 6] >> (last & 63)) & 1;
        east[last >> 6] |= (row[0] & 1) << (last & 63);
    }
}
}  // namespace

void LifeEngine::step(bool record) {
    if (generation == 0) rememberSeed();
    populationHistory = populationSeries();
    if (record) checkpoint();
    if (borders) {
        stepFinite();
    } else {
        stepInfinite();
    }
    ++generation;
    appendPopulation();
}

void LifeEngine::stepFinite() {
    const CompiledRule rule(survivalMin, survivalMax, birthCount, true);
    const int64_t words = cells.wordsPerRow();
    const uint64_t lastMask = cells.lastWordMask();
    const auto size = static_cast<size_t>(words * rows);
    thread_local std::vector<uint64_t> west, east, zero;
    west.assign(size, 0);
    east.assign(size, 0);
    zero.assign(static_cast<size_t>(words), 0);
    for (int64_t y = 0; y < rows; ++y) {
        shiftRow(cells.row(y), &west[y * words], &east[y * words], words, cols, wrap, lastMask);
    }
    // The row index above or below y, or -1 for the dead rows beyond an unwrapped edge.
    const auto neighbourRow = [&](int64_t y) -> int64_t {
        if (y >= 0 && y < rows) return y;
        return wrap ? (y + rows) % rows : -1;
    };
    const auto pick = [&](const uint64_t* base, int64_t y) {
        return y < 0 ? zero.data() : base + y * words;
    };
    std::vector<uint64_t> next(size, 0);
    int64_t population = 0;
    const uint64_t* grid = cells.words().data();
    for (int64_t y = 0; y < rows; ++y) {
        const int64_t a = neighbourRow(y - 1);
        const int64_t b = neighbourRow(y + 1);
        population += stepRow(pick(west.data(), a), pick(grid, a), pick(east.data(), a), &west[y * words],
                              grid + y * words, &east[y * words], pick(west.data(), b), pick(grid, b),
                              pick(east.data(), b), &next[y * words], words, lastMask, rule);
    }
    equilibrium = next == cells.words();
    cells = BitGrid(cols, rows, std::move(next), population);
}

namespace {
constexpr int64_t lowestTile = std::numeric_limits<int64_t>::min() >> 6;
constexpr int64_t highestTile = std::numeric_limits<int64_t>::max() >> 6;

// The live cells of the infinite canvas seen as tiles: the grid's tiles (merged with
// any cells beyond the grid that share them) in front of the sparse set's tiles.
class PlaneTiles {
public:
    PlaneTiles(const BitGrid& grid, const CellSet& outside) : outside_(outside.tiles()) {
        addGridToTiles(grid, gridTiles_);
        for (auto& [key, tile] : gridTiles_) {
            if (const auto found = outside_.find(key); found != outside_.end()) {
                for (int r = 0; r < 64; ++r) tile[r] |= found->second[r];
            }
        }
    }

    const Tile* find(const TileKey& key) const {
        if (const auto found = gridTiles_.find(key); found != gridTiles_.end()) return &found->second;
        const auto found = outside_.find(key);
        return found == outside_.end() ? nullptr : &found->second;
    }

    template <class F>
    void forEach(F&& f) const {
        for (const auto& [key, tile] : gridTiles_) f(key, tile);
        for (const auto& [key, tile] : outside_) {
            if (!gridTiles_.contains(key)) f(key, tile);
        }
    }

private:
    TileMap gridTiles_;
    const TileMap& outside_;
};

// The tiles whose cells may be alive next generation: every live tile, and each
// neighbouring tile that a live cell on the shared edge or corner can reach.
std::vector<TileKey> candidateTiles(const PlaneTiles& plane) {
    std::unordered_set<TileKey, TileKeyHash> seen;
    std::vector<TileKey> result;
    const auto add = [&](int64_t tx, int64_t ty) {
        if (seen.insert({tx, ty}).second) result.push_back({tx, ty});
    };
    plane.forEach([&](const TileKey& key, const Tile& tile) {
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
    });
    return result;
}

// The next state of one tile; returns its population.
int64_t stepTile(const PlaneTiles& plane, const TileKey& key, const CompiledRule& rule, Tile& out) {
    const Tile* around[3][3];
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const bool inRange = !((dx < 0 && key.tx == lowestTile) || (dx > 0 && key.tx == highestTile) ||
                                   (dy < 0 && key.ty == lowestTile) || (dy > 0 && key.ty == highestTile));
            around[dy + 1][dx + 1] = inRange ? plane.find({key.tx + dx, key.ty + dy}) : nullptr;
        }
    }
    // Rows -1 .. 64 of the tile, each with its west and east shifted copies.
    uint64_t mid[66], west[66], east[66];
    for (int r = -1; r <= 64; ++r) {
        const int band = r < 0 ? 0 : r > 63 ? 2 : 1;
        const int row = r & 63;
        const auto word = [&](int column) {
            const Tile* t = around[band][column];
            return t ? (*t)[row] : uint64_t{0};
        };
        const uint64_t self = word(1);
        mid[r + 1] = self;
        west[r + 1] = (self << 1) | (word(0) >> 63);
        east[r + 1] = (self >> 1) | (word(2) << 63);
    }
    int64_t population = 0;
    for (int r = 0; r < 64; ++r) {
        // Off the grid nothing is born without a live neighbour, so a row whose
        // neighbourhood is empty stays empty: sparse tiles cost a few rows, not 64.
        if ((mid[r] | mid[r + 1] | mid[r + 2] | west[r] | west[r + 1] | west[r + 2] | east[r] | east[r + 1] |
             east[r + 2]) == 0) {
            out[r] = 0;
            continue;
        }
        out[r] = nextWord(west[r], mid[r], east[r], west[r + 1], mid[r + 1], east[r + 1], west[r + 2],
                          mid[r + 2], east[r + 2], rule);
        population += std::popcount(out[r]);
    }
    return population;
}

bool sameTiles(const TileMap& next, const PlaneTiles& previous, size_t previousCount) {
    size_t matched = 0;
    for (const auto& [key, tile] : next) {
        const Tile* old = previous.find(key);
        if (!old || *old != tile) return false;
        ++matched;
    }
    return matched == previousCount;
}
}  // namespace

void LifeEngine::stepInfinite() {
    const CompiledRule rule(survivalMin, survivalMax, birthCount, false);
    const PlaneTiles plane(cells, outside);
    size_t liveTiles = 0;
    plane.forEach([&](const TileKey&, const Tile&) { ++liveTiles; });
    TileMap next;
    Tile tile;
    int64_t population = 0;
    for (const TileKey& key : candidateTiles(plane)) {
        const int64_t count = stepTile(plane, key, rule, tile);
        if (count == 0) continue;
        next.emplace(key, tile);
        population += count;
    }
    equilibrium = sameTiles(next, plane, liveTiles);
    BitGrid grid = takeGridFromTiles(cols, rows, next);
    const int64_t beyond = population - grid.count();
    cells = std::move(grid);
    outside = CellSet(std::move(next), beyond);
}
