// The dialog that reports an action that failed, such as an import: a title and Close;
// the frame's error line gives the reason.
#pragma once

#include "ui/DialogContent.h"

class ErrorDialog : public DialogContent {
public:
    explicit ErrorDialog(LifeStore& store);
};
