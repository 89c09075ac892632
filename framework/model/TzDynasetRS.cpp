/*
 * Builds a SELECT from the columns a derived class binds, runs it, and holds the accepted rows in
 * memory behind a cursor. The derived DoFieldExchange serves two passes: one collects the column
 * names and kinds, the other loads a row's cells into the bound members. Open uses the first to
 * build the query and the second to try each row; moving the cursor uses the second again. Both
 * passes must therefore bind the same columns in the same order.
 */
#include "framework/model/TzDynasetRS.h"

#include "platform/Database.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

constexpr int kMisuse = 21;     // the engine's code for a call out of order

// Whether the constant SQL text already holds a WHERE clause.
bool HasWhere(const std::string& sql)
{
    // Lower-cased so that " Where " is found as well; the blanks on both sides keep a name that
    // merely contains the word from matching.
    std::string lower(sql);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(" where ") != std::string::npos;
}

} // namespace

// ---- Field exchange ----------------------------------------------------------------------

const TzDynasetRS::FieldExchange::Cell* TzDynasetRS::FieldExchange::Next(const char* column, bool text)
{
    // With null returned here, each binder sets its member to zero, false or empty. Collecting the
    // columns, as GetSQL does, thus clears the bound members.
    if (m_mode == Mode::Columns) {
        m_pColumns->push_back({column, text});
        return nullptr;
    }
    // Cells are matched by call order, not by name, and the index is not checked: one binding more
    // than in the column pass would read past the row.
    const Cell& cell = (*m_pRow)[m_next++];
    return std::holds_alternative<std::monostate>(cell) ? nullptr : &cell;
}

bool TzDynasetRS::FieldExchange::Integer(const char* column, double low, double high, std::int64_t& value)
{
    const Cell* cell = Next(column);
    if (!cell)
        return false;
    double number = 0.0;
    if (const double* d = std::get_if<double>(cell))
        number = *d;
    // A numeric binding never captures text (see Open).
    number = std::nearbyint(number);
    // Tested before the cast, which is undefined beyond the target's range; the negated form also
    // catches NaN. For a Short, 32767.4 rounds to 32767 and fits, while 32767.5 rounds to 32768
    // and is a misfit.
    if (!(number >= low && number <= high)) {
        Misfit(column);
        return false;
    }
    value = static_cast<std::int64_t>(number);
    return true;
}

void TzDynasetRS::FieldExchange::Misfit(const char* column)
{
    // Later misfits of the same row are dropped, so the fault names the first column in binding
    // order.
    if (m_fault.empty())
        m_fault = std::string("The value of ") + column + " does not fit its field.";
}

void TzDynasetRS::FieldExchange::Long(const char* column, std::int32_t& value)
{
    std::int64_t number = 0;
    value = Integer(column, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), number)
                ? static_cast<std::int32_t>(number)
                : 0;
}

void TzDynasetRS::FieldExchange::Short(const char* column, std::int16_t& value)
{
    std::int64_t number = 0;
    value = Integer(column, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), number)
                ? static_cast<std::int16_t>(number)
                : 0;
}

void TzDynasetRS::FieldExchange::Byte(const char* column, std::uint8_t& value)
{
    std::int64_t number = 0;
    value = Integer(column, 0, 255, number) ? static_cast<std::uint8_t>(number) : 0;
}

void TzDynasetRS::FieldExchange::Bool(const char* column, bool& value)
{
    const Cell* cell = Next(column);
    const double* number = cell ? std::get_if<double>(cell) : nullptr;
    // NULL gives false, and any number but 0 gives true, so the stored -1 does too.
    value = number && *number != 0.0;
}

void TzDynasetRS::FieldExchange::Single(const char* column, float& value)
{
    const Cell* cell = Next(column);
    const double* number = cell ? std::get_if<double>(cell) : nullptr;
    // A finite double beyond the float range must not reach the cast below: 1e39 is noted as a
    // misfit and the member becomes 0.
    if (number && std::fabs(*number) > std::numeric_limits<float>::max()) {
        Misfit(column);
        number = nullptr;
    }
    value = number ? static_cast<float>(*number) : 0.0f;
}

void TzDynasetRS::FieldExchange::Double(const char* column, double& value)
{
    const Cell* cell = Next(column);
    const double* number = cell ? std::get_if<double>(cell) : nullptr;
    value = number ? *number : 0.0;
}

void TzDynasetRS::FieldExchange::Text(const char* column, std::string& value)
{
    const Cell* cell = Next(column, true);
    const std::string* text = cell ? std::get_if<std::string>(cell) : nullptr;
    value = text ? *text : std::string();
}

// ---- Recordset ---------------------------------------------------------------------------

void TzDynasetRS::SetFilter(const std::string& filter, std::vector<Parameter> parameters)
{
    // Filter and parameters are replaced together, so a filter set without parameters also drops
    // the earlier ones.
    m_filter = filter;
    m_parameters = std::move(parameters);
}

