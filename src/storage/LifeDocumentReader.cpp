// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a canvas document happens in three stages: decoding checks every key's JSON
// type, validation checks every value in the documented order (the first failing check
// decides the error), and only then is a fresh engine built and swapped in.
//
// Duplicate keys: the last occurrence wins, as most JSON readers do. A key holding null
// counts as absent, except for the required "rows", "cols" and "grid".
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/GridTiles.h"
#include "storage/DocumentJson.h"
#include "storage/LifeDocument.h"

namespace diveved::storage {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// Turns the bytes of a canvas document into a new engine state in stages: the JSON is parsed, each
// top-level key is looked up through Fields and decoded by the matching decodeValue overload into
// a DecodedDocument, validate judges the values and resolves them into a BoardShape, and build
// makes a fresh LifeEngine from both. While grids and cell lists are decoded, their cells go
// straight into CellCollector tiles, so the JSON is walked once; place later splits those tiles
// into the engine's grid and the cells beyond it. The caller's engine is assigned only after every
// stage succeeds, so any error leaves it untouched.
constexpr char dimensionsDescription[] =
    TRANSLATABLE("LifeError", "This file has invalid board dimensions or cell data.");
constexpr char rulesDescription[] =
    TRANSLATABLE("LifeError", "Invalid rules or infinite cell coordinates.");
constexpr char gridSizeDescription[] =
    TRANSLATABLE("LifeError", "This file's board size is outside 4 to 512 cells.");
constexpr char defaultName[] = "Imported canvas";

// Bounds for rows, cols and the native dimensions, both ends inclusive.
constexpr int64_t sideMinimum = 4;
constexpr int64_t sideLimit = 512;
// Inclusive bounds for speed; an integer such as 2 passes too, since get_double reads integers as
// doubles.
constexpr double speedMinimum = 0.1;
constexpr double speedLimit = 60.0;
constexpr int64_t ruleLimit = 8;
// Both limits apply only to imported documents, and the count limit only to "live_cells". The
// count is of entries, duplicates included.
constexpr int64_t liveCellLimit = 1'000'000;
constexpr int64_t coordinateLimit = 1'000'000'000;
// A population entry at or above 2^31 makes keptPopulation drop the whole record, not just that
// entry.
constexpr int64_t populationEntryLimit = int64_t{1} << 31;

// What the document's values resolve to once they are known to be acceptable.
struct BoardShape {
    int64_t width = 0;
    int64_t height = 0;
    bool borders = true;
    // These defaults match the fallbacks validate uses when neither the "rules" object nor the
    // top-level keys give a value.
    int64_t survivalMin = 2, survivalMax = 3, birthCount = 3;
};

// Gathers cells into tiles while a list or grid is decoded, so that nothing walks the
// JSON a second time; placing them splits them into the engine's grid and the cells
// beyond it. Consecutive cells mostly share a tile, so the last one is kept at hand.
class CellCollector {
public:
    CellCollector() = default;
    CellCollector(const CellCollector&) = delete;
    CellCollector& operator=(const CellCollector&) = delete;
    // Moving keeps the map's storage where it is, so the remembered tile stays valid.
    CellCollector(CellCollector&&) = default;
    CellCollector& operator=(CellCollector&&) = default;

    // The bit for a cell is word y & 63, bit x & 63 of its tile. For cell (70, 5) that is word 5,
    // bit 6; in two's complement, x = -1 gives bit 63 of the tile to the left.
    void add(int64_t x, int64_t y) {
        const engine::TileKey key = engine::tileOf({x, y});
        // The map is looked up only when the tile changes, so a row of cells in one tile costs a
        // single lookup.
        if (!last_ || !(key == lastKey_)) {
            last_ = &tiles_[key];
            lastKey_ = key;
        }
        uint64_t& word = (*last_)[y & 63];
        const uint64_t bit = uint64_t{1} << (x & 63);
        // Counted only when the bit was clear before, so repeated entries in a list do not inflate
        // count_.
        count_ += (word & bit) == 0;
        word |= bit;
    }

