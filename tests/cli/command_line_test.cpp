// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <sstream>

#include "cli/CommandLine.h"
#include "cli/PictureCommand.h"
#include "cli/RuleString.h"
#include "storage/FileIO.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::cli;

namespace {

// Captures what one command-line run returned and wrote to each stream.
struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs the command line against string streams instead of the process's own output, passing
// runPictureCommand in as the handler argument.
Outcome runCli(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = runCommandLine(arguments, out, err, runPictureCommand);
    return {status, out.str(), err.str()};
}

// Each test gets its own QTemporaryDir, which is deleted with its contents when the fixture ends.
class CommandLineTest : public ::testing::Test {
protected:
    // Writes through the same atomic writer the program uses and fails the test if it reports an
    // error. It returns the full path for use as an argument.
    std::string save(const std::string& name, const std::string& bytes) {
        const QString path = dir.filePath(QString::fromStdString(name));
        EXPECT_EQ(writeFileAtomically(path, QByteArray::fromStdString(bytes)), std::nullopt);
        return path.toStdString();
    }
    // Saves the engine in its own JSON document form, so a test can compare bytes against
    // document() later.
    std::string save(const std::string& name, const LifeEngine& engine) {
        return save(name, document(engine));
    }
    // Only builds a name inside the folder, for outputs and files that must not exist yet.
    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    // A finite 7 × 6 board with a horizontal row of three at y = 3. It uses the default wrapping
    // and the B3/S23 rule, so its population stays 3 at every generation.
    static LifeEngine blinker() {
        LifeEngine engine;
        engine.configureBorders(true, 7, 6);
        for (int64_t x = 2; x < 5; ++x) engine.set(x, 3, true);
        return engine;
    }

    QTemporaryDir dir;
};

// The output path names a folder that does not exist yet, so run must create it. The written bytes
// must equal the document of a board stepped five times in memory.
TEST_F(CommandLineTest, RunStepsReportsAndWritesTheResult) {
    const std::string file = save("blinker.life.json", blinker());

    const Outcome outcome =
        runCli({"run", file, "--generations", "5", "--out", path("out/after.life.json")});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.err.empty());
    EXPECT_TRUE(outcome.out.starts_with("generation 5 population 3 seconds 0.")) << outcome.out;
    EXPECT_TRUE(outcome.out.ends_with("\n"));

    LifeEngine expected = blinker();
    for (int i = 0; i < 5; ++i) expected.step(false);
    const auto written = readWholeFile(QString::fromStdString(path("out/after.life.json")));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(*written, document(expected));
}

// Options may come before the file, and zero generations is accepted and reports the board as
// loaded.
TEST_F(CommandLineTest, RunWithoutGenerationsToStepKeepsTheBoard) {
    const std::string file = save("blinker.life.json", blinker());
    const Outcome outcome = runCli({"run", "--generations", "0", file});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with("generation 0 population 3 seconds ")) << outcome.out;
}

