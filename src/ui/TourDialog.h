// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the guided tour: one step's caption, title and text, with Skip, Back
// and Next (Finish on the last step).
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class TourDialog : public DialogContent {
public:
    explicit TourDialog(app::LifeStore& store);

protected:
    void readStore() override;

private:
    QLabel* caption_;
    QLabel* title_;
    QLabel* body_;
    QPushButton* back_;
    QPushButton* next_;
};

}  // namespace diveved::ui
