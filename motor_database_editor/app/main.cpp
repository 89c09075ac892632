// Kandor, the motor database editor.

#include "motor_database_editor/app/MainWin.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    platform::CatchTerminationSignals();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvik Dirivarado"));
    QApplication::setApplicationName(QStringLiteral("Kandor"));
    platform::QuitEventLoopOnTermination();

    kandor::MainWin window;
    const QString commandLine = kandor::MainWin::CommandLine(QApplication::arguments());
    // Start-up runs inside the event loop, so that a request to end the program also
    // ends the Open dialog that start-up shows.
    QTimer::singleShot(0, &window, [&window, commandLine] {
        if (window.Load(commandLine))
            window.show();
        else
            QCoreApplication::exit(0);
    });
    return app.exec();
}
