/*
 * Keeps typed values in one table per value type, each row being an object number, an attribute
 * number and a value. The constructor builds every SQL text once; each method prepares one of
 * them, binds its parameters counted from 1 and steps or executes it. BindValue and ColumnValue
 * are the two halves of the conversion between T and a column, so they have to agree for each
 * type. MarkNew, Write and DeleteObject share m_new, which lets Write skip the search for a row on
 * a freshly made object.
 */
#include "framework/model/TzValueRS.h"

#include <algorithm>

namespace {

// The overload is picked by T. Integers widen to 64 bits and ColumnValue narrows them again, so
// each 32-bit value survives the round trip.
void BindValue(platform::Statement& st, int index, std::int32_t value) { st.Bind(index, static_cast<std::int64_t>(value)); }
// Widening a float to double is exact, so casting that double back gives the same float.
void BindValue(platform::Statement& st, int index, float value) { st.Bind(index, static_cast<double>(value)); }
void BindValue(platform::Statement& st, int index, double value) { st.Bind(index, value); }
void BindValue(platform::Statement& st, int index, bool value) { st.Bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
void BindValue(platform::Statement& st, int index, const std::string& value) { st.Bind(index, value); }
void BindValue(platform::Statement& st, int index, const platform::Blob& value) { st.Bind(index, value); }

// Declared without a body, so a value type that has no specialization below cannot be used by
// accident.
template <typename T>
T ColumnValue(const platform::Statement& st, int column);

template <>
std::int32_t ColumnValue<std::int32_t>(const platform::Statement& st, int column)
{
    return static_cast<std::int32_t>(st.Int64(column));
}
template <>
float ColumnValue<float>(const platform::Statement& st, int column)
{
    return static_cast<float>(st.Double(column));
}
template <>
double ColumnValue<double>(const platform::Statement& st, int column)
{
    return st.Double(column);
}
template <>
bool ColumnValue<bool>(const platform::Statement& st, int column)
{
    // Any number but 0 reads as true. A row holding 5 therefore equals true in Write, which then
    // leaves the row as it is.
    return st.Int64(column) != 0;
}
template <>
std::string ColumnValue<std::string>(const platform::Statement& st, int column)
{
    return st.Text(column);
}
template <>
platform::Blob ColumnValue<platform::Blob>(const platform::Statement& st, int column)
{
    return st.Bytes(column);
}

} // namespace

// The table name becomes part of the SQL text because a parameter can stand for a value but not
// for a table. Everything else is bound through the question marks.
template <typename T>
TzValueRS<T>::TzValueRS(platform::Database& db, const char* table) : TzRecordset(db, table)
{
    const std::string t = table;
    const std::string where = " WHERE Object = ? AND Attribute = ?";
    m_select = "SELECT Value FROM " + t + where + " ORDER BY rowid";
    m_selectRows = "SELECT rowid, Value FROM " + t + where + " ORDER BY rowid";
    m_selectRow = "SELECT rowid FROM " + t + where + " ORDER BY rowid LIMIT 1";
    m_selectRowAndValue = "SELECT rowid, Value FROM " + t + where + " ORDER BY rowid LIMIT 1";
    m_selectRowWithValue = "SELECT rowid FROM " + t + where + " AND Value = ? ORDER BY rowid LIMIT 1";
    m_update = "UPDATE " + t + " SET Value = ? WHERE rowid = ?";
    m_insert = "INSERT INTO " + t + " (Object, Attribute, Value) VALUES (?, ?, ?)";
    m_deleteRow = "DELETE FROM " + t + " WHERE rowid = ?";
    m_deleteRowWithValue = "DELETE FROM " + t + " WHERE rowid = ? AND Value = ?";
    m_deleteObject = "DELETE FROM " + t + " WHERE Object = ?";
}

template <typename T>
std::optional<T> TzValueRS<T>::Find(int object, int attribute)
{
    auto st = Prepare(m_select);
    st->Bind(1, object).Bind(2, attribute);
    if (!st->Step())
        return std::nullopt;
    // Reached only when a row was found, so a failed lookup is not reported as an exchange.
    Exchanged();
    return ColumnValue<T>(*st, 0);
}

template <typename T>
bool TzValueRS<T>::Exists(int object, int attribute)
{
    return FirstRow(object, attribute).has_value();
}

template <typename T>
std::optional<std::int64_t> TzValueRS<T>::FirstRow(int object, int attribute)
{
    auto st = Prepare(m_selectRow);
    st->Bind(1, object).Bind(2, attribute);
    if (!st->Step())
        return std::nullopt;
    return st->Int64(0);
}

template <typename T>
std::optional<std::int64_t> TzValueRS<T>::FirstRowWithValue(int object, int attribute, const T& value)
{
    auto st = Prepare(m_selectRowWithValue);
    st->Bind(1, object).Bind(2, attribute);
    BindValue(*st, 3, value);
    if (!st->Step())
        return std::nullopt;
    return st->Int64(0);
}

// The object must have no rows in this table. If it had one, the next Write would append a second
// row, and Find would go on returning the older one.
template <typename T>
void TzValueRS<T>::MarkNew(int object)
{
    m_new[object].clear();
}

// Takes one of three ways: append unseen for the first write on a marked object, update the oldest
// row when its value differs, or append when no row matches. Only an equal stored value gives
// false.
template <typename T>
bool TzValueRS<T>::Write(int object, int attribute, const T& value)
{
    // The link rows (attribute -1) are appended by Add alone, never counted here.
    if (auto fresh = m_new.find(object); fresh != m_new.end() && attribute != -1) {
        std::vector<int>& written = fresh->second;
        // The list stays sorted for the binary search. With 3 and 9 written, attribute 5 lands
        // before 9 and gives 3, 5, 9; a second write of 5 finds it and goes on to the normal
        // lookup.
        auto at = std::lower_bound(written.begin(), written.end(), attribute);
        if (at == written.end() || *at != attribute) {
            written.insert(at, attribute);
            Add(object, attribute, value);
            return true;
        }
    }
    // Only the row number outlives the inner block, so the select statement is released before the
    // update or insert is prepared.
    std::optional<std::int64_t> row;
    {
        auto st = Prepare(m_selectRowAndValue);
        st->Bind(1, object).Bind(2, attribute);
        if (st->Step()) {
            // Floating values are compared exactly, with no tolerance, so the smallest difference
            // causes a write.
            if (ColumnValue<T>(*st, 1) == value)
                return false;
            row = st->Int64(0);
        }
    }
    if (row) {
        auto st = Prepare(m_update);
        BindValue(*st, 1, value);
        st->Bind(2, *row);
        st->Execute();
        Exchanged();
        return true;
    }
    Add(object, attribute, value);
    return true;
}

// Leaves m_new alone; Write enters the attribute there itself before it calls this.
template <typename T>
void TzValueRS<T>::Add(int object, int attribute, const T& value)
{
    auto st = Prepare(m_insert);
    st->Bind(1, object).Bind(2, attribute);
    BindValue(*st, 3, value);
    st->Execute();
    Exchanged();
}

template <typename T>
std::vector<std::pair<std::int64_t, T>> TzValueRS<T>::FindAllRows(int object, int attribute)
{
    std::vector<std::pair<std::int64_t, T>> rows;
    auto st = Prepare(m_selectRows);
    st->Bind(1, object).Bind(2, attribute);
    while (st->Step()) {
        Exchanged();
        rows.emplace_back(st->Int64(0), ColumnValue<T>(*st, 1));
    }
    return rows;
}

template <typename T>
bool TzValueRS<T>::ExistsValue(int object, int attribute, const T& value)
{
    return FirstRowWithValue(object, attribute, value).has_value();
}

// Finds the row number first and deletes by it, so that one of several equal rows goes. If rows 4
// and 7 both hold 12, the first call removes row 4, the second row 7, and the third returns false.
template <typename T>
bool TzValueRS<T>::DeleteValue(int object, int attribute, const T& value)
{
    auto row = FirstRowWithValue(object, attribute, value);
    if (!row)
        return false;
    auto st = Prepare(m_deleteRow);
    st->Bind(1, *row);
    st->Execute();
    Exchanged();
    return true;
}

// The value stands in the condition beside the row number, so a row whose value has changed since
// FindAllRows read it is left in place.
template <typename T>
bool TzValueRS<T>::DeleteRow(std::int64_t row, const T& value)
{
    auto st = Prepare(m_deleteRowWithValue);
    st->Bind(1, row);
    BindValue(*st, 2, value);
    st->Execute();
    Exchanged();
    return Db().Changes() > 0;
}

template <typename T>
void TzValueRS<T>::DeleteObject(int object)
{
    // The mark goes with the rows, so later writes for the same object number search for a row
    // again.
    m_new.erase(object);
    auto st = Prepare(m_deleteObject);
    st->Bind(1, object);
    st->Execute();
    // One delete statement can remove many rows; each counts as its own exchange.
    for (int i = Db().Changes(); i > 0; --i)
        Exchanged();
}

// The member bodies exist only in this source file, so other files can link just the types listed
// here. A further type needs a line here, a BindValue overload and a ColumnValue specialization.
template class TzValueRS<std::int32_t>;
template class TzValueRS<float>;
template class TzValueRS<double>;
template class TzValueRS<platform::Blob>;
template class TzValueRS<bool>;
template class TzValueRS<std::string>;
