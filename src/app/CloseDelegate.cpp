// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CloseDelegate.h"

#include "app/LifeStore.h"

namespace diveved::app {

bool CloseDelegate::windowShouldClose(const std::function<void()>& closeWindow) {
    if (allow) return true;
    // Setting allow first lets the close made by closeWindow pass the check above instead of
    // asking again.
    store.requestClose([this, closeWindow] {
        allow = true;
        closeWindow();
    });
    return false;
}

}  // namespace diveved::app
