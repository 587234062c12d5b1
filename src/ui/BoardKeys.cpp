// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardKeys.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace diveved::ui {

namespace {

// After a command: a control that still holds the keys, or lost them by disabling
// itself, hands them back. A dialog the command opened keeps them.
void returnKeys(QWidget& board, const QWidget& area) {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || area.isAncestorOf(focus)) board.setFocus(Qt::OtherFocusReason);
}

}  // namespace

void leaveKeysToBoard(QWidget& control, QWidget& board, const QWidget& area) {
    if (&control == &board || qobject_cast<QLineEdit*>(&control)) return;
    // The rows inside a scrolling list take Tab themselves; the list has no use for it.
    if (qobject_cast<QAbstractScrollArea*>(&control)) {
        control.setFocusPolicy(Qt::NoFocus);
        return;
    }
    if (control.focusPolicy() == Qt::NoFocus) return;
    control.setFocusPolicy(Qt::TabFocus);
    const QPointer<QWidget> target(&board);
    const auto hand = [target, &area] {
        if (target) returnKeys(*target, area);
    };
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        QObject::connect(button, &QAbstractButton::clicked, &control, hand);
    else if (auto* box = qobject_cast<QComboBox*>(&control))
        QObject::connect(box, &QComboBox::activated, &control, hand);
    // A slider reached by Tab keeps the keys while the arrows move it.
}

void leaveKeysToBoardIn(const QWidget& area, QWidget& board) {
    for (QWidget* control : area.findChildren<QWidget*>())
        if (!board.isAncestorOf(control)) leaveKeysToBoard(*control, board, area);
}

}  // namespace diveved::ui
