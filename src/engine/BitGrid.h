// SPDX-License-Identifier: GPL-3.0-or-later
// A dense cols × rows rectangle of cells packed one bit per cell, 64 cells per word,
// each row starting on a fresh word. Copies share their words until one of them
// writes (copy-on-write), so undo snapshots of an unchanged grid cost nothing.
// Cell (x, y) is bit x % 64 of word y * wordsPerRow + x / 64; bits past the last
// column are always zero. A plain value; not thread-safe to share across threads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace diveved::engine {

class BitGrid {
public:
    BitGrid() = default;
    BitGrid(int64_t cols, int64_t rows);
    // Adopts words laid out as described above; `population` must be their bit count.
    BitGrid(int64_t cols, int64_t rows, std::vector<uint64_t> words, int64_t population);

    // Commands. Coordinates and indices must lie inside the grid.
    void set(int64_t x, int64_t y, bool alive);
    void setIndex(int64_t index, bool alive) { set(index % cols_, index / cols_, alive); }
    void clear();

    // Queries.
    int64_t cols() const { return cols_; }
    int64_t rows() const { return rows_; }
    int64_t wordsPerRow() const { return wordsPerRow_; }
    bool contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < cols_ && y < rows_; }
    bool get(int64_t x, int64_t y) const { return (row(y)[x >> 6] >> (x & 63)) & 1u; }
    bool getIndex(int64_t index) const { return get(index % cols_, index / cols_); }
    int64_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    const uint64_t* row(int64_t y) const { return words_->data() + y * wordsPerRow_; }
    const std::vector<uint64_t>& words() const;
    // The mask of valid bits in the last word of a row.
    uint64_t lastWordMask() const;

    // Calls f(x, y) for every set cell, row by row, left to right.
    template <class F>
    void forEach(F&& f) const {
        if (count_ == 0) return;
        for (int64_t y = 0; y < rows_; ++y) {
            const uint64_t* r = row(y);
            for (int64_t w = 0; w < wordsPerRow_; ++w) {
                for (uint64_t bits = r[w]; bits != 0; bits &= bits - 1) {
                    f(w * 64 + __builtin_ctzll(bits), y);
                }
            }
        }
    }

    // Whether both grids are views of the same storage (so hold the same cells).
    bool sharesStorageWith(const BitGrid& other) const {
        return words_ == other.words_ && cols_ == other.cols_ && rows_ == other.rows_;
    }

    // Same size and same cells.
    friend bool operator==(const BitGrid& a, const BitGrid& b);

private:
    uint64_t* mutableWords();

    int64_t cols_ = 0;
    int64_t rows_ = 0;
    int64_t wordsPerRow_ = 0;
    int64_t count_ = 0;  // number of set bits, kept current by every command
    std::shared_ptr<std::vector<uint64_t>> words_;
};

}  // namespace diveved::engine
