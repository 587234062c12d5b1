// SPDX-License-Identifier: GPL-3.0-or-later
// The application's quit handler: a quit with unsaved changes waits for the
// unsaved-changes question and is answered later through the host's replyToQuit.
// Owned by the application object; refers to the store weakly.
#pragma once

#include <QPointer>

#include "app/LifeStore.h"

namespace diveved::app {

class AppDelegate {
public:
    enum class TerminateReply { now, later };

    // Called when the user quits. `later` means the host's replyToQuit gives the
    // answer, possibly before this returns.
    TerminateReply applicationShouldTerminate();

    QPointer<LifeStore> store;  // set when the main view is first shown
};

}  // namespace diveved::app