// configureRules takes the survival minimum, survival maximum and birth count: (1, 4, 2) reads
// back as B2/S1234 and (2, 2, 3) as B3/S2. Under B2/S1234 on the open board, one step turns the
// three cells into seven.
TEST_F(CommandLineTest, InfoDescribesModeRuleGenerationAndPopulation) {
    LifeEngine unwrapped = blinker();
    unwrapped.wrap = false;
    unwrapped.configureRules(1, 4, 2);
    unwrapped.step(false);
    LifeEngine infinite;
    infinite.configureRules(2, 2, 3);
    infinite.set(-500, 7, true);

    const struct {
        const char* name;
        LifeEngine engine;
        std::string out;
    } cases[] = {
        {"finite wrapping", blinker(),
         "board finite 7\u00D76, wrapping\nrule B3/S23\ngeneration 0\npopulation 3\n"},
        {"finite open", unwrapped,
         "board finite 7\u00D76, not wrapping\nrule B2/S1234\ngeneration 1\npopulation 7\n"},
        {"infinite", infinite, "board infinite\nrule B3/S2\ngeneration 0\npopulation 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runCli({"info", save("board.life.json", c.engine)});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.out);
    }
}

// Every failure to read, parse or write exits with status 2. Its error text contains the system or
// parser description, so the checks look for a substring.
TEST_F(CommandLineTest, FailuresExitWithTwoAndTheDescription) {
    const std::string refused = save(
        "refused.json", "{\"rows\":3,\"cols\":5,\"grid\":[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]}");
    const std::string good = save("good.json", blinker());
    // A regular file named plain makes any path under it fail with the system's "Not a directory".
    save("plain", "not a folder");

    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string description;
    } cases[] = {
        {"refused document",
         {"info", refused},
         "This file has invalid board dimensions or cell data."},
        {"not JSON", {"run", save("text.json", "hello"), "--generations", "1"}, "not valid JSON"},
        {"missing file", {"info", path("missing.json")}, "No such file or directory"},
        {"output under a plain file",
         {"run", good, "--generations", "1", "--out", path("plain/out.json")},
         "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.description), std::string::npos) << outcome.err;
    }
}

// `run` reads back whatever `run --out` wrote, beyond the limits of imported files.
TEST_F(CommandLineTest, RunReadsBackWhatItWrote) {
    // These coordinates lie outside the 32-bit range, and the 16-million-character name makes a
    // very large document. Both must survive a second read after run wrote them.
    LifeEngine far;
    far.configureBorders(false, 160, 100);
    for (int64_t x = 0; x < 3; ++x) far.set(4'000'000'000 + x, -9'000'000'000, true);
    LifeEngine huge = blinker();
    huge.name = std::string(16'000'000, 'x');

    for (const LifeEngine* board : {&far, &huge}) {
        const std::string first = save("first.life.json", *board);
        const Outcome written =
            runCli({"run", first, "--generations", "1", "--out", path("second.life.json")});
        ASSERT_EQ(written.status, 0) << written.err;
        const Outcome again = runCli({"run", path("second.life.json"), "--generations", "1"});
        EXPECT_EQ(again.status, 0) << again.err;
        // Each pass advances one generation from the written file, so the second run reports
        // generation 2, and the row of three still holds 3 cells.
        EXPECT_TRUE(again.out.starts_with("generation 2 population 3 ")) << again.out;
    }
}

TEST_F(CommandLineTest, NamesThatAreNotUtf8AreKeptAsGiven) {
    // Byte 0xff is not valid UTF-8. The file must be created and read back under exactly these
    // bytes.
    const std::string bad = dir.path().toStdString() + "/bad\xff.json";
    const Outcome written =
        runCli({"run", save("blinker.life.json", blinker()), "--generations", "0", "--out", bad});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(::access(bad.c_str(), F_OK), 0);

    const Outcome info = runCli({"info", bad});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_TRUE(info.out.starts_with("board finite 7")) << info.out;
    ::unlink(bad.c_str());  // QTemporaryDir cannot name it
}

// A FIFO as output is refused with status 2 and a fixed message. lstat afterwards shows it is
// still a FIFO, so nothing was written over it.
TEST_F(CommandLineTest, OutputOntoASpecialFileIsRefused) {
    const std::string fifo = path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Outcome outcome =
        runCli({"run", save("good.json", blinker()), "--generations", "1", "--out", fifo});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, fifo + ": This is not a regular file, so it cannot be replaced.\n");
    struct stat info;
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Each of these argument lists must exit with 64 and only the usage text on standard error. They
// cover a missing or repeated --generations, --algorithm or --memory, and a negative or
// non-numeric count. They also cover a memory value of zero, a fraction or 2^40 + 1, convert
// without exactly two files, and --version followed by a file.
TEST_F(CommandLineTest, UsageErrorsPrintUsageAndExitWith64) {
    const std::string file = save("good.json", blinker());
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", file},
        {"info"},
        {"info", file, file},
        {"run", file},
        {"run", "--generations", "3"},
        {"run", file, "--generations"},
        {"run", file, "--generations", "-1"},
        {"run", file, "--generations", "3x"},
        {"run", file, "--generations", "3", "--generations", "4"},
        {"run", file, "--generations", "3", "--out"},
        {"run", file, "--generations", "3", "--fast"},
        {"run", file, file, "--generations", "3"},
        {"run", file, "--generations", "3", "--algorithm", "quick"},
        {"run", file, "--generations", "3", "--algorithm", "step", "--algorithm", "step"},
        {"run", file, "--generations", "3", "--algorithm"},
        {"run", file, "--generations", "3", "--memory", "0"},
        {"run", file, "--generations", "3", "--memory", "-5"},
        {"run", file, "--generations", "3", "--memory", "1.5"},
        {"run", file, "--generations", "3", "--memory", "1099511627777"},
        {"run", file, "--generations", "3", "--memory", "8", "--memory", "8"},
        {"convert", file},
        {"convert", file, file, file},
        {"convert", file, "--out"},
        {"--version", file},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.status, 64);
        EXPECT_TRUE(outcome.err.starts_with("usage: diveved-cli run FILE")) << outcome.err;
        EXPECT_TRUE(outcome.out.empty());
    }
}

