#include "motor_database_editor/exchange/MotorMigration.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"

#include <QDir>
#include <QTemporaryDir>

namespace kandor {

std::vector<short> MotorMigration::CustomMotors(platform::Database& source)
{
    Recordset motors = Recordset::Open(source, "SELECT Motor.MotorID, Motor.StandardMotor FROM Motor");
    std::vector<short> ids;
    for (motors.MoveFirst(); !motors.IsEOF(); motors.MoveNext()) {
        const QVariant standard = motors.Value("StandardMotor");
        if (!standard.isNull() && standard.toLongLong() == 0)
            ids.push_back(static_cast<short>(motors.Value("MotorID").toLongLong()));
    }
    return ids;
}

MotorMigration::Result MotorMigration::Run(platform::Database& source, platform::Database& target,
                                           const std::vector<short>& motors,
                                           const MotorExchange::Questions& questions,
                                           const std::function<void()>& afterEachMotor)
{
    Result result;
    if (motors.empty())
        return result;
    // Made with a unique name and readable by this user only; removed with its contents.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw MotorDbError(MotorDbError::Kind::Refused, "No temporary folder could be made for the migration.");
    const QString file = QDir(scratch.path()).filePath(QStringLiteral("motor.mxf"));
    for (short id : motors) {
        try {
            MotorExchange::Export_By_ID(source, id, file);
            if (MotorExchange::Import_mxf(target, file, questions, MotorExchange::Match::ByName)
                == MotorExchange::Outcome::Imported)
                ++result.copied;
            else
                ++result.skipped;
        } catch (const MotorDbError& e) {
            if (e.GetKind() != MotorDbError::Kind::Refused && e.GetKind() != MotorDbError::Kind::TypeMismatch)
                throw;
            ++result.failed;
            if (result.firstError.isEmpty())
                result.firstError = QString::fromStdString(e.Description());
        }
        if (afterEachMotor)
            afterEachMotor();
    }
    return result;
}

} // namespace kandor
