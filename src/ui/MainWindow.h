// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the application's menus with their shortcuts, the content below
// them, and the close button's question about unsaved changes. Owned by LifeApp.
#pragma once

#include <QMainWindow>

class QAction;

namespace diveved::app {
class LifeStore;
}
namespace diveved::canvas {
class LifeCanvas;
}

namespace diveved::ui {

class QtHost;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Sizes of the content below the menus. The minimum gives way on a smaller screen.
    static constexpr QSize defaultContentSize{1220, 800};
    static constexpr QSize minimumContentSize{1040, 800};

    // Creates the board view and hands it to `host` as the store's board. `store` and
    // `host` must outlive the window.
    MainWindow(app::LifeStore& store, QtHost& host);
    ~MainWindow() override;

    // Shows `content` below the menus, replacing what was there; the window owns it.
    // `content` must hold the board view, canvas(), which is kept.
    void setContentWidget(QWidget* content);

    canvas::LifeCanvas& canvas() const { return *canvas_; }

    // Shows the window at its default size, or maximized on a screen without room for it.
    void showFitted();

signals:
    // The Quit command; whether the application quits is decided by its quit handler.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A file dropped on the window is imported, whatever its format.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addFileMenu();
    void addEditMenu();
    void addSimulationMenu();
    void addViewMenu();
    void addCancelKey();
    void updateActions();
    void fitToScreen();

    app::LifeStore& store_;
    QtHost& host_;
    canvas::LifeCanvas* canvas_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* cancelAdvance_ = nullptr;
    QAction* fit_ = nullptr;
    bool screenWatched_ = false;
    QList<QAction*> boardItems_;  // change the board or open a dialog: off under a dialog
};

}  // namespace diveved::ui
