// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks whether saving overwrites the canvas's saved file or saves this
// version under a new name.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class OverwriteDialog : public DialogContent {
public:
    explicit OverwriteDialog(app::LifeStore& store);

protected:
    void readStore() override;

private:
    QLabel* title_;
};

}  // namespace diveved::ui
