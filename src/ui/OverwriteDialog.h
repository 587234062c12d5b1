// The dialog that asks whether saving overwrites the canvas's saved file or saves this
// version under a new name.
#pragma once

#include "ui/DialogContent.h"

class OverwriteDialog : public DialogContent {
public:
    explicit OverwriteDialog(LifeStore& store);

protected:
    void readStore() override;

private:
    QLabel* title_;
};
