// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that names what is saved: a new saved canvas, or a pattern made from the
// selection for the pattern library. The name field is bound to the store's `entry`.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class SaveDialog : public DialogContent {
public:
    enum class Target { canvas, pattern };

    SaveDialog(app::LifeStore& store, Target target);
};

}  // namespace diveved::ui
