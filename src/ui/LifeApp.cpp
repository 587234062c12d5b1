// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LifeApp.h"

#include <QApplication>
#include <QSessionManager>

#include "ApplicationIdentity.h"
#include "app/LifeStore.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/RootView.h"
#include "ui/ThemeStyle.h"

namespace diveved::ui {

LifeApp::LifeApp() {
    QGuiApplication::setApplicationName(QStringLiteral("Diveved"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(applicationVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(applicationId));
    ThemeStyle::install();
    QGuiApplication::setWindowIcon(applicationIcon());
    store_ = std::make_unique<app::LifeStore>(&host_);
    window_ = std::make_unique<MainWindow>(*store_, host_);
    host_.setWindowAppearance(app::rgbColor(store_->palette.background),
                              store_->theme == app::Theme::dark);
    window_->setContentWidget(new RootView(*store_, window_->canvas(), delegate_));
    connect(&host_, &QtHost::quitApproved, this, &LifeApp::quitApproved);
    connect(window_.get(), &MainWindow::quitRequested, this, &LifeApp::requestQuit);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &LifeApp::askBeforeSessionEnds);
}

LifeApp::~LifeApp() = default;

void LifeApp::show() {
    window_->showFitted();
}

void LifeApp::requestQuit() {
    if (delegate_.applicationShouldTerminate() == app::AppDelegate::TerminateReply::now)
        emit quitApproved();
}

void LifeApp::askBeforeSessionEnds(QSessionManager& manager) {
    // A clean board lets the session end us as it likes; the autosave follows on quit.
    if (!store_->dirty() || !manager.allowsInteraction()) return;
    requestQuit();
    // The session cannot wait for the question: it is cancelled, and the application
    // quits by itself once the user has saved or discarded the changes.
    if (store_->quitPending()) manager.cancel();
    manager.release();
}

}  // namespace diveved::ui
