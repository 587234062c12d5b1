// Cheap questions about the board that the controls ask on every store change (every
// generation while running), so they must not build cell sets.
#pragma once

#include "LifeEngine.h"

inline bool hasSelection(const LifeEngine& engine) {
    return !engine.selected.empty() || !engine.selectedOutside.empty();
}