    // The cells inside the engine's grid, and those beyond it: kept on the infinite
    // canvas, dropped on a finite board, which has no cells there.
    std::pair<engine::BitGrid, engine::CellSet> place(const BoardShape& shape) const {
        // A copy, because takeGridFromTiles takes cells out of the map it is given, and the same
        // collector may be placed twice: with no generation-0 keys, the grid's collector supplies
        // both the current cells and the seed.
        engine::TileMap tiles = tiles_;
        engine::BitGrid grid = engine::takeGridFromTiles(shape.width, shape.height, tiles);
        if (shape.borders) return {std::move(grid), engine::CellSet()};
        // count_ holds distinct cells, so subtracting those taken into the grid leaves exactly the
        // cells still in `tiles`.
        const int64_t beyond = count_ - grid.count();
        return {std::move(grid), engine::CellSet(tiles, beyond)};
    }

private:
    engine::TileMap tiles_;
    engine::Tile* last_ = nullptr;  // only adding another tile moves it, and that replaces it
    engine::TileKey lastKey_;
    int64_t count_ = 0;  // distinct cells added
};

// A 0/1 grid as found in the document, with what validation needs to know of its shape.
// Entry grid[r][c] is collected as the cell (c, r): the window's origin is not stored.
struct GridValue {
    CellCollector cells;
    int64_t rowCount = 0;
    int64_t width = -1;  // entries in every row; -1 when rows differ in length
    bool binary = true;  // every entry is 0 or 1

