// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AnimationDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "picture/Animation.h"
#include "picture/CellPicture.h"
#include "ui/PanelStyle.h"

namespace diveved::ui {

namespace {
constexpr int defaultFrames = 100;
constexpr int fieldWidth = 90;
constexpr int progressInterval = 50;  // milliseconds between progress bar updates
}  // namespace

// The dialog and the worker thread share the job through shared_ptr. The worker's lambda holds its
// own copy, so the job outlives finish() resetting job_.
struct AnimationDialog::Job {
    engine::LifeEngine board;
    picture::Animation animation;
    bool reach = false;  // the region is found by running the frames once first
    QString path;
    picture::AnimationControl control;
    // Set by the worker, read once it has finished.
    picture::AnimationResult result;
    std::optional<QString> refusal;

    // Runs on the worker thread. For the live area, the frames are first run through reachBounds
    // to find the region, and only then is the file written. A cancel during that first pass ends
    // as cancelled, with nothing written. No live cells, or a region pictureRefusal objects to,
    // sets `refusal` and leaves `result` as it was.
    void run() {
        if (reach) {
            const auto region = picture::reachBounds(board, animation.frames, control);
            if (control.cancelled) {
                result.end = picture::AnimationEnd::cancelled;
                return;
            }
            refusal = region ? picture::pictureRefusal(*region, animation.style)
                             : AnimationDialog::tr("There are no live cells to show.");
            if (refusal) return;
            // The region has a value here, because a missing one sets `refusal` and returns above.
            animation.region = *region;
        }
        result = picture::writeAnimation(path, board, animation, control);
    }
};

AnimationDialog::AnimationDialog(app::LifeStore& store)
    : PictureDialog(store, tr("Export Animation"), tr("Everywhere the live cells go")) {
    auto* framesRow = new QHBoxLayout;
    const QString framesLabel = tr("Generations (1–10,000)");
    framesRow->addWidget(panelLabel(framesLabel, panelFont(13)));
    framesRow->addStretch();
    frames_ = new QSpinBox;
    frames_->setRange(int(picture::Animation::fewestFrames), int(picture::Animation::mostFrames));
    frames_->setValue(defaultFrames);
    frames_->setFixedWidth(fieldWidth);
    frames_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    frames_->setAccessibleName(framesLabel);
    framesRow->addWidget(frames_);
    stack()->addLayout(framesRow);
    addChoices();
    addText(tr("The first frame is the board as it is; frames follow at the run speed."), true);
    progress_ = new QProgressBar;
    progress_->setTextVisible(false);
    // Its room is kept while it is hidden, so that the dialog does not grow under the
    // pointer when an export starts.
    QSizePolicy keepRoom = progress_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keepRoom);
    progress_->hide();
    stack()->addWidget(progress_);
    const QList<QPushButton*> buttons = addButtons({
        {tr("Cancel"), [this] { cancel(); }},
        {tr("Export…"), [this] { start(); }, DialogButton::Role::marked},
    });
    // addButtons returns the buttons in the order given, so index 1 is "Export…".
    export_ = buttons[1];
    poll_ = new QTimer(this);
    poll_->setInterval(progressInterval);
    connect(poll_, &QTimer::timeout, this, [this] { showProgress(); });
}

// While a worker still runs, the destructor asks it to cancel and blocks until it stops, because
// the thread is a child of the dialog and works on the job.
AnimationDialog::~AnimationDialog() {
    if (!worker_) return;
    job_->control.cancelled = true;
    worker_->wait();
}

// Does nothing while an export runs. A fixed region is checked before any file is asked for, and
// the export is not started when there is no region, accepts() refuses it, or the file choice is
// abandoned.
void AnimationDialog::start() {
    if (worker_) return;
    auto job = std::make_shared<Job>();
    job->reach = area() == Area::live;
    job->animation.frames = frames_->value();
    job->animation.style = style();
    job->animation.delay = picture::frameDelay(store_.engine.speed);
    if (!job->reach) {
        const auto region = fixedRegion();
        if (!region || !accepts(*region)) return;
        job->animation.region = *region;
    }
    const auto path = store_.choosePictureFile(tr("Export Animation"), QStringLiteral(".gif"));
    if (!path) return;
    job->path = *path;
    // The worker gets its own copy of the board, so it never touches the store's engine while the
    // window goes on.
    job->board = store_.engine;
    // The worker's copy needs the cells and the rule only.
    job->board.history.clear();
    job->board.redos.clear();
    store_.setError({});
    job_ = job;
    worker_ = QThread::create([job] { job->run(); });
    worker_->setParent(this);
    connect(worker_, &QThread::finished, this, [this] { finish(); });
    // The range counts the frames twice for the live area, since that export runs them once to
    // find the region and again to write; for example, 100 frames gives a range of 200.
    progress_->setRange(0, int(job->animation.frames * (job->reach ? 2 : 1)));
    progress_->setValue(0);
    progress_->show();
    setChoicesEnabled(false);
    frames_->setEnabled(false);
    export_->setEnabled(false);
    poll_->start();
    worker_->start();
}

// While the worker runs, Cancel only sets the flag and the dialog stays open until finish()
// reports the outcome; otherwise it dismisses the sheet.
void AnimationDialog::cancel() {
    if (worker_)
        job_->control.cancelled = true;  // finish() closes the dialog once the worker stops
    else
        store_.dismissSheet();
}

void AnimationDialog::showProgress() {
    // The worker writes control.frames, which is read here through load() every 50 ms.
    if (job_) progress_->setValue(int(job_->control.frames.load()));
}

// Runs on the dialog's thread after the worker stops. deleteLater is used because this slot is
// reached from the thread's own finished signal.
void AnimationDialog::finish() {
    poll_->stop();
    worker_->deleteLater();
    worker_ = nullptr;
    const std::shared_ptr<Job> job = std::exchange(job_, nullptr);
    progress_->hide();
    setChoicesEnabled(true);
    frames_->setEnabled(true);
    export_->setEnabled(true);
    // The checks run in order: a refusal comes first, then a cancel, then a failure, and anything
    // else counts as success.
    if (job->refusal) {
        store_.setError(*job->refusal);
    } else if (job->result.end == picture::AnimationEnd::cancelled) {
        store_.finishPictureExport(tr("Animation export cancelled."));
    } else if (job->result.end == picture::AnimationEnd::failed) {
        store_.setError(app::shownText(*job->result.error));
    } else {
        store_.finishPictureExport(tr("Exported animation."));
    }
}

}  // namespace diveved::ui
