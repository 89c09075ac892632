// The binary motor file of the other configuration tool (".mtr") over any bytes: a record
// the reader takes has a model name and values that fit the columns they are written to.
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/exchange/LegacyMtrRecord.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kandor::LegacyMtrRecord record;
    try {
        record = kandor::LegacyMtrRecord::Parse(bytes, QStringLiteral("fuzz.mtr"));
    } catch (const kandor::MotorDbError&) {
        return 0;
    }
    if (record.model.isEmpty() || record.poles < -1 || 2 * (record.poles + 1) > 255)
        std::abort();
    for (const double value : {record.resistance, record.intermittent, record.speed, record.thermal,
                               record.torqueConstant, record.inertia, record.inductance, record.continuous})
        if (!std::isfinite(value) || value < 0)
            std::abort();
    if (std::round(record.hallOffset) < -32768 || std::round(record.hallOffset) > 32767 ||
        std::round(record.lines) < 0 || std::round(record.lines) > 2147483647.0)
        std::abort();
    return 0;
}
