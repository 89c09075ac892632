/*
 * Imports a rotary motor from a file: the file is parsed, the questions settle which motor to
 * write, and the values go in through Recordset. All questions come before the transaction opens,
 * so no write waits for an answer. A new motor is inserted first and then edited like an existing
 * one, which gives both cases the same path.
 */
#include "motor_database_editor/exchange/LegacyMtrImport.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/exchange/LegacyMtrRecord.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "platform/Database.h"

#include <QFile>

#include <memory>

namespace kandor {

namespace {

LegacyMtrRecord Read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw MotorDbError(MotorDbError::Kind::Refused, fileName.toStdString() + " cannot be read.");
    return LegacyMtrRecord::Parse(file.readAll(), fileName);
}

} // namespace

MotorExchange::Outcome LegacyMtrImport::Import_mtr(platform::Database& db, const QString& fileName,
                                                   const MotorExchange::Questions& questions, short* motorId)
{
    const LegacyMtrRecord record = Read(fileName);
    MotorExchange::Target target;
    if (!MotorExchange::ChooseTarget(db, record.model, questions, target))
        return MotorExchange::Outcome::Cancelled;
    // Only an existing motor can have the wrong type; typeId 0 passes as rotary.
    if (!target.isNew && target.typeId != 0)
        throw MotorDbError(MotorDbError::Kind::Refused,
                           "Motor " + record.model.toStdString() + " is no rotary motor and cannot be overwritten.");
    // Without an information callback the import goes on silently. StartupID becomes 1 below,
    // whatever the file says.
    if (record.startup != 4 && questions.information)
        questions.information(QStringLiteral("The file specifies a startup type other than Hall/Hall. "
                                             "Startup commutation will be set to Hall Inputs"));
    std::unique_ptr<platform::Transaction> transaction;
    short id = target.id;
    try {
        // Opened inside the try, so that an engine error at the start is translated as well.
        transaction = std::make_unique<platform::Transaction>(db);
        if (target.isNew)
            id = MotorRecords::InsertMotor(db, QStringLiteral("Rotary"));
        Recordset row = Recordset::Open(db, MotorRecords::RecordQuery(QStringLiteral("Rotary")), {id});
        if (row.IsEOF())
            throw MotorDbError(MotorDbError::Kind::Refused, "Motor " + record.model.toStdString() + " has no rotary data.");
        row.SetValue("Model", target.name);
        row.SetValue("Resistance", record.resistance);
        row.SetValue("IntermittentCurrent", record.intermittent);
        row.SetValue("MaximumSpeed", record.speed);
        row.SetValue("Torque Constant", record.torqueConstant);
        row.SetValue("Inertia", record.inertia);
        row.SetValue("Inductance", record.inductance);
        row.SetValue("HallInputOffset", record.hallOffset);
        row.SetValue("LinesPerRevolution", record.lines);
        row.SetValue("ContinuousCurrent", record.continuous);
        row.SetValue("IntegralThermostat", record.thermostat != 0 ? 1 : 0);
        row.SetValue("StartupID", 1);
        // A 0 in the file gives 2 and a 3 gives 8, so the result is even.
        row.SetValue("PolesPerRevolution", 2 * (record.poles + 1));
        row.SetValue("SoftwareProtection", record.protection != 0 ? 1 : 0);
        // Update's savepoint nests in the transaction above, so nothing is final before Commit.
        row.Update();
        if (record.protection != 0) {
            Recordset protection = Recordset::Open(db, MotorRecords::ProtectionQuery(), {id});
            // A new protection row needs the MotorID to belong to this motor; an existing one was
            // found by it.
            if (protection.IsEOF()) {
                protection.AddNew();
                protection.SetValue("MotorID", id);
            }
            protection.SetValue("CthWA", record.thermal);
            protection.SetValue("RthWA", 1);
            protection.Update();
        }
        transaction->Commit();
    } catch (const platform::DatabaseError& e) {
        // A MotorDbError thrown in the block is not caught here and reaches the caller unchanged.
        throw MotorDbError::From(e);
    }
    // Set only after the commit, so a cancelled or failed import leaves the caller's variable
    // alone.
    if (motorId)
        *motorId = id;
    return MotorExchange::Outcome::Imported;
}

} // namespace kandor
