// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "TestApplication.h"
#include "app/LifeStore.h"
#include "ui/MainWindow.h"
#include "ui/QtHost.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

// Builds a real LifeStore and MainWindow over a QtHost. Session and library folders are redirected
// by environment variable into a temporary directory that is removed with the fixture.
class FileDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        // Both variables are set before the store and window are constructed.
        qputenv("LIFE_SESSION_DIR", folders.filePath("session").toUtf8());
        qputenv("LIFE_DATA_DIR", folders.filePath("library").toUtf8());
        store = std::make_unique<LifeStore>(&host, BundleInfo{}, QByteArrayView("[]"));
        window = std::make_unique<MainWindow>(*store, host);
    }

    // Drags `path` over the window and drops it; whether the window took the drop.
    bool drop(const QString& path) {
        // Mirrors a real drag: a drag-enter is sent first, and only if the window accepts it is
        // the drop sent. A refused enter therefore counts as a refused drop.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(600, 400);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        return dropped.isAccepted();
    }

    // Writes the bytes into the temporary directory and returns the full path. EXPECT is used
    // rather than ASSERT because this helper returns a value.
    QString save(const QString& name, const QByteArray& bytes) {
        const QString path = folders.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folders;
    QtHost host;
    std::unique_ptr<LifeStore> store;
    std::unique_ptr<MainWindow> window;
};

TEST_F(FileDropTest, ADroppedPatternFileIsImported) {
    // RLE text for a glider: a 3 × 3 header, then rows separated by '$' and ended by '!'. It must
    // become pending rows of 'O' (live) and '.' (dead), named after the file's base name.
    const QString file = save("glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n");
    EXPECT_TRUE(drop(file));
    EXPECT_EQ(store->pending, (std::vector<std::string>{".O.", "..O", "OOO"}));
    EXPECT_EQ(store->pendingName, "glider");
}

TEST_F(FileDropTest, DropsWaitWhileADialogIsShown) {
    const QString file = save("glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n");
    // With the rules dialog open, the window refuses the drag at enter, and nothing becomes
    // pending.
    store->openRules();
    EXPECT_FALSE(drop(file));
    EXPECT_FALSE(store->pending);
}

TEST_F(FileDropTest, CopiedCellsAreAlsoOfferedAsRle) {
    // The copied pattern is offered in two formats at once: as plain text, and as RLE under the
    // application/x-life-rle MIME type.
    host.setClipboardPattern("life-pattern:[\"O\"]", "x = 1, y = 1, rule = B3/S23\no!\n");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), "life-pattern:[\"O\"]");
    EXPECT_EQ(data->data("application/x-life-rle"), "x = 1, y = 1, rule = B3/S23\no!\n");
}

}  // namespace
