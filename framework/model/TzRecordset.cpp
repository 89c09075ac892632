#include "framework/model/TzRecordset.h"

#include "framework/model/TzEye.h"

TzRecordset::TzRecordset(platform::Database& db, std::string table)
    : m_db(db), m_dbPath(db.Path()), m_table(std::move(table))
{
}

void TzRecordset::Exchanged()
{
    TzEye::Instance()->Increment();
}

TzRecordset::Use TzRecordset::Prepare(const std::string& sql)
{
    auto found = m_statements.find(sql);
    if (found == m_statements.end())
        found = m_statements.emplace(sql, std::make_unique<platform::Statement>(m_db.Prepare(sql))).first;
    return Use(*found->second);
}
