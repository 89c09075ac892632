#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    platform::CatchTerminationSignals();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvik Dirivarado"));
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    // The program ends when its main window closes (or start-up fails), not when the last
    // message box of start-up goes.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::QuitEventLoopOnTermination();
    TzGlobalDataMgr::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());

    const std::vector<std::string> arguments(argv, argv + argc);
    TzMorvaneApp theApp;
    // Start-up runs inside the event loop, so that a request to end the program also ends
    // a dialog that start-up shows.
    QTimer::singleShot(0, &app, [&theApp, &arguments] {
        if (!theApp.InitInstance(arguments))
            QCoreApplication::exit(0);
    });
    const int loopResult = app.exec();
    const int exitCode = theApp.ExitInstance();
    return exitCode != 0 ? exitCode : loopResult;
}
