#include "comm/SoltComm.h"

#include "comm/AsciiFrame.h"
#include "comm/TerminalExchange.h"
#include "comm/TzCommError.h"

using namespace tzcomm;

namespace {

bool Refusal(short result, SoltComm::CommandError& error)
{
    switch (result) {
    case ReplyOutOfRange: error = SoltComm::ValueOutOfRange; return true;
    case ReplyDriveEnabled: error = SoltComm::DriveEnabled; return true;
    case ReplyInvalid: error = SoltComm::InvalidCommand; return true;
    default: return false;
    }
}

[[noreturn]] void ThrowBadResponse()
{
    throw TzCommError(TzCommError::BadResponse, "Bad response from the drive");
}

const TerminalRefusal SoltTerminalRefusals[] = {
    {ACK, "{ACK}"},
    {US, "{US} Invalid Command"},
    {GS, "{GS} Drive Enabled"},
};

bool IsNone(short result)
{
    return result == ReplyNone;
}

} // namespace

template class ProtocolSingleton<SoltComm>;

SoltComm::SoltComm() = default;

SoltComm::~SoltComm() = default;

void SoltComm::Init(SerialComm* port)
{
    m_link.Bind(port);
    m_link.SetRangeInactive(1, 255);
}

char SoltComm::CalcChecksum(const unsigned char* bytes, unsigned length)
{
    return AsciiChecksum(bytes, length);
}

char SoltComm::ToAsciiVal(int value)
{
    return HexDigit(value);
}

void SoltComm::SetTimeouts(int totalTimeout, int responseTimeout)
{
    m_totalTimeout = totalTimeout;
    m_responseTimeout = responseTimeout;
}

void SoltComm::BuildMessage(short node, const std::string& command)
{
    m_link.SetFrame(BuildAsciiFrame(node, command));
}

short SoltComm::ReadAck(short node, bool retryTotalTimeout)
{
    auto retryable = [retryTotalTimeout](short r) {
        return r == ReplyNone || r == ReplyCancel || (retryTotalTimeout && r == ReplyTimeout);
    };
    return m_link.ReadWithRetries(
        node, Tries, [this] { return ReadControlReply(m_link.Reader(), SoltAckTable); }, retryable);
}

void SoltComm::SendAndGetAck(short node, const std::string& command, CommandError& error)
{
    BuildMessage(node, command);
    Arm();
    WriteMessage(true);
    short result = ReadAck(node, false);
    if (result == ReplyGood || Refusal(result, error))
        return;
    if (result == ReplyCancel) {
        error = RepeatRequested;
        return;
    }
    ThrowBadResponse();
}

void SoltComm::SendAndGetResponse(short node, const std::string& command, std::string& reply, CommandError& error)
{
    BuildMessage(node, command);
    Arm();
    WriteMessage(true);
    std::string text;
    short result = m_link.ReadWithRetries(
        node, Tries, [&] { return ReadFramedReply(m_link.Reader(), text, SoltReplyRules); }, IsNone);
    if (result == ReplyGood) {
        reply = FramedReplyValue(text);
        return;
    }
    if (result == ReplyBad && text.size() == 1) {
        switch (static_cast<unsigned char>(text[0])) {
        case ACK: error = DataNotReady; return;
        case US: error = InvalidCommand; return;
        case GS: error = DriveEnabled; return;
        default: break;
        }
    }
    ThrowBadResponse();
}

void SoltComm::SendUntilTOK(short node, const std::string& command, const std::string& argument, CommandError& error)
{
    BuildMessage(node, command + argument);
    Arm();
    WriteMessage(true);
    short result = ReadAck(node, true);
    if (Refusal(result, error))
        return;
    if (result == ReplyTimeout || result == ReplyCancel) {
        error = RepeatRequested;
        return;
    }

    BuildMessage(node, command);
    if (m_link.PollUntilDone(node, Tries, SoltReplyRules, IsNone) != ReplyGood)
        ThrowBadResponse();
}

void SoltComm::DumbTerminalMsg(short node, const std::string& text, std::string& reply)
{
    TerminalExchange(m_link, node, text, reply, SoltTerminalRefusals);
}

void SoltComm::RefreshNode(short node)
{
    m_link.RequirePort();
    Arm();
    const unsigned char address = static_cast<unsigned char>(node & 0xFF);
    BuildMessage(address, "LIV");
    if (m_link.Acknowledged(address, Tries, SoltAckTable))
        SetNodeActive(address);
}
