/*
 * Holds a query's rows in memory and turns edits of the current row back into INSERT, UPDATE and
 * DELETE statements for the tables its columns come from. Open notes each column's table, kind,
 * width and key flag, and these steer conversion, comparison and the building of SQL later.
 * SetValue converts a value and marks it dirty; Update writes the dirty values from a copy of the
 * row inside a savepoint, reads the copy back and only then replaces the row. The query has to
 * include the key columns, since stored rows are found again by them.
 */
#include "motor_database_editor/database/Recordset.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "platform/Database.h"

#include <QLocale>

#include <algorithm>
#include <cctype>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kandor {

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string Upper(std::string declared)
{
    for (char& c : declared)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return declared;
}

// Looks for parts of the declared type, and the first hit decides: TINYINT gives Integer, DOUBLE
// gives Real, VARCHAR(20) gives Text. An expression has no declared type and ends as Other.
Recordset::Kind KindOf(const std::string& declared)
{
    const std::string upper = Upper(declared);
    auto has = [&](const char* part) { return upper.find(part) != std::string::npos; };
    if (has("BOOL"))
        return Recordset::Kind::Boolean;
    if (has("INT"))
        return Recordset::Kind::Integer;
    if (has("REAL") || has("DOUB") || has("FLOA"))
        return Recordset::Kind::Real;
    if (has("TEXT") || has("CHAR"))
        return Recordset::Kind::Text;
    return Recordset::Kind::Other;
}

// The declared types of the schema: INTEGER a long (32 bits), REAL a single, DOUBLE (and
// FLOAT) a double; TINYINT and SMALLINT are held by their rules.
Recordset::Width WidthOf(const std::string& declared, Recordset::Kind kind)
{
    const std::string upper = Upper(declared);
    auto has = [&](const char* part) { return upper.find(part) != std::string::npos; };
    switch (kind) {
    case Recordset::Kind::Integer:
        // A BIGINT column gets no width here, but Convert still keeps its values within 9.0e15.
        return has("TINY") || has("SMALL") || has("BIG") ? Recordset::Width::None : Recordset::Width::Long;
    case Recordset::Kind::Real:
        return has("REAL") ? Recordset::Width::Single : Recordset::Width::None;
    case Recordset::Kind::Boolean:
    case Recordset::Kind::Text:
    case Recordset::Kind::Other:
        break;
    }
    return Recordset::Width::None;
}

// Whether a number (an integer column's already rounded) lies within the column's width.
bool FitsWidth(double number, Recordset::Width width)
{
    switch (width) {
    case Recordset::Width::Long:
        // Both ends belong to the range: 2147483647 fits, 2147483648 does not. A double holds
        // every 32-bit integer exactly, so the comparison loses nothing.
        return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
    case Recordset::Width::Single:
        // Only the magnitude counts: 1e39 is refused, while 0.1 passes and stays a double in
        // memory, not rounded to a single.
        return std::fabs(number) <= std::numeric_limits<float>::max();
    case Recordset::Width::None:
        break;
    }
    return true;
}

// A table or column name with a space in it would break the built statements if it were not
// quoted.
std::string Quote(const std::string& identifier)
{
    return platform::Database::QuoteIdentifier(identifier);
}

enum class NumberKind { None, Whole, Real };

// Goes by the type the QVariant holds, not by its content, so the text "12" is None until Convert
// has made a number of it. A bool is Whole and is bound as 0 or 1.
NumberKind NumberKindOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return NumberKind::Whole;
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberKind::Real;
    default:
        return NumberKind::None;
    }
}

bool IsNumeric(const QVariant& value)
{
    return NumberKindOf(value) != NumberKind::None;
}

void BindValue(platform::Statement& st, int index, const QVariant& value)
{
    // Null is handled first because an invalid QVariant would otherwise count as None and be bound
    // as an empty text.
    if (value.isNull() || !value.isValid()) {
        st.BindNull(index);
        return;
    }
    switch (NumberKindOf(value)) {
    case NumberKind::Whole:
        st.Bind(index, static_cast<std::int64_t>(value.toLongLong()));
        break;
    case NumberKind::Real:
        st.Bind(index, value.toDouble());
        break;
    case NumberKind::None:
        st.Bind(index, value.toString().toStdString());
        break;
    }
}

