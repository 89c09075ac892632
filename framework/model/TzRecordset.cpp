/*
 * Hands out prepared statements from a list that grows by one at each new SQL text.
 */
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
    for (auto& [text, statement] : m_statements)
        if (text == sql)
            return Use(*statement);
    // Held by pointer, so statements stay in place when the list grows.
    auto statement = std::make_unique<platform::Statement>(m_db.Prepare(sql));
    m_statements.emplace_back(sql, std::move(statement));
    return Use(*m_statements.back().second);
}
