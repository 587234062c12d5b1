// Closing the window, quitting and loading over unsaved changes: the question and the
// three answers of the unsaved-changes dialog.
#include <utility>

#include "CloseDelegate.h"
#include "LifeStore.h"

void LifeStore::requestClose(std::function<void()> completion) {
    pause();
    if (!dirty()) {
        completion();
        return;
    }
    closeCompletion = std::move(completion);
    setSheet(Sheet::close);
}

CloseDelegate& LifeStore::windowDelegate() {
    if (!windowDelegate_) windowDelegate_ = std::make_unique<CloseDelegate>(*this);
    return *windowDelegate_;
}

void LifeStore::cancelClose() {
    closeCompletion = nullptr;
    if (quitPending) answerQuit(false);
    setSheet(std::nullopt);
}

void LifeStore::discardChanges() {
    setSheet(std::nullopt);
    if (auto action = std::exchange(closeCompletion, nullptr)) action();
}

void LifeStore::saveChanges() {
    afterSave = std::exchange(closeCompletion, nullptr);
    saveCanvas();
}

void LifeStore::answerQuit(bool quit) {
    quitPending = false;
    if (host_) host_->replyToQuit(quit);
}
