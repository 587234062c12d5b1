// What an edit of the selected cells (or of the cursor cell, when none is selected)
// makes of each of them.
#pragma once

enum class CellEdit {
    dead,
    alive,
    invert,
};
