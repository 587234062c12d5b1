// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "storage/AtomicReplace.h"
#include "storage/FileIO.h"
#include "storage/FilePath.h"
#include "storage/ReplaceWithoutSync.h"

using namespace diveved::storage;

namespace {

// Returns the whole file, or the marker "<unreadable>" when it cannot be opened, so a vanished
// file compares unequal to any expected content, an empty one included.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT here returns only from this helper, as gtest's fatal assertions do in a void
// function, so the calling test runs on and its later checks fail on their own.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// lstat looks at the name itself rather than at what a link names, so a FIFO replaced by a regular
// file or by a link reads as false.
bool isFifo(const QString& path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

using Writer = std::function<std::optional<LifeError>(const QString&, const QByteArray&)>;

// The durable writes and those of the running autosave make the same promises.
const struct {
    const char* name;
    // Returns std::nullopt on success and a LifeError on failure, which is how every check below
    // tells the two apart.
    Writer write;
} writers[] = {
    {"durable", writeFileAtomically},
    {"without sync", replaceFileWithoutSync},
};

// Each test gets its own temporary folder, and QTemporaryDir removes it with its contents when the
// fixture is destroyed.
class FileIOTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Hidden entries are listed too, so a leftover whose name starts with a dot still shows up in
    // the comparisons below.
    QStringList entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(FileIOTest, ReadsTheWholeFileUpToTheLimit) {
    const QByteArray bytes("0123456789");
    put(path("ten"), bytes);

    // The limit is inclusive: the ten-byte file is read whole at a limit of 10 and refused at 9.
    const auto atLimit = readWholeFile(path("ten"), 10);
    ASSERT_TRUE(atLimit.ok()) << atLimit.error().description();
    EXPECT_EQ(*atLimit, bytes.toStdString());

    const auto overLimit = readWholeFile(path("ten"), 9);
    ASSERT_FALSE(overLimit.ok());
    // The huge file below brings back the same code 2, so both size refusals share it.
    EXPECT_EQ(overLimit.error().domain(), "Life");
    EXPECT_EQ(overLimit.error().code(), 2);
    EXPECT_FALSE(overLimit.error().description().empty());
}

TEST_F(FileIOTest, RefusesHugeFilesWithoutReadingThem) {
    // A sparse file costs no disk.
    QFile huge(path("huge"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte over documentSizeLimit; the read below passes no limit, so it only fails if the
    // default limit is at most documentSizeLimit.
    ASSERT_TRUE(huge.resize(documentSizeLimit + 1));
    huge.close();

    const auto result = readWholeFile(path("huge"));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code(), 2);
}

TEST_F(FileIOTest, RefusesWhatIsNotARegularFileBeforeReadingIt) {
    // A writer waits on the FIFO with a document, so a reader that opened it would read
    // that document; without a writer, opening it would wait for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.life.json")).constData(), 0600), 0);
    // The child blocks in open until some process opens the FIFO for reading, and only then writes
    // "{}".
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int fd = ::open(QFile::encodeName(path("fifo.life.json")).constData(), O_WRONLY);
        (void)!::write(fd, "{}", 2);
        // _exit skips the exit handlers of gtest and the C library, so the child does not report
        // or tear down the parent's test state.
        _exit(0);
    }
    // A link to a device must be judged by what it names, not by being a link.
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero link")));

    // Four kinds that are not regular files: a FIFO, a character device, a link to that device and
    // a folder.
    for (const QString& file :
         {path("fifo.life.json"), QStringLiteral("/dev/zero"), path("zero link"), dir.path()}) {
        SCOPED_TRACE(file.toStdString());
        const auto result = readWholeFile(file, ownFileSizeLimit);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().description(),
                  "This is not a regular file, so it cannot be opened.");
    }
    // The writer is still blocked in open unless readWholeFile opened the FIFO, so it is killed
    // and reaped here; otherwise the child would outlive the test.
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
}

TEST_F(FileIOTest, ReadFailuresCarryTheSystemDescription) {
    // A regular file named "plain" makes "plain/child" fail with ENOTDIR rather than ENOENT.
    put(path("plain"), "x");
    const struct {
        QString path;
        std::string description;
    } cases[] = {
        {path("missing"), "No such file or directory"},
        {path("plain/child"), "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto result = readWholeFile(c.path);
        ASSERT_FALSE(result.ok());
        // Only a substring is required, so the description may add the path or other words around
        // the system's text.
        EXPECT_NE(result.error().description().find(c.description), std::string::npos)
            << result.error().description();
    }
}

TEST_F(FileIOTest, WritesCreatingMissingFoldersAndReplacesWholeFiles) {
    const QString target = path("a/b/c/doc.json");
    // The longer first content matters: a write that overwrote in place without truncating would
    // leave "second longer content" instead of "second".
    ASSERT_EQ(writeFileAtomically(target, "first, longer content"), std::nullopt);
    ASSERT_EQ(writeFileAtomically(target, "second"), std::nullopt);
    EXPECT_EQ(contents(target), "second");
    // Only doc.json remains, so a successful write leaves no temporary file beside it.
    EXPECT_EQ(entries(path("a/b/c")), QStringList{"doc.json"});
}

TEST_F(FileIOTest, WritesThroughALinkReplaceTheFileItNames) {
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        put(path("real.json"), "old");
        // The link from the previous writer's pass still exists, and QFile::link does not
        // overwrite, so it is removed first.
        QFile::remove(path("link.json"));
        ASSERT_TRUE(QFile::link(path("real.json"), path("link.json")));

        ASSERT_EQ(writer.write(path("link.json"), "new"), std::nullopt);
        EXPECT_EQ(contents(path("real.json")), "new");
        // The link must stay a link to real.json; a writer that renamed over the link's own name
        // would have turned it into a regular file.
        EXPECT_EQ(QFileInfo(path("link.json")).symLinkTarget(), path("real.json"));
    }
}

TEST_F(FileIOTest, WritesRefuseTargetsThatAreNotRegularFiles) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("fifo"), path("fifo link")));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // /proc/self/fd/N for a pipe's write end names an open pipe that has no folder entry of its
    // own.
    QStringList targets = {path("fifo"), path("fifo link"),
                           "/proc/self/fd/" + QString::number(pipeEnds[1])};
    // A copy of /dev/null's device node; only a privileged process may make one.
    if (mknod(QFile::encodeName(path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        targets << path("device");
    else
        std::printf("no device node case: %s\n", std::strerror(errno));

    for (const auto& writer : writers) {
        for (const QString& target : targets) {
            SCOPED_TRACE(std::string(writer.name) + " " + target.toStdString());
            const auto error = writer.write(target, "{}");
            ASSERT_NE(error, std::nullopt);
            EXPECT_EQ(error->description(),
                      "This is not a regular file, so it cannot be replaced.");
        }
        // After each writer's refusals, the FIFO and the link to it must still be there and
        // unchanged in kind.
        EXPECT_TRUE(isFifo(path("fifo")));
        EXPECT_TRUE(QFileInfo(path("fifo link")).isSymLink());
    }
    // Four targets means the device node was made, and it must still be a character device.
    if (targets.size() == 4) {
        struct stat device;
        ASSERT_EQ(::stat(QFile::encodeName(path("device")).constData(), &device), 0);
        EXPECT_TRUE(S_ISCHR(device.st_mode));
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

TEST_F(FileIOTest, AWriterKilledWhileWritingLeavesOnlyTheOldFile) {
    put(path("doc.json"), "old");
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The kernel kills the writer in the middle of its write once the file passes
            // this size, and no core file is wanted.
            const rlimit none{0, 0}, small{1 << 20, 1 << 20};
            setrlimit(RLIMIT_CORE, &none);
            setrlimit(RLIMIT_FSIZE, &small);
            // A writer that caught the failure and returned would reach _exit(0), and the
            // WIFSIGNALED check below would fail.
            writer.write(path("doc.json"), QByteArray(4 << 20, 'n'));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        // The old bytes stay intact and the folder holds nothing else, so a write killed part way
        // leaves neither a torn file nor a visible temporary one.
        EXPECT_EQ(contents(path("doc.json")), "old");
        EXPECT_EQ(entries(dir.path()), QStringList{"doc.json"});
    }
}

TEST_F(FileIOTest, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    // Only "doc.json.aZ09xQ" goes: "backup1" has seven characters, "bak" three, "a-b_cd" holds "-"
    // and "_", "Folder" is a folder, and "other.json.aZ09xQ" belongs to another file.
    for (const char* name : {"doc.json", "doc.json.aZ09xQ", "doc.json.backup1", "doc.json.bak",
                             "doc.json.a-b_cd", "other.json.aZ09xQ"}) {
        put(path(name), "x");
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("doc.json.Folder"));
    removeWriteLeftovers(path("doc.json"));
    EXPECT_EQ(entries(dir.path()),
              QStringList({"doc.json", "doc.json.a-b_cd", "doc.json.backup1", "doc.json.bak",
                           "doc.json.Folder", "other.json.aZ09xQ"}));
}

TEST_F(FileIOTest, FailedWritesKeepTheOldFileAndLeaveNothingBehind) {
    put(path("plain"), "plain file");
    // The folder is given an entry so that the final check can show the third case neither
    // replaced nor emptied it.
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder/inside"));
    // A snapshot of the top folder taken before the failed writes, compared whole at the end.
    const QStringList before = entries(dir.path());

    const struct {
        const char* name;
        QString target;
    } cases[] = {
        {"under a plain file", path("plain/doc.json")},
        {"parent is a plain file deeper down", path("plain/sub/doc.json")},
        {"a folder where the file belongs", path("folder")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = writeFileAtomically(c.target, "new content");
        ASSERT_NE(error, std::nullopt);
        EXPECT_FALSE(error->description().empty());
    }
    EXPECT_EQ(contents(path("plain")), "plain file");
    // The failed writes add nothing to the folder, neither parent folders nor temporary files.
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_EQ(entries(path("folder")), QStringList{"inside"});
}

TEST_F(FileIOTest, FullDiskKeepsTheOldFileByteIdentical) {
    // A private mount namespace keeps the tiny file system invisible to everyone else
    // and gone when this process ends.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
        GTEST_SKIP() << "cannot create a mount namespace: " << std::strerror(errno);
    }
    const QString disk = path("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    // A tmpfs of 64 KiB, which is 65,536 bytes, large enough for one copy of the document but not
    // for two.
    if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
    }

    const QString target = disk + "/doc.json";
    // The 40,000 old bytes fit, but the new 40,000 must sit beside them until the replace, and
    // 80,000 exceeds 65,536.
    const QByteArray old(40'000, 'o');
    ASSERT_EQ(writeFileAtomically(target, old), std::nullopt);

    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        // Part of the new content fits, so the disk fills in the middle of the write.
        const auto error = writer.write(target, QByteArray(40'000, 'n'));
        ASSERT_NE(error, std::nullopt);
        // The description is the system's own text for ENOSPC, passed through unchanged.
        EXPECT_EQ(error->description(), "No space left on device");
        EXPECT_EQ(contents(target), old);
        // The partly written temporary file is gone after the failure, leaving only doc.json.
        EXPECT_EQ(entries(disk), QStringList{"doc.json"});
    }
    // Unmounted by hand, although the mount namespace also ends with the process.
    umount(QFile::encodeName(disk).constData());
}

TEST_F(FileIOTest, NamesThatAreNotUtf8ReachTheirOwnFile) {
    const QByteArray folder = QFile::encodeName(dir.path());
    // The name contains bytes that are not valid UTF-8.
    const QByteArray name = folder + "/bad\xff name \xc3.json";
    const QString path = decodePath(name);
    // encodePath must give back exactly these bytes, or the write below would create a file under
    // some other name.
    ASSERT_EQ(encodePath(path), name);

    ASSERT_EQ(writeFileAtomically(path, "content"), std::nullopt);
    // access on the raw bytes checks that the file got exactly those bytes as its name.
    EXPECT_EQ(::access(name.constData(), F_OK), 0) << "the file has the name's own bytes";
    const auto read = readWholeFile(path);
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_EQ(*read, "content");
    ::unlink(name.constData());  // QTemporaryDir cannot name it
}

TEST(FilePathTest, EveryByteStringSurvivesTheRoundTrip) {
    const QByteArray cases[] = {
        "plain/ascii.json",
        "caf\xc3\xa9 \xe7\x94\x9f\xf0\x9f\x99\x82",  // valid UTF-8 of 2, 3 and 4 bytes
        "bad\xff",
        "\xc3",                // a sequence cut short
        "\xc0\xaf",            // an overlong "/"
        "\xed\xb3\xbf",        // an encoded surrogate
        "\xf4\x90\x80\x80",    // beyond U+10FFFF
        "\x80\xbf\xfe\xfe x",  // stray continuation bytes
    };
    for (const QByteArray& bytes : cases) {
        // The hex form is traced because the bytes themselves may not print.
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString path = decodePath(bytes);
        EXPECT_EQ(encodePath(path), bytes);
        // Only bytes that are valid UTF-8 must decode as QString::fromUtf8 decodes them; for the
        // others only the byte-for-byte round trip is required.
        if (QString::fromUtf8(bytes).toUtf8() == bytes) {
            EXPECT_EQ(path, QString::fromUtf8(bytes));
        }
    }
}

}  // namespace
