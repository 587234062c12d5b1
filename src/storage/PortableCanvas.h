// SPDX-License-Identifier: GPL-3.0-or-later
// Portable canvas files: documents of at most 100 × 100 cells, which every version of the
// application reads. Import judges a document by its declared size before loading it,
// and export writes the canvas format only for a board that fits.
#pragma once

#include <cstdint>
#include <string_view>

#include "storage/LifeError.h"

namespace diveved::storage {

inline constexpr int64_t portableSide = 100;

// Whether the top-level "cols" or "rows" of a JSON document is an integer above the
// portable side; members that are absent or not integers are left to the document
// check. An error when the text is not JSON at all.
[[nodiscard]] LifeResult<bool> portableSizeExceeded(std::string_view text);

// Whether a document written by `document()` says it is portable ("v2_compatible").
[[nodiscard]] bool isPortableDocument(std::string_view document);

}  // namespace diveved::storage
