/*
 * Turns one motor's rows from up to four tables into the bytes of an exchange file, and writes
 * such a file back into a motor database. Export_By_ID has Body serialise each recordset and hands
 * the bodies to mxf::Compose; Import_mxf gets them back from mxf::Parse as Table values and puts
 * them on recordset rows through CopyRow. Only the order of the bodies ties a section to its
 * table, so both directions must keep it: Motor, the type table, Protection, FluxSaturation.
 * ChooseTarget settles the name and the target motor before the import's transaction starts.
 */
#include "motor_database_editor/exchange/MotorExchange.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/exchange/MotorExchangeFile.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "platform/Database.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace kandor {

namespace {

const char* TypeQuery(qlonglong typeId)
{
    if (typeId == 0)
        return "Select * From RotaryMotor WHERE MotorID = ?";
    if (typeId == 1)
        return "Select * From LinearMotor WHERE MotorID = ?";
    return "Select * From InductionMotor WHERE MotorID = ?";
}

constexpr const char* kMotorQuery = "Select * From Motor WHERE MotorID = ?";
constexpr const char* kProtectionQuery = "Select * From Protection WHERE MotorID = ?";
constexpr const char* kFluxQuery = "Select * From FluxSaturation WHERE MotorID = ?";

using mxf::Table;

// The word goes into the file as the column's type. The import does not consult it: CopyRow goes
// by names or positions alone.
const char* KindName(Recordset::Kind kind)
{
    switch (kind) {
    case Recordset::Kind::Integer:
        return "INTEGER";
    case Recordset::Kind::Real:
        return "REAL";
    case Recordset::Kind::Boolean:
        return "BOOLEAN";
    case Recordset::Kind::Text:
        return "TEXT";
    case Recordset::Kind::Other:
        break;
    }
    return "";
}

// The layout must match mxf::ParseBody read for read, byte order included. A recordset without
// rows still gives a valid body, with its columns and a row count of 0.
QByteArray Body(Recordset& rs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(mxf::kBodyTag, 4);
    out << static_cast<quint16>(rs.ColumnCount());
    for (int c = 0; c < rs.ColumnCount(); ++c)
        out << QByteArray::fromStdString(rs.ColumnAt(c).name) << QByteArray(KindName(rs.ColumnAt(c).kind));
    // Written ahead of the rows, so it must equal the number of rows the loop below visits; with
    // any other count ParseBody refuses the body.
    out << static_cast<quint16>(rs.RecordCount());
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        for (int c = 0; c < rs.ColumnCount(); ++c) {
            const QVariant value = rs.Value(c);
            // The leading byte tells ParseBody what follows: 0 nothing, 1 a 64-bit integer, 2 a
            // double, 3 UTF-8 text. Whatever is not null, a double or a string goes out as an
            // integer, so a boolean true becomes 1.
            if (value.isNull()) {
                out << static_cast<quint8>(0);
            } else if (value.typeId() == QMetaType::Double) {
                out << static_cast<quint8>(2) << value.toDouble();
            } else if (value.typeId() == QMetaType::QString) {
                out << static_cast<quint8>(3) << value.toString().toUtf8();
            } else {
                out << static_cast<quint8>(1) << static_cast<qint64>(value.toLongLong());
            }
        }
    }
    return bytes;
}

// The sections of a file (mxf::Parse).
std::vector<Table> ReadSections(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw MotorDbError(MotorDbError::Kind::Refused, fileName.toStdString() + " cannot be read.");
    return mxf::Parse(file.readAll(), fileName);
}

