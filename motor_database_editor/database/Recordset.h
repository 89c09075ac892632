#pragma once
// The rows of one SELECT held in memory, with each column's table of origin, so that a
// join of Motor with its type table can be read, searched and written like one record:
// an update writes each table whose columns were set, a delete removes the row from each
// table it joins. Every value travels as a bound parameter; the SQL of a query is the
// caller's constant text, and the statements that write are built only from the table and
// column names the engine reports for that query.

#include <QString>
#include <QVariant>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Database;
}

namespace kandor {

class Recordset {
public:
    enum class Kind { Integer, Real, Boolean, Text, Other };
    // The size of a number column's values where the column's type alone bounds them: a
    // value beyond it does not fit the column. The byte and 16-bit columns hold their range
    // in a rule of the schema; a double takes every finite number.
    enum class Width { Long, Single, None };
    enum class Direction { Forward, Backward };

    struct Column {
        std::string name;    // as the result names it
        std::string table;   // table of origin; empty for an expression
        std::string origin;  // name in that table
        Kind kind = Kind::Other;
        Width width = Width::None;
        bool primaryKey = false;
    };

    // Runs the query with its parameters and keeps every row. Throws MotorDbError.
    static Recordset Open(platform::Database& db, std::string_view sql,
                          const std::vector<QVariant>& parameters = {});

    Recordset(Recordset&&) noexcept = default;
    Recordset& operator=(Recordset&&) noexcept = default;

    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    bool IsEOF() const { return m_current >= RecordCount(); }
    bool IsBOF() const { return m_current < 0 || m_rows.empty(); }
    void MoveFirst() { m_current = 0; }
    void MoveNext();
    int Position() const { return m_current; }

    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    const Column& ColumnAt(int index) const { return m_columns.at(static_cast<size_t>(index)); }
    // "Column" finds the first column of that name, "Table.Column" the one of that table;
    // -1 when there is none.
    int IndexOf(std::string_view name) const;

    // Values of the current row: null, qlonglong (integers and booleans), double or QString.
    QVariant Value(int column) const;
    QVariant Value(std::string_view name) const;
    // The value as the user sees it: numbers without a thousands separator and with "." as
    // the decimal point, whatever the locale; an empty text for null.
    QString Text(std::string_view name) const;
    static QString FormatNumber(double value);

    // Sets a value of the current row, converted to the column's kind (an empty text is
    // null in a text column; in a number column it throws TypeMismatch, as a text that is
    // no number of that kind does, or a number beyond the column's width). A value equal to the one held changes nothing and is
    // not written by the next update.
    void SetValue(std::string_view name, const QVariant& value);
    bool HasPendingChanges() const;

    // Moves to the next row (or the previous one) from the current row on, the current
    // row included, whose column equals the value; leaves EOF (or BOF) when none does.
    bool Find(std::string_view name, const QVariant& value, Direction direction = Direction::Forward);

    // A new, empty current row; the next update inserts it.
    void AddNew();
    // Writes the pending values of the current row, all tables in one transaction; on a
    // failure nothing is written and the values stay pending. Throws MotorDbError.
    void Update();
    // Deletes the current row from every table it comes from, in one transaction.
    void Delete();

private:
    struct Row {
        std::vector<QVariant> values;
        std::vector<QVariant> original;  // key values as stored, for the WHERE of a write
        std::vector<bool> dirty;
        bool isNew = false;
    };

    Recordset(platform::Database& db) : m_db(&db) {}
    int Require(std::string_view name) const;
    Row& CurrentRow();
    const Row& CurrentRow() const;
    std::vector<std::string> Tables() const;
    // " WHERE k1 = ? AND k2 = ?" over the given key columns.
    std::string KeyCondition(const std::vector<size_t>& keys) const;
    void WriteTable(Row& row, const std::string& table);
    void ReloadTable(Row& row, const std::string& table);

    platform::Database* m_db;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    int m_current = 0;
};

} // namespace kandor
