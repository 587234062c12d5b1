// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "storage/StorageFolders.h"

using namespace diveved::storage;

namespace {

// Creates the file, or truncates it, leaving it empty. A failed ASSERT here returns only from this
// helper, while the calling test goes on.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Strips the folders so that expectations can compare bare file names.
QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) names << QFileInfo(path).fileName();
    return names;
}

// Sets or unsets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
public:
    // The old value is remembered before it is changed, so that the destructor has something to
    // restore.
    void set(const char* name, const QString& value) {
        remember(name);
        qputenv(name, value.toUtf8());
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }
    // Puts back each remembered value, and unsets each variable that was recorded as absent.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    // Checks whether the variable is set at all, so a variable set to an empty value is told apart
    // from one that is absent.
    void remember(const char* name) {
        saved_.push_back(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
    // Names are kept as raw pointers, so they must outlive this object. The string literals used
    // by the tests do.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace

// Each character that is not a letter, mark, digit or number, space, underscore or hyphen becomes
// one underscore. So ".." becomes "__", a tab becomes "_" and "a.b:c*d?" becomes "a_b_c_d_". The
// emoji case shows that a character outside the basic plane, which takes two UTF-16 units, still
// becomes a single "_".
TEST(StorageFoldersTest, FileBaseKeepsLettersMarksDigitsSpaceUnderscoreAndHyphen) {
    struct Case {
        const char* name;
        const char* base;
    };
    const Case cases[] = {
        {"Glider gun #2/b", "Glider gun _2_b"},
        {"a/b", "a_b"},
        {"..", "__"},
        {"snake_case-name 7", "snake_case-name 7"},
        {"Жизнь", "Жизнь"},
        {"生命游戏", "生命游戏"},
        {"e\u0301t\u00e9", "e\u0301t\u00e9"},  // a combining accent is a mark and stays
        {"٣ and ½", "٣ and ½"},                // digits and numbers of other scripts stay
        {"tab\there", "tab_here"},
        {"emoji 🙂", "emoji _"},  // one character outside the basic plane, one "_"
        {"a.b:c*d?", "a_b_c_d_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fileBase(QString(c.name)), QString(c.base));
    }
}

TEST(StorageFoldersTest, SavedCanvasesAreSortedIgnoringCase) {
    // The temporary folder and everything written into it are removed when `folder` goes out of
    // scope.
    QTemporaryDir folder;
    // Only names ending in the lowercase suffix ".life.json" with something before it are listed.
    // "B.LIFE.JSON", a bare "life.json" and other suffixes are left out, while the hidden file is
    // kept.
    for (const char* name :
         {"cherry.life.json", "apple.life.json", "Banana.life.json", ".hidden.life.json",
          "notes.txt", "Ring.pattern.json", "B.LIFE.JSON", "life.json"}) {
        touch(folder.filePath(name));
    }
    // A directory that carries the suffix must not be listed as a canvas.
    QDir(folder.path()).mkdir("folder.life.json");
    // Sorting ignores case, so "Banana" falls between "apple" and "cherry", and the leading dot
    // puts ".hidden" first.
    EXPECT_EQ(fileNames(savedCanvasFiles(folder.path())),
              QStringList({".hidden.life.json", "apple.life.json", "Banana.life.json",
                           "cherry.life.json"}));
    // The listing holds full paths, not bare names.
    EXPECT_EQ(savedCanvasFiles(folder.path()).first(), folder.filePath(".hidden.life.json"));
}

// "b" and "B" compare equal when case is ignored. The test asks only that "a" comes first and that
// two listings agree, not which of the two comes first.
TEST(StorageFoldersTest, NamesEqualButForCaseKeepAFixedOrder) {
    QTemporaryDir folder;
    for (const char* name : {"b.life.json", "B.life.json", "a.life.json"})
        touch(folder.filePath(name));
    const QStringList names = fileNames(savedCanvasFiles(folder.path()));
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], "a.life.json");
    EXPECT_EQ(names, fileNames(savedCanvasFiles(folder.path())));
}

// A path that is a plain file, and a path that does not exist, each give an empty list rather than
// an error.
TEST(StorageFoldersTest, UnlistableFolderHasNoCanvases) {
    QTemporaryDir folder;
    touch(folder.filePath("plain"));
    EXPECT_TRUE(savedCanvasFiles(folder.filePath("plain")).isEmpty());
    EXPECT_TRUE(savedCanvasFiles(folder.filePath("missing")).isEmpty());
}

// A non-empty environment variable wins over everything else. The bundle information entry comes
// next, and a default built from XDG_DATA_HOME or HOME comes last.
TEST(StorageFoldersTest, EnvironmentThenInformationEntriesThenDefaults) {
    ScopedEnvironment environment;
    const BundleInfo info{"/info/session", "/info/library", std::nullopt};
    environment.set("LIFE_SESSION_DIR", "/env/session");
    environment.set("LIFE_DATA_DIR", "/env/library");
    EXPECT_EQ(sessionFolder(info), "/env/session");
    EXPECT_EQ(libraryFolder(info), "/env/library");

    environment.unset("LIFE_SESSION_DIR");
    // A variable set to an empty value counts as unset, so the information entry is used.
    environment.set("LIFE_DATA_DIR", "");
    EXPECT_EQ(sessionFolder(info), "/info/session");
    EXPECT_EQ(libraryFolder(info), "/info/library");

    environment.set("HOME", "/home/someone");
    environment.set("XDG_DATA_HOME", "/xdg/data");
    // Empty information has no entries, so the defaults apply: the session folder lies under
    // XDG_DATA_HOME, and the library lies under HOME.
    EXPECT_EQ(sessionFolder({}), "/xdg/data/org.diveved.Diveved");
    EXPECT_EQ(libraryFolder({}), "/home/someone/Diveved Canvases");

    // A relative XDG_DATA_HOME is not used, and the session folder falls back to
    // HOME/.local/share.
    environment.set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(sessionFolder({}), "/home/someone/.local/share/org.diveved.Diveved");
}

TEST(StorageFoldersTest, EnsureFolderCreatesParentsAndLeavesFilesAlone) {
    QTemporaryDir folder;
    ensureFolder(folder.filePath("a/b/c"));
    EXPECT_TRUE(QFileInfo(folder.filePath("a/b/c")).isDir());
    touch(folder.filePath("plain"));
    // A path that is already a regular file stays a file and is not replaced by a folder.
    ensureFolder(folder.filePath("plain"));
    EXPECT_TRUE(QFileInfo(folder.filePath("plain")).isFile());
}

// Only entries with string values are taken, so the numeric data directory becomes nullopt. A top
// level that is not an object, or text that is not JSON, gives empty information rather than an
// error.
TEST(BundleInfoTest, TakesStringEntriesOnly) {
    EXPECT_EQ(BundleInfo::parse(
                  R"({"LifeQASessionDirectory":"/s","LifeQADataDirectory":7,"LifeQATitle":"T"})"),
              (BundleInfo{"/s", std::nullopt, "T"}));
    EXPECT_EQ(BundleInfo::parse(R"(["LifeQATitle"])"), BundleInfo{});
    EXPECT_EQ(BundleInfo::parse("not json"), BundleInfo{});
}
