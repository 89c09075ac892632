#pragma once
// What a ".tdb" file holds, read through its tables with a connection of its own (never
// through the objects of a workspace that has it open, whose reads would fill their pages).

#include "platform/Database.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tztest {

// The value that the table ("Integers", "Strings", ...) holds for the attribute of the
// objects of that class, as text: the one value, or all of them printed when there is not
// exactly one.
inline std::string FileValue(const std::string& file, int objectClass, int attribute, const std::string& table)
{
    platform::Database db = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    platform::Statement query = db.Prepare("SELECT v.Value FROM Objects o JOIN " + platform::Database::QuoteIdentifier(table) +
                                           " v ON v.Object = o.Object WHERE o.Class = ? AND v.Attribute = ?");
    query.Bind(1, objectClass).Bind(2, attribute);
    std::vector<std::string> values;
    while (query.Step())
        values.push_back(query.Text(0));
    return values.size() == 1 ? values.front() : ::testing::PrintToString(values);
}

// The files the ".tdb" file holds in its Files table: each path with its bytes.
inline std::map<std::string, std::string> FileFiles(const std::string& file)
{
    platform::Database db = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    platform::Statement query = db.Prepare("SELECT Path, Value FROM Files");
    std::map<std::string, std::string> files;
    while (query.Step()) {
        const platform::Blob bytes = query.Bytes(1);
        files[query.Text(0)] = std::string(bytes.begin(), bytes.end());
    }
    return files;
}

} // namespace tztest