// Copies one imported row onto the target's current row.
void CopyRow(const Table& source, const std::vector<QVariant>& row, Recordset& target, MotorExchange::Match match)
{
    // The file's column names are ignored here. With 12 columns in the file and 14 in the table,
    // columns 0 to 11 are copied and the last two keep the values they had.
    if (match == MotorExchange::Match::ByPosition) {
        const int count = std::min(static_cast<int>(source.names.size()), target.ColumnCount());
        for (int c = 0; c < count; ++c)
            target.SetValue(target.ColumnAt(c).name, row[static_cast<size_t>(c)]);
        return;
    }
    for (int c = 0; c < target.ColumnCount(); ++c) {
        const int from = source.IndexOf(QString::fromStdString(target.ColumnAt(c).name));
        // A column the file lacks is left as it is in the target row, and a column only the file
        // has is dropped.
        if (from >= 0)
            target.SetValue(target.ColumnAt(c).name, row[static_cast<size_t>(from)]);
    }
}

// Writes the first row of a section as the motor's one row of a table.
void WriteFirstRow(platform::Database& db, const char* query, const Table& source, short id,
                   MotorExchange::Match match)
{
    // A section without rows changes nothing, even if the overwritten motor has a row in this
    // table.
    if (source.rows.empty())
        return;
    Recordset target = Recordset::Open(db, query, {id});
    if (target.IsEOF())
        target.AddNew();
    CopyRow(source, source.rows.front(), target, match);
    // Must follow CopyRow, which may have put the MotorID of the database the file came from on
    // the row.
    target.SetValue("MotorID", id);
    target.Update();
}

bool ModelTaken(platform::Database& db, const QString& model)
{
    Recordset motors = Recordset::Open(db, "SELECT * FROM Motor WHERE Model = ?", {model});
    return !motors.IsEOF();
}

} // namespace

void MotorExchange::Export_By_ID(platform::Database& db, short id, const QString& fileName)
{
    Recordset motor = Recordset::Open(db, kMotorQuery, {id});
    if (motor.IsEOF())
        throw MotorDbError(MotorDbError::Kind::Refused, "Motor " + std::to_string(id) + " is not in the database.");
    const qlonglong typeId = motor.Value("TypeID").toLongLong();
    std::vector<QByteArray> bodies;
    bodies.push_back(Body(motor));
    Recordset type = Recordset::Open(db, TypeQuery(typeId), {id});
    bodies.push_back(Body(type));
    // The same TypeID test gives Compose its end mark below. The two must agree, since the reader
    // expects a zero length exactly where the third section is left out.
    if (typeId != 2) {
        Recordset protection = Recordset::Open(db, kProtectionQuery, {id});
        bodies.push_back(Body(protection));
        Recordset flux = Recordset::Open(db, kFluxQuery, {id});
        bodies.push_back(Body(flux));
    }
    // Compose does not check sizes itself. Testing here, before the file is opened, leaves an
    // existing file untouched by a refusal.
    for (const QByteArray& body : bodies)
        if (body.size() > mxf::kMaxBody)
            throw MotorDbError(MotorDbError::Kind::Refused, "The motor's data are too large for an exchange file.");
    const QByteArray bytes = mxf::Compose(bodies, typeId == 2);
    QSaveFile file(fileName);
    // The named file is replaced only in commit(), so its result matters as much as that of the
    // write.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw MotorDbError(MotorDbError::Kind::Refused,
                           "Unable to write " + fileName.toStdString() + ": " + file.errorString().toStdString());
}

// The callbacks overwrite and newName are called without a test and must be set; only cancelled
// may be empty.
bool MotorExchange::ChooseTarget(platform::Database& db, const QString& model, const Questions& questions,
                                 Target& target)
{
    target = Target{};
    target.name = model;
    Recordset existing = Recordset::Open(db, "SELECT * FROM Motor WHERE Model = ?", {model});
    if (existing.IsEOF())
        return true;
    if (questions.overwrite(model)) {
        target.isNew = false;
        target.id = static_cast<short>(existing.Value("MotorID").toLongLong());
        target.typeId = existing.Value("TypeID").toLongLong();
        return true;
    }
    target.name = questions.newName(QStringLiteral("Enter a new name for the imported motor"));
    // Every further answer is looked up again, so the loop ends with a name no motor has or with
    // an empty one, which cancels.
    while (!target.name.isEmpty() && ModelTaken(db, target.name))
        target.name = questions.newName(QStringLiteral("Name in use. Enter another name"));
    if (!target.name.isEmpty())
        return true;
    if (questions.cancelled)
        questions.cancelled();
    return false;
}

