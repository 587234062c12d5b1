// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that sizes the board: a finite board of the given columns and rows, bound
// to the store's `width` and `height`, or the infinite canvas. Return applies nothing.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class BordersDialog : public DialogContent {
public:
    explicit BordersDialog(app::LifeStore& store);
};

}  // namespace diveved::ui
