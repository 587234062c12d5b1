#include <QApplication>

#include "LifeApp.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    LifeApp app;
    QObject::connect(
        &app, &LifeApp::quitApproved, &application, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    app.show();
    return QApplication::exec();
}