MotorExchange::Outcome MotorExchange::Import_mxf(platform::Database& db, const QString& fileName,
                                                 const Questions& questions, Match match, short* motorId)
{
    const std::vector<Table> sections = ReadSections(fileName);
    const Table& motor = sections[0];
    // mxf::Parse has made sure that the Motor section has a row and both columns, so front() and
    // the two lookups need no test.
    const auto& motorRow = motor.rows.front();
    const qlonglong typeId = motorRow[static_cast<size_t>(motor.IndexOf(QStringLiteral("TypeID")))].toLongLong();
    const QString model = motorRow[static_cast<size_t>(motor.IndexOf(QStringLiteral("Model")))].toString();

    // The questions come before anything is written.
    Target chosen;
    if (!ChooseTarget(db, model, questions, chosen))
        return Outcome::Cancelled;
    // Only the type table of the file's TypeID is written below. Overwriting across types would
    // leave the motor's old row in its former type table.
    if (!chosen.isNew && chosen.typeId != typeId)
        throw MotorDbError(MotorDbError::Kind::Refused, "Motor " + model.toStdString()
                                                            + " is of another motor type in the database and cannot be overwritten.");
    const bool isNew = chosen.isNew;
    const QString name = chosen.name;
    short id = chosen.id;

    // Declared outside the try but made inside it, so that a DatabaseError from starting the
    // transaction is translated as well.
    std::unique_ptr<platform::Transaction> transaction;
    try {
        transaction = std::make_unique<platform::Transaction>(db);
        if (isNew)
            id = MotorRecords::NextMotorID(db);
        Recordset target = Recordset::Open(db, kMotorQuery, {id});
        if (isNew || target.IsEOF())
            target.AddNew();
        CopyRow(motor, motorRow, target, match);
        // The copied row carries the file's model, while the user may have given a new motor
        // another name.
        if (isNew)
            target.SetValue("Model", name);
        target.SetValue("MotorID", id);
        target.Update();
        WriteFirstRow(db, TypeQuery(typeId), sections[1], id, match);
        if (sections.size() == 4) {
            WriteFirstRow(db, kProtectionQuery, sections[2], id, match);
            const Table& flux = sections[3];
            const int indexColumn = flux.IndexOf(QStringLiteral("Index"));
            Recordset rows = Recordset::Open(db, kFluxQuery, {id});
            // Of several rows with the same Index the first counts, and an Index outside 1 to 8 is
            // not imported. A k the file lacks leaves the database's own row k alone; without an
            // Index column the loop does not run.
            for (int k = 1; k <= 8 && indexColumn >= 0; ++k) {
                const auto source = std::find_if(flux.rows.begin(), flux.rows.end(), [&](const auto& row) {
                    return row[static_cast<size_t>(indexColumn)].toLongLong() == k;
                });
                if (source == flux.rows.end())
                    continue;
                // The previous pass left the recordset on the row it wrote, so each search starts
                // again from the first row.
                rows.MoveFirst();
                if (!rows.Find("Index", k))
                    rows.AddNew();
                CopyRow(flux, *source, rows, match);
                rows.SetValue("MotorID", id);
                rows.Update();
            }
        }
        transaction->Commit();
    } catch (const platform::DatabaseError& e) {
        // MotorMigration::Run catches MotorDbError only, so database errors leave here in that
        // form. A MotorDbError thrown inside the try passes through unchanged.
        throw MotorDbError::From(e);
    }
    // Reached only after the commit; on a cancelled import the caller's variable keeps its value.
    if (motorId)
        *motorId = id;
    return Outcome::Imported;
}

} // namespace kandor
