#include "motor_database_editor/database/MotorDatabaseSetup.h"

#include "Resource/MotorDatabaseSchema.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "platform/Database.h"
#include "platform/MotorDatabaseSettings.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kandor {

namespace Names = platform::MotorDatabaseSettings;

void MotorDatabaseSetup::Create(const QString& path)
{
    if (QFileInfo::exists(path))
        throw MotorDbError(MotorDbError::Kind::Refused, path.toStdString() + " exists already.");
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw MotorDbError(MotorDbError::Kind::Refused, "The folder of " + path.toStdString() + " cannot be made.");
    // Built under another name and renamed when complete, so no half-made database is left.
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        platform::Database db =
            platform::Database::Open(partial.toStdString(), platform::Database::Mode::Create, Names::Password());
        platform::Transaction transaction(db);
        db.ExecScript(tzresource::kMotorDatabaseSchema);
        transaction.Commit();
    } catch (const platform::DatabaseError& e) {
        QFile::remove(partial);
        throw MotorDbError::From(e);
    }
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw MotorDbError(MotorDbError::Kind::Refused, path.toStdString() + " cannot be written.");
    }
}

QString MotorDatabaseSetup::Ensure(const QString& installFolder)
{
    // Tavrin keeps the motor database in its install folder and names it by file name only.
    const QDir folder(installFolder);
    platform::Settings settings(platform::Settings::Scope::User);
    const std::string configured = settings.GetString(Names::kFileSection, Names::kFileName);
    if (!configured.empty())
        return folder.absoluteFilePath(QString::fromStdString(configured));
    const QString path = folder.absoluteFilePath(QLatin1String(kFileName));
    if (!QFileInfo::exists(path))
        Create(path);
    settings.SetString(Names::kFileSection, Names::kFileName, kFileName);
    if (!settings.Sync())
        throw MotorDbError(MotorDbError::Kind::Refused, "The settings file " + settings.FilePath() + " cannot be written.");
    return path;
}

} // namespace kandor
