#pragma once
// Base of the recordsets over the off-line database tables. A recordset works on one
// table of one open database; every record it reads or writes advances the busy lamp.
// Filters are prepared statements with bound values; table names are fixed by the class.

#include "framework/model/TzModelExport.h"
#include "platform/Database.h"

#include <string>

class TZTOOLS_API TzRecordset {
public:
    TzRecordset(platform::Database& db, std::string table);
    virtual ~TzRecordset() = default;
    TzRecordset(const TzRecordset&) = delete;
    TzRecordset& operator=(const TzRecordset&) = delete;

    // The path of the database the recordset was made for.
    const std::string& GetDefaultDBName() const { return m_dbPath; }
    const std::string& GetTable() const { return m_table; }

protected:
    // One record exchanged with the engine.
    static void Exchanged();
    platform::Statement Prepare(const std::string& sql) { return m_db.Prepare(sql); }
    platform::Database& Db() { return m_db; }

private:
    platform::Database& m_db;
    std::string m_dbPath;
    std::string m_table;
};
