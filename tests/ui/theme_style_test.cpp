// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QStyleOptionButton>

#include "UiTestSupport.h"
#include "ui/ThemeColors.h"
#include "ui/ThemeStyle.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

const char* const themes[] = {"Light", "Dark", "Sepia"};

// Borders and state marks stand out by at least 3:1 from what lies around them, in
// every theme: the panel, the board's background and an unchecked button's face.
TEST(ThemeStyleTest, BordersAndMarksStandOutInEveryTheme) {
    for (const char* theme : themes) {
        SCOPED_TRACE(theme);
        const Palette palette = Palette::of(themeNamed(QString::fromLatin1(theme)));
        const ThemeStyle::Colors colors = ThemeStyle::colorsFor(palette);
        const QColor button = widgetPalette(palette, false).color(QPalette::Button);
        for (const QColor& around :
             {themeColor(palette.panel), themeColor(palette.background), button}) {
            EXPECT_GE(contrastRatio(colors.border, around), 3) << around.name().toStdString();
            EXPECT_GE(contrastRatio(colors.mark, around), 3) << around.name().toStdString();
        }
        EXPECT_GE(contrastRatio(colors.onMark, colors.mark), 3)
            << "text and tick on a checked control";
    }
}

class ThemedControlsTest : public MainViewTest {
protected:
    // The colour of the pixel of `widget` as painted, at `point`.
    static QColor pixel(QWidget* widget, QPoint point) {
        return widget->grab().toImage().pixelColor(point);
    }
};

TEST_F(ThemedControlsTest, CheckedAndUncheckedControlsReadAtAGlance) {
    for (const char* theme : themes) {
        SCOPED_TRACE(theme);
        view->store.setTheme(themeNamed(QString::fromLatin1(theme)));
        QCoreApplication::processEvents();
        const QColor background = themeColor(view->store.palette.background);

        // The tool picker: the active tool's face differs clearly from the other's.
        QAbstractButton* paint = view->button("Paint");
        QAbstractButton* erase = view->button("Erase");
        ASSERT_TRUE(paint && erase);
        ASSERT_TRUE(paint->isChecked());
        const QPoint inside(paint->width() / 6, paint->height() / 2);
        EXPECT_GE(contrastRatio(pixel(paint, inside), pixel(erase, inside)), 3);

        // An unchecked check box has a border that stands out from the board's colour.
        auto* grid = qobject_cast<QCheckBox*>(view->button("Grid"));
        ASSERT_NE(grid, nullptr);
        grid->setChecked(false);
        QStyleOptionButton option;
        option.initFrom(grid);
        const QRect box =
            grid->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, grid);
        const QImage image = grid->grab().toImage();
        double strongest = 1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), background));
        EXPECT_GE(strongest, 3) << "the unchecked box's border";
        grid->setChecked(true);
    }
}

}  // namespace
