// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AdvanceProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include "app/AdvanceJob.h"
#include "app/LifeStore.h"
#include "ui/PanelStyle.h"

namespace diveved::ui {

namespace {
constexpr int pollInterval = 100;  // milliseconds
constexpr int barSteps = 1000;
constexpr int barWidth = 220;
}  // namespace

// The view starts hidden, and it stays hidden until refresh() finds an advance in the store.
AdvanceProgress::AdvanceProgress(app::LifeStore& store, QWidget* parent)
    : QWidget(parent),
      store_(store),
      bar_(new QProgressBar),
      reached_(panelLabel({}, panelFont(11), true)),
      cancel_(new QPushButton(tr("Cancel"))) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    bar_->setRange(0, barSteps);
    bar_->setTextVisible(false);
    bar_->setFixedWidth(barWidth);
    bar_->setAccessibleName(tr("Advance progress"));
    cancel_->setToolTip(tr("Cancel the advance (Esc)"));
    // Cancel only asks the store. The view keeps polling and shows "Cancelling…" until the advance
    // is gone.
    connect(cancel_, &QPushButton::clicked, this, [this] { store_.cancelAdvance(); });
    row->addWidget(bar_);
    row->addWidget(reached_, 1);
    row->addWidget(cancel_);
    poll_.setInterval(pollInterval);
    connect(&poll_, &QTimer::timeout, this, &AdvanceProgress::poll);
    hide();
}

// With no advance the timer stops and the view hides. Otherwise the timer is started if it is
// idle, and poll() runs at once rather than 100 ms later.
void AdvanceProgress::refresh() {
    if (!store_.advance()) {
        poll_.stop();
        hide();
        return;
    }
    if (!poll_.isActive()) poll_.start();
    poll();
}

void AdvanceProgress::poll() {
    const app::AdvanceJob* job = store_.advance();
    // An advance that ended between ticks is handed to refresh(), which stops the timer and hides
    // the view.
    if (!job) return refresh();
    const qint64 elapsed = job->elapsedMilliseconds();
    // An advance that does not hold the board stays hidden for its first 300 ms, and it is never
    // shown if it ends sooner.
    if (!store_.boardBusy() && elapsed < noticeableTick) return;
    // Clamping the total to at least 1 avoids a division by zero. For example, 250 of 1,000
    // generations sets the bar to 250 of its 1,000 steps.
    const int64_t total = std::max<int64_t>(job->generations(), 1);
    bar_->setValue(int(double(job->reached()) / double(total) * barSteps));
    const QLocale locale;
    const QString seconds = locale.toString(double(elapsed) / 1000.0, 'f', 1);
    setTextIfChanged(reached_,
                     job->cancelling()
                         ? tr("Cancelling…")
                         : tr("%1 of %2 generations · %3 s")
                               .arg(locale.toString(qlonglong(job->reached())),
                                    locale.toString(qlonglong(job->generations())), seconds));
    cancel_->setEnabled(!job->cancelling());
    show();
}

}  // namespace diveved::ui
