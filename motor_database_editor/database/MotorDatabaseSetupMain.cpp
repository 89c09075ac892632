// Run by tools/run-tavrin.sh before Tavrin starts: gives a new machine an empty motor
// database in Tavrin's install folder when Tavrin's settings name none. The install folder
// is the machine-wide "Install" value, else the folder of the programs.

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
    try {
        const QString path = kandor::MotorDatabaseSetup::Ensure(folder);
        std::printf("Motor database: %s\n", path.toLocal8Bit().constData());
    } catch (const kandor::MotorDbError& e) {
        std::fprintf(stderr, "No motor database could be set up: %s\n", e.what());
        return 1;
    }
    return 0;
}
