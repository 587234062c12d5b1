// SPDX-License-Identifier: GPL-3.0-or-later
// The application: its identity and style, the one store, the store's Qt host, the
// quit handler and the main window. Made once in main() under the QApplication and
// kept until the event loop ends.
#pragma once

#include <QObject>
#include <memory>

#include "app/AppDelegate.h"
#include "ui/QtHost.h"

class QSessionManager;

namespace diveved::app {
class LifeStore;
}

namespace diveved::ui {

class MainWindow;

class LifeApp : public QObject {
    Q_OBJECT

public:
    // Sets up the running QApplication and builds the store and the window.
    LifeApp();
    ~LifeApp() override;

    void show();
    // The Quit command: quits at once, or once the unsaved-changes question is answered.
    void requestQuit();

    app::LifeStore& store() const { return *store_; }
    MainWindow& window() const { return *window_; }

signals:
    // The application may quit now; main() ends the event loop on it.
    void quitApproved();

private:
    // The desktop session is ending (logout): the same question as Quit.
    void askBeforeSessionEnds(QSessionManager& manager);

    // Destroyed in reverse order: the window and its board view first, the host last.
    QtHost host_;
    std::unique_ptr<app::LifeStore> store_;
    app::AppDelegate delegate_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace diveved::ui
