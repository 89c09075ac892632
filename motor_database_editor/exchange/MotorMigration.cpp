/*
 * Copies motors from one database to another by exporting each to a temporary exchange file and
 * importing that file, and words the outcome for a report. CustomMotors picks the MotorIDs that
 * Run can be given; Run collects counts and the motors left behind in a Result, which Summary and
 * LeftBehindText turn into text. Each import is a transaction of its own, so motors already copied
 * stay when a later one fails.
 */
#include "motor_database_editor/exchange/MotorMigration.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace kandor {

std::vector<short> MotorMigration::CustomMotors(platform::Database& source)
{
    Recordset motors = Recordset::Open(source, "SELECT Motor.MotorID, Motor.StandardMotor FROM Motor");
    std::vector<short> ids;
    for (motors.MoveFirst(); !motors.IsEOF(); motors.MoveNext()) {
        const QVariant standard = motors.Value("StandardMotor");
        // Only a stored 0 marks a custom motor here; a null StandardMotor is passed over.
        if (!standard.isNull() && standard.toLongLong() == 0)
            ids.push_back(static_cast<short>(motors.Value("MotorID").toLongLong()));
    }
    return ids;
}

namespace {

// The motor's model for the report; its MotorID when even that cannot be read.
QString ModelOf(platform::Database& source, short id)
{
    // Run calls this while it handles a motor's failure, so a further MotorDbError is swallowed
    // and the number serves as the name.
    try {
        Recordset row = Recordset::Open(source, "SELECT Model FROM Motor WHERE MotorID = ?", {QVariant(id)});
        if (!row.IsEOF() && !row.Text("Model").isEmpty())
            return row.Text("Model");
    } catch (const MotorDbError&) {
    }
    return QStringLiteral("MotorID ") + QString::number(id);
}

} // namespace

MotorMigration::Result MotorMigration::Run(platform::Database& source, platform::Database& target,
                                           const std::vector<short>& motors,
                                           const MotorExchange::Questions& questions,
                                           const std::function<void()>& afterEachMotor,
                                           const std::function<void(const LeftBehind&)>& refused)
{
    Result result;
    if (motors.empty())
        return result;
    // Made with a unique name and readable by this user only; removed with its contents.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw MotorDbError(MotorDbError::Kind::Refused, "No temporary folder could be made for the migration.");
    // One path serves every motor, as each export replaces the file of the one before.
    const QString file = QDir(scratch.path()).filePath(QStringLiteral("motor.mxf"));
    for (short id : motors) {
        try {
            MotorExchange::Export_By_ID(source, id, file);
            if (MotorExchange::Import_mxf(target, file, questions, MotorExchange::Match::ByName)
                == MotorExchange::Outcome::Imported) {
                ++result.copied;
            } else {
                ++result.skipped;
                result.left.push_back({id, ModelOf(source, id), QStringLiteral("Import Cancelled"), false});
            }
        } catch (const MotorDbError& e) {
            // These two kinds concern a single motor, so the loop records it and goes on. Any
            // other kind ends the whole run, and the Result gathered so far is not returned.
            if (e.GetKind() != MotorDbError::Kind::Refused && e.GetKind() != MotorDbError::Kind::TypeMismatch)
                throw;
            ++result.failed;
            result.left.push_back({id, ModelOf(source, id), QString::fromStdString(e.Description()), true, e.GetKind()});
            if (refused)
                refused(result.left.back());
        }
        // Runs after copied, cancelled and refused motors alike, so a caller can count progress up
        // to motors.size().
        if (afterEachMotor)
            afterEachMotor();
    }
    return result;
}

QString MotorMigration::LeftBehindText(const Result& result)
{
    QStringList parts;
    for (const LeftBehind& motor : result.left)
        parts << motor.model + QStringLiteral(" (") + motor.reason + QLatin1Char(')');
    return parts.join(QStringLiteral("; "));
}

// With three motors copied and M1 cancelled the text is "3 custom motor(s) migrated. Not migrated:
// M1 (Import Cancelled)."
QString MotorMigration::Summary(const Result& result)
{
    QString text = QString::number(result.copied) + QStringLiteral(" custom motor(s) migrated.");
    if (!result.left.empty())
        text += QStringLiteral(" Not migrated: ") + LeftBehindText(result) + QLatin1Char('.');
    return text;
}

} // namespace kandor
