/*
 * Runs SQL on SQLite connections and turns the engine's error codes into DatabaseError.
 * Database::Open returns a connection that has already read its schema; Prepare compiles a
 * statement on it, and Bind, Step and the column readers then work on that statement, with Reset
 * before new values are bound. Database and Statement own their handles alone and give them up
 * when moved from. Process-wide counters collect the work done in Step, Text and Bytes.
 * Transaction brackets writes with scripts on a borrowed Database, and CopyTo fills another file
 * through a second connection.
 */
#include "Database.h"

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <utility>

namespace platform {

namespace {

[[noreturn]] void Throw(sqlite3* db, int rc)
{
    // Without a connection only the general text for the code is available. The exception copies
    // the text, so it stays readable after unwinding closes the connection.
    const char* text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw DatabaseError(rc, text ? text : "unknown database error");
}

void CheckRc(sqlite3* db, int rc)
{
    // SQLITE_ROW and SQLITE_DONE are the normal results of a step, not failures.
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        Throw(db, rc);
}

// Shared by all connections and threads. The additions are atomic but relaxed: the totals are
// exact, yet they order no other memory.
std::atomic<std::int64_t> s_statementSteps{0};
std::atomic<std::int64_t> s_engineSteps{0};
std::atomic<std::int64_t> s_bytesHandedOut{0};

void ApplyKey(sqlite3* db, const std::string& key)
{
    CheckRc(db, sqlite3_key(db, key.data(), static_cast<int>(key.size())));
}

} // namespace

bool DatabaseError::IsNotADatabase() const
{
    // Open switches on extended codes, which keep the basic code in the low byte, so the rest is
    // masked off before comparing.
    return (m_code & 0xFF) == SQLITE_NOTADB;
}

bool DatabaseError::IsBusy() const
{
    // For example, SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY.
    return (m_code & 0xFF) == SQLITE_BUSY || (m_code & 0xFF) == SQLITE_LOCKED;
}

// ---- Statement -------------------------------------------------------------------------

Statement::Statement(Statement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    // Without this test a self-move would finalize the statement and then keep the dead handle.
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::Check(int rc) const
{
    CheckRc(m_db, rc);
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    Check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, double value)
{
    Check(sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes the engine take its own copy at once, so the caller's text may go
    // away before Step.
    Check(sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::Bind(int index, const Blob& bytes)
{
    // A zero-length blob is still a blob, not NULL.
    static const std::uint8_t empty = 0;
    const void* data = bytes.empty() ? &empty : bytes.data();
    Check(sqlite3_bind_blob(m_stmt, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindNull(int index)
{
    Check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

int Statement::ParameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

bool Statement::Step()
{
    int rc = sqlite3_step(m_stmt);
    s_statementSteps.fetch_add(1, std::memory_order_relaxed);
    // The last argument sets the engine's counter back to 0 after reading, so a step adds only its
    // own work and not that of the rows before it.
    s_engineSteps.fetch_add(sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_VM_STEP, 1), std::memory_order_relaxed);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // sqlite3_reset returns the detailed code of the failed step.
    sqlite3_reset(m_stmt);
    Throw(m_db, rc);
}

void Statement::Execute()
{
    // Steps until the statement is done; rows it may hand out are passed over. It does not reset,
    // so Reset has to come before the next Bind.
    while (Step()) {
    }
}

void Statement::Reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset alone keeps the old values. After clearing, a parameter that is not bound
    // again counts as NULL.
    sqlite3_clear_bindings(m_stmt);
}

int Statement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

std::string Statement::ColumnName(int column) const
{
    const char* name = sqlite3_column_name(m_stmt, column);
    return name ? name : "";
}

std::string Statement::ColumnTable(int column) const
{
    const char* name = sqlite3_column_table_name(m_stmt, column);
    return name ? name : "";
}

std::string Statement::ColumnOrigin(int column) const
{
    const char* name = sqlite3_column_origin_name(m_stmt, column);
    return name ? name : "";
}

std::string Statement::ColumnDeclType(int column) const
{
    const char* type = sqlite3_column_decltype(m_stmt, column);
    return type ? type : "";
}

bool Statement::IsNull(int column) const
{
    // Ask this before Text or Bytes: they may convert the value, after which the reported type is
    // undefined. Int64 and Double give 0 for NULL, so only this call tells the two apart.
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::Int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::Double(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

std::string Statement::Text(int column) const
{
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    // The size must be asked for after the text, since fetching the text may convert the value and
    // change its length. Building the string by size also keeps zero bytes inside the text.
    int size = sqlite3_column_bytes(m_stmt, column);
    s_bytesHandedOut.fetch_add(size, std::memory_order_relaxed);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                : std::string();
}

Blob Statement::Bytes(int column) const
{
    const void* data = sqlite3_column_blob(m_stmt, column);
    int size = sqlite3_column_bytes(m_stmt, column);
    s_bytesHandedOut.fetch_add(size, std::memory_order_relaxed);
    if (!data || size <= 0)
        return {};
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return Blob(bytes, bytes + size);
}

// ---- Database --------------------------------------------------------------------------

EngineWork Database::Work()
{
    // Three separate loads, not one snapshot: while another thread runs statements, the figures
    // may belong to slightly different moments.
    return {s_statementSteps.load(std::memory_order_relaxed), s_engineSteps.load(std::memory_order_relaxed),
            s_bytesHandedOut.load(std::memory_order_relaxed)};
}

Database Database::Open(const std::string& path, Mode mode, const std::optional<std::string>& key)
{
    // The connection gets no mutex of its own, so one thread at a time may use it and its
    // statements.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, so db takes ownership before rc is
    // looked at; the throws below then close it.
    Database db(raw, path);
    if (rc != SQLITE_OK)
        Throw(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    if (key) {
        // The key has to be set before the first read of the file. Setting it does not show
        // whether it is right; the query below does.
        ApplyKey(raw, *key);
        db.m_keyed = true;
        // Kept so that CopyTo can encrypt its copy with the same key.
        db.m_key = *key;
    }
    // Reading the schema proves the file is a database and the key is right.
    char* message = nullptr;
    rc = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        Throw(raw, rc);
    // Foreign key enforcement belongs to the connection, not to the file, so it is switched on at
    // every open.
    CheckRc(raw, sqlite3_exec(raw, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr));
    return db;
}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_path(std::move(other.m_path)),
      m_keyed(other.m_keyed), m_key(std::move(other.m_key))
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        // The connection held so far is closed and its key cleared before the other's are taken
        // over.
        Close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_keyed = other.m_keyed;
        m_key = std::move(other.m_key);
    }
    return *this;
}

Database::~Database()
{
    Close();
}

void Database::Close()
{
    if (m_db) {
        // With statements still unfinalized, close_v2 puts off the real closing until the last of
        // them is finalized, so a Statement may outlive its Database.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    // The key does not outlive the connection.
    std::fill(m_key.begin(), m_key.end(), '\0');
    m_key.clear();
}

Statement Database::Prepare(std::string_view sql)
{
    if (!m_db)
        throw DatabaseError(SQLITE_MISUSE, "database is not open");
    sqlite3_stmt* stmt = nullptr;
    // The length is passed along, so sql needs no closing zero. Only the first statement in the
    // text is compiled; several go through ExecScript.
    int rc = sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        Throw(m_db, rc);
    return Statement(m_db, stmt);
}

void Database::ExecScript(std::string_view sql)
{
    if (!m_db)
        throw DatabaseError(SQLITE_MISUSE, "database is not open");
    // sqlite3_exec reads up to a closing zero, which a string_view does not promise, hence the
    // copy.
    std::string text(sql);
    char* message = nullptr;
    int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string what = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        throw DatabaseError(rc, what);
    }
}

std::int64_t Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Database::Changes() const
{
    return sqlite3_changes(m_db);
}

std::string Database::QuoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        // A quote inside the name is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

bool Database::TableExists(std::string_view table)
{
    // Finds the table in whatever ASCII case it is asked for; a view of that name does not count.
    Statement st = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    st.Bind(1, table);
    return st.Step();
}

Database::ColumnInfo Database::Column(const std::string& table, const std::string& column)
{
    if (!m_db)
        throw DatabaseError(SQLITE_MISUSE, "database is not open");
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0;
    int primaryKey = 0;
    int autoIncrement = 0;
    // No database name is given, so attached databases are searched too. An unknown table or
    // column is reported as an error and throws.
    int rc = sqlite3_table_column_metadata(m_db, nullptr, table.c_str(), column.c_str(), &type,
                                           &collation, &notNull, &primaryKey, &autoIncrement);
    if (rc != SQLITE_OK)
        Throw(m_db, rc);
    return ColumnInfo{type ? type : "", notNull != 0, primaryKey != 0};
}

void Database::SetBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

void Database::Interrupt()
{
    if (m_db)
        sqlite3_interrupt(m_db);
}

void Database::CopyTo(const std::string& targetPath) const
{
    if (!m_db)
        throw DatabaseError(SQLITE_MISUSE, "database is not open");
    // An empty file is taken as it stands (its creator may hold it reserved); anything
    // else of that name is replaced.
    std::error_code ec;
    // For a missing file, file_size sets ec and returns a nonzero value; the remove then finds
    // nothing and does no harm.
    if (std::filesystem::file_size(targetPath, ec) != 0 || ec)
        std::filesystem::remove(targetPath, ec);
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(targetPath.c_str(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owns the target from here on, so it is closed on return and on each throw below.
    Database guard(target, targetPath);
    if (rc != SQLITE_OK)
        Throw(target, rc);
    // Has to precede the backup, which writes the target's first pages.
    if (m_keyed)
        ApplyKey(target, m_key);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_db, "main");
    // Errors of the backup's start are stored in the target connection, not in the source.
    if (!backup)
        Throw(target, sqlite3_errcode(target));
    // -1 copies all pages in one call. The backup is finished before rc is judged, so its handle
    // is released on failure too.
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        Throw(target, rc);
    // The backup copies pages as they are; a vacuum drops the free ones. The copy is a
    // single file whatever journal the source keeps.
    CheckRc(target, sqlite3_exec(target, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr));
    CheckRc(target, sqlite3_exec(target, "VACUUM", nullptr, nullptr, nullptr));
}

// ---- Transaction -----------------------------------------------------------------------

Transaction::Transaction(Database& db) : m_db(db)
{
    // IMMEDIATE takes the write lock now, so a busy database fails here and not halfway through
    // the writes. If this throws, the destructor does not run and nothing is rolled back.
    m_db.ExecScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.ExecScript("ROLLBACK");
        } catch (...) {
            // Nothing more can be done: the engine already ended the transaction.
        }
    }
}

void Transaction::Commit()
{
    m_db.ExecScript("COMMIT");
    // Set only after COMMIT has succeeded; when it throws, the destructor still tries to roll
    // back.
    m_done = true;
}

} // namespace platform
