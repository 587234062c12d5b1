// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "ApplicationIdentity.h"
#include "app/LifeStore.h"
#include "ui/LifeApp.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("diveved %s\n", applicationVersion);
        return 0;
    }
    QApplication application(argc, argv);
    diveved::ui::LifeApp app;
    QObject::connect(
        &app, &diveved::ui::LifeApp::quitApproved, &application, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    app.show();
    // A file given on the command line (as a file manager passes it) is imported.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) app.store().importFile(arguments.at(1));
    return QApplication::exec();
}
