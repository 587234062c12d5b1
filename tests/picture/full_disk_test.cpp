// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <random>

#include "picture/Animation.h"
#include "picture/CellPicture.h"
#include "picture/PngFile.h"

using namespace diveved::engine;
using namespace diveved::picture;

namespace {

// Random cells at 25 % over 1000 × 1000: pictures that do not compress to 64 KB.
LifeEngine soup() {
    // The fixed seed 5 makes the soup the same on every run.
    LifeEngine board;  // the infinite canvas
    std::mt19937_64 random(5);
    std::bernoulli_distribution alive(0.25);
    for (int64_t y = 0; y < 1000; ++y) {
        for (int64_t x = 0; x < 1000; ++x) {
            if (alive(random)) board.set(x, y, true);
        }
    }
    return board;
}

}  // namespace

TEST(PictureFullDisk, FailsWithTheSystemsWordsAndLeavesTheOldFile) {
    // A private mount namespace keeps the tiny file system invisible to everyone else
    // and gone when this process ends.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
        GTEST_SKIP() << "cannot create a mount namespace: " << std::strerror(errno);
    }
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // 64 KB is too small for either picture of the soup, so writing runs out of space.
    if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
    }
    const QString old = disk + QStringLiteral("/old.gif");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const LifeEngine board = soup();
    // One pixel per cell gives a 1000 × 1000 image.
    const PictureStyle style{1};
    const CellRegion region{0, 0, 1000, 1000};

    const auto png = writePng(old, drawCells(board, region, style));
    ASSERT_TRUE(png);
    // The description is the system's text for ENOSPC.
    EXPECT_EQ(png->description(), "No space left on device");

    AnimationControl control;
    // 20 frames of the same region and style, with a delay of 50.
    const AnimationResult gif = writeAnimation(old, board, {20, region, style, 50}, control);
    EXPECT_EQ(gif.end, AnimationEnd::failed);
    ASSERT_TRUE(gif.error);
    EXPECT_EQ(gif.error->description(), "No space left on device");

    // Hidden entries are included, so any temporary file left by the failed writes would show.
    EXPECT_EQ(QDir(disk).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("old.gif")});
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    // Unmounts before the temporary directory holding the mount point is removed at the end of the
    // scope.
    umount(QFile::encodeName(disk).constData());
}
