/*
 * Starts a Qt application with one empty main window; the signal handlers go in before the
 * application object exists, the event-loop hook after it does.
 */
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    platform::CatchTerminationSignals();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvik Dirivarado"));
    QApplication::setApplicationName(QStringLiteral("Kandor"));
    platform::QuitEventLoopOnTermination();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Motor Database"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
