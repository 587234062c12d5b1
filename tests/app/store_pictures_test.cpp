// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

using namespace diveved::engine;
using namespace diveved::app;

TEST_F(StoreTest, PictureDialogsPauseAndCloseWithTheirMessage) {
    LifeStore& s = startFresh();
    for (const Sheet sheet : {Sheet::image, Sheet::animation}) {
        SCOPED_TRACE(sheetName(sheet).toStdString());
        s.toggle();
        sheet == Sheet::image ? s.openImageExport() : s.openAnimationExport();
        EXPECT_FALSE(s.running) << "the picture is of the board as the dialog opened";
        EXPECT_EQ(s.sheet, sheet);
        s.finishPictureExport(QStringLiteral("Exported image."));
        EXPECT_FALSE(s.sheet);
        EXPECT_EQ(s.message, "Exported image.");
    }
}

TEST_F(StoreTest, PictureChooserProposesTheCanvasNameInTheLibrary) {
    LifeStore& s = startFresh();
    s.changeEngine([](LifeEngine& e) { e.name = "Glider/gun"; });
    QDir().mkpath(libraryPath());
    host.saveAnswer = QStringLiteral("/somewhere/chosen.gif");
    EXPECT_EQ(s.choosePictureFile(QStringLiteral("Export Animation"), QStringLiteral(".gif")),
              host.saveAnswer);
    ASSERT_EQ(host.proposedFiles.size(), 1u);
    EXPECT_TRUE(host.proposedFiles[0].startsWith(libraryPath() + "/"));
    EXPECT_TRUE(host.proposedFiles[0].endsWith(".gif"));
    EXPECT_FALSE(host.proposedFiles[0].sliced(libraryPath().size() + 1).contains(u'/'));
    EXPECT_EQ(host.chooserTitles, std::vector<QString>{"Export Animation"});

    EXPECT_EQ(s.visibleRegion(), std::nullopt);
    host.hasBoard = true;
    EXPECT_EQ(s.visibleRegion(), host.view.region);
}
