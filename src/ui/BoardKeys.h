// SPDX-License-Identifier: GPL-3.0-or-later
// Keys belong to the board. The controls beside it take the keyboard focus by Tab
// only, never by a click, and once a control has acted the keys go back to the board,
// unless the command opened a dialog that now holds them. Text fields keep their focus.
#pragma once

class QWidget;

namespace diveved::ui {

// Applies the rule to `control`, one of the controls inside `area` (a panel beside or
// around the board). `board` and `area` must outlive the control.
void leaveKeysToBoard(QWidget& control, QWidget& board, const QWidget& area);

// Applies the rule to every control inside `area` as it stands.
void leaveKeysToBoardIn(const QWidget& area, QWidget& board);

}  // namespace diveved::ui