    // A width of -1 never equals a requested side, so ragged rows always fail. An empty grid also
    // fails, because its width stays -1 and validate only asks for sides of 4 or more.
    bool hasShape(int64_t expectedRows, int64_t expectedCols) const {
        return rowCount == expectedRows && width == expectedCols && binary;
    }
};

// A list of [x, y] entries, with what validation needs to know of it.
struct CellList {
    CellCollector cells;
    int64_t count = 0;
    bool valid = true;        // every entry is two integers
    bool withinLimit = true;  // and each of them within ±1,000,000,000
};

struct RuleValues {
    std::optional<int64_t> survivalMin, survivalMax, birthCount;
};

struct DecodedDocument {
    int64_t rows = 0;
    int64_t cols = 0;
    GridValue grid;
    std::optional<GridValue> generationZeroGrid;
    int64_t generation = 0;
    bool wrap = true;
    double speed = 2.0;
    std::string_view name = defaultName;
    std::optional<int64_t> nativeCols, nativeRows;
    RuleValues rules;
    std::optional<bool> portable;
    std::optional<bool> borders;
    std::optional<CellList> liveCells, generationZeroCells;
    std::optional<int64_t> survivalMin, survivalMax, birthCount;
    std::vector<int64_t> populationHistory;
};

// The place named in an error about one element of an array-valued key.
UserText entryOf(std::string_view key) {
    return {TRANSLATABLE("LifeError", "an entry of %1"), {quotedKey(key)}};
}

// readInteger's refusal, for a fraction or a value beyond 64 bits, surfaces as a type mismatch
// that names the key.
std::optional<LifeError> decodeValue(element value, std::string_view key, int64_t& out) {
    if (readInteger(value, out)) return std::nullopt;
    return typeMismatch(TRANSLATABLE("LifeError", "an integer"), quotedKey(key), value);
}

std::optional<LifeError> decodeValue(element value, std::string_view key, bool& out) {
    if (value.get_bool().get(out) == simdjson::SUCCESS) return std::nullopt;
    return typeMismatch(TRANSLATABLE("LifeError", "a Boolean"), quotedKey(key), value);
}

std::optional<LifeError> decodeValue(element value, std::string_view key, double& out) {
    if (value.get_double().get(out) == simdjson::SUCCESS) return std::nullopt;
    return typeMismatch(TRANSLATABLE("LifeError", "a number"), quotedKey(key), value);
}

// The view points into the parser's buffer; build copies it into engine.name while load's parser
// is still alive.
std::optional<LifeError> decodeValue(element value, std::string_view key, std::string_view& out) {
    if (value.get_string().get(out) == simdjson::SUCCESS) return std::nullopt;
    return typeMismatch(TRANSLATABLE("LifeError", "a string"), quotedKey(key), value);
}

// On an error part of `out` has been appended, but decode then fails as a whole, so the partial
// record is never used.
std::optional<LifeError> decodeValue(element value, std::string_view key,
                                     std::vector<int64_t>& out) {
    array entries;
    if (value.get_array().get(entries))
        return typeMismatch(TRANSLATABLE("LifeError", "an array of integers"), quotedKey(key),
                            value);
    for (element entry : entries) {
        int64_t number = 0;
        if (!readInteger(entry, number))
            return typeMismatch(TRANSLATABLE("LifeError", "an integer"), entryOf(key), entry);
        out.push_back(number);
    }
    return std::nullopt;
}

std::optional<LifeError> decodeValue(element value, std::string_view key, RuleValues& out) {
    object rules;
    if (value.get_object().get(rules))
        return typeMismatch(TRANSLATABLE("LifeError", "an object of integers"), quotedKey(key),
                            value);
    for (const auto field : rules) {
        // Keys are matched exactly; if one repeats, the later value overwrites the earlier, as
        // with top-level keys.
        std::optional<int64_t>* rule = field.key == "survival_min"   ? &out.survivalMin
                                       : field.key == "survival_max" ? &out.survivalMax
                                       : field.key == "birth_count"  ? &out.birthCount
                                                                     : nullptr;
        if (!rule) continue;  // other keys are ignored, whatever they hold
        int64_t number = 0;
        if (!readInteger(field.value, number)) {
            return typeMismatch(TRANSLATABLE("LifeError", "an integer"),
                                UserText::verbatim(quoted(key) + "." + quoted(field.key)),
                                field.value);
        }
        *rule = number;
    }
    return std::nullopt;
}

std::optional<LifeError> decodeValue(element value, std::string_view key, GridValue& out) {
    array rows;
    if (value.get_array().get(rows))
        return typeMismatch(TRANSLATABLE("LifeError", "an array of rows"), quotedKey(key), value);
    for (element row : rows) {
        array entries;
        if (row.get_array().get(entries))
            return typeMismatch(
                TRANSLATABLE("LifeError", "an array of integers"),
                UserText(TRANSLATABLE("LifeError", "a row of %1"), {quotedKey(key)}), row);
        int64_t width = 0;
        for (element entry : entries) {
            int64_t bit = 0;
            if (!readInteger(entry, bit))
                return typeMismatch(TRANSLATABLE("LifeError", "an integer"), entryOf(key), entry);
            // Values other than 0 and 1 are only noted here, not refused: decoding checks types,
            // and validate reports bad values as a board-data error in its own order.
            out.binary = out.binary && (bit == 0 || bit == 1);
            // The entry index in its row is the x coordinate, and the row index is the y
            // coordinate.
            if (bit == 1) out.cells.add(width, out.rowCount);
            ++width;
        }
        // The first row sets the width, and any later row of another length sets -1, which no
        // later row can undo. Rows of 3, 3, 4, 3 end at -1.
        out.width = out.rowCount == 0 || out.width == width ? width : -1;
        ++out.rowCount;
    }
    return std::nullopt;
}

std::optional<LifeError> decodeValue(element value, std::string_view key, CellList& out) {
    array entries;
    if (value.get_array().get(entries))
        return typeMismatch(TRANSLATABLE("LifeError", "an array of [x, y] entries"), quotedKey(key),
                            value);
    for (element entry : entries) {
        array coordinates;
        if (entry.get_array().get(coordinates))
            return typeMismatch(TRANSLATABLE("LifeError", "an [x, y] array"), entryOf(key), entry);
        int64_t cell[2] = {0, 0};
        int64_t count = 0;
        for (element coordinate : coordinates) {
            int64_t number = 0;
            if (!readInteger(coordinate, number)) {
                return typeMismatch(
                    TRANSLATABLE("LifeError", "an integer"),
                    UserText(TRANSLATABLE("LifeError", "a coordinate of %1"), {quotedKey(key)}),
                    coordinate);
            }
            // Tracked for every document; listFits ignores it for the application's own documents.
            out.withinLimit =
                out.withinLimit && number >= -coordinateLimit && number <= coordinateLimit;
            // Extra coordinates are still type-checked and limit-checked, but only the first two
            // are kept; the count then marks the entry invalid.
            if (count < 2) cell[count] = number;
            ++count;
        }
        out.valid = out.valid && count == 2;
        // Once an entry is invalid, no further cells are collected, since the list will be refused
        // anyway. count still counts every entry.
        if (out.valid) out.cells.add(cell[0], cell[1]);
        ++out.count;
    }
    return std::nullopt;
}

// The top-level keys of the document.
class Fields {
public:
    explicit Fields(object root) {
        // Assignment overwrites earlier entries, which is how the last of duplicate keys wins.
        for (const auto field : root) values_[field.key] = field.value;
    }