// The column's kind picks the reader, not the type of the stored value. Except for Other, the
// result has the same QVariant type that Convert produces, so SameValue can compare the two.
QVariant ReadValue(const platform::Statement& st, int index, Recordset::Kind kind)
{
    if (st.IsNull(index))
        return {};
    switch (kind) {
    case Recordset::Kind::Integer:
    case Recordset::Kind::Boolean:
        return QVariant::fromValue<qlonglong>(st.Int64(index));
    case Recordset::Kind::Real:
        return st.Double(index);
    case Recordset::Kind::Text:
        return QString::fromStdString(st.Text(index));
    case Recordset::Kind::Other:
        break;
    }
    // An expression: a whole number, a number or a text, as its text reads.
    const QString text = QString::fromStdString(st.Text(index));
    bool ok = false;
    // Whole numbers are tried first, so "12" becomes the integer 12; "1.5" falls through to the
    // double and "A1" stays a text.
    qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    double number = QLocale::c().toDouble(text, &ok);
    if (ok)
        return number;
    return text;
}

// Marked noreturn because Convert and ToNumber end a branch with it and go on below with a valid
// number.
[[noreturn]] void WrongType(const std::string& column)
{
    throw MotorDbError(MotorDbError::Kind::TypeMismatch, "The value does not fit the column " + column + ".");
}

// The number a value stands for; a text is read with "." as the decimal point.
double ToNumber(const QVariant& value, const std::string& column)
{
    bool ok = true;
    double number = IsNumeric(value) ? value.toDouble() : QLocale::c().toDouble(value.toString().trimmed(), &ok);
    // A double may be infinite or NaN without ok turning false, and Convert's cast to an integer
    // needs a finite number.
    if (!ok || !std::isfinite(number))
        WrongType(column);
    return number;
}

