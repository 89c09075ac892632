#include "comm/KestComm.h"

#include "comm/AsciiFrame.h"
#include "comm/KestFrame.h"
#include "comm/SerialComm.h"

#include <algorithm>
#include <cstring>

using namespace tzcomm;

namespace {

constexpr std::size_t EchoLength = 7;  // ":", node digits, command code
constexpr std::size_t FlagPosition = 3;

void CheckDataLength(unsigned short length)
{
    if (length == 0 || length > KestMaxData)
        throw TzCommError(TzCommError::BadResponse, "Message to be sent to Node is too long");
}

} // namespace

template class ProtocolSingleton<KestComm>;

KestComm::KestComm() = default;

KestComm::~KestComm() = default;

void KestComm::Init(SerialComm* port)
{
    m_link.Bind(port);
    m_link.SetRangeInactive(0, 255);
}

unsigned char KestComm::CalcChecksum(const unsigned char* bytes, unsigned length)
{
    return KestChecksum(bytes, length);
}

char KestComm::ToAsciiVal(int value)
{
    return HexDigit(value);
}

int KestComm::ToHexVal(char character)
{
    return HexValue(character);
}

void KestComm::BuildMessage(unsigned char node, const unsigned char* data, unsigned short length)
{
    m_link.SetFrame(BuildKestFrame(node, data, length));
}

void KestComm::Arm(unsigned long timeout)
{
    const int response = static_cast<int>(timeout == 0 ? DefaultTimeout : timeout);
    m_link.Arm(response < 2500 ? 2500 : response + 200, response);
}

void KestComm::PurgeAndThrow(TzCommError::CommError code, const char* text)
{
    m_link.Port()->Purge(true);
    throw TzCommError(code, text);
}

void KestComm::ParseResponse(const std::string& received, unsigned char* buffer, unsigned short& length)
{
    length = static_cast<unsigned short>(std::min<std::size_t>(received.size(), ReplyBufferSize));
    std::memcpy(buffer, received.data(), length);
}

void KestComm::ExchgMessage(unsigned char node, const unsigned char* data, unsigned short length,
                            unsigned char* reply, unsigned short& replyLength, int& errorFlag,
                            unsigned long timeout)
{
    CheckDataLength(length);
    m_link.RequirePort();
    BuildMessage(node, data, length);
    SendAndGetRsp(node, reply, replyLength, errorFlag, timeout);
}

void KestComm::SendAndGetRsp(unsigned char node, unsigned char* reply, unsigned short& replyLength, int& errorFlag,
                             unsigned long timeout)
{
    Arm(timeout);
    WriteMessage();
    std::string received;
    int attempts = 0;
    for (;;) {
        short result = ReadKestReply(m_link.Reader(), received);
        if (result == ReplyGood)
            break;
        const bool active = IsNodeActive(node);
        if (active)
            m_link.Port()->Purge(true);
        if (++attempts >= (active ? m_activeAttempts : m_inactiveAttempts)) {
            SetNodeInactive(node);
            if (result == ReplyNone)
                throw TzCommError(TzCommError::NoResponse, "No response from drive");
            throw TzCommError(TzCommError::BadResponse, "Bad response from drive");
        }
        WriteMessage();
    }

    // The reply echoes the request's first seven characters; a refusal adds 8 to the
    // first digit of the command code.
    const int flagDigit = HexValue(received[FlagPosition]);
    if (flagDigit < 0)
        PurgeAndThrow(TzCommError::BadResponse, "Bad response from drive");
    errorFlag = flagDigit >= 8 ? 1 : 0;
    if (errorFlag)
        received[FlagPosition] = HexDigit(flagDigit - 8);
    if (received.compare(0, EchoLength, m_link.Frame(), 0, EchoLength) != 0)
        PurgeAndThrow(TzCommError::BadResponse, "Bad response from drive");

    const std::size_t payload = received.size() - KestMinReply;
    std::memcpy(reply, received.data() + EchoLength, payload);
    reply[payload] = 0;
    replyLength = static_cast<unsigned short>(payload);
    if (!IsNodeActive(node))
        SetNodeActive(node);
}

void KestComm::DumbTerminalMsg(unsigned char node, const unsigned char* data, unsigned short length,
                               unsigned char* reply, unsigned short& replyLength, unsigned long timeout)
{
    CheckDataLength(length);
    if (!m_link.Port()) {
        replyLength = sizeof NodeLink::NotInitializedText - 1;
        std::memcpy(reply, NodeLink::NotInitializedText, replyLength);
        return;
    }
    BuildMessage(node, data, length);
    Arm(timeout);
    WriteMessage();
    std::string received;
    short result = ReadKestReply(m_link.Reader(), received);
    if (result == ReplyGood) {
        ParseResponse(received.substr(1, received.size() - 2), reply, replyLength);
        return;
    }
    ParseResponse(received, reply, replyLength);
    if (result == ReplyNone)
        PurgeAndThrow(TzCommError::NoResponse, "No response from drive");
    PurgeAndThrow(TzCommError::BadResponse, "Bad response from drive");
}

void KestComm::RefreshNode(unsigned char node)
{
    m_link.RequirePort();
    const unsigned char data[] = {'0', '0', '1', '0'};
    unsigned char reply[ReplyBufferSize];
    unsigned short replyLength = 0;
    int errorFlag = 0;
    try {
        ExchgMessage(node, data, sizeof data, reply, replyLength, errorFlag, 10 * m_link.Port()->GetSleepTime() + 80);
        if (errorFlag)
            SetNodeInactive(node);
    } catch (const TzCommError&) {
        SetNodeInactive(node);
    }
}
