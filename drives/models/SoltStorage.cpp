#include "drives/models/SoltStorage.h"

#include "app/online/HandleCommError.h"
#include "app/online/TzBackgroundExchange.h"
#include "app/online/TzDriveStop.h"
#include "app/online/TzDriveText.h"
#include "comm/SoltComm.h"
#include "comm/TzCommError.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "framework/model/TzProgress.h"
#include "platform/CText.h"

#include <bit>

namespace {

// The Solt protocol's refusal codes as the errors of the storage (its own table: codes 4
// and 5 mean other things than those of the drive protocol of the other families).
struct Refusal {
    int code;
    int error;
    const char* text;
};
constexpr Refusal kRefusals[] = {
    {SoltComm::DriveEnabled, 11, "Command disabled when drive is enabled."},
    {SoltComm::ValueOutOfRange, 6, "Data value out of range"},
    {SoltComm::InvalidCommand, 2, "Command not supported by drive"},
    {SoltComm::DataNotReady, 14, "Data not ready"},
    {SoltComm::RepeatRequested, 1, "Communication Error. Check cables."},
};

[[noreturn]] void ThrowRefusal(int code)
{
    for (const Refusal& refusal : kRefusals)
        if (refusal.code == code)
            throw TzError(refusal.error, refusal.text);
    throw TzError(1, "Unexpected (unknown) error");
}

} // namespace

SoltStorage::SoltStorage(SoltComm* comm, int node) : TzOnLineStorage(node), m_pComm(comm)
{
    SetBaseDir("");
}

bool SoltStorage::ReadCommand(int attribute, ReadKind kind, std::string& command)
{
    const auto number = static_cast<unsigned>(NumberOf(attribute));
    switch (DataClassOf(attribute)) {
    case Parameter:
    case WaitParameter: command = platform::FormatC("SET%03X", number); return true;
    case Monitor:
        if (kind == ReadKind::Float)
            return false;
        command = platform::FormatC("MDM%02X", number);
        return true;
    case Status: command = "STS"; return kind == ReadKind::Text;
    case DriveType: command = "TYP"; return kind == ReadKind::Text;
    case VersionText: command = "VER"; return kind == ReadKind::Text;
    default: return false;
    }
}

bool SoltStorage::ReadReply(int attribute, ReadKind kind, std::string& reply)
{
    if (IsBroken())
        return false;
    std::string command;
    if (!ReadCommand(attribute, kind, command))
        return false;
    return Transact(command, "", reply, Response, 0, 0);
}

bool SoltStorage::ReadHexReply(int attribute, ReadKind kind, std::uint32_t& value, std::size_t& digits)
{
    std::string reply;
    if (!ReadReply(attribute, kind, reply))
        return false;
    if (!TzDriveText::ReadHex(reply, value))
        ThrowBadData();
    digits = reply.size();
    return true;
}

bool SoltStorage::ReadString(int, int, int attribute, std::string& value)
{
    return ReadReply(attribute, ReadKind::Text, value);
}

bool SoltStorage::ReadLong(int, int, int attribute, std::int32_t& value, int)
{
    std::uint32_t number = 0;
    std::size_t digits = 0;
    value = 0;
    if (!ReadHexReply(attribute, ReadKind::Integer, number, digits))
        return false;
    value = digits == 4 ? static_cast<std::int16_t>(number & 0xFFFF) : static_cast<std::int32_t>(number);
    return true;
}

bool SoltStorage::ReadUlong(int, int, int attribute, std::uint32_t& value, int)
{
    std::size_t digits = 0;
    value = 0;
    return ReadHexReply(attribute, ReadKind::Integer, value, digits);
}

bool SoltStorage::ReadFloat(int, int, int attribute, float& value)
{
    std::uint32_t bits = 0;
    std::size_t digits = 0;
    value = 0.0f;
    if (!ReadHexReply(attribute, ReadKind::Float, bits, digits))
        return false;
    value = std::bit_cast<float>(bits);
    return true;
}

// The drive keeps a double as the low 32 bits of its pattern; the high ones stay 0.
bool SoltStorage::ReadDouble(int, int, int attribute, double& value)
{
    std::uint32_t bits = 0;
    std::size_t digits = 0;
    value = 0.0;
    if (!ReadHexReply(attribute, ReadKind::Float, bits, digits))
        return false;
    value = std::bit_cast<double>(static_cast<std::uint64_t>(bits));
    return true;
}

bool SoltStorage::WriteText(int attribute, const std::string& text)
{
    const auto number = static_cast<unsigned>(NumberOf(attribute));
    std::string reply;
    switch (DataClassOf(attribute)) {
    case Parameter: return Transact(platform::FormatC("CHP%03X", number) + text, "", reply, Acknowledge, 0, 0);
    case WaitParameter: return Transact("STR", platform::FormatC("%03X", number) + text, reply, UntilTok, 0, 0);
    default: return false;  // reported values
    }
}