// Brings a value to the form the column holds, so that change checks, searches and writes work on
// the same types. SetValue and Find call it before they alter anything, so a TypeMismatch leaves
// row and position as they were.
QVariant Convert(const Recordset::Column& column, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (!IsNumeric(value) && value.toString().trimmed().isEmpty()) {
        // An emptied number is no value the column can take; a text column stores null.
        if (column.kind == Recordset::Kind::Integer || column.kind == Recordset::Kind::Real
            || column.kind == Recordset::Kind::Boolean)
            WrongType(column.name);
        return {};
    }
    switch (column.kind) {
    case Recordset::Kind::Integer: {
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. Rounding precedes the
        // range check, so 2147483647.4 still fits a Long.
        const double number = std::round(ToNumber(value, column.name));
        // 9.0e15 lies just below 2^53, up to which a double holds every whole number, so the cast
        // below is exact. The limit matters for columns without a width; a Long is bounded far
        // tighter.
        if (std::fabs(number) > 9.0e15 || !FitsWidth(number, column.width))
            WrongType(column.name);
        return QVariant::fromValue<qlonglong>(static_cast<qlonglong>(number));
    }
    case Recordset::Kind::Boolean: {
        // The two words are tested before ToNumber, which would refuse them. Anything else counts
        // by being zero or not: "0" gives 0, 2 gives 1, and "yes" throws.
        const QString text = value.toString().trimmed();
        if (!IsNumeric(value) && text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return QVariant::fromValue<qlonglong>(1);
        if (!IsNumeric(value) && text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return QVariant::fromValue<qlonglong>(0);
        return QVariant::fromValue<qlonglong>(ToNumber(value, column.name) != 0 ? 1 : 0);
    }
    case Recordset::Kind::Real: {
        const double number = ToNumber(value, column.name);
        if (!FitsWidth(number, column.width))
            WrongType(column.name);
        return number;
    }
    case Recordset::Kind::Text:
        // The text keeps its outer blanks; only a text made wholly of blanks has become null
        // above.
        return value.toString();
    case Recordset::Kind::Other:
        break;
    }
    return value;
}

// Null equals null here, unlike in SQL, so Find can look for null, and setting null over null in a
// stored row is no change.
bool SameValue(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    if (IsNumeric(a) && IsNumeric(b))
        return a.toDouble() == b.toDouble();
    // Values in a column of kind Other are not brought to one type, so the number 1 and the text
    // "1" can meet here and count as different.
    if (IsNumeric(a) != IsNumeric(b))
        return false;
    return a.toString() == b.toString();
}

// Runs one statement of the layer's own writes inside a savepoint that is undone on failure.
template <typename Work>
void InSavepoint(platform::Database& db, Work work)
{
    // A savepoint also works inside a transaction the caller holds: a failure then undoes these
    // writes alone. With no transaction open, it starts one and the RELEASE commits it.
    try {
        db.ExecScript("SAVEPOINT recordset_write");
    } catch (const platform::DatabaseError& e) {
        throw MotorDbError::From(e);
    }
    try {
        work();
        // RELEASE stays inside the try because it can fail too, for instance when it has to
        // commit.
        db.ExecScript("RELEASE recordset_write");
    } catch (const platform::DatabaseError& e) {
        try {
            // ROLLBACK TO undoes the writes but leaves the savepoint in place, so a RELEASE has to
            // follow.
            db.ExecScript("ROLLBACK TO recordset_write");
            db.ExecScript("RELEASE recordset_write");
        } catch (const platform::DatabaseError&) {
            // The engine has ended the transaction already.
        }
        throw MotorDbError::From(e);
    } catch (...) {
        // Catches what the work throws by itself, such as WriteTable's refusal of a vanished
        // record, and passes it on unchanged after the rollback.
        try {
            db.ExecScript("ROLLBACK TO recordset_write");
            db.ExecScript("RELEASE recordset_write");
        } catch (const platform::DatabaseError&) {
        }
        throw;
    }
}

} // namespace

// Describes the columns before reading rows, since ReadValue needs their kinds. The statement ends
// with this call, so the rows are a snapshot. The database must outlive the result, which keeps a
// pointer to it.
Recordset Recordset::Open(platform::Database& db, std::string_view sql, const std::vector<QVariant>& parameters)
{
    Recordset rs(db);
    try {
        platform::Statement st = db.Prepare(sql);
        for (size_t i = 0; i < parameters.size(); ++i)
            BindValue(st, static_cast<int>(i + 1), parameters[i]);
        for (int c = 0; c < st.ColumnCount(); ++c) {
            Column column;
            column.name = st.ColumnName(c);
            column.table = st.ColumnTable(c);
            column.origin = st.ColumnOrigin(c);
            const std::string declared = st.ColumnDeclType(c);
            column.kind = KindOf(declared);
            column.width = WidthOf(declared, column.kind);
            // An expression has no table of origin, so it is no key, and Tables leaves it out of
            // all writes.
            if (!column.table.empty())
                column.primaryKey = db.Column(column.table, column.origin).primaryKey;
            rs.m_columns.push_back(column);
        }
        while (st.Step()) {
            Row row;
            for (int c = 0; c < st.ColumnCount(); ++c)
                row.values.push_back(ReadValue(st, c, rs.m_columns[static_cast<size_t>(c)].kind));
            // The stored values are kept beside the editable ones, so that a row can still be
            // found after its key was edited.
            row.original = row.values;
            row.dirty.assign(row.values.size(), false);
            rs.m_rows.push_back(std::move(row));
        }
    } catch (const platform::DatabaseError& e) {
        throw MotorDbError::From(e);
    }
    return rs;
}

// Stops one past the last row, the position IsEOF reports. After a failed backward search it leads
// from -1 to row 0.
void Recordset::MoveNext()
{
    if (m_current < RecordCount())
        ++m_current;
}

int Recordset::IndexOf(std::string_view name) const
{
    // A dotted name is compared with the table and column of origin, not with the result's alias:
    // "Motor.Model" needs the table Motor and the origin Model.
    const size_t dot = name.find('.');
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns[i];
        if (dot == std::string_view::npos ? c.name == name
                                          : (c.table == name.substr(0, dot) && c.origin == name.substr(dot + 1)))
            return static_cast<int>(i);
    }
    return -1;
}

int Recordset::Require(std::string_view name) const
{
    int index = IndexOf(name);
    if (index < 0)
        throw MotorDbError(MotorDbError::Kind::MissingTable, "The query has no column " + std::string(name) + ".");
    return index;
}

Recordset::Row& Recordset::CurrentRow()
{
    // Without this check the cast below would turn -1 into a huge index.
    if (IsEOF() || IsBOF())
        throw MotorDbError(MotorDbError::Kind::Other, "There is no current record.");
    return m_rows[static_cast<size_t>(m_current)];
}

const Recordset::Row& Recordset::CurrentRow() const
{
    return const_cast<Recordset*>(this)->CurrentRow();
}

QVariant Recordset::Value(int column) const
{
    return CurrentRow().values.at(static_cast<size_t>(column));
}

QVariant Recordset::Value(std::string_view name) const
{
    return Value(Require(name));
}

QString Recordset::FormatNumber(double value)
{
    // Fifteen significant digits hide the binary rounding tail, so 0.1 + 0.2 shows as 0.3.
    return QString::number(value, 'g', 15);
}

