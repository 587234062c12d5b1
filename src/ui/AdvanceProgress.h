// SPDX-License-Identifier: GPL-3.0-or-later
// The status area's view of a long advance: a progress bar, the generations reached
// and the time taken, and a Cancel button. It follows the store's advance by polling
// it a few times a second while one runs, and shows itself only for an advance that
// holds the board or has taken long enough to be noticed. Owned by the main area.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace diveved::app {
class LifeStore;
}
class QLabel;
class QProgressBar;
class QPushButton;

namespace diveved::ui {

class AdvanceProgress : public QWidget {
    Q_OBJECT

public:
    // A run's tick is shown once it has taken this long (milliseconds).
    static constexpr int noticeableTick = 300;

    // `store` must outlive the view.
    explicit AdvanceProgress(app::LifeStore& store, QWidget* parent = nullptr);

    // Re-reads the store: starts or stops following an advance.
    void refresh();

private:
    void poll();

    app::LifeStore& store_;
    QProgressBar* bar_;
    QLabel* reached_;
    QPushButton* cancel_;
    QTimer poll_;
};

}  // namespace diveved::ui
