// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas document: the JSON form of a whole board, used by the autosave, saved
// canvases, import, export and the unsaved-changes fingerprint. Writing streams JSON
// in a fixed key order without building a tree; reading validates everything before
// it touches the engine, so a refused document leaves the engine exactly as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/LifeEngine.h"
#include "storage/LifeError.h"

namespace diveved::storage {

enum class KeyOrder {
    writer,  // the order saved canvases, the autosave and exports use
    sorted,  // keys sorted by name, nested objects too: the fingerprint form
};

// The engine's current board as compact UTF-8 JSON.
std::string document(const engine::LifeEngine& engine, KeyOrder order = KeyOrder::writer);

// Who wrote a document, which decides the limits it is held to.
enum class DocumentSource {
    // Files from elsewhere (Import): at most 1,000,000 live cells, every coordinate
    // within ±1,000,000,000.
    imported,
    // What this application wrote (the autosave, its saved canvases, the runner's
    // output): neither limit, since the engine's plane holds every 64-bit cell and
    // what the application wrote must load back.
    own,
};

// Validates `bytes` as a canvas document and, when acceptable, replaces the engine's
// whole state with it. Returns the error, or nothing on success: domain "Life" with
// codes 1, 3 and 4 for refused values, domain "JSON" for text that does not decode
// (not JSON, not an object, a missing "rows", "cols" or "grid", a value of the wrong
// kind, a fraction or a value beyond 64 bits where an integer is due). Of duplicate
// keys the last one counts; an optional key holding null counts as absent.
[[nodiscard]] std::optional<LifeError> load(engine::LifeEngine& engine, std::string_view bytes,
                                            DocumentSource source = DocumentSource::imported);

// Whether two documents describe the same content, ignoring the population record
// when the saved one has none.
bool lifeDocumentsMatch(std::string_view current, std::string_view saved);

}  // namespace diveved::storage
