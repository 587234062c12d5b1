#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "FileIO.h"

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class FileIOTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(FileIOTest, ReadsTheWholeFileUpToTheLimit) {
    const QByteArray bytes("0123456789");
    put(path("ten"), bytes);

    const auto atLimit = readWholeFile(path("ten"), 10);
    ASSERT_TRUE(atLimit.ok()) << atLimit.error.description;
    EXPECT_EQ(*atLimit.value, bytes);

    const auto overLimit = readWholeFile(path("ten"), 9);
    ASSERT_FALSE(overLimit.ok());
    EXPECT_EQ(overLimit.error.domain, "Life");
    EXPECT_EQ(overLimit.error.code, 2);
    EXPECT_FALSE(overLimit.error.description.empty());
}

TEST_F(FileIOTest, RefusesHugeFilesWithoutReadingThem) {
    // A sparse file costs no disk; /dev/zero reports no size and never ends.
    QFile huge(path("huge"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(documentSizeLimit + 1));
    huge.close();

    for (const QString& file : {path("huge"), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(file.toStdString());
        const auto result = readWholeFile(file);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error.code, 2);
    }
}

TEST_F(FileIOTest, ReadFailuresCarryTheSystemDescription) {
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
        EXPECT_NE(result.error.description.find(c.description), std::string::npos)
            << result.error.description;
    }
    EXPECT_FALSE(readWholeFile(dir.path()).ok());
}

TEST_F(FileIOTest, WritesCreatingMissingFoldersAndReplacesWholeFiles) {
    const QString target = path("a/b/c/doc.json");
    ASSERT_EQ(writeFileAtomically(target, "first, longer content"), std::nullopt);
    ASSERT_EQ(writeFileAtomically(target, "second"), std::nullopt);
    EXPECT_EQ(contents(target), "second");
    EXPECT_EQ(entries(path("a/b/c")), QStringList{"doc.json"});
}

TEST_F(FileIOTest, FailedWritesKeepTheOldFileAndLeaveNothingBehind) {
    put(path("plain"), "plain file");
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder/inside"));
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
        EXPECT_FALSE(error->description.empty());
    }
    EXPECT_EQ(contents(path("plain")), "plain file");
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
    if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
    }

    const QString target = disk + "/doc.json";
    const QByteArray old(40'000, 'o');
    ASSERT_EQ(writeFileAtomically(target, old), std::nullopt);

    const auto error = writeFileAtomically(target, QByteArray(40'000, 'n'));
    const QByteArray after = contents(target);
    const QStringList left = entries(disk);
    umount(QFile::encodeName(disk).constData());

    ASSERT_NE(error, std::nullopt);
    EXPECT_FALSE(error->description.empty());
    EXPECT_EQ(after, old);
    EXPECT_EQ(left, QStringList{"doc.json"});
}

}  // namespace