QString Recordset::Text(std::string_view name) const
{
    const QVariant value = Value(name);
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return FormatNumber(value.toDouble());
    return value.toString();
}

void Recordset::SetValue(std::string_view name, const QVariant& value)
{
    const int index = Require(name);
    Row& row = CurrentRow();
    const QVariant converted = Convert(m_columns[static_cast<size_t>(index)], value);
    // In a new row even null over null is marked, so that the INSERT names the column and stores
    // null instead of its default. In a stored row, a value changed and then set back stays dirty.
    if (SameValue(row.values[static_cast<size_t>(index)], converted) && !row.isNew)
        return;
    row.values[static_cast<size_t>(index)] = converted;
    row.dirty[static_cast<size_t>(index)] = true;
}

bool Recordset::HasPendingChanges() const
{
    // Tested first because CurrentRow throws at either end. A new row in which nothing was set has
    // no pending changes, and Update writes nothing for it.
    if (IsEOF() || IsBOF())
        return false;
    for (bool dirty : CurrentRow().dirty)
        if (dirty)
            return true;
    return false;
}

// Searches the values in memory, pending edits included, without a query. The wanted value is
// converted first, so the text "12" finds 12 in an integer column.
bool Recordset::Find(std::string_view name, const QVariant& value, Direction direction)
{
    const int index = Require(name);
    const QVariant wanted = Convert(m_columns[static_cast<size_t>(index)], value);
    const int step = direction == Direction::Forward ? 1 : -1;
    // Brings a position at EOF back to the last row, where a backward search has to begin. With no
    // rows the start is -1 and the loop does not run.
    int position = std::min(m_current, RecordCount() - 1);
    for (; position >= 0 && position < RecordCount(); position += step) {
        if (SameValue(m_rows[static_cast<size_t>(position)].values[static_cast<size_t>(index)], wanted)) {
            m_current = position;
            return true;
        }
    }
    // A miss among 3 rows leaves position 3 or -1.
    m_current = direction == Direction::Forward ? RecordCount() : -1;
    return false;
}

// The row joins the end of the list at once and counts in RecordCount before it is stored. It
// stays there as new if Update fails.
void Recordset::AddNew()
{
    Row row;
    row.values.assign(m_columns.size(), QVariant());
    row.original = row.values;
    row.dirty.assign(m_columns.size(), false);
    row.isNew = true;
    m_rows.push_back(std::move(row));
    m_current = RecordCount() - 1;
}

// Lists each table once, in the order its first column appears in the query. Update and Delete
// visit the tables in this order, so it decides which table of a join is inserted first.
std::vector<std::string> Recordset::Tables() const
{
    std::vector<std::string> tables;
    for (const Column& c : m_columns)
        if (!c.table.empty() && std::find(tables.begin(), tables.end(), c.table) == tables.end())
            tables.push_back(c.table);
    return tables;
}

// Callers bind the key values in the order of the list and must not pass an empty one, which would
// leave a bare WHERE.
std::string Recordset::KeyCondition(const std::vector<size_t>& keys) const
{
    std::string condition = " WHERE ";
    for (size_t n = 0; n < keys.size(); ++n)
        condition += (n ? " AND " : "") + Quote(m_columns[keys[n]].origin) + " = ?";
    return condition;
}

// Runs on Update's copy of the row, inside its savepoint. Only dirty columns are named in the
// statement, so an INSERT leaves the others to their defaults.
void Recordset::WriteTable(Row& row, const std::string& table)
{
    std::vector<size_t> set;
    std::vector<size_t> keys;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].table != table)
            continue;
        if (row.dirty[i])
            set.push_back(i);
        if (m_columns[i].primaryKey)
            keys.push_back(i);
    }
    if (set.empty())
        return;
    if (row.isNew) {
        std::string sql = "INSERT INTO " + Quote(table) + " (";
        std::string marks;
        for (size_t n = 0; n < set.size(); ++n) {
            sql += (n ? ", " : "") + Quote(m_columns[set[n]].origin);
            marks += n ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        platform::Statement st = m_db->Prepare(sql);
        for (size_t n = 0; n < set.size(); ++n)
            BindValue(st, static_cast<int>(n + 1), row.values[set[n]]);
        st.Execute();
        // A key the engine chose itself is read back so that the row can be found again.
        if (keys.size() == 1 && row.values[keys[0]].isNull())
            row.values[keys[0]] = QVariant::fromValue<qlonglong>(m_db->LastInsertId());
        return;
    }
    // Without a key the UPDATE could not be limited to this one record.
    if (keys.empty())
        throw MotorDbError(MotorDbError::Kind::Other, "The record of " + table + " cannot be updated without its key.");
    std::string sql = "UPDATE " + Quote(table) + " SET ";
    for (size_t n = 0; n < set.size(); ++n)
        sql += (n ? ", " : "") + Quote(m_columns[set[n]].origin) + " = ?";
    sql += KeyCondition(keys);
    platform::Statement st = m_db->Prepare(sql);
    // One counter runs through both lists: with two set columns and one key, parameters 1 and 2
    // are the new values and 3 is the key.
    int parameter = 1;
    for (size_t i : set)
        BindValue(st, parameter++, row.values[i]);
    // The key as stored finds the row, even when the key itself is among the changed values.
    for (size_t i : keys)
        BindValue(st, parameter++, row.original[i]);
    st.Execute();
    // The engine counts matched rows even if their values stay the same, so 0 means that no row
    // has this key any more. The throw makes InSavepoint undo the tables already written.
    if (m_db->Changes() == 0)
        throw MotorDbError(MotorDbError::Kind::Refused, "The record no longer exists in the database.");
}

