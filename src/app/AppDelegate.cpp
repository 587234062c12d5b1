// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

namespace diveved::app {

AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate() {
    // A missing store or one with nothing unsaved lets the quit proceed at once; otherwise the
    // answer waits for the question.
    if (!store || !store->dirty()) return TerminateReply::now;
    store->askBeforeQuit();
    return TerminateReply::later;
}

}  // namespace diveved::app