std::vector<TzDynasetRS::FieldExchange::Column> TzDynasetRS::Columns()
{
    std::vector<FieldExchange::Column> columns;
    FieldExchange fx(FieldExchange::Mode::Columns, &columns, nullptr);
    DoFieldExchange(fx);
    return columns;
}

std::string TzDynasetRS::GetSQL()
{
    std::string sql = "SELECT ";
    const std::vector<FieldExchange::Column> columns = Columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + columns[i].name;
    const std::string from = GetDefaultSQL();
    sql += " FROM " + from;
    // The parentheses keep an OR in the filter from escaping the join condition: "a = ? OR b = ?"
    // after a join becomes "AND (a = ? OR b = ?)".
    if (!m_filter.empty())
        sql += (HasWhere(from) ? " AND (" : " WHERE (") + m_filter + ")";
    if (!m_sort.empty())
        sql += " ORDER BY " + m_sort;
    return sql;
}

void TzDynasetRS::Open()
{
    // Closing first means that an Open that throws leaves the set closed and without rows. Close
    // keeps the set-aside rows, so they are cleared separately.
    Close();
    m_unreadable.clear();
    if (!m_pDb || !m_pDb->IsOpen())
        throw platform::DatabaseError(kMisuse, "No motor database is open.");
    const std::vector<FieldExchange::Column> columns = Columns();
    platform::Statement statement = m_pDb->Prepare(GetSQL());
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        // Bound parameters are numbered from 1, in the order of the "?" marks.
        const int index = static_cast<int>(i) + 1;
        std::visit([&](const auto& value) { statement.Bind(index, value); }, m_parameters[i]);
    }
    // The column count stands for "no [Model] column": it is never a valid index into a row, which
    // the check further down relies on.
    std::size_t modelColumn = columns.size();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].text && columns[i].name == "[Model]")
            modelColumn = i;
    std::vector<std::vector<FieldExchange::Cell>> rows;
    std::vector<Unreadable> unreadable;
    while (statement.Step()) {
        std::vector<FieldExchange::Cell> row;
        row.reserve(columns.size());
        // The kind of the binding, not of the stored value, decides how a cell is fetched; NULL is
        // told apart first because it would otherwise read as 0 or empty text.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int column = static_cast<int>(i);
            if (statement.IsNull(column))
                row.emplace_back(std::monostate());
            else if (columns[i].text)
                row.emplace_back(statement.Text(column));
            else
                row.emplace_back(statement.Double(column));
        }
        // A row is tried whole before it is taken: the set holds only rows that load.
        FieldExchange fx(FieldExchange::Mode::Load, nullptr, &row);
        // This trial overwrites the bound members with every row in turn; MoveFirst at the end
        // loads the first record again.
        DoFieldExchange(fx);
        if (!fx.m_fault.empty()) {
            const std::string* model =
                modelColumn < row.size() ? std::get_if<std::string>(&row[modelColumn]) : nullptr;
            unreadable.push_back({model ? *model : std::string(), fx.m_fault});
            continue;
        }
        rows.push_back(std::move(row));
    }
    // Taken over only after the last row was read, so an error while stepping leaves no partial
    // result.
    m_rows = std::move(rows);
    m_unreadable = std::move(unreadable);
    m_bOpen = true;
    // With no rows, MoveFirst ends at position 0 and loads nothing; IsBOF and IsEOF are then both
    // true.
    m_position = -1;
    MoveFirst();
}

void TzDynasetRS::Close()
{
    // The bound members are left as they are, and so is the list of unreadable rows.
    m_bOpen = false;
    m_rows.clear();
    m_position = 0;
}

std::string TzDynasetRS::UnreadableLines(const std::vector<Unreadable>& rows)
{
    std::string lines;
    for (const Unreadable& row : rows)
        lines += (lines.empty() ? "" : "\n") + row.model + ": " + row.fault;
    return lines;
}

void TzDynasetRS::MoveTo(int position)
{
    if (!m_bOpen)
        return;
    const int count = static_cast<int>(m_rows.size());
    // One place before the first and one after the last are allowed: with 3 rows, -1 to 3. There
    // no row is loaded, so the members keep their earlier contents.
    m_position = std::clamp(position, -1, count);
    if (m_position < 0 || m_position >= count)
        return;
    FieldExchange fx(FieldExchange::Mode::Load, nullptr, &m_rows[static_cast<std::size_t>(m_position)]);
    DoFieldExchange(fx);
}

// The match function sees a record only through the bound members, so each candidate is loaded
// before it is asked. On success the cursor stays on the match.
bool TzDynasetRS::Find(int from, int step, const std::function<bool()>& match)
{
    if (!m_bOpen)
        return false;
    const int start = m_position;
    for (int position = from; position >= 0 && position < GetRecordCount(); position += step) {
        MoveTo(position);
        if (match())
            return true;
    }
    // Moving back also reloads the starting record, since the search has overwritten the members.
    MoveTo(start);
    return false;
}
