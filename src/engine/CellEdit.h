// SPDX-License-Identifier: GPL-3.0-or-later
// What an edit of the selected cells (or of the cursor cell, when none is selected)
// makes of each of them.
#pragma once

namespace diveved::engine {

enum class CellEdit {
    dead,
    alive,
    invert,
};

}  // namespace diveved::engine
