// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that lists the saved canvases, one button each, to load one of them.
// The list is the one of the library when the dialog was built; when the library
// changes, the frame builds the dialog anew.
#pragma once

#include <QStringList>

#include "ui/DialogContent.h"

namespace diveved::ui {

class LoadDialog : public DialogContent {
public:
    explicit LoadDialog(app::LifeStore& store);

    bool isCurrent() const override;

private:
    void addList();

    QStringList files_;  // the saved canvases as listed
};

}  // namespace diveved::ui
