/*
 * Looks up, writes, renames and deletes stored files with bound statements on one table. Find and
 * Write both pick the lowest rowid when several rows share a path, so a read returns what the last
 * write stored. Delete and the renames act on every matching row and take their results from the
 * database's change count.
 */
#include "framework/model/TzFileRS.h"

TzFileRS::TzFileRS(platform::Database& db) : TzRecordset(db, "Files")
{
}

std::optional<platform::Blob> TzFileRS::Find(const std::string& path)
{
    auto st = Prepare("SELECT Value FROM Files WHERE Path = ? ORDER BY rowid LIMIT 1");
    st->Bind(1, path);
    if (!st->Step())
        return std::nullopt;
    Exchanged();
    return st->Bytes(0);
}

bool TzFileRS::Exists(const std::string& path)
{
    auto st = Prepare("SELECT 1 FROM Files WHERE Path = ? LIMIT 1");
    st->Bind(1, path);
    return st->Step();
}

void TzFileRS::Write(const std::string& path, const platform::Blob& contents)
{
    auto find = Prepare("SELECT rowid FROM Files WHERE Path = ? ORDER BY rowid LIMIT 1");
    find->Bind(1, path);
    // Updating by rowid changes one row only, even if the path occurs more than once.
    if (find->Step()) {
        auto st = Prepare("UPDATE Files SET Value = ? WHERE rowid = ?");
        st->Bind(1, contents).Bind(2, find->Int64(0));
        st->Execute();
    } else {
        auto st = Prepare("INSERT INTO Files (Path, Value) VALUES (?, ?)");
        st->Bind(1, path).Bind(2, contents);
        st->Execute();
    }
    Exchanged();
}

bool TzFileRS::Delete(const std::string& path)
{
    auto st = Prepare("DELETE FROM Files WHERE Path = ?");
    st->Bind(1, path);
    st->Execute();
    Exchanged();
    return Db().Changes() > 0;
}

bool TzFileRS::RenameExact(const std::string& oldPath, const std::string& newPath)
{
    auto st = Prepare("UPDATE Files SET Path = ? WHERE Path = ?");
    st->Bind(1, newPath).Bind(2, oldPath);
    st->Execute();
    Exchanged();
    return Db().Changes() > 0;
}

int TzFileRS::RenameTree(const std::string& oldPath, const std::string& newPath)
{
    // Compared as text: no pattern characters of the path can widen the match.
    const std::string prefix = oldPath + "/";
    // Renaming "a/b" to "x" turns "a/b/c" into "x/c", since substr starts at character 4 and keeps
    // "/c"; "a/b" itself keeps nothing and becomes "x". "a/bc" is untouched because the prefix
    // compared ends in a slash.
    auto st = Prepare("UPDATE Files SET Path = ?1 || substr(Path, length(?2) + 1) "
                      "WHERE Path = ?2 OR substr(Path, 1, length(?3)) = ?3");
    st->Bind(1, newPath).Bind(2, oldPath).Bind(3, prefix);
    st->Execute();
    const int renamed = Db().Changes();
    for (int i = 0; i < renamed; ++i)
        Exchanged();
    return renamed;
}
