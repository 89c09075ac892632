#pragma once
// Makes sure Tavrin's settings name a motor database: when they name none, an empty one
// (the tables, the lookup rows and the current version, no motors) is created in Tavrin's
// install folder, keyed with the shared password, and the settings name it ("Kandor
// Filename" holds a file name of the install folder). A database the settings already
// name is left alone.

#include <QString>

namespace kandor {

class MotorDatabaseSetup {
public:
    static constexpr const char* kFileName = "Motors.mdb";

    // Returns the motor database the settings name afterwards. Throws MotorDbError.
    static QString Ensure(const QString& installFolder);
    // Writes a new, empty, keyed motor database; an existing file is not touched.
    static void Create(const QString& path);
};

} // namespace kandor
