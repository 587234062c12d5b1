// SPDX-License-Identifier: GPL-3.0-or-later
// One button of a dialog's button row, as the dialog describes it: its text, what it
// does, and its role in the frame. The frame makes the button from this description.
#pragma once

#include <QString>
#include <functional>

namespace diveved::ui {

struct DialogButton {
    enum class Role {
        plain,   // stands in the row in the order given
        marked,  // as plain, and Return presses it; at most one in a dialog
        aside,   // stands apart at the row's start, away from the others (the tour's Skip)
    };

    QString text;
    std::function<void()> action;
    Role role = Role::plain;
};

}  // namespace diveved::ui
