// SPDX-License-Identifier: GPL-3.0-or-later
// "Export Animation…": an animated GIF of the next generations, made from a copy of the
// board on a worker thread while a progress bar fills; the board never advances and
// the window stays responsive. Cancel stops the work, and a stopped or failed export
// leaves no file behind. Closing the dialog any other way (a quit) cancels it too.
#pragma once

#include <memory>

#include "ui/PictureDialog.h"

class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;
class QTimer;

namespace diveved::ui {

class AnimationDialog : public PictureDialog {
    Q_DECLARE_TR_FUNCTIONS(AnimationDialog)

public:
    explicit AnimationDialog(app::LifeStore& store);
    ~AnimationDialog() override;

    // Whether an export is under way, for tests.
    bool exporting() const { return worker_ != nullptr; }

private:
    struct Job;  // what the worker thread makes, and how it is followed

    void start();
    void cancel();
    void finish();
    void showProgress();

    QSpinBox* frames_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* export_ = nullptr;
    QTimer* poll_ = nullptr;
    std::shared_ptr<Job> job_;
    QThread* worker_ = nullptr;  // present while the export runs
};

}  // namespace diveved::ui