    template <class T>
    std::optional<LifeError> required(std::string_view key, T& out) const {
        const auto found = values_.find(key);
        if (found == values_.end())
            return LifeError::json(
                {TRANSLATABLE("LifeError", "The document has no %1 key."), {quotedKey(key)}});
        // A required key holding null gets here and fails as a type mismatch rather than as a
        // missing key.
        return decodeValue(found->second, key, out);
    }

    // Leaves `out` as it is when the key is absent or null.
    template <class T>
    std::optional<LifeError> ifPresent(std::string_view key, T& out) const {
        const auto found = values_.find(key);
        if (found == values_.end() || found->second.is_null()) return std::nullopt;
        return decodeValue(found->second, key, out);
    }

    template <class T>
    std::optional<LifeError> ifPresent(std::string_view key, std::optional<T>& out) const {
        // Decoded into a temporary, so an absent or null key leaves the optional empty instead of
        // holding a default value.
        T value{};
        if (auto error = ifPresent(key, value)) return error;
        if (has(key)) out = std::move(value);
        return std::nullopt;
    }

private:
    bool has(std::string_view key) const {
        const auto found = values_.find(key);
        return found != values_.end() && !found->second.is_null();
    }

    std::unordered_map<std::string_view, element> values_;
};

LifeResult<DecodedDocument> decode(element root) {
    using Result = LifeResult<DecodedDocument>;
    object rootObject;
    if (root.get_object().get(rootObject))
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an object"),
                                            TRANSLATABLE("LifeError", "the document"), root));
    const Fields fields(rootObject);
    DecodedDocument d;
    // Every key is decoded before any error is checked, because the braced list is built in full.
    // The first error in this list order is reported, so a missing "rows" outranks a bad "grid".
    // Keys not listed, such as "version" or "app", are ignored.
    for (auto error : {
             fields.required("rows", d.rows),
             fields.required("cols", d.cols),
             fields.required("grid", d.grid),
             fields.ifPresent("generation_zero_grid", d.generationZeroGrid),
             fields.ifPresent("generation", d.generation),
             fields.ifPresent("wrap", d.wrap),
             fields.ifPresent("speed", d.speed),
             fields.ifPresent("name", d.name),
             fields.ifPresent("native_cols", d.nativeCols),
             fields.ifPresent("native_rows", d.nativeRows),
             fields.ifPresent("rules", d.rules),
             fields.ifPresent("v2_compatible", d.portable),
             fields.ifPresent("borders", d.borders),
             fields.ifPresent("live_cells", d.liveCells),
             fields.ifPresent("generation_zero_cells", d.generationZeroCells),
             fields.ifPresent("survival_min", d.survivalMin),
             fields.ifPresent("survival_max", d.survivalMax),
             fields.ifPresent("birth_count", d.birthCount),
             fields.ifPresent("population_history", d.populationHistory),
         }) {
        if (error) return Result::failure(*error);
    }
    return Result::success(std::move(d));
}

bool sideInRange(int64_t side) {
    return side >= sideMinimum && side <= sideLimit;
}

// Whether the list may stand: its entries' shape always matters, the limits only for
// documents from elsewhere.
bool listFits(const std::optional<CellList>& list, DocumentSource source, int64_t countLimit) {
    if (!list) return true;
    if (source == DocumentSource::own) return list->valid;
    return list->valid && list->withinLimit && list->count <= countLimit;
}

