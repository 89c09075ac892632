#pragma once
// Recordset of the Files table: stored files by repository path ("/"-separated, relative).

#include "framework/model/TzRecordset.h"

#include <optional>
#include <string>

class TZTOOLS_API TzFileRS : public TzRecordset {
public:
    explicit TzFileRS(platform::Database& db);

    std::optional<platform::Blob> Find(const std::string& path);
    bool Exists(const std::string& path);
    // Edits the row of the path or appends one.
    void Write(const std::string& path, const platform::Blob& contents);
    // False when there is no row of the path.
    bool Delete(const std::string& path);
    // Gives the row of exactly `oldPath` the new path; false when there is none.
    bool RenameExact(const std::string& oldPath, const std::string& newPath);
    // Renames `oldPath` itself and every path under it ("oldPath/..."), replacing only the
    // leading part; returns the number of rows renamed.
    int RenameTree(const std::string& oldPath, const std::string& newPath);
};
