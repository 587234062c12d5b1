// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that advances the board to a chosen generation, bound to the store's
// `target`. Return goes; the store refuses a generation not ahead of the board's or
// past the largest one, on the error line.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class GoToDialog : public DialogContent {
public:
    explicit GoToDialog(app::LifeStore& store);

protected:
    void readStore() override;

private:
    QLabel* now_;
};

}  // namespace diveved::ui
