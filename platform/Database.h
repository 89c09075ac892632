#pragma once
// Thin layer over the project's one SQLite engine (SQLCipher). Plain files for the
// off-line ".tdb" databases, keyed files for the password-protected motor database.
// SQL text is always a constant of the caller; values go in only as bound parameters.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A failure reported by the database engine: its result code and its own text.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& text) : std::runtime_error(text), m_code(code) {}
    int Code() const { return m_code; }
    // True when the engine said the file is not a database (or the key is wrong).
    bool IsNotADatabase() const;
    // True when another connection holds a lock on the file.
    bool IsBusy() const;

private:
    int m_code;
};

using Blob = std::vector<std::uint8_t>;

class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters are numbered from 1, as in SQL's "?" placeholders.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, const Blob& bytes);
    Statement& BindNull(int index);
    int ParameterCount() const;

    // Advances to the next row; false when there is none (the statement is done).
    bool Step();
    // Runs a statement that returns no rows.
    void Execute();
    // Ready to run again with new parameters.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    // The table a result column comes from; empty for an expression.
    std::string ColumnTable(int column) const;
    // The name the column has in that table (the result may call it otherwise).
    std::string ColumnOrigin(int column) const;
    // The type the table declares for the column; empty for an expression.
    std::string ColumnDeclType(int column) const;
    bool IsNull(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    Blob Bytes(int column) const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    void Check(int rc) const;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// The work the engine has done for this process so far, over every connection and thread:
// the steps of the statements run (each hands out a row or ends its statement), the engine's
// own steps inside them (its count of the rows it visited, compared and wrote), and the bytes
// of the text and binary values handed out. A test compares the work of two cases by it, not
// by their time. Scripts (ExecScript) are not counted.
struct EngineWork {
    std::int64_t statementSteps = 0;
    std::int64_t engineSteps = 0;
    std::int64_t bytesHandedOut = 0;
};

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly, Create };

    static EngineWork Work();

    // Opens the file. With a key the file is an encrypted database; the key is checked at
    // once, so a wrong key or a file that is no database throws here and not at first use.
    static Database Open(const std::string& path, Mode mode = Mode::ReadWrite,
                         const std::optional<std::string>& key = std::nullopt);

    Database() = default;
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool IsOpen() const { return m_db != nullptr; }
    const std::string& Path() const { return m_path; }
    void Close();

    Statement Prepare(std::string_view sql);
    // Runs constant SQL text (one or more statements) that takes no values.
    void ExecScript(std::string_view sql);
    std::int64_t LastInsertId() const;
    int Changes() const;
    bool TableExists(std::string_view table);
    // A table or column name in double quotes, for SQL built from names the schema reports
    // (never from outside input): "Torque Constant" stays one name.
    static std::string QuoteIdentifier(std::string_view name);

    // What the schema says of one column of a table.
    struct ColumnInfo {
        std::string declaredType;
        bool notNull = false;
        bool primaryKey = false;
    };
    ColumnInfo Column(const std::string& table, const std::string& column);
    // Milliseconds to wait for another connection's lock before a busy error.
    void SetBusyTimeout(int milliseconds);
    // Stops the statement running on the connection (it fails); safe from another thread
    // while the connection is open.
    void Interrupt();

    // Writes a compacted copy of the whole database to a new file (same key, if any). An
    // empty file of that name is written in place; any other is replaced.
    void CopyTo(const std::string& targetPath) const;

private:
    explicit Database(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}
    sqlite3* m_db = nullptr;
    std::string m_path;
    bool m_keyed = false;
    std::string m_key;
};

// Begins a write transaction; rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Database& m_db;
    bool m_done = false;
};

} // namespace platform
