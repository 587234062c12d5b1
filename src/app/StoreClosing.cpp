// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window, quitting and loading over unsaved changes: the question and the
// three answers of the unsaved-changes dialog.
#include <utility>

#include "app/CloseDelegate.h"
#include "app/LifeStore.h"

namespace diveved::app {

void LifeStore::requestClose(std::function<void()> completion) {
    const ChangeBatch batch(*this);
    stopRun();
    persist();
    if (!dirty()) {
        notify();
        completion();
        return;
    }
    closeCompletion_ = std::move(completion);
    sheet = Sheet::close;
    notify();
}

void LifeStore::askBeforeQuit() {
    const ChangeBatch batch(*this);
    quitPending_ = true;
    stopRun();
    persist();
    if (!dirty()) {
        notify();
        answerQuit(true);
        return;
    }
    // The question replaces any open dialog, and with it what a save there would have
    // led to: otherwise a later, unrelated save would carry it out.
    afterSave_ = nullptr;
    closeCompletion_ = [this] { answerQuit(true); };
    sheet = Sheet::close;
    notify();
}

CloseDelegate& LifeStore::windowDelegate() {
    if (!windowDelegate_) windowDelegate_ = std::make_unique<CloseDelegate>(*this);
    return *windowDelegate_;
}

void LifeStore::cancelClose() {
    closeCompletion_ = nullptr;
    if (quitPending_) answerQuit(false);
    setSheet(std::nullopt);
}

void LifeStore::discardChanges() {
    const ChangeBatch batch(*this);
    setSheet(std::nullopt);
    if (auto action = std::exchange(closeCompletion_, nullptr)) action();
}

void LifeStore::saveChanges() {
    const ChangeBatch batch(*this);
    afterSave_ = std::exchange(closeCompletion_, nullptr);
    saveCanvas();
}

void LifeStore::answerQuit(bool quit) {
    quitPending_ = false;
    if (host_) host_->replyToQuit(quit);
}

}  // namespace diveved::app
