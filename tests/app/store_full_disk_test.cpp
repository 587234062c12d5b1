// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk, made for real: a tiny tmpfs mounted in a private mount namespace of this
// test process. Where the kernel refuses (no privilege), the test is skipped.
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include "StoreFixture.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// Fills the file system holding `path` to the last byte.
void fill(const QString& path) {
    QFile filler(path);
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QFile tail(path + ".tail");
    if (tail.open(QIODevice::WriteOnly)) {
        while (tail.write("x", 1) == 1 && tail.flush()) {
        }
    }
}

}  // namespace

TEST_F(StoreTest, FullDiskKeepsThePreviousAutosaveAndSaysWhy) {
    const QString mountPoint = folders.filePath("tiny");
    QDir().mkpath(mountPoint);
    if (unshare(CLONE_NEWNS) != 0)
        GTEST_SKIP() << "cannot make a private mount namespace: " << std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0) {
        GTEST_SKIP() << "cannot mount a tiny tmpfs: " << std::strerror(errno);
    }
    qputenv("LIFE_SESSION_DIR", (mountPoint + "/session").toUtf8());
    qputenv("LIFE_DATA_DIR", (mountPoint + "/library").toUtf8());
    LifeStore& s = start();
    s.changeEngine([](LifeEngine& engine) {
        for (int64_t y = 0; y < engine.rows; y += 2) {
            for (int64_t x = 0; x < engine.cols; x += 2) engine.set(x, y, true);
        }
    });
    s.step();
    ASSERT_EQ(s.message, "Advanced one generation.");
    const QByteArray canvas = read(s.autosave);
    ASSERT_GT(canvas.size(), 3 * 8192);
    const QByteArray record = read(mountPoint + "/session/session.json");

    fill(mountPoint + "/filler");
    // Two pages of room, so that the disk fills in the middle of a write.
    QFile filler(mountPoint + "/filler");
    ASSERT_TRUE(filler.resize(filler.size() - 8192));
    s.step();
    EXPECT_EQ(s.message, "Could not autosave: No space left on device");
    EXPECT_EQ(read(s.autosave), canvas);
    EXPECT_EQ(read(mountPoint + "/session/session.json"), record);
    EXPECT_EQ(QDir(mountPoint + "/session").entryList(QDir::Files | QDir::Hidden),
              QStringList({"canvas.life.json", "session.json"}))
        << "no temporary file is left behind";

    s.saveCanvas();
    s.setEntry("Mine");
    s.writeCanvas(false);
    EXPECT_EQ(s.error, "No space left on device");
    EXPECT_FALSE(QFile::exists(mountPoint + "/library/Mine.life.json"));

    // Once there is room again, the next change saves.
    QFile::remove(mountPoint + "/filler");
    QFile::remove(mountPoint + "/filler.tail");
    s.step();
    EXPECT_EQ(s.message, "Advanced one generation.");
    EXPECT_NE(read(s.autosave), canvas);

    s.reset();
    store.reset();
    umount2(mountPoint.toLocal8Bit().constData(), MNT_DETACH);
}
