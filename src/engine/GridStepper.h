// SPDX-License-Identifier: GPL-3.0-or-later
// The finite board's grid stepped many generations in a row: two buffers take turns as
// the generation read and the one written, so nothing is allocated per generation, and
// the grid becomes a BitGrid again only at the end.
//
// Each row of a buffer keeps its words in chunks of eight, a 512-bit vector each, with
// a dead word before them and one after, and the rows have a row slot above and one
// below them: dead, or where the board wraps, copies of the last and first rows. The
// cells beyond a row's ends are brought in by the step itself.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/BitGrid.h"
#include "engine/StepKernel.h"

namespace diveved::engine {

class GridStepper {
public:
    // Takes the grid's cells; a stepper can be loaded again and keeps its buffers.
    void load(const BitGrid& grid, bool wrap);

    // Advances the loaded cells by `generations` under the rule (birth at zero counts on
    // a finite board).
    void advance(int64_t generations, const step_kernel::CompiledRule& rule);

    // The cells as they are now.
    BitGrid grid() const;
    // Whether the last generation advanced left every cell as it was.
    bool still() const;
    // Whether the cells are known to repeat every one or two generations, so that
    // advancing them costs nothing more.
    bool repeating() const { return repeating_; }

private:
    uint64_t* rowAt(uint64_t* buffer, int64_t slot) const { return buffer + slot * stride_ + 8; }
    const uint64_t* rowAt(const uint64_t* buffer, int64_t slot) const {
        return buffer + slot * stride_ + 8;
    }
    // Copies the first and last rows of `buffer` beyond the opposite edges.
    void wrapRows(uint64_t* buffer) const;

    int64_t cols_ = 0;
    int64_t rows_ = 0;
    int64_t words_ = 0;   // words of cells in a row
    int64_t chunks_ = 0;  // groups of eight words in a row
    int64_t stride_ = 0;  // words from one row to the next
    bool wrap_ = false;
    std::vector<uint64_t> masks_;      // the bits of each word of a row's chunks that are cells
    std::vector<uint64_t> eastMasks_;  // the last column's bit, as Wrap in the .cpp file says
    std::vector<uint64_t> current_, other_;
    // Whether `other_` holds the generation before `current_`: then a generation that
    // equals the one two before shows the board repeating with period 1 or 2.
    bool otherIsPrevious_ = false;
    bool repeating_ = false;
};

}  // namespace diveved::engine
