#include <QApplication>

#include "LifeApp.h"
#include "LifeStore.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    LifeApp app;
    QObject::connect(
        &app, &LifeApp::quitApproved, &application, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    app.show();
    // A file given on the command line (as a file manager passes it) is imported.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) app.store().importFile(arguments.at(1));
    return QApplication::exec();
}
