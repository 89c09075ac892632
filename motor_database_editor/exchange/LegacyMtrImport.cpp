#include "motor_database_editor/exchange/LegacyMtrImport.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/motor_files/MtrFormat.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "platform/Database.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace kandor {

namespace {

struct LegacyRecord {
    QString model;
    double resistance, intermittent, speed, thermal, torqueConstant, inertia, inductance, hallOffset, lines,
        continuous;
    int thermostat, startup, poles, protection;
};

LegacyRecord Read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw MotorDbError(MotorDbError::Kind::Refused, fileName.toStdString() + " cannot be read.");
    const QByteArray bytes = file.readAll();
    const int n = bytes.isEmpty() ? 0 : static_cast<quint8>(bytes[0]);
    if (bytes.size() < 1 + n + LegacyMtrImport::kFixedLength)
        throw MotorDbError(MotorDbError::Kind::Refused,
                           fileName.toStdString() + " is not a motor file of the expected format.");
    const char* data = bytes.constData();
    auto number = [&](int offset) {
        const quint64 bits = qFromLittleEndian<quint64>(data + 1 + n + offset);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };
    auto word = [&](int offset) { return static_cast<int>(qFromLittleEndian<qint16>(data + 1 + n + offset)); };
    LegacyRecord r;
    r.model = MtrFormat::Decode(bytes.mid(1, n));
    r.resistance = number(4);
    r.intermittent = number(20);
    r.speed = number(28);
    r.thermal = number(36);
    r.torqueConstant = number(44);
    r.inertia = number(52);
    r.inductance = number(60);
    r.hallOffset = number(76);
    r.lines = number(84);
    r.continuous = number(92);
    r.thermostat = word(108);
    r.startup = word(110);
    r.poles = word(112);
    r.protection = word(114);
    return r;
}

} // namespace

MotorExchange::Outcome LegacyMtrImport::Import_mtr(platform::Database& db, const QString& fileName,
                                                   const MotorExchange::Questions& questions, short* motorId)
{
    const LegacyRecord record = Read(fileName);
    MotorExchange::Target target;
    if (!MotorExchange::ChooseTarget(db, record.model, questions, target))
        return MotorExchange::Outcome::Cancelled;
    if (!target.isNew && target.typeId != 0)
        throw MotorDbError(MotorDbError::Kind::Refused,
                           "Motor " + record.model.toStdString() + " is no rotary motor and cannot be overwritten.");
    if (record.startup != 4 && questions.information)
        questions.information(QStringLiteral("The file specifies a startup type other than Hall/Hall. "
                                             "Startup commutation will be set to Hall Inputs"));
    std::unique_ptr<platform::Transaction> transaction;
    short id = target.id;
    try {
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
        row.SetValue("PolesPerRevolution", 2 * (record.poles + 1));
        row.SetValue("SoftwareProtection", record.protection != 0 ? 1 : 0);
        row.Update();
        if (record.protection != 0) {
            Recordset protection = Recordset::Open(db, MotorRecords::ProtectionQuery(), {id});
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
        throw MotorDbError::From(e);
    }
    if (motorId)
        *motorId = id;
    return MotorExchange::Outcome::Imported;
}

} // namespace kandor
