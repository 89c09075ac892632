#include "app/shell/TzAppendRS.h"

#include "platform/Database.h"

#include <type_traits>

namespace {

constexpr int kMisuse = 21;

void BindMember(platform::Statement& statement, int index, const TzAppendRS::Member& member)
{
    std::visit(
        [&](auto* value) {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_floating_point_v<T>)
                statement.Bind(index, static_cast<double>(*value));
            else
                statement.Bind(index, static_cast<std::int64_t>(*value));
        },
        member);
}

} // namespace

std::string TzAppendRS::GetDefaultSQL() const
{
    return std::string("SELECT * FROM ") + GetTable() + " ORDER BY MotorID";
}

void TzAppendRS::Open()
{
    if (!m_pDb || !m_pDb->IsOpen())
        throw platform::DatabaseError(kMisuse, "The motor database is not open.");
    auto query = m_pDb->Prepare(GetDefaultSQL());
    query.Step();
    m_bOpen = true;
}

void TzAppendRS::AddNew()
{
    if (!m_bOpen)
        throw platform::DatabaseError(kMisuse, "The recordset is not open.");
    m_bAdding = true;
}

void TzAppendRS::Update()
{
    if (!m_bOpen || !m_bAdding)
        throw platform::DatabaseError(kMisuse, "No new row was begun.");
    const std::vector<Field> fields = DoFieldExchange();
    std::string columns;
    std::string places;
    for (const Field& field : fields) {
        columns += (columns.empty() ? "" : ", ") + std::string(field.column);
        places += places.empty() ? "?" : ", ?";
    }
    auto insert = m_pDb->Prepare(std::string("INSERT INTO ") + GetTable() + " (" + columns + ") VALUES (" + places + ")");
    for (std::size_t i = 0; i < fields.size(); ++i)
        BindMember(insert, static_cast<int>(i) + 1, fields[i].member);
    insert.Execute();
    m_bAdding = false;
}