LifeResult<BoardShape> validate(const DecodedDocument& d, DocumentSource source) {
    using Result = LifeResult<BoardShape>;
    // "grid" must match "rows" and "cols" exactly, even when "live_cells" later replaces it as the
    // source of the current cells.
    const bool cellsFit = sideInRange(d.rows) && sideInRange(d.cols) &&
                          d.grid.hasShape(d.rows, d.cols) &&
                          (!d.generationZeroGrid || d.generationZeroGrid->hasShape(d.rows, d.cols));
    const bool countersFit = d.generation >= 0 &&
                             d.generation <= engine::LifeEngine::generationLimit &&
                             d.speed >= speedMinimum && d.speed <= speedLimit;  // false for NaN too
    if (!cellsFit || !countersFit)
        return Result::failure(LifeError::life(LifeCode::boardData, dimensionsDescription));

    BoardShape shape;
    // The nested "rules" object wins over the top-level keys, and those win over the defaults 2, 3
    // and 3.
    shape.survivalMin = d.rules.survivalMin.value_or(d.survivalMin.value_or(2));
    shape.survivalMax = d.rules.survivalMax.value_or(d.survivalMax.value_or(3));
    shape.birthCount = d.rules.birthCount.value_or(d.birthCount.value_or(3));
    shape.borders = d.borders.value_or(true);
    // For example, survival 3..2 fails, and so does birth count 9. A birth count of 0 passes only
    // on a bordered board.
    const bool rulesFit = shape.survivalMin >= 0 && shape.survivalMin <= shape.survivalMax &&
                          shape.survivalMax <= ruleLimit && shape.birthCount >= 0 &&
                          shape.birthCount <= ruleLimit && (shape.borders || shape.birthCount != 0);
    const bool coordinatesFit =
        listFits(d.liveCells, source, liveCellLimit) &&
        listFits(d.generationZeroCells, source, std::numeric_limits<int64_t>::max());
    if (!rulesFit || !coordinatesFit)
        return Result::failure(LifeError::life(LifeCode::rulesOrCoordinates, rulesDescription));

    // The native dimensions, when present, override the grid's size. The grid may be a smaller
    // window onto an infinite canvas, and the engine takes the native size.
    shape.width = d.nativeCols.value_or(d.cols);
    shape.height = d.nativeRows.value_or(d.rows);
    // This size error is reached only after the board-data and rules checks have passed, keeping
    // the documented order of errors.
    if (!sideInRange(shape.width) || !sideInRange(shape.height)) {
        return Result::failure(LifeError::life(LifeCode::gridSize, gridSizeDescription));
    }
    return Result::success(shape);
}

// The last populationLimit entries, or nothing when any of them is implausible.
std::vector<int64_t> keptPopulation(const std::vector<int64_t>& record) {
    // A record shorter than the limit is kept whole; an empty record gives an empty tail.
    const auto kept = static_cast<ptrdiff_t>(
        std::min<size_t>(record.size(), engine::LifeEngine::populationLimit));
    std::vector<int64_t> tail(record.end() - kept, record.end());
    for (int64_t entry : tail) {
        if (entry < 0 || entry >= populationEntryLimit) return {};
    }
    return tail;
}

engine::LifeEngine build(const DecodedDocument& d, const BoardShape& shape) {
    engine::LifeEngine engine;
    engine.cols = shape.width;
    engine.rows = shape.height;
    engine.borders = shape.borders;
    engine.survivalMin = shape.survivalMin;
    engine.survivalMax = shape.survivalMax;
    engine.birthCount = shape.birthCount;

    // A "live_cells" list is preferred over "grid" as the source of the current cells.
    const CellCollector& current = d.liveCells ? d.liveCells->cells : d.grid.cells;
    std::tie(engine.cells, engine.outside) = current.place(shape);

    engine.generation = d.generation;
    engine.wrap = d.wrap;
    engine.speed = d.speed;
    engine.name = std::string(d.name);

    // The seed comes from the generation-0 list, else the generation-0 grid, else the current
    // grid.
    const CellCollector& initial = d.generationZeroCells  ? d.generationZeroCells->cells
                                   : d.generationZeroGrid ? d.generationZeroGrid->cells
                                                          : d.grid.cells;
    auto [seedCells, seedOutside] = initial.place(shape);
    engine.seed =
        engine::LifeSnapshot::seed(std::move(seedCells), std::move(seedOutside), engine.name);

    engine.populationHistory = keptPopulation(d.populationHistory);
    // The kept record is assigned before populationSeries is called on the engine, and that call's
    // result becomes the stored history.
    engine.populationHistory = engine.populationSeries();

    engine.selected = engine::BitGrid(shape.width, shape.height);
    // The selection starts empty and the cursor at the middle: a width of 9 puts it at column 4.
    engine.cursorX = shape.width / 2;
    engine.cursorY = shape.height / 2;
    return engine;
}

}  // namespace

// Decode and validate run on the parsed elements, and the engine is assigned only on the last
// step; any earlier return leaves it as it was. The parser owns the memory behind every element
// and string view, so it outlives build.
std::optional<LifeError> load(engine::LifeEngine& engine, std::string_view bytes,
                              DocumentSource source) {
    simdjson::dom::parser parser;
    const auto root = parseDocumentJson(parser, bytes);
    if (!root.ok()) return root.error();
    const auto decoded = decode(*root);
    if (!decoded.ok()) return decoded.error();
    const auto shape = validate(*decoded, source);
    if (!shape.ok()) return shape.error();
    engine = build(*decoded, *shape);
    return std::nullopt;
}

}  // namespace diveved::storage
