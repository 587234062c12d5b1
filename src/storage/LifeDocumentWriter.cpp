// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "storage/CellListText.h"
#include "storage/JsonWriter.h"
#include "storage/LifeDocument.h"

namespace diveved::storage {

namespace {

constexpr int64_t formatVersion = 3;
constexpr char appName[] = "Diveved";
constexpr int64_t windowMinimum = 5;     // an infinite canvas is written at least 5 × 5
constexpr int64_t windowLimit = 512;     // the grid never exceeds 512 × 512
constexpr uint64_t portableLimit = 100;  // older readers take at most 100 × 100

// The rectangle that `grid` describes: its top-left cell, its size as written, and
// whether its unclamped extent fits the older 100 × 100 format.
struct Window {
    int64_t originX = 0;
    int64_t originY = 0;
    int64_t cols = 0;
    int64_t rows = 0;
    bool portable = false;
};

struct Bounds {
    int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool empty = true;

    void include(int64_t x, int64_t y) {
        if (empty) {
            *this = {x, x, y, y, false};
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // The cells are sorted by row, so the first and last hold the least and greatest y.
    void include(const std::vector<engine::Cell>& sorted) {
        if (sorted.empty()) return;
        include(sorted.front().x, sorted.front().y);
        include(sorted.back().x, sorted.back().y);
        for (const engine::Cell& cell : sorted) {
            minX = std::min(minX, cell.x);
            maxX = std::max(maxX, cell.x);
        }
    }
};

// Clamps one side of the window; spans are unsigned so that cells at opposite ends of
// the 64-bit plane cannot overflow.
int64_t windowSide(uint64_t span) {
    return span >= windowLimit ? windowLimit
                               : std::max<int64_t>(static_cast<int64_t>(span) + 1, windowMinimum);
}

Window windowOf(const engine::LifeEngine& engine, const Bounds& live, const Bounds& initial) {
    if (engine.borders) {
        return {0, 0, std::min(engine.cols, windowLimit), std::min(engine.rows, windowLimit),
                engine.cols <= int64_t{portableLimit} && engine.rows <= int64_t{portableLimit}};
    }
    Bounds bounds = live;
    if (!initial.empty) {
        bounds.include(initial.minX, initial.minY);
        bounds.include(initial.maxX, initial.maxY);
    }
    if (bounds.empty) bounds = {0, 0, 0, 0, false};
    const uint64_t spanX = static_cast<uint64_t>(bounds.maxX) - static_cast<uint64_t>(bounds.minX);
    const uint64_t spanY = static_cast<uint64_t>(bounds.maxY) - static_cast<uint64_t>(bounds.minY);
    return {bounds.minX, bounds.minY, windowSide(spanX), windowSide(spanY),
            spanX < portableLimit && spanY < portableLimit};
}

// Row y of the tile column tx: the grid's word there and the cells beyond the grid.
uint64_t tileRow(const engine::BitGrid& grid, const engine::TileChunks& beyond, int64_t tx,
                 int64_t y) {
    const engine::Tile* tile = beyond.tileAt({tx, y >> 6});
    const uint64_t outside = tile ? (*tile)[y & 63] : 0;
    const bool inGrid = tx >= 0 && tx < grid.wordsPerRow() && y >= 0 && y < grid.rows();
    return inGrid ? outside | grid.row(y)[tx] : outside;
}

// The 64 cells of row y starting at column x, bit i being the cell x + i.
uint64_t bitsAt(const engine::BitGrid& grid, const engine::TileChunks& beyond, int64_t x,
                int64_t y) {
    const int64_t tx = x >> 6;
    const int shift = static_cast<int>(x & 63);
    const uint64_t low = tileRow(grid, beyond, tx, y) >> shift;
    return shift == 0 ? low : low | tileRow(grid, beyond, tx + 1, y) << (64 - shift);
}

void writeWindowGrid(JsonWriter& out, const CellListText& cells, const Window& window) {
    std::vector<uint64_t> words(static_cast<size_t>((window.cols + 63) / 64));
    out.beginArray();
    for (int64_t r = 0; r < window.rows; ++r) {
        int64_t y = 0;
        const bool rowExists = !__builtin_add_overflow(window.originY, r, &y);
        for (size_t k = 0; k < words.size(); ++k) {
            int64_t x = 0;
            const bool wordExists =
                rowExists && !__builtin_add_overflow(window.originX, int64_t(k) * 64, &x);
            words[k] = wordExists ? bitsAt(cells.grid, cells.beyond.tiles(), x, y) : 0;
        }
        out.beginArray();
        out.bits(words.data(), window.cols);
        out.endArray();
    }
    out.endArray();
}

// A set of cells as documents hold it: the cells with their list text, and their bounds.
struct WrittenCells {
    CellListText list;
    Bounds bounds;
};

// The cells of a grid and those beyond it, as written. A running board is written every
// generation while its generation-0 cells stay the same, and so do a still life's
// cells; sorting and formatting scattered cells is what costs most. So the two sets
// used last are kept with the storage they came from, which cannot change under them
// (an edit copies shared storage first): the generation-0 cells of a run stay while its
// current cells change every time, and those are listed from the last ones written.
std::shared_ptr<const WrittenCells> writtenCells(const engine::BitGrid& grid,
                                                 const engine::CellSet& beyond) {
    thread_local std::array<std::shared_ptr<const WrittenCells>, 2> recent;
    thread_local size_t lastUsed = 0;
    for (size_t i = 0; i < recent.size(); ++i) {
        const auto& entry = recent[i];
        if (entry && entry->list.grid.sharesStorageWith(grid) &&
            entry->list.beyond.sharesStorageWith(beyond)) {
            lastUsed = i;
            return entry;
        }
    }
    // The set not used last is replaced; it is the one the new set most likely grew from.
    const size_t replaced = 1 - lastUsed;
    auto written = std::make_shared<WrittenCells>();
    written->list = listCells(grid, beyond, recent[replaced] ? &recent[replaced]->list : nullptr);
    written->bounds.include(written->list.cells);
    lastUsed = replaced;
    recent[replaced] = written;
    return written;
}

void writeIntegers(JsonWriter& out, const std::vector<int64_t>& values) {
    out.beginArray();
    for (int64_t value : values) out.integer(value);
    out.endArray();
}

struct Field {
    std::string_view key;
    std::function<void(JsonWriter&)> write;
};

// Writes the fields as one object, in the given order or sorted by key.
void writeObject(JsonWriter& out, std::vector<Field> fields, KeyOrder order) {
    if (order == KeyOrder::sorted) {
        std::sort(fields.begin(), fields.end(),
                  [](const Field& a, const Field& b) { return a.key < b.key; });
    }
    out.beginObject();
    for (const Field& field : fields) {
        out.key(field.key);
        field.write(out);
    }
    out.endObject();
}

size_t expectedSize(const Window& window, const WrittenCells& live, const WrittenCells& initial) {
    const auto gridSize = static_cast<size_t>(window.cols * window.rows * 2 + window.rows * 3);
    return 2 * gridSize + live.list.text.size() + initial.list.text.size() + 50'000;
}

}  // namespace

std::string document(const engine::LifeEngine& engine, KeyOrder order) {
    const auto live = writtenCells(engine.cells, engine.outside);
    const auto initial = engine.generation == 0 || !engine.seed
                             ? live
                             : writtenCells(engine.seed->cells, engine.seed->outside);
    const Window window = windowOf(engine, live->bounds, initial->bounds);

    JsonWriter out(expectedSize(window, *live, *initial));
    writeObject(
        out,
        {
            {"population_history",
             [&](JsonWriter& w) { writeIntegers(w, engine.populationSeries()); }},
            {"native_cols", [&](JsonWriter& w) { w.integer(engine.cols); }},
            {"native_rows", [&](JsonWriter& w) { w.integer(engine.rows); }},
            {"rules",
             [&](JsonWriter& w) {
                 writeObject(
                     w,
                     {{"survival_min", [&](JsonWriter& v) { v.integer(engine.survivalMin); }},
                      {"survival_max", [&](JsonWriter& v) { v.integer(engine.survivalMax); }},
                      {"birth_count", [&](JsonWriter& v) { v.integer(engine.birthCount); }}},
                     order);
             }},
            {"v2_compatible", [&](JsonWriter& w) { w.boolean(window.portable); }},
            {"version", [&](JsonWriter& w) { w.integer(formatVersion); }},
            {"app", [&](JsonWriter& w) { w.string(appName); }},
            {"rows", [&](JsonWriter& w) { w.integer(window.rows); }},
            {"cols", [&](JsonWriter& w) { w.integer(window.cols); }},
            {"grid", [&](JsonWriter& w) { writeWindowGrid(w, live->list, window); }},
            {"generation", [&](JsonWriter& w) { w.integer(engine.generation); }},
            {"wrap", [&](JsonWriter& w) { w.boolean(engine.wrap); }},
            {"speed", [&](JsonWriter& w) { w.number(engine.speed); }},
            {"name", [&](JsonWriter& w) { w.string(engine.name); }},
            {"generation_zero_grid",
             [&](JsonWriter& w) { writeWindowGrid(w, initial->list, window); }},
            {"borders", [&](JsonWriter& w) { w.boolean(engine.borders); }},
            {"live_cells", [&](JsonWriter& w) { w.raw(live->list.text); }},
            {"generation_zero_cells", [&](JsonWriter& w) { w.raw(initial->list.text); }},
        },
        order);
    return out.take();
}

}  // namespace diveved::storage
