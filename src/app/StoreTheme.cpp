// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the colour theme to the palette, the preferences and the window.
#include "app/LifeStore.h"

namespace diveved::app {

void LifeStore::applyTheme() {
    palette = Palette::of(theme);
    savePreferences();
    if (BoardView* view = board()) {
        host_->setWindowAppearance(rgbColor(palette.background), theme == Theme::dark);
        view->redraw();
    }
    notify();
}

}  // namespace diveved::app
