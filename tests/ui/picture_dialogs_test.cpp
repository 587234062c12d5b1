// SPDX-License-Identifier: GPL-3.0-or-later
#include <gif_lib.h>

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>

#include "UiTestSupport.h"
#include "picture/Animation.h"
#include "picture/CellPicture.h"
#include "ui/AnimationDialog.h"
#include "ui/PopupView.h"

using namespace diveved::engine;
using namespace diveved::app;
using namespace diveved::ui;
using namespace diveved::picture;

namespace {

// The window's host, with the picture chooser answered by the test.
struct PictureHost : QtHost {
    // Stands in for the file chooser and always returns the test's preset path as a value.
    std::optional<QString> choosePictureFile(const QString&, const QString&) override {
        return answer;
    }
    QString answer;
};

class PictureDialogsTest : public MainViewTest {
protected:
    // The store is pointed at this host, so exports ask the test for their file path. TearDown
    // puts the view's own host back before this fixture's host member goes away.
    void SetUp() override {
        MainViewTest::SetUp();
        host.setWindow(&view->window);
        host.setBoard(&view->board);
        view->store.setHost(&host);
    }
    void TearDown() override { view->store.setHost(&view->host); }

    QFrame* dialog() const { return view->root.popup()->panel(); }
    bool dialogShown() const { return view->root.popup()->isVisible(); }
    void clickInDialog(const QString& text) const { view->click(text, dialog()); }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Lists every entry, hidden ones included, so that a stray temporary or partial file written
    // by an export would show.
    QStringList written() const {
        return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }
    // The dialog's number fields: the generations (animations only), then the cell size.
    QList<QSpinBox*> numbers() const { return dialog()->findChildren<QSpinBox*>(); }
    // Searches every QAction below the menu bar, submenus included, and records a failure when
    // none has the text.
    void triggerMenuItem(const QString& text) const {
        for (QAction* action : view->window.menuBar()->findChildren<QAction*>()) {
            if (action->text() == text) return action->trigger();
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
    }

    PictureHost host;
    QTemporaryDir dir;
};

// Counts frames with giflib. DGifSlurp reads the whole file, and an open or read failure returns
// −1.
int frameCount(const QString& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif) return -1;
    const int frames = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -1;
    DGifCloseFile(gif, &error);
    return frames;
}

}  // namespace

TEST_F(PictureDialogsTest, ImageOfTheLiveCellsIsWrittenAndClosesTheDialog) {
    view->store.setTheme(Theme::light);
    triggerMenuItem(QStringLiteral("Export Image…"));
    ASSERT_EQ(view->store.sheet, Sheet::image);
    // The last spin box is the cell size, so each cell becomes a 3 × 3 block and the image is the
    // live bounds times 3.
    numbers().constLast()->setValue(3);
    host.answer = file(QStringLiteral("pulsar.png"));
    clickInDialog(QStringLiteral("Export…"));
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(view->store.message, QStringLiteral("Exported image."));
    const CellRegion live = *liveBounds(view->store.engine);
    const QImage image(host.answer);
    EXPECT_EQ(image.size(), QSize(int(live.width) * 3, int(live.height) * 3));
    // In the theme's colours: Pulsar's top row starts with two dead cells, then live ones.
    EXPECT_EQ(image.pixel(4, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(7, 1), qRgb(0, 0, 0));
}

// Two failures that must keep the dialog open with an error. The first is a cell at x = 1000
// combined with the largest cell size. The second is a path whose parent directory is a plain
// file, which must leave nothing behind besides that file.
TEST_F(PictureDialogsTest, RefusalsAndWriteFailuresStayInTheDialog) {
    view->store.openImageExport();
    numbers().constLast()->setValue(PictureStyle::largestCell);
    view->store.changeEngine([](LifeEngine& board) { board.set(1000, 0, true); });
    host.answer = file(QStringLiteral("wide.png"));
    clickInDialog(QStringLiteral("Export…"));
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(view->store.error.contains(QStringLiteral("Choose a cell size of")))
        << view->store.error.toStdString();

    numbers().constLast()->setValue(1);
    QFile plain(file(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The "plain" component is a regular file, so no file can be created beneath it.
    host.answer = file(QStringLiteral("plain/wide.png"));
    clickInDialog(QStringLiteral("Export…"));
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(view->store.error.isEmpty());
    EXPECT_EQ(written(), QStringList{QStringLiteral("plain")});
}

TEST_F(PictureDialogsTest, AnimationRunsBesideTheWindowWithoutAdvancingTheBoard) {
    const LifeEngine before = view->store.engine;
    triggerMenuItem(QStringLiteral("Export Animation…"));
    ASSERT_EQ(view->store.sheet, Sheet::animation);
    // The first spin box is the generation count, and each generation must become one GIF frame.
    numbers().constFirst()->setValue(12);
    host.answer = file(QStringLiteral("pulsar.gif"));
    clickInDialog(QStringLiteral("Export…"));
    // The animation is encoded in the background, hence the wait with a 10-second limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogShown(); }, 10000));
    EXPECT_EQ(view->store.message, QStringLiteral("Exported animation."));
    EXPECT_EQ(frameCount(host.answer), 12);
    // The frames are produced without changing the store's engine.
    EXPECT_EQ(view->store.engine, before);
}

TEST_F(PictureDialogsTest, CancelStopsTheAnimationAndLeavesNoFile) {
    view->store.openAnimationExport();
    // The most frames at the largest cell size keep the export running long enough for Cancel to
    // arrive while it is still working.
    numbers().constFirst()->setValue(int(Animation::mostFrames));
    numbers().constLast()->setValue(PictureStyle::largestCell);
    host.answer = file(QStringLiteral("long.gif"));
    clickInDialog(QStringLiteral("Export…"));
    // Not a QObject of its own meta-object, so qobject_cast (and findChild) cannot tell it.
    const auto children = dialog()->findChildren<QWidget*>();
    const auto animation = std::find_if(children.begin(), children.end(), [](QWidget* child) {
        return dynamic_cast<AnimationDialog*>(child) != nullptr;
    });
    ASSERT_NE(animation, children.end());
    ASSERT_TRUE(dynamic_cast<AnimationDialog*>(*animation)->exporting());
    clickInDialog(QStringLiteral("Cancel"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogShown(); }, 10000));
    EXPECT_EQ(view->store.message, QStringLiteral("Animation export cancelled."));
    // A cancelled export leaves the directory empty, not even a partial file.
    EXPECT_EQ(written(), QStringList{});
}
