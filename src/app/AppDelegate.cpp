#include "AppDelegate.h"

AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate() {
    if (!store || !store->dirty()) return TerminateReply::now;
    LifeStore* waiting = store.data();
    waiting->quitPending = true;
    waiting->pause();
    if (!waiting->dirty()) {
        waiting->answerQuit(true);
        return TerminateReply::later;
    }
    // The question replaces any open dialog, and with it what a save there would have
    // led to: otherwise a later, unrelated save would carry it out.
    waiting->afterSave = nullptr;
    // The store owns the completion, so the store outlives it.
    waiting->closeCompletion = [waiting] { waiting->answerQuit(true); };
    waiting->setSheet(Sheet::close);
    return TerminateReply::later;
}
