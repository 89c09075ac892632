/*
 * Ensure reads the file name from the user's settings, falls back to the default name, and then
 * either checks the existing file or creates a new one. Only after that does it write the default
 * name to the settings, so a failed check or creation leaves them unchanged. Failures of these
 * steps leave as MotorDbError, mostly through Refuse. The report grows along the way in an Outcome
 * owned by the caller, which can still print it after an exception.
 */
#include "motor_database_editor/database/MotorDatabaseSetup.h"

#include "Resource/MotorDatabaseSchema.h"
#include "motor_database_editor/database/MotorDatabase.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/MotorSchemaMigration.h"
#include "platform/Database.h"
#include "platform/MotorDatabaseSettings.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace kandor {

namespace {

namespace Names = platform::MotorDatabaseSettings;

// Being noreturn, it lets callers go on below a failed test without an else or a return.
[[noreturn]] void Refuse(const QString& text)
{
    throw MotorDbError(MotorDbError::Kind::Refused, text.toStdString());
}

// Tavrin opens only a file of its install folder, named without a folder.
bool IsPlainFileName(const QString& name)
{
    // A backslash is refused as well, although a POSIX file name may contain one.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

void MotorDatabaseSetup::Create(const QString& path)
{
    if (QFileInfo::exists(path))
        Refuse(path + QStringLiteral(" exists already."));
    const QString folder = QFileInfo(path).absolutePath();
    // Adds the system's text for an errno value to the reason, so it suits only failures that have
    // such a number; the others call Refuse directly.
    const auto refuse = [&](const QString& reason, int error) {
        Refuse(path + QStringLiteral(" cannot be created: ") + reason + QStringLiteral(": ")
               + QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.'));
    };
    std::error_code made;
    // The error_code overload reports a failed folder through `made` instead of throwing a
    // filesystem exception that callers do not catch. A folder that exists already is no error.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), made);
    if (made)
        refuse(QStringLiteral("the folder ") + folder + QStringLiteral(" cannot be made"), made.value());
    // Built under another name and renamed when complete, so no half-made database is left.
    const QString partial = path + QStringLiteral(".partial");
    // A file left by an interrupted run has to go first, since O_EXCL below fails on an existing
    // name.
    QFile::remove(partial);
    // The engine says only that it cannot open the file; the system says why.
    const int probe = ::open(partial.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (probe < 0)
        refuse(QStringLiteral("the folder ") + folder + QStringLiteral(" cannot be written"), errno);
    ::close(probe);
    // The probe leaves an empty file behind, which SQLite takes as a new database. The
    // connection's scope ends with this block, before the file is renamed.
    try {
        platform::Database db =
            platform::Database::Open(partial.toStdString(), platform::Database::Mode::Create, Names::Password());
        platform::Transaction transaction(db);
        db.ExecScript(tzresource::kMotorDatabaseSchema);
        transaction.Commit();
    } catch (const platform::DatabaseError& e) {
        QFile::remove(partial);
        // SQLite keeps the primary result code in the low byte and details above it, so the mask
        // matches extended codes too.
        if ((e.Code() & 0xFF) == SQLITE_FULL)
            refuse(QStringLiteral("the disk is full"), ENOSPC);
        Refuse(path + QStringLiteral(" cannot be created: ") + QString::fromStdString(MotorDbError::From(e).Description()));
    }
    // QFile::rename does not overwrite. If another program has made `path` since the test at the
    // top, the rename fails, that file stays as it is and only the partial one is removed.
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        Refuse(path + QStringLiteral(" cannot be written."));
    }
}

QStringList MotorDatabaseSetup::Check(const QString& path)
{
    QStringList report;
    MotorDatabase cn;
    try {
        cn.Open(path);
        const int version = MotorDatabase::GetDBVersion(cn.Db());
        // GetDBVersion returns 0 for a missing table, row or number alike, so this must be tested
        // before the comparison below, which would report 0 as an old version.
        if (version == 0)
            Refuse(path + QStringLiteral(" is not a valid Motor Database file: it holds no version."));
        if (version < MotorDatabase::kFirstVersion)
            Refuse(path + QStringLiteral(" is a motor database of version ") + MotorDatabase::VersionText(version)
                   + QStringLiteral("; Tavrin and Kandor need ") + MotorDatabase::VersionText(MotorDatabase::kFirstVersion)
                   + QStringLiteral(" or later."));
        report << QStringLiteral("Motor database: ") + path + QStringLiteral(" exists and opens (version ")
                      + MotorDatabase::VersionText(version) + QStringLiteral(").");
        // Changes the file's schema, so it runs only after the version has been accepted; a file
        // that is too old is refused without being altered.
        const MotorSchemaMigration::Result migration = MotorSchemaMigration::AddDefaults(cn.Db());
        if (!migration.updated.isEmpty())
            report << QStringLiteral("Motor database: added the current column defaults to ")
                          + migration.updated.join(QStringLiteral(", ")) + QStringLiteral("; no row was changed.");
        for (const QString& table : migration.differing)
            report << QStringLiteral("Motor database: the columns of ") + table
                          + QStringLiteral(" differ from the current schema; its defaults were left as they are.");
    } catch (const MotorDbError& e) {
        // Messages from Refuse above begin with the path already and pass unchanged. Others, such
        // as "The motor database is in use by another program.", get the path in front, and their
        // kind becomes Refused whatever it was.
        const QString text = QString::fromStdString(e.Description());
        if (text.startsWith(path))
            throw;
        Refuse(path + QStringLiteral(": ") + text);
    }
    return report;
}

MotorDatabaseSetup::Outcome MotorDatabaseSetup::Ensure(const QString& installFolder)
{
    Outcome outcome;
    Ensure(installFolder, outcome);
    return outcome;
}

void MotorDatabaseSetup::Ensure(const QString& installFolder, Outcome& outcome)
{
    const QDir folder(installFolder);
    platform::Settings settings(platform::Settings::Scope::User);
    const QString configured = QString::fromStdString(settings.GetString(Names::kFileSection, Names::kFileName));
    // Clears what a reused Outcome may still hold, so the report covers this run alone.
    outcome = {};
    if (!configured.isEmpty()) {
        outcome.report << QStringLiteral("Motor database named in the settings: ") + configured;
        if (!IsPlainFileName(configured))
            Refuse(QStringLiteral("The settings name the motor database \"") + configured
                   + QStringLiteral("\", which is not a file name of the install folder ") + folder.absolutePath()
                   + QStringLiteral("."));
    }
    const QString name = configured.isEmpty() ? QLatin1String(kFileName) : configured;
    outcome.path = folder.absoluteFilePath(name);
    if (QFileInfo::exists(outcome.path)) {
        outcome.report << Check(outcome.path);
    } else {
        Create(outcome.path);
        outcome.report << QStringLiteral("Motor database: ") + outcome.path
                              + QStringLiteral(" did not exist; created it, empty and keyed.");
    }
    // A name that was configured is never rewritten. If Sync fails here, the database made above
    // remains, and the next run finds it and checks it instead of creating it.
    if (configured.isEmpty()) {
        settings.SetString(Names::kFileSection, Names::kFileName, kFileName);
        if (!settings.Sync())
            Refuse(QStringLiteral("The settings file ") + QString::fromStdString(settings.FilePath())
                   + QStringLiteral(" cannot be written."));
        outcome.report << QStringLiteral("Settings: \"") + QLatin1String(Names::kFileName)
                              + QStringLiteral("\" now names ") + QLatin1String(kFileName) + QLatin1Char('.');
    }
}

} // namespace kandor
