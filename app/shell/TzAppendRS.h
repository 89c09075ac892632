#pragma once
// Base of the program's one-table recordsets over the motor database, which append rows:
// open on the class's default query, AddNew, set the bound members, Update, Close. The
// members are bound column by column in the class's exchange order; every value goes to
// the engine as a bound parameter. Engine failures (a missing table, a refused row) are
// platform::DatabaseError and reach the caller.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class Database;
}

class TzAppendRS {
public:
    explicit TzAppendRS(platform::Database* db) : m_pDb(db) {}
    virtual ~TzAppendRS() = default;
    TzAppendRS(const TzAppendRS&) = delete;
    TzAppendRS& operator=(const TzAppendRS&) = delete;

    // These recordsets name no database of their own.
    std::string GetDefaultDBName() const { return {}; }
    // "SELECT * FROM <table> ORDER BY MotorID".
    std::string GetDefaultSQL() const;
    int GetFieldCount() const { return m_fieldCount; }

    void Open();
    bool IsOpen() const { return m_bOpen; }
    // Starts a new row; the members keep their values until set.
    void AddNew();
    // Writes the row begun by AddNew.
    void Update();
    void Close() { m_bOpen = m_bAdding = false; }

    // A bound member of the derived class.
    using Member = std::variant<std::int32_t*, std::int16_t*, std::uint8_t*, bool*, float*, double*>;

protected:
    struct Field {
        const char* column;
        Member member;
    };

    // The table, a constant of the class.
    virtual const char* GetTable() const = 0;
    virtual std::vector<Field> DoFieldExchange() = 0;
    int m_fieldCount = 0;

private:
    platform::Database* m_pDb;
    bool m_bOpen = false;
    bool m_bAdding = false;
};
