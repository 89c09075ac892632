// Kandor's ".mxf" reader over any bytes, as they are and with a good check value added so
// that the sections are read too: what it accepts gives the import a Motor section with a
// row and the TypeID and Model columns, and every row as many values as its section has
// columns.
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/exchange/MotorExchangeFile.h"
#include "platform/Crc32.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Read(const QByteArray& bytes)
{
    std::vector<kandor::mxf::Table> sections;
    try {
        sections = kandor::mxf::Parse(bytes, QStringLiteral("fuzz.mxf"));
    } catch (const kandor::MotorDbError&) {
        return;
    }
    if (sections.size() < 2 || sections.size() > 4 || sections[0].rows.empty() ||
        sections[0].IndexOf(QStringLiteral("TypeID")) < 0 || sections[0].IndexOf(QStringLiteral("Model")) < 0)
        std::abort();
    for (const kandor::mxf::Table& table : sections)
        for (const auto& row : table.rows)
            if (row.size() != table.names.size() || table.types.size() != table.names.size())
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 200000)
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Read(bytes);
    bytes.append(kandor::mxf::kCheckTag, 4);
    const std::uint32_t check = platform::Crc32(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((check >> shift) & 0xFF));
    Read(bytes);
    return 0;
}
