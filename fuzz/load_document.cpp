// SPDX-License-Identifier: GPL-3.0-or-later
// Every input must be loaded or refused with an error, never crash or hang, under the
// limits of imported files and under those of the application's own; a loaded document,
// written and loaded again, must give the same board and the same text.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "load_document: %s\n", what);
    std::abort();
}

bool knownError(const LifeError& error) {
    if (error.domain() == "Life") {
        return error.is(LifeCode::boardData) || error.is(LifeCode::rulesOrCoordinates) ||
               error.is(LifeCode::gridSize);
    }
    return error.domain() == "JSON" && !error.description().empty();
}

// At generation 0 the seed is not part of a document (the current cells are written
// as generation 0), so it is compared through what the document carries instead.
LifeEngine comparable(LifeEngine engine) {
    if (engine.generation == 0) engine.seed.reset();
    return engine;
}

// Loads the bytes as a document of the given source and, when they load, checks that
// what is written of them loads back the same under the same limits.
void checkLoad(std::string_view bytes, DocumentSource source) {
    LifeEngine first;
    const LifeEngine untouched = first;
    const auto error = load(first, bytes, source);
    if (error) {
        require(knownError(*error), "unexpected kind of error");
        require(first == untouched, "a refused document changed the engine");
        return;
    }

    const std::string written = document(first);
    LifeEngine second;
    const auto again = load(second, written, source);
    require(!again, "the written document was refused");
    require(comparable(first) == comparable(second),
            "reading the written document gave another board");
    require(first.initialLive() == second.initialLive(), "generation 0 changed on the way");
    require(document(second) == written, "writing the board again gave other text");
    require(lifeDocumentsMatch(document(second, KeyOrder::sorted), written),
            "fingerprint does not match");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkLoad(bytes, DocumentSource::imported);
    checkLoad(bytes, DocumentSource::own);
    return 0;
}