void Recordset::ReloadTable(Row& row, const std::string& table)
{
    std::vector<size_t> columns;
    std::vector<size_t> keys;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].table != table)
            continue;
        columns.push_back(i);
        if (m_columns[i].primaryKey)
            keys.push_back(i);
    }
    // Without a key the row cannot be looked up, and its values stay as they were set.
    if (keys.empty())
        return;
    std::string sql = "SELECT ";
    for (size_t n = 0; n < columns.size(); ++n)
        sql += (n ? ", " : "") + Quote(m_columns[columns[n]].origin);
    sql += " FROM " + Quote(table) + KeyCondition(keys);
    platform::Statement st = m_db->Prepare(sql);
    // Uses the current key, not the original one: the write may have changed it, or WriteTable may
    // just have filled it in.
    for (size_t n = 0; n < keys.size(); ++n)
        BindValue(st, static_cast<int>(n + 1), row.values[keys[n]]);
    if (st.Step())
        for (size_t n = 0; n < columns.size(); ++n)
            row.values[columns[n]] = ReadValue(st, static_cast<int>(n), m_columns[columns[n]].kind);
}

void Recordset::Update()
{
    Row& row = CurrentRow();
    std::vector<std::string> written;
    // Picks the tables with at least one dirty column; the break keeps a table from being listed
    // twice.
    for (const std::string& table : Tables())
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (m_columns[i].table == table && row.dirty[i]) {
                written.push_back(table);
                break;
            }
    if (written.empty())
        return;
    // All work is done on a copy, so a failure leaves the row with its pending values, dirty marks
    // and isNew, ready for another try.
    Row attempt = row;
    InSavepoint(*m_db, [&] {
        for (const std::string& table : written)
            WriteTable(attempt, table);
        // Defaults the database filled in show in the record at once.
        for (const std::string& table : written)
            ReloadTable(attempt, table);
    });
    // Reached only after the savepoint was released, so the copy now matches the database and its
    // key serves the next write.
    attempt.original = attempt.values;
    attempt.dirty.assign(attempt.values.size(), false);
    attempt.isNew = false;
    row = std::move(attempt);
}

void Recordset::Delete()
{
    Row& row = CurrentRow();
    if (row.isNew) {
        // A new row was never stored, so dropping it from memory is enough.
        m_rows.erase(m_rows.begin() + m_current);
        return;
    }
    InSavepoint(*m_db, [&] {
        for (const std::string& table : Tables()) {
            std::vector<size_t> keys;
            for (size_t i = 0; i < m_columns.size(); ++i)
                if (m_columns[i].table == table && m_columns[i].primaryKey)
                    keys.push_back(i);
            if (keys.empty())
                continue;
            const std::string sql = "DELETE FROM " + Quote(table) + KeyCondition(keys);
            platform::Statement st = m_db->Prepare(sql);
            // A pending edit of the key is unknown to the database, so the stored key is used.
            for (size_t n = 0; n < keys.size(); ++n)
                BindValue(st, static_cast<int>(n + 1), row.original[keys[n]]);
            st.Execute();
        }
    });
    // The row leaves memory only after the database has dropped it. The position then names the
    // following row: deleting row 1 of 0 to 2 leaves position 1 on the former row 2, and deleting
    // the last row leaves EOF.
    m_rows.erase(m_rows.begin() + m_current);
}

} // namespace kandor
