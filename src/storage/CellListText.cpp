// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/CellListText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace diveved::storage {

namespace {
// Appends cells to a list under construction; the opening bracket is written first.
class ListBuilder {
public:
    explicit ListBuilder(CellListText& list, size_t expectedCells) : list_(list) {
        list_.cells.reserve(expectedCells);
        list_.starts.reserve(expectedCells);
        list_.text.reserve(expectedCells * 24 + 2);
        list_.text += '[';
    }

    void add(const engine::Cell& cell) {
        char buffer[48];
        char* at = buffer;
        if (!list_.cells.empty()) *at++ = ',';
        list_.starts.push_back(static_cast<uint32_t>(list_.text.size() + (at - buffer)));
        *at++ = '[';
        at = std::to_chars(at, at + 20, cell.x).ptr;
        *at++ = ',';
        at = std::to_chars(at, at + 20, cell.y).ptr;
        *at++ = ']';
        list_.text.append(buffer, at);
        list_.cells.push_back(cell);
    }

    // Appends base cells first .. last - 1, which follow each other in `base`, with
    // their text as it is.
    void copy(const CellListText& base, size_t first, size_t last) {
        if (first == last) return;
        if (!list_.cells.empty()) list_.text += ',';
        const size_t from = base.starts[first];
        const size_t to = last < base.cells.size() ? base.starts[last] - 1 : base.text.size() - 1;
        const auto shift = static_cast<int64_t>(list_.text.size()) - static_cast<int64_t>(from);
        for (size_t i = first; i < last; ++i)
            list_.starts.push_back(static_cast<uint32_t>(base.starts[i] + shift));
        list_.cells.insert(list_.cells.end(), base.cells.begin() + ptrdiff_t(first),
                           base.cells.begin() + ptrdiff_t(last));
        list_.text.append(base.text, from, to - from);
    }

    void finish() {
        list_.text += ']';
        // Positions past 4 GB do not fit: such a list is only ever written whole.
        if (list_.text.size() > std::numeric_limits<uint32_t>::max()) list_.starts.clear();
    }

private:
    CellListText& list_;
};

// Sorted cells, none of them on the grid, with the grid's cells merged in.
std::vector<engine::Cell> withGridCells(std::vector<engine::Cell> cells,
                                        const engine::BitGrid& grid) {
    if (grid.empty()) return cells;
    std::vector<engine::Cell> inside;
    inside.reserve(static_cast<size_t>(grid.count()));
    grid.forEach([&](int64_t x, int64_t y) { inside.push_back({x, y}); });
    std::vector<engine::Cell> all(cells.size() + inside.size());
    std::merge(cells.begin(), cells.end(), inside.begin(), inside.end(), all.begin(),
               engine::rowMajorLess);
    return all;
}

// For each chunk of `beyond`, whether it holds other tiles than the same chunk of `base`;
// nothing when the two are not chunked alike or too many chunks differ for a list made
// from the base's to pay.
std::optional<std::vector<bool>> changedChunks(const engine::CellSet& base,
                                               const engine::CellSet& beyond) {
    const engine::TileChunks& before = base.tiles();
    const engine::TileChunks& after = beyond.tiles();
    if (before.chunkCount() != after.chunkCount()) return std::nullopt;
    std::vector<bool> changed(after.chunkCount());
    size_t count = 0;
    for (size_t i = 0; i < changed.size(); ++i) {
        changed[i] = before.chunk(i) != after.chunk(i);
        count += changed[i] ? 1 : 0;
    }
    if (count * 4 > changed.size()) return std::nullopt;
    return changed;
}

CellListText listFromScratch(const engine::BitGrid& grid, const engine::CellSet& beyond) {
    const std::vector<engine::Cell> cells = withGridCells(beyond.sorted(), grid);
    CellListText list{grid, beyond, {}, {}, {}};
    ListBuilder builder(list, cells.size());
    for (const engine::Cell& cell : cells) builder.add(cell);
    builder.finish();
    return list;
}
}  // namespace

CellListText listCells(const engine::BitGrid& grid, const engine::CellSet& beyond,
                       const CellListText* base) {
    const bool baseUsable = base && base->starts.size() == base->cells.size() &&
                            base->grid.cols() == grid.cols() && base->grid.rows() == grid.rows();
    const auto changed = baseUsable ? changedChunks(base->beyond, beyond) : std::nullopt;
    if (!changed) return listFromScratch(grid, beyond);

    // The cells that may differ from the base's: the grid's when the grid changed, and
    // those of the tiles in changed chunks. A grid holding much of the board is listed
    // faster from scratch.
    const bool gridChanged = !base->grid.sharesStorageWith(grid);
    if (gridChanged && (grid.count() + base->grid.count()) * 4 > int64_t(base->cells.size()))
        return listFromScratch(grid, beyond);
    std::vector<engine::Cell> added;
    const engine::TileChunks& tiles = beyond.tiles();
    for (size_t c = 0; c < tiles.chunkCount(); ++c) {
        if (!(*changed)[c] || !tiles.chunk(c)) continue;
        for (const auto& [key, tile] : *tiles.chunk(c)) {
            for (int r = 0; r < 64; ++r) {
                for (uint64_t bits = tile[r]; bits != 0; bits &= bits - 1)
                    added.push_back({key.tx * 64 + __builtin_ctzll(bits), key.ty * 64 + r});
            }
        }
    }
    std::sort(added.begin(), added.end(), engine::rowMajorLess);
    if (gridChanged) added = withGridCells(std::move(added), grid);
    const bool chunksChanged = std::find(changed->begin(), changed->end(), true) != changed->end();
    const auto replaced = [&](const engine::Cell& cell) {
        if (grid.contains(cell.x, cell.y)) return gridChanged;
        return chunksChanged && (*changed)[tiles.chunkOf(engine::tileOf(cell))];
    };

    CellListText list{grid, beyond, {}, {}, {}};
    ListBuilder builder(list, base->cells.size() + added.size());
    const std::vector<engine::Cell>& old = base->cells;
    size_t i = 0;
    size_t j = 0;
    while (i < old.size() || j < added.size()) {
        if (i < old.size() && replaced(old[i])) {
            ++i;
        } else if (j < added.size() &&
                   (i == old.size() || engine::rowMajorLess(added[j], old[i]))) {
            builder.add(added[j++]);
        } else {
            size_t last = i + 1;
            while (last < old.size() && !replaced(old[last]) &&
                   (j == added.size() || engine::rowMajorLess(old[last], added[j])))
                ++last;
            builder.copy(*base, i, last);
            i = last;
        }
    }
    builder.finish();
    return list;
}

}  // namespace diveved::storage
