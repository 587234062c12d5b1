// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GridStepper.h"

#include <bit>
#include <cstring>
#include <utility>

#include "engine/TargetClones.h"

namespace diveved::engine {

using namespace step_kernel;

namespace {
using Words = uint64_t __attribute__((vector_size(64)));  // eight words of a row

inline Words loadWords(const uint64_t* at) {
    Words words;
    std::memcpy(&words, at, sizeof words);
    return words;
}

// Where a wrapping board's rows wrap: the word and bit of the last column, and for each
// chunk the bit that receives column 0's cell as the last column's east neighbour.
struct Wrap {
    int64_t lastWord;
    int lastBit;
    const uint64_t* eastMasks;  // eight words a chunk, all zero but in the last column's chunk
};

// Eight words of a row with their copies shifted so that bit i holds the cell i - 1
// (west) and i + 1 (east); the words beside them come in from the neighbouring lanes,
// and on a wrapping board the cells of the far end of the row come in at its ends.
struct Lanes {
    Words mid, west, east;
};

template <bool wrap>
inline Lanes lanesAt(const uint64_t* row, int64_t chunk, const Wrap& edges) {
    const uint64_t* at = row + 8 * chunk;
    const Words mid = loadWords(at);
    uint64_t before = at[-1];
    if constexpr (wrap) {
        if (chunk == 0) before = row[edges.lastWord] << (63 - edges.lastBit);
    }
    const Words previous =
        __builtin_shufflevector(Words{} + before, mid, 7, 8, 9, 10, 11, 12, 13, 14);
    const Words following = __builtin_shufflevector(mid, Words{} + at[8], 1, 2, 3, 4, 5, 6, 7, 8);
    Words east = (mid >> 1) | (following << 63);
    if constexpr (wrap) east |= loadWords(edges.eastMasks + 8 * chunk) & (0 - (row[0] & 1));
    return {mid, (mid << 1) | (previous >> 63), east};
}

// One generation from one buffer into the other, laid out as GridStepper.h says.
struct Generation {
    const uint64_t* from;  // the first word of row slot 0's cells
    uint64_t* to;
    int64_t rows;
    int64_t chunks;
    int64_t stride;
    const uint64_t* masks;
    Wrap edges;
};

// Computes a chunk column at a time, down the rows, so that each row's lanes are
// formed once and used for the rows above and below it too. Returns whether any word
// differs from what `to` held before.
template <bool standard, bool wrap>
inline bool step(const Generation& g, const CompiledRule& rule) {
    Words changes{};
    for (int64_t c = 0; c < g.chunks; ++c) {
        const Words mask = loadWords(g.masks + 8 * c);
        Lanes above = lanesAt<wrap>(g.from, c, g.edges);
        Lanes row = lanesAt<wrap>(g.from + g.stride, c, g.edges);
        for (int64_t y = 1; y <= g.rows; ++y) {
            const Lanes below = lanesAt<wrap>(g.from + (y + 1) * g.stride, c, g.edges);
            Words next;
            if constexpr (standard) {
                next = nextStandardWord(above.west, above.mid, above.east, row.west, row.mid,
                                        row.east, below.west, below.mid, below.east);
            } else {
                next = nextWord(above.west, above.mid, above.east, row.west, row.mid, row.east,
                                below.west, below.mid, below.east, rule);
            }
            next &= mask;
            uint64_t* target = g.to + y * g.stride + 8 * c;
            changes |= next ^ loadWords(target);
            std::memcpy(target, &next, sizeof next);
            above = row;
            row = below;
        }
    }
    uint64_t any = 0;
    for (int lane = 0; lane < 8; ++lane) any |= changes[lane];
    return any != 0;
}

VECTOR_CLONES
bool stepGeneration(const Generation& g, const CompiledRule& rule, bool wrap) {
    if (rule.standard) return wrap ? step<true, true>(g, rule) : step<true, false>(g, rule);
    return wrap ? step<false, true>(g, rule) : step<false, false>(g, rule);
}

VECTOR_CLONES
int64_t countCells(const uint64_t* words, size_t count) {
    int64_t population = 0;
    for (size_t i = 0; i < count; ++i) population += std::popcount(words[i]);
    return population;
}
}  // namespace

void GridStepper::load(const BitGrid& grid, bool wrap) {
    // The padding stays dead, and the rows beyond the edges are dead unless the board
    // wraps, when they are copied again below: buffers of the same shape are reused.
    if (grid.cols() != cols_ || grid.rows() != rows_ || wrap != wrap_ || current_.empty()) {
        cols_ = grid.cols();
        rows_ = grid.rows();
        words_ = grid.wordsPerRow();
        chunks_ = (words_ + 7) / 8;
        stride_ = 8 * chunks_ + 8;
        wrap_ = wrap;
        masks_.assign(static_cast<size_t>(8 * chunks_), 0);
        eastMasks_.assign(masks_.size(), 0);
        for (int64_t w = 0; w < words_; ++w)
            masks_[w] = w + 1 == words_ ? grid.lastWordMask() : ~uint64_t{0};
        if (cols_ > 0) eastMasks_[(cols_ - 1) >> 6] = uint64_t{1} << ((cols_ - 1) & 63);
        // Row slots 0 and rows + 1 are the rows beyond the edges; the word after the
        // last row's cells lies in one more slot.
        const auto size = static_cast<size_t>((rows_ + 3) * stride_);
        current_.assign(size, 0);
        other_.assign(size, 0);
    }
    for (int64_t y = 0; y < rows_; ++y)
        std::memcpy(rowAt(current_.data(), y + 1), grid.row(y), static_cast<size_t>(words_) * 8);
    if (wrap_) wrapRows(current_.data());
    otherIsPrevious_ = false;
    repeating_ = false;
}

void GridStepper::wrapRows(uint64_t* buffer) const {
    const auto rowBytes = static_cast<size_t>(8 * chunks_) * 8;
    std::memcpy(rowAt(buffer, 0), rowAt(buffer, rows_), rowBytes);
    std::memcpy(rowAt(buffer, rows_ + 1), rowAt(buffer, 1), rowBytes);
}

void GridStepper::advance(int64_t generations, const CompiledRule& rule) {
    if (rows_ == 0 || cols_ == 0) return;
    if (repeating_) {
        if (generations % 2 == 1) std::swap(current_, other_);
        return;
    }
    for (int64_t done = 0; done < generations; ++done) {
        const Generation g{
            rowAt(current_.data(), 0),
            rowAt(other_.data(), 0),
            rows_,
            chunks_,
            stride_,
            masks_.data(),
            {(cols_ - 1) >> 6, static_cast<int>((cols_ - 1) & 63), eastMasks_.data()}};
        const bool changed = stepGeneration(g, rule, wrap_);
        if (wrap_) wrapRows(other_.data());
        std::swap(current_, other_);
        repeating_ = otherIsPrevious_ && !changed;
        otherIsPrevious_ = true;
        if (repeating_) {
            // This generation is the one two before it, so the board alternates between
            // the two buffers (or stands still) from here on.
            if ((generations - done - 1) % 2 == 1) std::swap(current_, other_);
            return;
        }
    }
}

bool GridStepper::still() const {
    if (!otherIsPrevious_) return false;
    for (int64_t y = 1; y <= rows_; ++y) {
        for (int64_t w = 0; w < words_; ++w) {
            if (rowAt(current_.data(), y)[w] != rowAt(other_.data(), y)[w]) return false;
        }
    }
    return true;
}

BitGrid GridStepper::grid() const {
    std::vector<uint64_t> words(static_cast<size_t>(words_ * rows_));
    for (int64_t y = 0; y < rows_; ++y) {
        std::memcpy(&words[static_cast<size_t>(y * words_)], rowAt(current_.data(), y + 1),
                    static_cast<size_t>(words_) * 8);
    }
    const int64_t population = countCells(words.data(), words.size());
    return BitGrid(cols_, rows_, std::move(words), population);
}

}  // namespace diveved::engine
