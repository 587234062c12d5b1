// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks what becomes of unsaved changes before the canvas is closed or
// replaced: keep working, discard them, or save them first.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class UnsavedChangesDialog : public DialogContent {
public:
    explicit UnsavedChangesDialog(app::LifeStore& store);
};

}  // namespace diveved::ui
