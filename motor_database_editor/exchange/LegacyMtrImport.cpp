#include "motor_database_editor/exchange/LegacyMtrImport.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/motor_files/MtrFormat.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "platform/Database.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace kandor {

namespace {

struct LegacyRecord {
    QString model;
    double resistance, intermittent, speed, thermal, torqueConstant, inertia, inductance, hallOffset, lines,
        continuous;
    int thermostat, startup, poles, protection;
};

constexpr double kSingleMax = std::numeric_limits<float>::max();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

// A number of the record, the column it is written to and that column's range. A whole
// column takes the value rounded, as the record layer stores it.
struct NumberField {
    int offset;  // from the end of the model name
    const char* column;
    double minimum;
    double maximum;
    bool whole;
    double LegacyRecord::*value;
};

// clang-format off
constexpr NumberField kNumbers[] = {
    {.offset = 4,  .column = "Resistance",          .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyRecord::resistance},
    {.offset = 20, .column = "IntermittentCurrent", .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyRecord::intermittent},
    {.offset = 28, .column = "MaximumSpeed",        .minimum = 0,      .maximum = kDoubleMax, .whole = false, .value = &LegacyRecord::speed},
    {.offset = 44, .column = "Torque Constant",     .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyRecord::torqueConstant},
    {.offset = 52, .column = "Inertia",             .minimum = 0,      .maximum = kDoubleMax, .whole = false, .value = &LegacyRecord::inertia},
    {.offset = 60, .column = "Inductance",          .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyRecord::inductance},
    {.offset = 76, .column = "HallInputOffset",     .minimum = -32768, .maximum = 32767,      .whole = true, .value = &LegacyRecord::hallOffset},
    {.offset = 84, .column = "LinesPerRevolution",  .minimum = 0,      .maximum = 2147483647, .whole = true, .value = &LegacyRecord::lines},
    {.offset = 92, .column = "ContinuousCurrent",   .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyRecord::continuous},
};
// clang-format on
// Protection.CthWA, written only when the software-protection flag is set.
constexpr NumberField kThermal = {.offset = 36, .column = "CthWA", .minimum = 0, .maximum = kDoubleMax, .whole = false,
                                 .value = &LegacyRecord::thermal};

bool Fits(const NumberField& field, double value)
{
    if (!std::isfinite(value))
        return false;
    const double stored = field.whole ? std::round(value) : value;
    return stored >= field.minimum && stored <= field.maximum;
}

// Read whole and checked before anything is asked or written: a file that is shorter than
// its record, or whose values do not fit their columns (a text file, Kandor's own motor
// text file, anything else), is no motor file of this format.
LegacyRecord Read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw MotorDbError(MotorDbError::Kind::Refused, fileName.toStdString() + " cannot be read.");
    const QByteArray bytes = file.readAll();
    const MotorDbError notAMotorFile(
        MotorDbError::Kind::Refused,
        fileName.toStdString() + " is not a binary motor file of the Pyrr Master MTR format; nothing was imported.");
    const int n = bytes.isEmpty() ? 0 : static_cast<quint8>(bytes[0]);
    // The model name is the Model column's value: at least one character.
    if (n == 0 || bytes.size() < 1 + n + LegacyMtrImport::kFixedLength)
        throw notAMotorFile;
    const char* data = bytes.constData() + 1 + n;
    auto number = [&](const NumberField& field) {
        const quint64 bits = qFromLittleEndian<quint64>(data + field.offset);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!Fits(field, value))
            throw notAMotorFile;
        return value;
    };
    auto word = [&](int offset) { return static_cast<int>(qFromLittleEndian<qint16>(data + offset)); };
    LegacyRecord r;
    r.model = MtrFormat::Decode(bytes.mid(1, n));
    for (const NumberField& field : kNumbers)
        r.*field.value = number(field);
    r.thermostat = word(108);
    r.startup = word(110);
    r.poles = word(112);
    r.protection = word(114);
    // PolesPerRevolution, a byte column, takes 2 x (pole value + 1).
    if (r.poles < -1 || 2 * (r.poles + 1) > 255)
        throw notAMotorFile;
    r.thermal = r.protection != 0 ? number(kThermal) : 0.0;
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
