/*
 * Adds, copies and deletes motors through Recordset objects opened on joined queries, so that one
 * record covers a Motor row and its type-table row. Adding ends in InsertRecord, which takes its
 * ID from NextMotorID and gives rotary and linear motors their FluxSaturation and Protection rows
 * as well. DuplicateMotor first inserts such a placeholder motor, then overwrites its rows with
 * the source's values and puts the new ID back. The add, duplicate and delete commands open their
 * own WriteTransaction, while InsertMotor relies on the one its caller holds.
 */
#include "motor_database_editor/records/MotorRecords.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "platform/Database.h"

#include <memory>

namespace kandor {

namespace {

// Rows are created, copied and deleted for Index 1 to this number. The flux dialog looks its rows
// up by the same numbers, so frmFlux::kRows has to match.
constexpr int kFluxRows = 8;

enum class Type { Rotary, Linear, Induction };

// The comparison is case sensitive: "rotary" gives Induction, not Rotary.
Type TypeOf(const QString& typeName)
{
    if (typeName == QLatin1String("Rotary"))
        return Type::Rotary;
    if (typeName == QLatin1String("Linear"))
        return Type::Linear;
    return Type::Induction;
}

// One write transaction; it is rolled back unless the command commits it.
class WriteTransaction {
public:
    // Database errors are turned into MotorDbError here and in Commit, so callers have one error
    // type to catch.
    explicit WriteTransaction(platform::Database& db)
    {
        try {
            m_transaction = std::make_unique<platform::Transaction>(db);
        } catch (const platform::DatabaseError& e) {
            throw MotorDbError::From(e);
        }
    }
    void Commit()
    {
        try {
            m_transaction->Commit();
        } catch (const platform::DatabaseError& e) {
            throw MotorDbError::From(e);
        }
    }

private:
    // Held by pointer so that it can be constructed inside the try block and still live as long as
    // this object.
    std::unique_ptr<platform::Transaction> m_transaction;
};

// Must run inside a write transaction, because the ID is worked out by reading the table and used
// by a later insert.
short InsertRecord(platform::Database& db, Type type)
{
    const short id = MotorRecords::NextMotorID(db);
    const char* typeName = type == Type::Rotary ? "Rotary" : type == Type::Linear ? "Linear" : "Induction";
    const std::string table = type == Type::Rotary ? "RotaryMotor" : type == Type::Linear ? "LinearMotor" : "InductionMotor";
    // No motor has this ID yet, so the query finds no row; the recordset is opened to take the new
    // one.
    Recordset record = Recordset::Open(db, MotorRecords::RecordQuery(QLatin1String(typeName)), {id});
    record.AddNew();
    // Both MotorID columns must get the same value, since RecordQuery joins the tables on them and
    // would not find the motor otherwise.
    record.SetValue("Motor.MotorID", id);
    // The placeholder model is the ID as text, such as "12" for motor 12.
    record.SetValue("Motor.Model", QString::number(id));
    record.SetValue(table + ".MotorID", id);
    // A rotary motor takes the column's default TypeID, 0.
    if (type != Type::Rotary)
        record.SetValue("Motor.TypeID", type == Type::Linear ? 1 : 2);
    record.Update();
    // Induction motors have no flux or protection rows; DuplicateMotor and DeleteMotor skip them
    // in the same way.
    if (type == Type::Induction)
        return id;
    Recordset flux = Recordset::Open(db, MotorRecords::FluxQuery(), {id});
    for (int index = 1; index <= kFluxRows; ++index) {
        flux.AddNew();
        flux.SetValue("MotorID", id);
        flux.SetValue("Index", index);
        // Index 1 stores 0.125, index 4 stores 0.5 and index 8 stores 1.0. Without the cast the
        // integer division would give 0 for indexes 1 to 7.
        flux.SetValue("Current", static_cast<double>(index) / kFluxRows);
        flux.Update();
    }
    Recordset protection = Recordset::Open(db, MotorRecords::ProtectionQuery(), {id});
    protection.AddNew();
    protection.SetValue("MotorID", id);
    protection.Update();
    return id;
}

// An exception from InsertRecord passes Commit by, so no motor is left with only part of its rows.
short AddInTransaction(platform::Database& db, Type type)
{
    WriteTransaction transaction(db);
    const short id = InsertRecord(db, type);
    transaction.Commit();
    return id;
}

// Copies every column of the source's current row onto the target's, by qualified name.
void CopyRow(const Recordset& source, Recordset& target)
{
    // The MotorID columns are copied too, so the caller has to set the target's own ID again
    // before Update.
    for (int c = 0; c < source.ColumnCount(); ++c) {
        const Recordset::Column& column = source.ColumnAt(c);
        // Motor and the type table both have a MotorID column, so the bare column name would not
        // tell them apart.
        target.SetValue(column.table + "." + column.origin, source.Value(c));
    }
}

} // namespace

const char* MotorRecords::RecordQuery(const QString& typeName)
{
    switch (TypeOf(typeName)) {
    case Type::Rotary:
        return "SELECT RotaryMotor.*, Motor.* FROM Motor, RotaryMotor "
               "WHERE Motor.MotorID = RotaryMotor.MotorID AND Motor.MotorID = ?";
    case Type::Linear:
        return "SELECT LinearMotor.*, Motor.* FROM Motor, LinearMotor "
               "WHERE Motor.MotorID = LinearMotor.MotorID AND Motor.MotorID = ?";
    case Type::Induction:
        break;
    }
    return "SELECT InductionMotor.*, Motor.* FROM Motor, InductionMotor "
           "WHERE Motor.MotorID = InductionMotor.MotorID AND Motor.MotorID = ?";
}

const char* MotorRecords::FluxQuery()
{
    // Index is an SQL keyword, so it has to be quoted to serve as a column name.
    return "SELECT MotorID, `Current`, `Index`, Saturation FROM FluxSaturation WHERE MotorID = ?";
}

const char* MotorRecords::ProtectionQuery()
{
    return "SELECT Protection.* FROM Protection WHERE MotorID = ?";
}

// Gaps are not filled: with IDs 0, 1 and 5 the result is 6. Once the motor with the largest ID is
// deleted, its number is given out again.
short MotorRecords::NextMotorID(platform::Database& db)
{
    Recordset motors = Recordset::Open(db, "SELECT * FROM Motor");
    // Wider than short, so that one past 32767 can be computed and refused below instead of
    // overflowing.
    qlonglong next = 0;
    for (motors.MoveFirst(); !motors.IsEOF(); motors.MoveNext()) {
        const QVariant id = motors.Value("MotorID");
        if (!id.isNull() && id.toLongLong() >= next)
            next = id.toLongLong() + 1;
    }
    if (next > 32767)
        throw MotorDbError(MotorDbError::Kind::Refused,
                           "Every MotorID up to 32767 is in use: no new motor can be added.");
    return static_cast<short>(next);
}

short MotorRecords::AddRotaryMotor(platform::Database& db)
{
    return AddInTransaction(db, Type::Rotary);
}

short MotorRecords::AddLinearMotor(platform::Database& db)
{
    return AddInTransaction(db, Type::Linear);
}

short MotorRecords::AddInductionMotor(platform::Database& db)
{
    return AddInTransaction(db, Type::Induction);
}

short MotorRecords::AddMotor(platform::Database& db, const QString& typeName)
{
    return AddInTransaction(db, TypeOf(typeName));
}

short MotorRecords::InsertMotor(platform::Database& db, const QString& typeName)
{
    return InsertRecord(db, TypeOf(typeName));
}

// With "A_Copy" and "A_Copy_1" present, model "A" gives "A_Copy_2". Names are compared exactly,
// case included, and motors without a model are passed over. The search ends because the table
// holds a finite number of names.
QString MotorRecords::MakeCopyName(platform::Database& db, const QString& model)
{
    Recordset motors = Recordset::Open(db, "SELECT * FROM Motor");
    auto taken = [&motors](const QString& name) {
        for (motors.MoveFirst(); !motors.IsEOF(); motors.MoveNext()) {
            const QVariant other = motors.Value("Model");
            if (!other.isNull() && other.toString() == name)
                return true;
        }
        return false;
    };
    QString candidate = model + QStringLiteral("_Copy");
    for (int n = 1; taken(candidate); ++n)
        candidate = model + QStringLiteral("_Copy_") + QString::number(n);
    return candidate;
}

short MotorRecords::DuplicateMotor(platform::Database& db, short sourceId, const QString& typeName)
{
    const Type type = TypeOf(typeName);
    WriteTransaction transaction(db);
    // The source is read inside the transaction and checked before anything is inserted.
    Recordset source = Recordset::Open(db, RecordQuery(typeName), {sourceId});
    if (source.IsEOF())
        throw MotorDbError(MotorDbError::Kind::Refused,
                           "Motor " + std::to_string(sourceId) + " is no longer in the database.");
    const short newId = InsertRecord(db, type);
    Recordset copy = Recordset::Open(db, RecordQuery(typeName), {newId});
    // This also brings over the source's IDs, standard mark and model, which the following lines
    // replace before the record is stored.
    CopyRow(source, copy);
    const std::string table = type == Type::Rotary ? "RotaryMotor" : type == Type::Linear ? "LinearMotor" : "InductionMotor";
    copy.SetValue(table + ".MotorID", newId);
    copy.SetValue("Motor.MotorID", newId);
    // A copy of a standard motor becomes a custom one.
    copy.SetValue("Motor.StandardMotor", 0);
    const QString model = source.Value("Motor.Model").toString();
    // A linear copy gets no number: a second copy of one linear motor has the first's name.
    copy.SetValue("Motor.Model", type == Type::Linear ? model + QStringLiteral("_Copy") : MakeCopyName(db, model));
    copy.Update();
    if (type != Type::Induction) {
        Recordset sourceProtection = Recordset::Open(db, ProtectionQuery(), {sourceId});
        Recordset protection = Recordset::Open(db, ProtectionQuery(), {newId});
        // If either motor lacks the row, nothing is copied and a placeholder row made by
        // InsertRecord stays as it is.
        if (!sourceProtection.IsEOF() && !protection.IsEOF()) {
            CopyRow(sourceProtection, protection);
            protection.SetValue("MotorID", newId);
            protection.Update();
        }
        Recordset sourceFlux = Recordset::Open(db, FluxQuery(), {sourceId});
        Recordset flux = Recordset::Open(db, FluxQuery(), {newId});
        // Rows are paired by their Index value, not by their position in the two results. An index
        // missing on either side is passed over, which leaves the placeholder for it.
        for (int index = 1; index <= kFluxRows; ++index) {
            sourceFlux.MoveFirst();
            flux.MoveFirst();
            if (!sourceFlux.Find("Index", index) || !flux.Find("Index", index))
                continue;
            CopyRow(sourceFlux, flux);
            flux.SetValue("MotorID", newId);
            flux.Update();
        }
    }
    transaction.Commit();
    return newId;
}

// The side rows go first, then the joined motor record. Rows that do not exist are passed over, so
// deleting a motor that is already gone raises no error here.
void MotorRecords::DeleteMotor(platform::Database& db, short motorId, const QString& typeName)
{
    WriteTransaction transaction(db);
    if (TypeOf(typeName) != Type::Induction) {
        Recordset protection = Recordset::Open(db, ProtectionQuery(), {motorId});
        if (!protection.IsEOF())
            protection.Delete();
        Recordset flux = Recordset::Open(db, FluxQuery(), {motorId});
        for (int index = 1; index <= kFluxRows; ++index) {
            flux.MoveFirst();
            if (flux.Find("Index", index))
                flux.Delete();
        }
    }
    Recordset record = Recordset::Open(db, RecordQuery(typeName), {motorId});
    if (!record.IsEOF())
        record.Delete();
    transaction.Commit();
}

} // namespace kandor
