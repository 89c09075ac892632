#pragma once
// Base of the read-only recordsets over the motor database: a constant query (the class's
// default SQL, a list of tables with an optional join condition), narrowed by a filter and
// ordered by a sort, whose rows are exchanged with the bound members of the derived class.
//
// The filter and the sort are constant SQL text of the caller; every value from a user or
// a file goes in as a bound parameter ("?" in the filter). Column and table names are
// written in brackets where they need it ("[Index]", "[Torque Constant]"). Yes/no columns
// hold -1 for true, so boolean conditions compare with 0 ("[StandardMotor] = 0").
//
// Open reads every row of the result at once, so the record count is complete from the
// start and the cursor moves freely in both directions. Failures of the engine (a missing
// table or column, a file that is no database) are platform::DatabaseError. A row with a
// value that does not fit its bound member (a long beyond 32 bits, a single beyond single
// precision) is no record of the set: it is set aside, named by its [Model] column and the
// column that does not fit, and every other row stays readable.

#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class Database;
class Statement;
} // namespace platform

class TZTOOLS_API TzDynasetRS {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;

    // The open motor database, or null when none is given (Open then fails).
    explicit TzDynasetRS(platform::Database* db) : m_pDb(db) {}
    virtual ~TzDynasetRS() = default;
    TzDynasetRS(const TzDynasetRS&) = delete;
    TzDynasetRS& operator=(const TzDynasetRS&) = delete;

    // The tables, and the join condition after " Where " where the class has one.
    virtual std::string GetDefaultSQL() const = 0;
    // The recordsets name no database of their own: the caller hands it over.
    std::string GetDefaultDBName() const { return {}; }

    // Takes effect at the next Open or Requery.
    void SetFilter(const std::string& filter, std::vector<Parameter> parameters = {});
    const std::string& GetFilter() const { return m_filter; }
    void SetSort(const std::string& sort) { m_sort = sort; }
    const std::string& GetSort() const { return m_sort; }
    // The statement that Open runs.
    std::string GetSQL();

    // A row of the result that was set aside: its model (empty when the query has no
    // [Model] column) and what does not fit.
    struct Unreadable {
        std::string model;
        std::string fault;
    };

    // Runs the query and stands on the first record (or at the end when there is none).
    void Open();
    // The rows the last Open set aside, in the order of the result.
    const std::vector<Unreadable>& GetUnreadable() const { return m_unreadable; }
    // One line a row: "<model>: <fault>".
    static std::string UnreadableLines(const std::vector<Unreadable>& rows);
    void Requery() { Open(); }
    void Close();
    bool IsOpen() const { return m_bOpen; }

    bool IsBOF() const { return !m_bOpen || m_rows.empty() || m_position < 0; }
    bool IsEOF() const { return !m_bOpen || m_rows.empty() || m_position >= static_cast<int>(m_rows.size()); }
    void MoveFirst() { MoveTo(0); }
    void MoveLast() { MoveTo(static_cast<int>(m_rows.size()) - 1); }
    void MoveNext() { MoveTo(m_position + 1); }
    void MovePrev() { MoveTo(m_position - 1); }
    int GetRecordCount() const { return static_cast<int>(m_rows.size()); }
    // Stands on the first (next, last, previous) record whose bound members satisfy
    // `match`; false, back on the record it started from, when none does.
    bool FindFirst(const std::function<bool()>& match) { return Find(0, 1, match); }
    bool FindNext(const std::function<bool()>& match) { return Find(m_position + 1, 1, match); }
    bool FindLast(const std::function<bool()>& match) { return Find(GetRecordCount() - 1, -1, match); }
    bool FindPrev(const std::function<bool()>& match) { return Find(m_position - 1, -1, match); }

protected:
    // What the derived classes bind: one call per column, in the order of the class.
    class TZTOOLS_API FieldExchange {
    public:
        void Long(const char* column, std::int32_t& value);
        void Short(const char* column, std::int16_t& value);
        void Byte(const char* column, std::uint8_t& value);
        void Bool(const char* column, bool& value);
        void Single(const char* column, float& value);
        void Double(const char* column, double& value);
        void Text(const char* column, std::string& value);

    private:
        friend class TzDynasetRS;
        using Cell = std::variant<std::monostate, double, std::string>;
        struct Column {
            std::string name;
            bool text;
        };
        enum class Mode { Columns, Load };
        FieldExchange(Mode mode, std::vector<Column>* columns, const std::vector<Cell>* row)
            : m_mode(mode), m_pColumns(columns), m_pRow(row)
        {
        }
        // The next column's cell in Load mode, null when the column is NULL; records the
        // column in Columns mode (and answers null).
        const Cell* Next(const char* column, bool text = false);
        // The next numeric cell as an integer of the binding's range (nearest, halves to
        // even); false for NULL or a number beyond the range (a fault of the row).
        bool Integer(const char* column, double low, double high, std::int64_t& value);
        // Notes the row's first value that does not fit its member.
        void Misfit(const char* column);

        Mode m_mode;
        std::vector<Column>* m_pColumns;
        const std::vector<Cell>* m_pRow;
        std::size_t m_next = 0;
        std::string m_fault;
    };

    virtual void DoFieldExchange(FieldExchange& fx) = 0;

private:
    void MoveTo(int position);
    bool Find(int from, int step, const std::function<bool()>& match);
    std::vector<FieldExchange::Column> Columns();

    platform::Database* m_pDb;
    std::string m_filter;
    std::vector<Parameter> m_parameters;
    std::string m_sort;
    bool m_bOpen = false;
    std::vector<std::vector<FieldExchange::Cell>> m_rows;
    std::vector<Unreadable> m_unreadable;
    int m_position = 0;
};
