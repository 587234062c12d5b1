// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's close handler: a close of a window with unsaved changes waits for
// the unsaved-changes question. The store owns it; the window calls it from its close
// event and passes a way to close the window again.
#pragma once

#include <functional>

namespace diveved::app {

class LifeStore;

class CloseDelegate {
public:
    explicit CloseDelegate(LifeStore& store) : store(store) {}

    // Whether the window may close now. When it may not, the store asks about the
    // changes and `closeWindow` runs once the user has saved or discarded them; the
    // close it makes is then allowed. With no changes to ask about, `closeWindow` runs
    // before this returns, so a window that cannot close from inside its own close
    // handling should queue that close.
    bool windowShouldClose(const std::function<void()>& closeWindow);

    LifeStore& store;
    bool allow = false;  // the next close proceeds without asking
};

}  // namespace diveved::app
