// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that edits the rule: survival minimum and maximum and birth count, bound to
// the store's `low`, `high` and `birth`. Return applies nothing: only Apply does.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class RulesDialog : public DialogContent {
public:
    explicit RulesDialog(app::LifeStore& store);
};

}  // namespace diveved::ui
