#pragma once
// The value records of an older drive's parameter file. The numeric kinds (table codes 1
// to 11, TzIvoSignedByte to TzIvoDwordSelect) are rows of one table: field width,
// signedness, defaults and whether a selection byte follows; TzIvoVal reads any of them.
// The two-value records (12 TzIvoTwoVal, 13 TzIvoTwoByte) and the text records
// (TzIvoString) have records of their own.

#include <cstdint>
#include <span>
#include <string>

class TzIvoArchive;

struct TzIvoValKind {
    int code;
    const char* className;
    int width; // bytes per field: 1, 2 or 4
    bool isSigned;
    bool select; // a selection byte follows the fields
    std::int64_t minimum;
    std::int64_t maximum;
    std::int64_t fourth;
};

class TzIvoVal {
public:
    // The kind of a table code; every code outside 1 to 11 is the signed byte.
    static const TzIvoValKind& KindOf(int code);
    static std::span<const TzIvoValKind> Kinds();

    explicit TzIvoVal(int code = 1);

    // Reads the header word, the fields (five, or four for the byte kinds) and the
    // selection byte of a select kind.
    void Serialize(TzIvoArchive& archive);
    std::int64_t GetValue() const { return m_value; }
    void SetValue(std::int64_t value) { m_value = value; }
    const TzIvoValKind& GetKind() const { return *m_kind; }

    std::uint16_t header = 9;
    std::int64_t minimum;
    std::int64_t maximum;
    std::int64_t fourth;
    std::int64_t fifth = 0;
    std::uint8_t selection = 0;

private:
    const TzIvoValKind* m_kind;
    std::int64_t m_value = 0;
};

// Four 32-bit fields, each of two words (low word first).
struct TzIvoTwoVal {
    bool twoByte = false; // TzIvoTwoByte: the same record under its own class name
    std::uint32_t fields[4] = {0x80000000u, 0x7FFF, 0x80000000u, 0x7FFF};
    void Serialize(TzIvoArchive& archive);
};

struct TzIvoString {
    std::string text;
    std::uint16_t word = 0;
    std::string second;
    void Serialize(TzIvoArchive& archive);
};
