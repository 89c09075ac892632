#pragma once
// Base of the recordsets over the off-line database tables. A recordset works on one
// table of one open database; every record it reads or writes advances the busy lamp.
// Filters are prepared statements with bound values; table names are fixed by the class.
// Each statement is compiled once, at its first use, and kept for the recordset's life.

#include "framework/model/TzModelExport.h"
#include "platform/Database.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    // One use of a kept statement: ready to bind, and reset when the use ends, so that no
    // read stays open between two uses.
    class Use {
    public:
        explicit Use(platform::Statement& statement) : m_statement(statement) {}
        ~Use() { m_statement.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        platform::Statement* operator->() { return &m_statement; }
        platform::Statement& operator*() { return m_statement; }

    private:
        platform::Statement& m_statement;
    };

    // One record exchanged with the engine.
    static void Exchanged();
    // The statement of the text, compiled at its first use.
    Use Prepare(const std::string& sql);
    platform::Database& Db() { return m_db; }

private:
    platform::Database& m_db;
    // A recordset has a few statements, each asked for at every record: a short list found
    // by text (texts of other lengths are passed over at once) costs less than hashing it.
    std::vector<std::pair<std::string, std::unique_ptr<platform::Statement>>> m_statements;
    std::string m_dbPath;
    std::string m_table;
};
