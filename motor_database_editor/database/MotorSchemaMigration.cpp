#include "motor_database_editor/database/MotorSchemaMigration.h"

#include "Resource/MotorDatabaseSchema.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "platform/Database.h"

#include <string>
#include <vector>

namespace kandor {

namespace {

// The rebuilt table's name while its rows are copied; the whole step is one transaction.
const std::string kPrefix = "tzmigrate_";

struct ColumnDef {
    std::string name;
    std::string type;
    bool notNull = false;
    int key = 0;  // position in the primary key, 0 for none
    bool hasDefault = false;
    std::string defaultText;
};

std::string Quote(const std::string& identifier)
{
    return platform::Database::QuoteIdentifier(identifier);
}

// The table names come from the schema script, never from the file being migrated.
std::vector<ColumnDef> Columns(platform::Database& db, const std::string& table)
{
    std::vector<ColumnDef> columns;
    platform::Statement st = db.Prepare("PRAGMA table_info(" + Quote(table) + ")");
    while (st.Step()) {
        ColumnDef c;
        c.name = st.Text(1);
        c.type = st.Text(2);
        c.notNull = st.Int64(3) != 0;
        c.hasDefault = !st.IsNull(4);
        c.defaultText = c.hasDefault ? st.Text(4) : std::string();
        c.key = static_cast<int>(st.Int64(5));
        columns.push_back(c);
    }
    return columns;
}

bool SameShape(const std::vector<ColumnDef>& a, const std::vector<ColumnDef>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].notNull != b[i].notNull || a[i].key != b[i].key)
            return false;
    return true;
}

bool SameDefaults(const std::vector<ColumnDef>& a, const std::vector<ColumnDef>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].hasDefault != b[i].hasDefault || a[i].defaultText != b[i].defaultText)
            return false;
    return true;
}

struct TableDef {
    std::string name;
    std::string sql;
    std::vector<ColumnDef> columns;
};

// The tables as the schema script makes them, in the script's order.
std::vector<TableDef> ScriptTables()
{
    platform::Database reference = platform::Database::Open(":memory:", platform::Database::Mode::Create);
    reference.ExecScript(tzresource::kMotorDatabaseSchema);
    std::vector<TableDef> tables;
    platform::Statement st = reference.Prepare("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    while (st.Step())
        tables.push_back({st.Text(0), st.Text(1), {}});
    for (TableDef& table : tables)
        table.columns = Columns(reference, table.name);
    return tables;
}

// The script's CREATE TABLE statement of the table under its temporary name.
std::string CreateUnderTemporaryName(const TableDef& table)
{
    const std::string head = "CREATE TABLE " + table.name;
    if (table.sql.compare(0, head.size(), head) != 0)
        throw MotorDbError(MotorDbError::Kind::Other, "The schema script's table " + table.name + " cannot be rebuilt.");
    return "CREATE TABLE " + Quote(kPrefix + table.name) + table.sql.substr(head.size());
}

void Rebuild(platform::Database& db, const TableDef& table)
{
    std::string names;
    for (const ColumnDef& c : table.columns)
        names += (names.empty() ? "" : ", ") + Quote(c.name);
    db.ExecScript(CreateUnderTemporaryName(table));
    // The rows keep their order, so that a scan without ORDER BY still meets them as before.
    db.ExecScript("INSERT INTO " + Quote(kPrefix + table.name) + " (" + names + ") SELECT " + names + " FROM "
                  + Quote(table.name) + " ORDER BY rowid");
    db.ExecScript("DROP TABLE " + Quote(table.name));
    db.ExecScript("ALTER TABLE " + Quote(kPrefix + table.name) + " RENAME TO " + Quote(table.name));
}

// Foreign keys are off while tables are dropped and renamed (the other tables' references
// keep naming the table, which exists again under that name at the end); the engine takes
// the setting only outside a transaction.
class ForeignKeysOff {
public:
    explicit ForeignKeysOff(platform::Database& db) : m_db(db) { m_db.ExecScript("PRAGMA foreign_keys = OFF"); }
    ~ForeignKeysOff()
    {
        try {
            m_db.ExecScript("PRAGMA foreign_keys = ON");
        } catch (const platform::DatabaseError&) {
            // The connection is closing with the failure that ended the migration.
        }
    }
    ForeignKeysOff(const ForeignKeysOff&) = delete;
    ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;

private:
    platform::Database& m_db;
};

} // namespace

MotorSchemaMigration::Result MotorSchemaMigration::AddDefaults(platform::Database& db)
{
    Result result;
    try {
        const std::vector<TableDef> tables = ScriptTables();
        std::vector<const TableDef*> rebuild;
        for (const TableDef& table : tables) {
            if (!db.TableExists(table.name))
                throw MotorDbError(MotorDbError::Kind::MissingTable, "The file has no table " + table.name + ".");
            const std::vector<ColumnDef> present = Columns(db, table.name);
            if (!SameShape(present, table.columns))
                result.differing << QString::fromStdString(table.name);
            else if (!SameDefaults(present, table.columns))
                rebuild.push_back(&table);
        }
        if (rebuild.empty())
            return result;
        ForeignKeysOff off(db);
        platform::Transaction transaction(db);
        for (const TableDef* table : rebuild) {
            Rebuild(db, *table);
            result.updated << QString::fromStdString(table->name);
        }
        transaction.Commit();
    } catch (const platform::DatabaseError& e) {
        throw MotorDbError::From(e);
    }
    return result;
}

} // namespace kandor
