// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog shown when the board is too large for a portable canvas file: it offers
// the selected region instead, or the board or selection in a Life pattern format.
#pragma once

#include "ui/DialogContent.h"

namespace diveved::ui {

class ExportDialog : public DialogContent {
public:
    explicit ExportDialog(app::LifeStore& store);

protected:
    void readStore() override;

private:
    QPushButton* pattern_;
    QPushButton* region_;
};

}  // namespace diveved::ui