bool SoltStorage::WriteLong(int, int, int attribute, std::int32_t value, int size)
{
    if (IsBroken())
        return false;
    const auto bits = static_cast<std::uint32_t>(value);
    switch (size) {
    case 1:
        if (value < -128 || value > 127)
            ThrowInvalidValue();
        return WriteText(attribute, platform::FormatC("%01X", bits & 0xFF));
    case 2:
        if (value < -32768 || value > 32767)
            ThrowInvalidValue();
        return WriteText(attribute, platform::FormatC("%04X", bits & 0xFFFF));
    case 4: return WriteText(attribute, platform::FormatC("%08X", bits));
    default: ThrowInvalidSize();
    }
}

bool SoltStorage::WriteUlong(int, int, int attribute, std::uint32_t value, int size)
{
    if (IsBroken())
        return false;
    switch (size) {
    case 2:
        if (value > 0xFFFF)
            ThrowInvalidValue();
        return WriteText(attribute, platform::FormatC("%04X", value));
    case 4: return WriteText(attribute, platform::FormatC("%08X", value));
    default: ThrowInvalidSize();
    }
}

bool SoltStorage::WriteFloat(int, int, int attribute, float value)
{
    if (IsBroken())
        return false;
    return WriteText(attribute, platform::FormatC("%08X", std::bit_cast<std::uint32_t>(value)));
}

bool SoltStorage::WriteDouble(int, int, int attribute, double value)
{
    if (IsBroken())
        return false;
    const auto low = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) & 0xFFFFFFFFu);
    return WriteText(attribute, platform::FormatC("%08X", low));
}

bool SoltStorage::WriteString(int, int, int attribute, const std::string& value)
{
    if (IsBroken())
        return false;
    return WriteText(attribute, value);
}

bool SoltStorage::ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply,
                                 int kind, int timeout, int retries)
{
    // The line first, as every exchange and the jog worker hold it.
    std::lock_guard line(LineLock());
    std::lock_guard lock(m_csCommand);
    if (IsBroken())
        return false;
    std::string sent;
    if (kind == Acknowledge || kind == Response)
        command += data;
    else if (kind == UntilTok)
        sent = std::move(argument);
    return Transact(std::move(command), std::move(sent), reply, kind, timeout, retries);
}

bool SoltStorage::Transact(std::string command, std::string data, std::string& reply, int kind, int, int)
{
    std::lock_guard line(LineLock());
    if (IsBroken())
        return false;
    // A control byte would end the frame early and could start another command.
    if (TzDriveText::HasControlByte(command) || TzDriveText::HasControlByte(data))
        ThrowInvalidValue();
    if (!TzBackgroundExchange::OnWorker()) {
        TzEye::Instance()->Increment();
        TzProgress::Instance()->Increment(1.0);
    }
    const short node = GetNode();
    for (int attempt = 1;; ++attempt) {
        try {
            // A stop kept while the line could not take it goes before anything else.
            TzDriveStop::SendKept(*this);
            SoltComm::CommandError code = SoltComm::Success;
            switch (kind) {
            case Acknowledge: m_pComm->SendAndGetAck(node, command, code); break;
            case UntilTok: m_pComm->SendUntilTOK(node, command, data, code); break;
            case Response: m_pComm->SendAndGetResponse(node, command, reply, code); break;
            default: return true;  // nothing to send
            }
            if (code != SoltComm::Success)
                ThrowRefusal(code);
            return true;
        } catch (const TzCommError& failure) {
            if (RefusedDuringAnotherExchange(failure.GetError(), command))
                return false;
            if (attempt < 2 && AskRetry(failure.GetError()))
                continue;
            HandleCommError(*this, failure.GetError());
            return false;
        }
    }
}

bool SoltStorage::AskRetry(int code)
{
    return AskRetryLostLink(*this, code, [this] {
        m_pComm->RefreshNode(GetNode());
        return m_pComm->IsNodeActive(GetNode());
    });
}

bool SoltStorage::SendStopFrame(const std::string& text, int, bool& acknowledged)
{
    std::lock_guard line(LineLock());
    SoltComm::CommandError code = SoltComm::Success;
    m_pComm->SendAndGetAck(GetNode(), text, code);
    // A refusal is an answer: the drive heard the stop.
    acknowledged = code == SoltComm::Success;
    return true;
}

bool SoltStorage::SendStops()
{
    return SendKeptStopFrames();
}

bool SoltStorage::RetryStops(int code)
{
    return AskRetry(code);
}
