/*
 * Holds one connection at a time and turns the engine's errors into MotorDbError. Open replaces
 * whatever was open, and Db hands out the connection or throws while there is none. GetDBVersion
 * works on a connection passed to it, so it needs no MotorDatabase object.
 */
#include "motor_database_editor/database/MotorDatabase.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "platform/MotorDatabaseSettings.h"

#include <QFileInfo>

namespace kandor {

void MotorDatabase::Open(const QString& path)
{
    Close();
    try {
        m_db = platform::Database::Open(path.toStdString(), platform::Database::Mode::ReadWrite,
                                        platform::MotorDatabaseSettings::Password());
        m_db.SetBusyTimeout(kBusyTimeout);
    } catch (const platform::DatabaseError& e) {
        // Setting the timeout lies inside the try too, so a failure after the file has opened must
        // also leave the connection closed.
        m_db.Close();
        throw MotorDbError::From(e);
    }
    m_path = path;
}

void MotorDatabase::Close()
{
    m_db.Close();
}

platform::Database& MotorDatabase::Db()
{
    if (!m_db.IsOpen())
        throw MotorDbError(MotorDbError::Kind::Refused, "No motor database is open.");
    return m_db;
}

int MotorDatabase::GetDBVersion(platform::Database& db)
{
    try {
        Recordset rs = Recordset::Open(db, "SELECT * FROM Version");
        if (rs.IsEOF())
            return 0;
        const QVariant value = rs.Value("Version");
        bool ok = false;
        const qlonglong version = value.toLongLong(&ok);
        // The range test precedes the cast: 4294967297 would otherwise narrow to 1 and pass for a
        // version.
        if (!ok || version < INT32_MIN || version > INT32_MAX)
            return 0;
        return static_cast<int>(version);
    } catch (const MotorDbError& e) {
        // A file another program holds locked is not an old one: the caller reports it.
        if (e.GetKind() == MotorDbError::Kind::Locked)
            throw;
        return 0;
    }
}

QString MotorDatabase::VersionText(int version)
{
    const QString digits = QString::number(version);
    return QStringLiteral("20") + digits.mid(0, 2) + QLatin1Char('.') + digits.mid(2, 2) + QLatin1Char('.')
           + digits.mid(4, 2);
}

QString MotorDatabase::DatabaseName(const QString& path)
{
    // Only the last extension goes: "a.b.mdb" gives "a.b".
    return QFileInfo(path).completeBaseName();
}

} // namespace kandor
