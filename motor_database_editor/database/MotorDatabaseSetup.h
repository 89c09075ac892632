#pragma once
// Makes sure Tavrin's settings name a motor database that exists and opens. Tavrin keeps
// the motor database in its install folder and names it by file name ("Kandor Filename").
// When the settings name none, the install folder's "Motors.mdb" is named (created first,
// empty and keyed with the shared password, when it does not exist). When they name one,
// that file is checked, or created when it does not exist. An existing file is opened
// with the shared password, its version checked, and the column defaults of the current
// schema added (its rows are not changed). The report says what was done; nothing is
// reported that was not made or checked.

#include <QString>
#include <QStringList>

namespace kandor {

class MotorDatabaseSetup {
public:
    static constexpr const char* kFileName = "Motors.mdb";

    struct Outcome {
        QString path;        // the motor database the settings name afterwards
        QStringList report;  // what was done, one line each
    };

    // Throws MotorDbError with a message that names the file when the database cannot be
    // made, opened or named in the settings.
    static Outcome Ensure(const QString& installFolder);
    // The same, filling `outcome` as it goes: after a failure its report holds what was
    // found and done before.
    static void Ensure(const QString& installFolder, Outcome& outcome);
    // Writes a new, empty, keyed motor database; an existing file is not touched. A file
    // that cannot be made is refused with the system's reason (a folder that cannot be
    // made or written, a full disk).
    static void Create(const QString& path);
    // Opens an existing motor database, checks its version and adds the current defaults;
    // the lines of the report.
    static QStringList Check(const QString& path);
};

} // namespace kandor
