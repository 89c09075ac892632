#pragma once
// Recordsets of the value tables (Object, Attribute, Value). Rows are found in the order
// they were added, so the first match of a filter is the oldest row.

#include "framework/model/TzRecordset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename T>
class TZTOOLS_API TzValueRS : public TzRecordset {
public:
    TzValueRS(platform::Database& db, const char* table);

    // The value of the first row matching "Object = %d and Attribute = %d".
    std::optional<T> Find(int object, int attribute);
    bool Exists(int object, int attribute);
    // Edits the first matching row, or appends one; false when the row already held the
    // value (nothing was written).
    bool Write(int object, int attribute, const T& value);
    // Appends a row even when one matches (the parent-child link rows).
    void Add(int object, int attribute, const T& value);
    // Every value of the matching rows, first found first, each with its row's number
    // (which DeleteRow takes).
    std::vector<std::pair<std::int64_t, T>> FindAllRows(int object, int attribute);
    bool ExistsValue(int object, int attribute, const T& value);
    // Deletes the first row with exactly these three values; false when there is none.
    bool DeleteValue(int object, int attribute, const T& value);
    // Deletes the row of that number when it holds the value; false when there is none.
    bool DeleteRow(std::int64_t row, const T& value);
    // Deletes every row of the object.
    void DeleteObject(int object);

    // The object was just made and has no rows here: until ForgetNew, the first write of
    // each of its attributes appends a row without looking for one.
    void MarkNew(int object);
    void ForgetNew() { m_new.clear(); }

private:
    std::optional<std::int64_t> FirstRow(int object, int attribute);
    std::optional<std::int64_t> FirstRowWithValue(int object, int attribute, const T& value);

    std::string m_select;
    std::string m_selectRows;
    std::string m_selectRow;
    std::string m_selectRowAndValue;
    std::string m_selectRowWithValue;
    std::string m_update;
    std::string m_insert;
    std::string m_deleteRow;
    std::string m_deleteRowWithValue;
    std::string m_deleteObject;
    std::unordered_map<int, std::vector<int>> m_new;  // new object -> attributes written, sorted
};

using TzIntegerRS = TzValueRS<std::int32_t>;
using TzFloatRS = TzValueRS<float>;
using TzDoubleRS = TzValueRS<double>;
using TzBinaryRS = TzValueRS<platform::Blob>;
using TzBooleanRS = TzValueRS<bool>;
using TzStringRS = TzValueRS<std::string>;
