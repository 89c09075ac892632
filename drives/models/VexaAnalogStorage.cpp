/*
 * Turns attribute reads and writes into text commands for the drive, and its replies back into
 * values. Reads pass through ReadReply, which gets the command from ReadCommand, and the typed
 * methods then parse the reply. Writes first bring the value into text form and then meet in
 * WriteText, which picks the command and hands it to TransactWrite. Integers travel in decimal,
 * floating-point values as the hexadecimal form of their 32-bit pattern. The attribute id alone
 * selects the command; class id and instance are ignored.
 */
#include "drives/models/VexaAnalogStorage.h"

#include "app/online/TzDriveText.h"
#include "framework/model/TzError.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// The formats pad to a minimum width and do not cut. Numbers come from NumberOf, so they end at
// 65535, and the longest result, such as "XET65535", has 8 characters and fits the buffer.
std::string Numbered(const char* format, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

} // namespace

VexaAnalogStorage::VexaAnalogStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node)
{
}

bool VexaAnalogStorage::ReadCommand(int attribute, ReadKind kind, std::string& command)
{
    const int number = NumberOf(attribute);
    const int dataClass = DataClassOf(attribute);
    command.clear();
    if (dataClass == ProgramOnly)
        return false;
    switch (dataClass) {
    case Parameter:
    case WaitParameter: command = Numbered("SET%03d", number); break;
    case ExtendedParameter:
    case ExtendedWaitParameter: command = Numbered("XET%05d", number); break;
    case Monitor:
        if (kind != ReadKind::Float)
            command = Numbered("MDM%02d", number);
        break;
    case ExtendedMonitor:
        if (kind != ReadKind::Float)
            command = Numbered("MDE%03d", number);
        break;
    case Status:
        if (kind == ReadKind::Text)
            command = "STS";
        break;
    case DriveType:
        if (kind == ReadKind::Text)
            command = "TYP";
        break;
    case VersionText:
        if (kind == ReadKind::Text)
            command = "VER";
        break;
    case NewStatus:
        if (kind == ReadKind::Text)
            command = "STE";
        break;
    default: break;
    }
    return true;
}

bool VexaAnalogStorage::ReadReply(int attribute, ReadKind kind, std::string& reply)
{
    if (IsBroken())
        return false;
    std::string command;
    if (!ReadCommand(attribute, kind, command))
        return false;
    return Read(command, reply);
}

// Parses into 64 bits so that callers can check the range of their own type before narrowing. A
// failed exchange returns false, whereas a reply that is not a decimal number ends in
// ThrowBadData.
bool VexaAnalogStorage::ReadInteger(int attribute, std::int64_t& value)
{
    std::string reply;
    if (!ReadReply(attribute, ReadKind::Integer, reply))
        return false;
    std::size_t pos = 0;
    if (!TzDriveText::ReadDecimal(reply, pos, value))
        ThrowBadData();
    return true;
}

bool VexaAnalogStorage::ReadBits(int attribute, std::uint32_t& bits)
{
    std::string reply;
    if (!ReadReply(attribute, ReadKind::Float, reply))
        return false;
    if (!TzDriveText::ReadHex(reply, bits))
        ThrowBadData();
    return true;
}

bool VexaAnalogStorage::ReadString(int, int, int attribute, std::string& value)
{
    return ReadReply(attribute, ReadKind::Text, value);
}

bool VexaAnalogStorage::ReadLong(int, int, int attribute, std::int32_t& value, int)
{
    std::int64_t number = 0;
    // Cleared before the exchange, so a false return leaves 0 and not the caller's old number.
    value = 0;
    if (!ReadInteger(attribute, number))
        return false;
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        ThrowBadData();
    value = static_cast<std::int32_t>(number);
    return true;
}

