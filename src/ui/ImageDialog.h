// SPDX-License-Identifier: GPL-3.0-or-later
// "Export Image…": a PNG picture of the visible view, the selection or every live cell,
// written at once when the file is chosen; failures stay in the dialog's error line.
#pragma once

#include "ui/PictureDialog.h"

namespace diveved::ui {

class ImageDialog : public PictureDialog {
    Q_DECLARE_TR_FUNCTIONS(ImageDialog)

public:
    explicit ImageDialog(app::LifeStore& store);

private:
    void exportImage();
};

}  // namespace diveved::ui
