// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <charconv>
#include <chrono>
#include <iomanip>
#include <optional>

#include "ApplicationIdentity.h"
#include "cli/BoardFiles.h"
#include "cli/RuleString.h"
#include "engine/FarAdvance.h"

namespace diveved::cli {

// Printed on `err` by runCommandLine and by the picture command whenever a command line does not
// fit.
const char commandLineUsage[] =
    "usage: diveved-cli run FILE --generations N [--algorithm step|hashlife] [--memory MB]\n"
    "                       [--out OUT]\n"
    "       diveved-cli info FILE\n"
    "       diveved-cli convert IN OUT\n"
    "       diveved-cli image FILE OUT.png [--cell N] [--grid]\n"
    "       diveved-cli gif FILE OUT.gif --generations N [--cell N]\n"
    "       diveved-cli --version\n"
    "FILE and IN may be canvas documents or RLE, plaintext or Macrocell patterns;\n"
    "OUT is written as RLE (.rle), plaintext (.cells), Macrocell (.mc) or else JSON.\n"
    "Pictures: cells of N pixels (1-32, default 8), generations 1-10000.\n"
    "On the infinite canvas, run uses HashLife or the stepper, whichever promises to be\n"
    "faster, unless --algorithm names one; --memory sets HashLife's budget (default 1024).\n";

namespace {
using engine::AdvanceAlgorithm;
using engine::AdvanceControl;
using engine::AdvanceEnd;
using engine::FarPopulation;

constexpr char hashLifeNeedsThePlane[] = "HashLife runs only on the infinite canvas.";
constexpr char outOfMemory[] =
    "The advance needs more memory than its budget allows; raise it with --memory.";
// --memory in megabytes, at most this many (1 TiB).
constexpr int64_t largestMemory = int64_t{1} << 20;

// generations stays −1 until given. The optional members stay empty until their option is seen,
// which parseRun uses to refuse a repeat.
struct RunOptions {
    std::string file;
    int64_t generations = -1;
    std::optional<std::string> out;
    std::optional<AdvanceAlgorithm> algorithm;
    std::optional<size_t> memoryBudget;
};

// The whole text must be one non-negative decimal number. "12x" fails the end check, "-3" fails
// the sign test, "+5" and "" fail from_chars, and a value past int64_t fails with an error.
std::optional<int64_t> count(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Starts after "run". Each option is taken once and needs a following value. A repeated option, an
// option as the last argument, a second file name or an unknown "--" word falls to the final
// branch and refuses the whole line.
std::optional<RunOptions> parseRun(const std::vector<std::string>& arguments) {
    RunOptions options;
    bool haveFile = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--generations" && hasValue && options.generations < 0) {
            const auto value = count(arguments[++i]);
            if (!value) return std::nullopt;
            options.generations = *value;
        } else if (argument == "--out" && hasValue && !options.out) {
            options.out = arguments[++i];
        } else if (argument == "--algorithm" && hasValue && !options.algorithm) {
            const std::string& name = arguments[++i];
            if (name != "step" && name != "hashlife") return std::nullopt;
            options.algorithm =
                name == "step" ? AdvanceAlgorithm::step : AdvanceAlgorithm::hashLife;
        } else if (argument == "--memory" && hasValue && !options.memoryBudget) {
            const auto megabytes = count(arguments[++i]);
            if (!megabytes || *megabytes == 0 || *megabytes > largestMemory) return std::nullopt;
            // Megabytes become bytes by shifting 20 places. 1…2^20 MB gives at most 2^40 bytes.
            options.memoryBudget = static_cast<size_t>(*megabytes) << 20;
        } else if (!haveFile && !argument.starts_with("--")) {
            options.file = argument;
            haveFile = true;
        } else {
            return std::nullopt;
        }
    }
    // The file and --generations are both required; the other options are optional.
    if (!haveFile || options.generations < 0) return std::nullopt;
    return options;
}

// Gives "infinite", or for example "finite 100×80, wrapping".
std::string boardMode(const engine::LifeEngine& engine) {
    if (!engine.borders) return "infinite";
    return "finite " + std::to_string(engine.cols) + "\u00D7" + std::to_string(engine.rows) +
           (engine.wrap ? ", wrapping" : ", not wrapping");
}

int info(const std::string& file, std::ostream& out, std::ostream& err) {
    const auto engine = loadDocument(file, err);
    if (!engine) return exitFileError;
    out << "board " << boardMode(*engine) << "\n"
        << "rule " << ruleString(*engine) << "\n"
        << "generation " << engine->generation << "\n"
        << "population " << engine->population() << "\n";
    return 0;
}

// The run as one far step: the seed is remembered and the record gains one entry, as
// the window's step of a large size does. Without --out only the population is needed,
// which HashLife counts without building the cells.
std::optional<FarPopulation> advanceFar(engine::LifeEngine& board, const RunOptions& options) {
    // The algorithm is automatic unless --algorithm named one. The budget stays at
    // AdvanceControl's default unless --memory gave one.
    AdvanceControl control;
    control.algorithm = options.algorithm.value_or(AdvanceAlgorithm::automatic);
    if (options.memoryBudget) control.memoryBudget = *options.memoryBudget;
    // Any end other than done becomes no result, which run reports as running out of memory.
    if (!options.out) {
        const FarPopulation far = engine::advancedPopulation(board, options.generations, control);
        if (far.end != AdvanceEnd::done) return std::nullopt;
        return far;
    }
    // The seed is kept only when the board is still at generation 0. The record's last entry is
    // refreshed with the current population before the advance, and one entry is appended after
    // it.
    if (board.generation == 0) board.rememberSeed();
    board.populationHistory.back() = board.population();
    if (engine::advanceGenerations(board, options.generations, control) != AdvanceEnd::done) {
        return std::nullopt;
    }
    board.appendPopulation();
    return FarPopulation{AdvanceEnd::done, board.generation, board.population()};
}

int run(const RunOptions& options, std::ostream& out, std::ostream& err) {
    auto engine = loadDocument(options.file, err);
    if (!engine) return exitFileError;
    // Checked before any work, so this refusal exits with the usage status, not a file error.
    if (engine->borders && options.algorithm == AdvanceAlgorithm::hashLife) {
        err << options.file << ": " << hashLifeNeedsThePlane << "\n";
        return exitUsage;
    }

    // The timing covers only the advance, not loading or writing.
    const auto start = std::chrono::steady_clock::now();
    FarPopulation reached;
    // A finite board, or zero generations, is stepped one generation at a time. advanceFar is used
    // only on the infinite canvas with a nonzero count.
    if (engine->borders || options.generations == 0) {
        for (int64_t i = 0; i < options.generations; ++i) engine->step(false);
        reached = {AdvanceEnd::done, engine->generation, engine->population()};
    } else if (const auto far = advanceFar(*engine, options)) {
        reached = *far;
    } else {
        err << options.file << ": " << outOfMemory << "\n";
        return exitOutOfMemory;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // For example, "generation 100 population 42 seconds 0.012345".
    out << "generation " << reached.generation << " population " << reached.population
        << " seconds " << std::fixed << std::setprecision(6) << elapsed.count() << "\n";
    // The board is written only when --out was given; the write's status becomes the exit status.
    if (!options.out) return 0;
    return writeBoard(*engine, *options.out, err);
}

int convert(const std::string& in, const std::string& out, std::ostream& err) {
    const auto engine = loadDocument(in, err);
    if (!engine) return exitFileError;
    return writeBoard(*engine, out, err);
}

}  // namespace

// --version, info and convert match only at their exact argument counts. A "run" line that
// parseRun refuses falls through to the usage. "image" and "gif" pass to `pictures` unparsed, with
// their own usage checks.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const Command& pictures) {
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "diveved-cli " << applicationVersion << "\n";
        return 0;
    }
    // An argument beginning "--" cannot be a file name here, so "info --x" gets the usage.
    if (arguments.size() == 2 && arguments[0] == "info" && !arguments[1].starts_with("--")) {
        return info(arguments[1], out, err);
    }
    if (arguments.size() == 3 && arguments[0] == "convert" && !arguments[1].starts_with("--") &&
        !arguments[2].starts_with("--")) {
        return convert(arguments[1], arguments[2], err);
    }
    if (!arguments.empty() && arguments[0] == "run") {
        if (const auto options = parseRun(arguments)) return run(*options, out, err);
    }
    if (!arguments.empty() && (arguments[0] == "image" || arguments[0] == "gif")) {
        return pictures(arguments, out, err);
    }
    err << commandLineUsage;
    return exitUsage;
}

}  // namespace diveved::cli