bool VexaAnalogStorage::ReadUlong(int, int, int attribute, std::uint32_t& value, int)
{
    if (IsBroken())
        return false;
    // These ids are negative, so DataClassOf would give 65535, a class ReadCommand does not list,
    // and an empty command would go out. Returning here avoids that exchange and leaves the
    // caller's value as it was.
    if (attribute == kFirmwareVersionId || attribute == kCpldVersionId)
        return true;
    std::int64_t number = 0;
    value = 0;
    if (!ReadInteger(attribute, number))
        return false;
    // The drive sends a 32-bit pattern as a signed number.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::uint32_t>::max())
        ThrowBadData();
    // The cast wraps negatives: a reply of -1 becomes 4294967295, the same result as a reply of
    // 4294967295.
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool VexaAnalogStorage::ReadFloat(int, int, int attribute, float& value)
{
    std::uint32_t bits = 0;
    value = 0.0f;
    if (!ReadBits(attribute, bits))
        return false;
    // Reinterprets the bits without numeric conversion: 0x3F800000 becomes 1.0.
    value = std::bit_cast<float>(bits);
    return true;
}

// No attribute of these drives is a double; it travels as the 32-bit float the drive holds.
bool VexaAnalogStorage::ReadDouble(int, int, int attribute, double& value)
{
    std::uint32_t bits = 0;
    value = 0.0;
    if (!ReadBits(attribute, bits))
        return false;
    value = static_cast<double>(std::bit_cast<float>(bits));
    return true;
}

// Number and value are joined with no separator, so the zero padding is what keeps them apart.
// Parameter 7 with text "12" goes out as "CHP00712"; in the WaitParameter class the command is
// just "STR" and "00712" travels as data, with the kind UntilTok in place of Acknowledge.
bool VexaAnalogStorage::WriteText(int attribute, const std::string& text)
{
    const int number = NumberOf(attribute);
    std::string command;
    std::string data;
    int kind = Acknowledge;
    switch (DataClassOf(attribute)) {
    case Parameter: command = Numbered("CHP%03d", number) + text; break;
    case WaitParameter:
        command = "STR";
        data = Numbered("%03d", number) + text;
        kind = UntilTok;
        break;
    case ExtendedParameter: command = Numbered("XHP%05d", number) + text; break;
    case ExtendedWaitParameter:
        command = "XTR";
        data = Numbered("%05d", number) + text;
        kind = UntilTok;
        break;
    default: return false;  // reported values and values kept in the program
    }
    return TransactWrite(attribute, std::move(command), std::move(data), kind);
}

bool VexaAnalogStorage::WriteString(int, int, int attribute, const std::string& value)
{
    if (IsBroken())
        return false;
    return WriteText(attribute, value);
}

bool VexaAnalogStorage::WriteLong(int, int, int attribute, std::int32_t value, int size)
{
    if (IsBroken())
        return false;
    // One- and two-byte values are sent as the unsigned number with the same bits: -1 goes out as
    // "255" for size 1 and "65535" for size 2. The range check comes first because the mask would
    // silently drop the upper bits. Four-byte values keep their sign, so -1 stays "-1".
    std::uint32_t field = 0;
    switch (size) {
    case 1:
        if (value < -128 || value > 127)
            ThrowInvalidValue();
        field = static_cast<std::uint32_t>(value) & 0xFF;
        break;
    case 2:
        if (value < -32768 || value > 32767)
            ThrowInvalidValue();
        field = static_cast<std::uint32_t>(value) & 0xFFFF;
        break;
    case 4: return WriteText(attribute, std::to_string(value));
    default: ThrowInvalidSize();
    }
    return WriteText(attribute, std::to_string(field));
}

bool VexaAnalogStorage::WriteUlong(int, int, int attribute, std::uint32_t value, int size)
{
    if (IsBroken())
        return false;
    if (attribute == kFirmwareVersionId || attribute == kCpldVersionId)
        return true;
    // A four-byte value is sent signed, matching what ReadUlong accepts: 4294967295 goes out as
    // "-1". Size 1 is not accepted here, unlike in WriteLong.
    switch (size) {
    case 2:
        if (value > 65535)
            ThrowInvalidValue();
        return WriteText(attribute, std::to_string(value));
    case 4: return WriteText(attribute, std::to_string(static_cast<std::int32_t>(value)));
    default: ThrowInvalidSize();
    }
}

bool VexaAnalogStorage::WriteFloat(int, int, int attribute, float value)
{
    if (IsBroken())
        return false;
    return WriteText(attribute, TzDriveText::Hex(std::bit_cast<std::uint32_t>(value)));
}

bool VexaAnalogStorage::WriteDouble(int, int, int attribute, double value)
{
    if (IsBroken())
        return false;
    // A finite value beyond the float range, such as 1e39, is refused before the narrowing cast.
    // Infinities and NaN pass the check, since float can represent them. Smaller values may still
    // lose precision.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        ThrowInvalidValue();
    return WriteText(attribute, TzDriveText::Hex(std::bit_cast<std::uint32_t>(static_cast<float>(value))));
}