// RLE, plaintext, macrocell and a .txt holding RLE all load as the same five-cell glider on the
// infinite canvas. After four generations the glider has only moved, so the written RLE ends with
// the same relative text, possibly after header lines.
TEST_F(CommandLineTest, RunAndInfoReadEveryPatternFormat) {
    const std::string glider = "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n";
    const std::pair<std::string, std::string> files[] = {
        {"glider.rle", glider},
        {"glider.cells", "!Name: Glider\n.O\n..O\nOOO\n"},
        {"glider.mc", "[M2] (x)\n#R B3/S23\n.*$..*$***$\n4 1 0 0 0\n"},
        {"glider.txt", glider},  // chosen by content, not by name
    };
    for (const auto& [name, text] : files) {
        const std::string file = save(name, text);
        const Outcome info = runCli({"info", file});
        ASSERT_EQ(info.status, 0) << name << ": " << info.err;
        EXPECT_EQ(info.out, "board infinite\nrule B3/S23\ngeneration 0\npopulation 5\n");

        const std::string out = path("after-" + name + ".rle");
        const Outcome run = runCli({"run", file, "--generations", "4", "--out", out});
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with("generation 4 population 5 ")) << run.out;
        const auto written = readWholeFile(QString::fromStdString(out));
        ASSERT_TRUE(written.ok());
        EXPECT_TRUE(written->ends_with("x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n")) << *written;
    }
}

// On the infinite canvas every algorithm reaches the same cells, and the run is recorded
// as one far step.
TEST_F(CommandLineTest, RunReachesTheSameCellsWithEitherAlgorithm) {
    // The expected board comes from 1000 single steps of the Gosper gun placed from the built-in
    // pattern list.
    LifeEngine gun;
    for (const LifePattern& pattern : patterns()) {
        if (pattern.name == "Gosper gun") gun.place(pattern.rows, -5, 3);
    }
    const std::string file = save("gun.life.json", gun);
    LifeEngine expected = gun;
    for (int i = 0; i < 1000; ++i) expected.step(false);
    const std::string line =
        "generation 1000 population " + std::to_string(expected.population()) + " seconds ";

    // An empty name leaves --algorithm out, testing the default. Each pass must reach the same
    // live cells, and its history holds just two entries.
    for (const std::string algorithm : {"", "step", "hashlife"}) {
        SCOPED_TRACE(algorithm);
        std::vector<std::string> arguments = {"run",  file,    "--generations",
                                              "1000", "--out", path(algorithm + "after.life.json")};
        if (!algorithm.empty()) arguments.insert(arguments.end(), {"--algorithm", algorithm});
        const Outcome outcome = runCli(arguments);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(outcome.out.starts_with(line)) << outcome.out;
        // A run with a memory budget but no algorithm must report the same generation and
        // population line.
        const Outcome counted = runCli({"run", file, "--generations", "1000", "--memory", "64"});
        EXPECT_TRUE(counted.out.starts_with(line)) << counted.out;

        LifeEngine written;
        const auto bytes =
            readWholeFile(QString::fromStdString(path(algorithm + "after.life.json")));
        ASSERT_TRUE(bytes.ok());
        ASSERT_EQ(load(written, *bytes, DocumentSource::own), std::nullopt);
        EXPECT_EQ(written.live(), expected.live());
        EXPECT_EQ(written.populationHistory.size(), 2u);
    }
}

