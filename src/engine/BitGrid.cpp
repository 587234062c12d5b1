// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BitGrid.h"

#include <algorithm>
#include <cstring>

namespace diveved::engine {

namespace {
// Rounds up to whole words: 64 columns take 1 word, 65 take 2, 0 take 0.
int64_t wordsFor(int64_t cols) {
    return (cols + 63) / 64;
}

// A grid built by the default constructor has no storage; words() returns this shared empty vector
// so it can still hand out a reference.
const std::vector<uint64_t>& noWords() {
    static const std::vector<uint64_t> empty;
    return empty;
}
}  // namespace

BitGrid::BitGrid(int64_t cols, int64_t rows)
    : cols_(cols),
      rows_(rows),
      wordsPerRow_(wordsFor(cols)),
      words_(std::make_shared<std::vector<uint64_t>>(wordsFor(cols) * rows, 0)) {}

BitGrid::BitGrid(int64_t cols, int64_t rows, std::vector<uint64_t> words, int64_t population)
    : cols_(cols),
      rows_(rows),
      wordsPerRow_(wordsFor(cols)),
      count_(population),
      words_(std::make_shared<std::vector<uint64_t>>(std::move(words))) {}

const std::vector<uint64_t>& BitGrid::words() const {
    return words_ ? *words_ : noWords();
}

uint64_t BitGrid::lastWordMask() const {
    // Counts the columns that fall in the last word: 70 columns give 2 words and 6 used bits, so
    // the mask is 0x3F.
    const int64_t used = cols_ - (wordsPerRow_ - 1) * 64;
    // A full last word (128 columns gives 64 used bits) is caught here, because shifting by 64 is
    // undefined.
    return used >= 64 ? ~uint64_t{0} : (uint64_t{1} << used) - 1;
}

uint64_t* BitGrid::mutableWords() {
    // Copy-on-write: while another grid shares the words, they are copied first, so a write never
    // shows through in a snapshot.
    if (words_.use_count() > 1) words_ = std::make_shared<std::vector<uint64_t>>(*words_);
    return words_->data();
}

void BitGrid::set(int64_t x, int64_t y, bool alive) {
    // A write that changes nothing returns here, so count_ stays exact and shared storage is not
    // copied.
    if (get(x, y) == alive) return;
    uint64_t& word = mutableWords()[y * wordsPerRow_ + (x >> 6)];
    // XOR is enough because the bit is known to differ from alive.
    word ^= uint64_t{1} << (x & 63);
    count_ += alive ? 1 : -1;
}

void BitGrid::clear() {
    if (count_ == 0) return;
    if (words_.use_count() > 1) {
        // When the storage is shared, fresh zeroed words are allocated instead of copying words
        // that would then be wiped.
        words_ = std::make_shared<std::vector<uint64_t>>(words_->size(), 0);
    } else {
        std::fill(words_->begin(), words_->end(), 0);
    }
    count_ = 0;
}

bool operator==(const BitGrid& a, const BitGrid& b) {
    if (a.cols_ != b.cols_ || a.rows_ != b.rows_ || a.count_ != b.count_) return false;
    // Same storage, or no storage on either side, means the same cells without comparing words.
    if (a.words_ == b.words_) return true;
    return a.words() == b.words();
}

}  // namespace diveved::engine
