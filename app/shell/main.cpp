#include "app/shell/TzMainFrame.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::CatchTerminationSignals();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvik Dirivarado"));
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    platform::QuitEventLoopOnTermination();

    TzMainFrame frame;
    frame.show();
    return app.exec();
}
