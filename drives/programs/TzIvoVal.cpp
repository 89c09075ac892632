/*
 * Reads numeric records by table: a value holds a pointer to its kind's row, and Field uses the
 * row's width and sign to turn bytes into a 64-bit number. The Serialize methods must follow the
 * file's order exactly, as a field read at the wrong width misplaces all that follow.
 */
#include "drives/programs/TzIvoVal.h"

#include "drives/programs/TzIvoArchive.h"

#include <array>

namespace {

// KindOf finds a row at code - 1, so the rows must stay in code order without gaps; code 7 is at
// index 6.
constexpr std::array<TzIvoValKind, 11> kKinds{{
    {.code = 1, .className = "TzIvoSignedByte", .width = 1, .isSigned = true, .select = false, .minimum = -128, .maximum = 127, .fourth = 0},
    {.code = 2, .className = "TzIvoByte", .width = 1, .isSigned = false, .select = false, .minimum = 0, .maximum = 255, .fourth = 0},
    {.code = 3, .className = "TzIvoShort", .width = 2, .isSigned = true, .select = false, .minimum = -32768, .maximum = 32767, .fourth = 1},
    {.code = 4, .className = "TzIvoWord", .width = 2, .isSigned = false, .select = false, .minimum = 0, .maximum = 65535, .fourth = 1},
    {.code = 5, .className = "TzIvoLong", .width = 4, .isSigned = true, .select = false, .minimum = -2147483648LL, .maximum = 2147483647, .fourth = 1},
    {.code = 6, .className = "TzIvoDword", .width = 4, .isSigned = false, .select = false, .minimum = 0, .maximum = 0xFFFFFFFFLL, .fourth = 1},
    {.code = 7, .className = "TzIvoByteSelect", .width = 1, .isSigned = false, .select = true, .minimum = 0, .maximum = 255, .fourth = 0},
    {.code = 8, .className = "TzIvoShortSelect", .width = 2, .isSigned = true, .select = true, .minimum = -32768, .maximum = 32767, .fourth = 1},
    {.code = 9, .className = "TzIvoWordSelect", .width = 2, .isSigned = false, .select = true, .minimum = 0, .maximum = 65535, .fourth = 1},
    {.code = 10, .className = "TzIvoLongSelect", .width = 4, .isSigned = true, .select = true, .minimum = -2147483648LL, .maximum = 2147483647, .fourth = 1},
    {.code = 11, .className = "TzIvoDwordSelect", .width = 4, .isSigned = false, .select = true, .minimum = 0, .maximum = 0xFFFFFFFFLL, .fourth = 1},
}};

std::int64_t Field(TzIvoArchive& archive, const TzIvoValKind& kind)
{
    switch (kind.width) {
    case 1: {
        const std::uint8_t b = archive.Byte();
        // Byte 0xFE gives -2 for a signed kind and 254 for an unsigned one.
        return kind.isSigned ? static_cast<std::int8_t>(b) : b;
    }
    case 2: {
        const std::uint16_t w = archive.Word();
        return kind.isSigned ? static_cast<std::int16_t>(w) : w;
    }
    default: {
        const std::uint32_t d = archive.Dword();
        // The cast to 64 bits is needed: int32_t and uint32_t in one conditional would meet as
        // unsigned, and -1 would come out as 4294967295.
        return kind.isSigned ? static_cast<std::int32_t>(d) : static_cast<std::int64_t>(d);
    }
    }
}

} // namespace

const TzIvoValKind& TzIvoVal::KindOf(int code)
{
    return code >= 1 && code <= 11 ? kKinds[static_cast<std::size_t>(code - 1)] : kKinds[0];
}

std::span<const TzIvoValKind> TzIvoVal::Kinds()
{
    return kKinds;
}

// The row lives in a constant table, so copies of the value can share the pointer.
TzIvoVal::TzIvoVal(int code)
    : minimum(KindOf(code).minimum), maximum(KindOf(code).maximum), fourth(KindOf(code).fourth), m_kind(&KindOf(code))
{
}

void TzIvoVal::Serialize(TzIvoArchive& archive)
{
    header = archive.Word();
    m_value = Field(archive, *m_kind);
    // The file's own limits replace the defaults taken from the row. A word kind takes 12 bytes in
    // all: the header and five fields of two.
    minimum = Field(archive, *m_kind);
    maximum = Field(archive, *m_kind);
    fourth = Field(archive, *m_kind);
    // The byte kinds end with their fourth byte.
    if (m_kind->width > 1)
        fifth = Field(archive, *m_kind);
    if (m_kind->select)
        selection = archive.Byte();
}

void TzIvoTwoVal::Serialize(TzIvoArchive& archive)
{
    for (std::uint32_t& field : fields) {
        // A separate statement makes sure the low word is read first.
        const std::uint32_t low = archive.Word();
        field = low | (static_cast<std::uint32_t>(archive.Word()) << 16);
    }
}

void TzIvoString::Serialize(TzIvoArchive& archive)
{
    text = archive.String();
    word = archive.Word();
    second = archive.String();
}
