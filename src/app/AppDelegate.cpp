#include "app/AppDelegate.h"

AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate() {
    if (!store || !store->dirty()) return TerminateReply::now;
    store->askBeforeQuit();
    return TerminateReply::later;
}
