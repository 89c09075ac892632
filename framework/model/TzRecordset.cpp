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
