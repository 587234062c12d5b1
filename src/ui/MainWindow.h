// The main window: the application's menus with their shortcuts, the content below
// them, and the close button's question about unsaved changes. Owned by LifeApp.
#pragma once

#include <QMainWindow>

class LifeCanvas;
class LifeStore;
class QAction;
class QtHost;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Sizes of the content below the menus.
    static constexpr QSize defaultContentSize{1220, 800};
    static constexpr QSize minimumContentSize{1040, 800};

    // Creates the board view and hands it to `host` as the store's board. `store` and
    // `host` must outlive the window.
    MainWindow(LifeStore& store, QtHost& host);
    ~MainWindow() override;

    // Shows `content` below the menus, replacing what was there; the window owns it.
    // `content` must hold the board view, canvas(), which is kept.
    void setContentWidget(QWidget* content);

    LifeCanvas& canvas() const { return *canvas_; }

signals:
    // The Quit command; whether the application quits is decided by its quit handler.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A file dropped on the window is imported, whatever its format.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addFileMenu();
    void addEditMenu();
    void addSimulationMenu();
    void updateActions();

    LifeStore& store_;
    QtHost& host_;
    LifeCanvas* canvas_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};
