#include "drives/models/FennStorage.h"

#include "app/online/HandleCommError.h"
#include "app/online/TzDriveStop.h"
#include "comm/KestComm.h"
#include "comm/TzCommError.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <bit>
#include <cstring>

namespace {

constexpr int kHostBack = 0x01C90200;  // parameter 0x1C9, function 1, no index
constexpr int kVersion = 0x00020200;
constexpr int kVersionPatch = 0x01790200;
// The status word (parameter 0xCF) and its bits of a homing.
constexpr int kStatusWord = 0xCF;
constexpr std::uint32_t kInMotionBit = 1u << 2;
constexpr std::uint32_t kAxisHomedBit = 1u << 5;

struct Refusal {
    int code;
    int error;
    const char* text;
};
constexpr Refusal kRefusals[] = {
    {1, 6, "Invalid Data"},
    {2, 8, "Command Not Available, Invalid Drive State."},
    {3, 15, "EEPROM Write Rrror"},
    {4, 6, "Data Below Minimum"},
    {5, 6, "Data Above Maximum"},
    {6, 11, "Command disabled when drive is enabled."},
    {7, 15, "Invalid Array Index"},
    {8, 2, "Invalid Function Code"},
    {9, 12, "Invalid Parameter Number"},
};

[[noreturn]] void ThrowRefusal(const std::string& reply)
{
    int code = 0;
    if (reply.size() == 2) {
        const int high = KestComm::ToHexVal(reply[0]);
        const int low = KestComm::ToHexVal(reply[1]);
        if (high >= 0 && low >= 0)
            code = high * 16 + low;
    }
    for (const Refusal& refusal : kRefusals)
        if (refusal.code == code)
            throw TzError(refusal.error, refusal.text);
    throw TzError(1, "Communication Error");
}

[[noreturn]] void ThrowWrongLength()
{
    throw TzError(16, "Drive returned wrong number of characters");
}

// The reply as a number of exactly `digits` hexadecimal digits.
std::uint32_t HexValue(const std::string& reply, std::size_t digits)
{
    if (reply.size() != digits)
        ThrowWrongLength();
    std::uint32_t value = 0;
    for (char c : reply) {
        const int digit = KestComm::ToHexVal(c);
        if (digit < 0)
            throw TzError(2, "Drive returned bad data");
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

int Index(int id) { return id & 0xFFFF; }

std::string Hex(const std::uint8_t* data, int length)
{
    std::string digits;
    for (int i = 0; i < length; ++i)
        digits += platform::FormatC("%02X", data[i]);
    return digits;
}

} // namespace

FennStorage::FennStorage(KestComm* comm, int node) : TzOnLineStorage(node, 0), m_pComm(comm)
{
    SetBaseDir("");
}

std::string FennStorage::ReadRequest(int id)
{
    const auto parameter = static_cast<unsigned>(DataClassOf(id));
    if (Index(id) < 256)
        return platform::FormatC("%03X0%02X", parameter, static_cast<unsigned>(Index(id)));
    return platform::FormatC("%03X0", parameter);
}

std::string FennStorage::WriteRequest(int id)
{
    const auto parameter = static_cast<unsigned>(DataClassOf(id));
    const int low = Index(id);
    if (low < 256)
        return platform::FormatC("%03X3%02X", parameter, static_cast<unsigned>(low));
    if (low < 512)
        return platform::FormatC("%03X1%02X", parameter, static_cast<unsigned>(low - 256));
    if (low < 0xFFFF)
        return platform::FormatC("%03X1", parameter);
    return platform::FormatC("%03X3", parameter);
}

void FennStorage::Send(const std::string& request, std::string& reply, unsigned long timeout)
{
    unsigned char buffer[KestComm::ReplyBufferSize] = {};
    unsigned short length = 0;
    int refused = 0;
    m_pComm->ExchgMessage(GetNode(), reinterpret_cast<const unsigned char*>(request.data()),
                          static_cast<unsigned short>(request.size()), buffer, length, refused, timeout);
    reply.assign(reinterpret_cast<const char*>(buffer), length);
    if (refused)
        ThrowRefusal(reply);
}

bool FennStorage::Exchange(const std::string& request, std::string& reply, unsigned long timeout)
{
    std::lock_guard line(LineLock());
    if (IsBroken())
        return false;
    TzEye::Instance()->Increment();
    TzProgress::Instance()->Increment(1.0);
    for (int attempt = 1;; ++attempt) {
        try {
            // A stop kept while the line could not take it goes before anything else.
            TzDriveStop::SendKept(*this);
            Send(request, reply, timeout);
            return true;
        } catch (const TzCommError& failure) {
            if (RefusedDuringAnotherExchange(failure.GetError(), request))
                return false;
            if (attempt < 2 && AskRetry(failure.GetError()))
                continue;
            HandleCommError(*this, failure.GetError());
            return false;
        }
    }
}

std::string FennStorage::FunctionRequest(int service)
{
    const auto parameter = static_cast<unsigned>(DataClassOf(service));
    return Index(service) < 256 ? platform::FormatC("%03X1%02X", parameter, static_cast<unsigned>(Index(service)))
                                : platform::FormatC("%03X1", parameter);
}

bool FennStorage::GiveStop(int service, const std::string& data)
{
    return TzDriveStop::Give(*this, FunctionRequest(service) + data, 0);
}

void FennStorage::Started(const std::string& motion, int service, const std::string& data)
{
    m_homing = {};
    TzDriveStop::Started(*this, motion, FunctionRequest(service) + data);
}

void FennStorage::HomingStarted(const std::string& motion, int service)
{
    Started(motion, service);
    m_homing.armed = true;
}

void FennStorage::WatchHoming(int id, const std::string& reply)
{
    if (!m_homing.armed || DataClassOf(id) != kStatusWord || reply.size() != 8)
        return;
    std::uint32_t word = 0;
    try {
        word = HexValue(reply, 8);
    } catch (const TzError&) {
        return;
    }
    const bool moving = (word & kInMotionBit) != 0;
    const bool homed = (word & kAxisHomedBit) != 0;
    if ((homed && m_homing.unhomed) || (!moving && m_homing.moved)) {
        m_homing = {};
        TzDriveStop::Ended(*this);
        return;
    }
    m_homing.moved = m_homing.moved || moving;
    m_homing.unhomed = m_homing.unhomed || !homed;
}

bool FennStorage::SendStopFrame(const std::string& text, int, bool& acknowledged)
{
    std::lock_guard line(LineLock());
    std::string reply;
    try {
        Send(text, reply, 0);
        acknowledged = true;
    } catch (const TzError&) {
        acknowledged = false;
    }
    return true;
}

bool FennStorage::SendStops()
{
    return SendKeptStopFrames();
}

bool FennStorage::RetryStops(int code)
{
    return AskRetry(code);
}

bool FennStorage::AskRetry(int code)
{
    bool found = AskRetryLostLink(*this, code, [this] {
        m_pComm->RefreshNode(GetNode());
        return m_pComm->IsNodeActive(GetNode());
    });
    if (!found)
        return false;
    // The drive falls back to its own control when the host is silent; tell it the host is
    // back (drives that know only 1 refuse 2 as out of range).
    std::string reply;
    try {
        try {
            Send(WriteRequest(kHostBack) + "02", reply, 0);
        } catch (const TzError& error) {
            if (error.GetError() == 6)
                Send(WriteRequest(kHostBack) + "01", reply, 0);
        }
    } catch (const TzError&) {
    } catch (const TzCommError& failure) {
        HandleCommError(*this, failure.GetError());
        return false;
    }
    return true;
}

bool FennStorage::ReadReply(int id, std::string& reply)
{
    if (IsBroken())
        return false;
    if (!Exchange(ReadRequest(id), reply))
        return false;
    WatchHoming(id, reply);
    return true;
}

bool FennStorage::WriteDigits(int id, const std::string& digits)
{
    if (IsBroken())
        return false;
    std::string reply;
    if (!Exchange(WriteRequest(id) + digits, reply))
        return false;
    if (!reply.empty())
        ThrowWrongLength();
    return true;
}

bool FennStorage::GetVersion(int, int, std::uint32_t& version)
{
    try {
        std::uint32_t value = 0;
        if (!ReadUlong(0, 0, kVersion, value, 2))
            return false;
        if (value < 257) {
            version = value;
            return true;
        }
        std::uint32_t patch = 0;
        if (!ReadUlong(0, 0, kVersionPatch, patch, 1))
            return false;
        version = (value << 8) + patch;
        return true;
    } catch (const TzError&) {
        return false;
    }
}

bool FennStorage::InvokeService(int, int, int service, const std::uint8_t* request, std::uint16_t requestLength,
                                std::optional<Bytes>&)
{
    if (IsBroken())
        return false;
    const auto parameter = static_cast<unsigned>(DataClassOf(service));
    std::string text = Index(service) < 256
                           ? platform::FormatC("%03X1%02X", parameter, static_cast<unsigned>(Index(service)))
                           : platform::FormatC("%03X1", parameter);
    if (request && requestLength > 0)
        text.append(reinterpret_cast<const char*>(request), requestLength);
    std::string reply;
    if (!Exchange(text, reply))
        return false;
    if (!reply.empty())
        ThrowWrongLength();
    return true;
}

bool FennStorage::ReadLong(int, int, int attribute, std::int32_t& value, int size)
{
    if (size != 1 && size != 2 && size != 4)
        ThrowInvalidSize();
    std::string reply;
    if (!ReadReply(attribute, reply))
        return false;
    const std::uint32_t bits = HexValue(reply, static_cast<std::size_t>(size) * 2);
    switch (size) {
    case 1: value = static_cast<std::int8_t>(bits & 0xFF); break;
    case 2: value = static_cast<std::int16_t>(bits & 0xFFFF); break;
    default: value = static_cast<std::int32_t>(bits); break;
    }
    return true;
}

bool FennStorage::ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size)
{
    std::int32_t number = 0;
    if (!ReadLong(classId, instance, attribute, number, size))
        return false;
    const auto bits = static_cast<std::uint32_t>(number);
    value = size == 1 ? bits & 0xFF : size == 2 ? bits & 0xFFFF : bits;
    return true;
}

bool FennStorage::ReadBool(int classId, int instance, int attribute, bool& value)
{
    std::int32_t number = 0;
    if (!ReadLong(classId, instance, attribute, number, 1))
        return false;
    value = number != 0;
    return true;
}

bool FennStorage::ReadFloat(int, int, int attribute, float& value)
{
    std::string reply;
    if (!ReadReply(attribute, reply))
        return false;
    value = std::bit_cast<float>(HexValue(reply, 8));
    return true;
}

// A double travels as the 4 bytes of a float value; the other 4 bytes stay 0.
bool FennStorage::ReadDouble(int, int, int attribute, double& value)
{
    std::string reply;
    if (!ReadReply(attribute, reply))
        return false;
    const std::uint32_t bits = HexValue(reply, 8);
    value = 0.0;
    std::memcpy(&value, &bits, sizeof bits);
    return true;
}

bool FennStorage::ReadString(int, int, int attribute, std::string& value)
{
    std::string reply;
    if (!ReadReply(attribute, reply))
        return false;
    value.clear();
    for (std::size_t i = 0; i + 1 < reply.size(); i += 2) {
        const int high = KestComm::ToHexVal(reply[i]);
        const int low = KestComm::ToHexVal(reply[i + 1]);
        value += high < 0 || low < 0 ? '*' : static_cast<char>(high * 16 + low);
    }
    return true;
}

bool FennStorage::ReadText(int id, std::string& text)
{
    std::string reply;
    if (!ReadReply(id, reply))
        return false;
    if (reply.size() > 128)
        throw TzError(16, "Drive returned too many characters");
    text = reply;
    return true;
}

bool FennStorage::WriteLong(int, int, int attribute, std::int32_t value, int size)
{
    const auto bits = static_cast<std::uint32_t>(value);
    switch (size) {
    case 1:
        if (value < -128 || value > 127)
            ThrowInvalidValue();
        return WriteDigits(attribute, platform::FormatC("%02X", bits & 0xFF));
    case 2:
        if (value < -32768 || value > 32767)
            ThrowInvalidValue();
        return WriteDigits(attribute, platform::FormatC("%04X", bits & 0xFFFF));
    case 4: return WriteDigits(attribute, platform::FormatC("%08X", bits));
    default: ThrowInvalidSize();
    }
}

bool FennStorage::WriteUlong(int, int, int attribute, std::uint32_t value, int size)
{
    switch (size) {
    case 1:
        if (value > 0xFF)
            ThrowInvalidValue();
        return WriteDigits(attribute, platform::FormatC("%02X", value));
    case 2:
        if (value > 0xFFFF)
            ThrowInvalidValue();
        return WriteDigits(attribute, platform::FormatC("%04X", value));
    case 4: return WriteDigits(attribute, platform::FormatC("%08X", value));
    default: ThrowInvalidSize();
    }
}

bool FennStorage::WriteBool(int classId, int instance, int attribute, bool value)
{
    return WriteLong(classId, instance, attribute, value ? 1 : 0, 1);
}

bool FennStorage::WriteFloat(int, int, int attribute, float value)
{
    return WriteDigits(attribute, platform::FormatC("%08X", std::bit_cast<std::uint32_t>(value)));
}

bool FennStorage::WriteDouble(int, int, int attribute, double value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return WriteDigits(attribute, platform::FormatC("%08X", bits));
}

bool FennStorage::WriteString(int, int, int attribute, const std::string& value)
{
    if (value.size() > 64)
        throw TzError(6, "Invalid Data Size");
    return WriteDigits(attribute, Hex(reinterpret_cast<const std::uint8_t*>(value.data()),
                                      static_cast<int>(value.size())));
}

void FennStorage::SendCommand(int id, int functionCode, const std::uint8_t* data, int length, std::uint8_t* reply,
                              int replyLength, int timeoutMs)
{
    if (functionCode < 0 || functionCode > 15)
        throw TzError(3, "Invalid function code.");
    const auto parameter = static_cast<unsigned>(DataClassOf(id));
    std::string request = Index(id) < 256 ? platform::FormatC("%03X%01X%02X", parameter,
                                                              static_cast<unsigned>(functionCode),
                                                              static_cast<unsigned>(Index(id)))
                                          : platform::FormatC("%03X%01X", parameter, static_cast<unsigned>(functionCode));
    request += Hex(data, length);
    std::string text;
    if (!Exchange(request, text, static_cast<unsigned long>(timeoutMs > 0 ? timeoutMs : 0)))
        return;
    if (static_cast<int>(text.size()) != replyLength)
        ThrowWrongLength();
    if (reply && replyLength > 0)
        std::memcpy(reply, text.data(), text.size());
}

bool FennStorage::ExecuteCommand(std::string, std::string, std::string, std::string&, int, int, int)
{
    ThrowNotImplemented();
}

bool FennStorage::Transact(std::string, std::string, std::string&, int, int, int)
{
    ThrowNotImplemented();
}
