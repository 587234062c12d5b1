// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that reports an action that failed, such as an import: a title and Close;
// the frame's error line gives the reason.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class ErrorDialog : public DialogContent {
public:
    explicit ErrorDialog(app::LifeStore& store);
};

}  // namespace diveved::ui
