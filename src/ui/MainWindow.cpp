// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

#include "ApplicationIdentity.h"
#include "app/CloseDelegate.h"
#include "app/LifeStore.h"
#include "canvas/LifeCanvas.h"
#include "ui/QtHost.h"

namespace diveved::ui {

namespace {

const QString defaultTitle = QStringLiteral("Diveved v") + QLatin1String(applicationVersion);

// Adds an action calling `command` to `menu`, under every key in `shortcuts`; the
// first is the one the menu shows.
template <class Command>
QAction* addItem(QMenu* menu, const QString& text, const QList<QKeySequence>& shortcuts,
                 Command command) {
    QAction* action = menu->addAction(text);
    action->setShortcuts(shortcuts);
    QObject::connect(action, &QAction::triggered, menu, command);
    return action;
}

// A command key with Ctrl, and with Meta as well: the keys of both desktop traditions.
QList<QKeySequence> commandKey(Qt::Key key) {
    return {QKeySequence(Qt::CTRL | key), QKeySequence(Qt::META | key)};
}

// Ctrl+Q always quits, also where the desktop defines no quit key (or under test, where
// Qt's offscreen platform has none); the desktop's own key works as well.
QList<QKeySequence> quitShortcuts() {
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Q)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Quit))
        if (!keys.contains(key)) keys.append(key);
    return keys;
}

// F11 as Linux desktops have it, Ctrl+Meta+F, and the desktop's own.
QList<QKeySequence> fullScreenShortcuts() {
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11),
                             QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen))
        if (!keys.contains(key)) keys.append(key);
    return keys;
}

}  // namespace

MainWindow::MainWindow(app::LifeStore& store, QtHost& host)
    : store_(store), host_(host), canvas_(new canvas::LifeCanvas(store)) {
    setWindowTitle(store.info().title.value_or(defaultTitle));
    host_.setWindow(this);
    host_.setBoard(canvas_);
    setContentWidget(canvas_);
    addFileMenu();
    addEditMenu();
    addSimulationMenu();
    addViewMenu();
    addCancelKey();
    fitToScreen();
    resize(defaultContentSize + QSize(0, menuBar()->sizeHint().height()));
    setAcceptDrops(true);
    connect(&store_, &app::LifeStore::changed, this, &MainWindow::updateActions);
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::updateActions);
    updateActions();
}

MainWindow::~MainWindow() {
    // Destroying the widgets below moves the focus, and the application announces that
    // while this object is already half gone.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(&store_, nullptr, this, nullptr);
}

void MainWindow::setContentWidget(QWidget* content) {
    QWidget* previous = takeCentralWidget();
    setCentralWidget(content);
    // Moving the board into the new content took its focus away.
    canvas_->setFocus(Qt::OtherFocusReason);
    // The board view lives on inside the new content; anything else shown before goes.
    if (previous != canvas_) delete previous;
}

namespace {

// The local file a drag carries, or an empty path.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty() && !store_.sheet) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty() || store_.sheet) return;
    event->acceptProposedAction();
    store_.importFile(path);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close that the delegate makes once the user has answered must come after this
    // event: Qt ignores a close requested from inside a close event.
    const auto closeWindow = [this] {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    };
    if (store_.windowDelegate().windowShouldClose(closeWindow))
        event->accept();
    else
        event->ignore();
}

void MainWindow::addFileMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    boardItems_ = {
        addItem(menu, tr("Import"), {}, [this] { store_.open(); }),
        addItem(menu, tr("Export"), {}, [this] { store_.save(); }),
        addItem(menu, tr("Export Image…"), {}, [this] { store_.openImageExport(); }),
        addItem(menu, tr("Export Animation…"), {}, [this] { store_.openAnimationExport(); }),
        addItem(menu, tr("Load Canvas"), {QKeySequence(Qt::CTRL | Qt::Key_O)},
                [this] { store_.loadCanvas(); }),
        addItem(menu, tr("Save Canvas"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                [this] { store_.saveCanvas(); }),
    };
    menu->addSeparator();
    QAction* quit = addItem(menu, tr("Quit"), quitShortcuts(), [this] { emit quitRequested(); });
    quit->setMenuRole(QAction::QuitRole);
}