TEST_F(CommandLineTest, RunBeyondItsMemoryBudgetFailsAndWritesNothing) {
    std::string rle = "x = 700, y = 700\n";
    // A fixed seed makes this roughly 30% dense 700 × 700 soup the same on every run.
    std::mt19937_64 random(1);
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 700; ++x) rle += random() % 10 < 3 ? 'o' : 'b';
        rle += y + 1 < 700 ? "$\n" : "!\n";
    }
    const std::string file = save("soup.rle", rle);
    const std::string out = path("after.rle");
    // With a budget of 1, HashLife must fail with status 3 and the exact message. It must write
    // nothing to standard output and create no output file.
    const Outcome outcome = runCli({"run", file, "--generations", "5000", "--algorithm", "hashlife",
                                    "--memory", "1", "--out", out});
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.err, file +
                               ": The advance needs more memory than its budget allows; raise "
                               "it with --memory.\n");
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

// HashLife on a finite board is a usage refusal with status 64, but it gets its own message
// instead of the usage text.
TEST_F(CommandLineTest, HashLifeIsRefusedOnAFiniteBoard) {
    const std::string file = save("blinker.life.json", blinker());
    const Outcome outcome = runCli({"run", file, "--generations", "5", "--algorithm", "hashlife"});
    EXPECT_EQ(outcome.status, 64);
    EXPECT_EQ(outcome.err, file + ": HashLife runs only on the infinite canvas.\n");
    EXPECT_TRUE(outcome.out.empty());
}

// The output format follows the extension: JSON becomes RLE, RLE becomes plaintext, and RLE
// becomes JSON again. The board's name and finite size are kept along the chain, but history is
// not, so the final JSON equals the original with history cleared.
TEST_F(CommandLineTest, ConvertWritesTheFormatOfTheExtension) {
    const std::string file = save("blinker.life.json", blinker());
    ASSERT_EQ(runCli({"convert", file, path("blinker.rle")}).status, 0);
    const auto rle = readWholeFile(QString::fromStdString(path("blinker.rle")));
    EXPECT_EQ(*rle, "#N Default\nx = 7, y = 6, rule = B3/S23:T7,6\n3$2b3o!\n");

    ASSERT_EQ(runCli({"convert", path("blinker.rle"), path("blinker.cells")}).status, 0);
    const auto cells = readWholeFile(QString::fromStdString(path("blinker.cells")));
    EXPECT_EQ(*cells, "!Name: Default\n.\n.\n.\n..OOO\n");

    ASSERT_EQ(runCli({"convert", path("blinker.rle"), path("back.json")}).status, 0);
    const auto back = readWholeFile(QString::fromStdString(path("back.json")));
    LifeEngine expected = blinker();
    expected.history.clear();
    EXPECT_EQ(*back, document(expected));
}

// A pattern that fails to load or to convert exits with status 2, and the output file must not
// appear.
TEST_F(CommandLineTest, ConvertReportsRefusedPatternsAndWritesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"x = 1, y = 1, rule = B36/S23\no!", "Rule B36/S23 is not supported"},
        {"x = 3, y = 1\n3o", "The RLE pattern ends before its closing “!”."},
        {"[M2]\n*$\n4 2 0 0 0\n", "refers to a node that is not defined before it"},
    };
    for (const auto& [text, message] : cases) {
        const std::string file = save("bad.rle", text);
        const Outcome outcome = runCli({"convert", file, path("out.cells")});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(message), std::string::npos) << outcome.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path("out.cells"))));
    }
    // A 3,000,000-cell square would have to be written out cell by cell as plaintext, so convert
    // refuses it.
    const std::string far = save("far.rle", "x = 3000000, y = 3000000\no2999999$2999999bo!");
    const Outcome outcome = runCli({"convert", far, path("out.cells")});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("too large an area for plaintext"), std::string::npos);
}

// The text is B followed by the birth count, then S followed by every count from survivalMin to
// survivalMax inclusive.
TEST(RuleStringTest, ListsBirthAndEverySurvivalCount) {
    const struct {
        int64_t survivalMin, survivalMax, birthCount;
        std::string text;
    } cases[] = {
        {2, 3, 3, "B3/S23"},
        {1, 4, 3, "B3/S1234"},
        {0, 8, 0, "B0/S012345678"},
        {5, 5, 8, "B8/S5"},
    };
    for (const auto& c : cases) {
        LifeEngine engine;
        engine.survivalMin = c.survivalMin;
        engine.survivalMax = c.survivalMax;
        engine.birthCount = c.birthCount;
        EXPECT_EQ(ruleString(engine), c.text);
    }
}

}  // namespace
