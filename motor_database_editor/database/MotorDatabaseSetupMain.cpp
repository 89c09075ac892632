// Run by tools/run-tavrin.sh before Tavrin starts: gives a new machine an empty motor
// database in the user's data folder when Tavrin's settings name none.

#include "motor_database_editor/database/MotorDatabaseSetup.h"
#include "motor_database_editor/database/MotorDbError.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Orvik Dirivarado/Tavrin");
    try {
        const QString path = kandor::MotorDatabaseSetup::Ensure(folder);
        std::printf("Motor database: %s\n", path.toLocal8Bit().constData());
    } catch (const kandor::MotorDbError& e) {
        std::fprintf(stderr, "No motor database could be set up: %s\n", e.what());
        return 1;
    }
    return 0;
}
