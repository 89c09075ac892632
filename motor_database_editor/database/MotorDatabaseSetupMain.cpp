// Run by tools/run-tavrin.sh before Tavrin starts: makes sure Tavrin's settings name a
// motor database of Tavrin's install folder that exists and opens (creating an empty one
// where none exists) and says what it did. The install folder is the machine-wide
// "Install" value, else the folder of the programs. Exit status 1 when no motor database
// could be made, opened or named.

#include "motor_database_editor/database/MotorDatabaseSetup.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "platform/Settings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::Settings machine(platform::Settings::Scope::Machine);
    QString folder = QString::fromStdString(machine.GetString("", "Install"));
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    kandor::MotorDatabaseSetup::Outcome outcome;
    const auto report = [&] {
        for (const QString& line : outcome.report)
            std::printf("%s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
    };
    try {
        kandor::MotorDatabaseSetup::Ensure(folder, outcome);
    } catch (const kandor::MotorDbError& e) {
        // What was found before the failure, then why it failed.
        report();
        std::fprintf(stderr, "No motor database could be set up: %s\n", e.what());
        return 1;
    }
    report();
    return 0;
}
