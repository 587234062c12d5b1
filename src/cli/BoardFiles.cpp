// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/BoardFiles.h"

#include <filesystem>

#include "cli/CommandLine.h"
#include "storage/AtomicReplace.h"
#include "storage/FileBytes.h"
#include "storage/LifeDocument.h"
#include "storage/PatternBoard.h"
#include "storage/PatternFile.h"

namespace diveved::cli {

namespace {

// Content, not the extension, decides how the file is read. Text that patternFormat recognises is
// parsed as a pattern and turned into a board. Anything else is loaded as one of the application's
// own documents. Both paths read at most ownFileSizeLimit bytes.
storage::LifeResult<engine::LifeEngine> readBoard(const std::string& file) {
    using Result = storage::LifeResult<engine::LifeEngine>;
    const auto bytes = storage::readFileBytes(file, storage::ownFileSizeLimit);
    if (!bytes.ok()) return Result::failure(bytes.error());
    const std::string_view text(*bytes);
    if (storage::patternFormat(text)) {
        const auto pattern = storage::readPattern(text);
        if (!pattern.ok()) return Result::failure(pattern.error());
        // The name without its last extension: "gosper-gun.rle" is "gosper-gun".
        return storage::boardOfPattern(*pattern, std::filesystem::path(file).stem().string());
    }
    engine::LifeEngine engine;
    // load reports failure as an optional error; no error means `engine` holds the board.
    if (const auto error = storage::load(engine, text, storage::DocumentSource::own))
        return Result::failure(*error);
    return Result::success(std::move(engine));
}

}  // namespace

// Turns a read failure into one "FILE: description" line on `err` and no board. Callers only
// return the exit status.
std::optional<engine::LifeEngine> loadDocument(const std::string& file, std::ostream& err) {
    auto board = readBoard(file);
    if (!board.ok()) {
        err << file << ": " << board.error().description() << "\n";
        return std::nullopt;
    }
    return std::move(*board);
}

// JSON output cannot fail here, so it is wrapped as a success to share the pattern writer's result
// type.
int writeBoard(const engine::LifeEngine& engine, const std::string& file, std::ostream& err) {
    const storage::FileFormat format = storage::formatOfName(file);
    auto written = format == storage::FileFormat::json
                       ? storage::LifeResult<std::string>::success(storage::document(engine))
                       : storage::writePattern(storage::patternOfBoard(engine), format);
    // A single optional error covers both the writer's refusal and a failed replacement, so one
    // report path serves both.
    auto error = written.ok() ? storage::replaceFile(file, *written, storage::Sync::toDisk)
                              : std::optional(written.error());
    if (!error) return 0;
    err << file << ": " << error->description() << "\n";
    return exitFileError;
}

}  // namespace diveved::cli