void MainWindow::addEditMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&Edit"));
    // Shift does not change these keys: Ctrl+Shift+Z undoes too.
    undo_ = addItem(menu, tr("Undo"),
                    commandKey(Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                    [this] { store_.undo(); });
    redo_ = addItem(menu, tr("Redo"), commandKey(Qt::Key_Y), [this] { store_.redo(); });
    copy_ = addItem(menu, tr("Copy Selection"), commandKey(Qt::Key_C),
                    [this] { store_.copySelection(); });
    paste_ = addItem(menu, tr("Paste Selection"), commandKey(Qt::Key_V),
                     [this] { store_.pasteSelection(); });
}

void MainWindow::addSimulationMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&Simulation"));
    boardItems_.append({
        addItem(menu, tr("Start / Stop"), {}, [this] { store_.toggle(); }),
        addItem(menu, tr("Step"), {QKeySequence(Qt::Key_Period)}, [this] { store_.step(); }),
        addItem(menu, tr("Go to Generation…"), {QKeySequence(Qt::CTRL | Qt::Key_G)},
                [this] { store_.openGoTo(); }),
        addItem(menu, tr("Reset Gen 0"), {QKeySequence(Qt::CTRL | Qt::Key_R)},
                [this] { store_.reset(); }),
        addItem(menu, tr("Generate"), {}, [this] { store_.random(); }),
    });
    fit_ = addItem(menu, tr("Fit Live Cells"),
                   {QKeySequence(Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] {
                       if (app::BoardView* board = host_.board()) board->fit(true, false);
                   });
}

void MainWindow::addCancelKey() {
    // Esc ends a long advance wherever the focus is; the action is on only while one runs,
    // so the key keeps its other uses the rest of the time.
    cancelAdvance_ = new QAction(tr("Cancel Advance"), this);
    cancelAdvance_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelAdvance_->setShortcutContext(Qt::WindowShortcut);
    connect(cancelAdvance_, &QAction::triggered, this, [this] { store_.cancelAdvance(); });
    addAction(cancelAdvance_);
}

void MainWindow::addViewMenu() {
    QMenu* menu = menuBar()->addMenu(tr("&View"));
    // Toggling the one flag keeps a maximized window maximized when it leaves full screen.
    fullScreen_ = addItem(menu, tr("Full Screen"), fullScreenShortcuts(),
                          [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    fullScreen_->setCheckable(true);
}

void MainWindow::showFitted() {
    // The window manager's frame is unknown until the window is shown: allow for a
    // title bar and borders.
    constexpr QSize frameAllowance{16, 48};
    const QScreen* shown = screen();
    const QSize room = shown ? shown->availableGeometry().size() : size();
    const QSize wanted = size() + frameAllowance;
    if (wanted.width() > room.width() || wanted.height() > room.height())
        showMaximized();
    else
        show();
}

void MainWindow::fitToScreen() {
    const QSize menus(0, menuBar()->sizeHint().height());
    QSize minimum = minimumContentSize + menus;
    // Controls out of reach are worse than a panel that scrolls: on a screen lower or
    // narrower than the minimum, the window may shrink to what the screen offers.
    if (const QScreen* shown = screen()) {
        const QSize frame = frameGeometry().size() - size();
        minimum = minimum.boundedTo(shown->availableGeometry().size() - frame);
    }
    setMinimumSize(minimum);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitToScreen();
    if (!screenWatched_) {
        screenWatched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::fitToScreen);
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager's frame, known once it has placed the window, counts too.
    fitToScreen();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) fullScreen_->setChecked(isFullScreen());
}

void MainWindow::updateActions() {
    // A dialog holds the window like a sheet: nothing may change the board under it or
    // open another dialog over it. A text field in it keeps its own editing commands.
    // An advance that holds the board keeps every command that would change it waiting.
    const bool dialog = store_.sheet.has_value();
    const bool busy = store_.boardBusy();
    const bool editing = host_.editingText();
    for (QAction* item : std::as_const(boardItems_)) item->setEnabled(!dialog && !busy);
    fit_->setEnabled(!dialog);  // moves only the view
    undo_->setEnabled(editing || (!dialog && !busy && !store_.engine.history.empty()));
    redo_->setEnabled(editing || (!dialog && !busy && !store_.engine.redos.empty()));
    copy_->setEnabled(editing || !dialog);
    paste_->setEnabled(editing || (!dialog && !busy));
    cancelAdvance_->setEnabled(busy);
}

}  // namespace diveved::ui
