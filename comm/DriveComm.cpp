#include "comm/DriveComm.h"

#include "comm/AsciiFrame.h"
#include "comm/CommTrace.h"
#include "comm/TerminalExchange.h"
#include "comm/TzCommError.h"

#include <algorithm>

using namespace tzcomm;

namespace {

const char* ErrorName(DriveComm::CommandError error)
{
    switch (error) {
    case DriveComm::Success: return "Success";
    case DriveComm::DriveEnabled: return "DriveEnabled";
    case DriveComm::ValueOutOfRange: return "ValueOutOfRange";
    case DriveComm::InvalidCommand: return "InvalidCommand";
    case DriveComm::CancelCommand: return "CancelCommand";
    case DriveComm::DataNotReady: return "DataNotReady";
    case DriveComm::ChecksumError: return "ChecksumError";
    }
    return "Failure";
}

void Trace(const std::string& command, const char* outcome)
{
    CommTrace::Write("Send <%s>, <%s>\n", command.c_str(), outcome);
}

// A refusal by control byte, as the command error it stands for.
bool Refusal(short result, DriveComm::CommandError& error)
{
    switch (result) {
    case ReplyOutOfRange: error = DriveComm::ValueOutOfRange; return true;
    case ReplyDriveEnabled: error = DriveComm::DriveEnabled; return true;
    case ReplyInvalid: error = DriveComm::InvalidCommand; return true;
    case ReplyCancel: error = DriveComm::CancelCommand; return true;
    default: return false;
    }
}

// A lone control byte in place of a framed reply.
bool LoneRefusal(char byte, DriveComm::CommandError& error)
{
    switch (static_cast<unsigned char>(byte)) {
    case ACK: error = DriveComm::DataNotReady; return true;
    case US: error = DriveComm::InvalidCommand; return true;
    case GS: error = DriveComm::DriveEnabled; return true;
    case RS: error = DriveComm::ValueOutOfRange; return true;
    case CAN: error = DriveComm::CancelCommand; return true;
    default: return false;
    }
}

[[noreturn]] void ThrowBadResponse()
{
    throw TzCommError(TzCommError::BadResponse, "Bad response from the drive");
}

// The decimal number at the start of the text (blanks skipped, optional sign); 0 if none.
int LeadingNumber(const std::string& text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

const TerminalRefusal DriveTerminalRefusals[] = {
    {ACK, "{ACK}"},
    {US, "{US} Invalid Command"},
    {GS, "{GS} Drive Enabled"},
    {RS, "{RS} Out of Range"},
    {CAN, "{CAN} Cancellation Command"},
    {NAK, "{NAK} Checksum Error"},
};

bool IsNoneOrNak(short result)
{
    return result == ReplyNone || result == ReplyNak;
}

} // namespace

DriveComm::DriveComm() = default;

DriveComm::~DriveComm() = default;

void DriveComm::Init(SerialComm* port, int responseTimeout, int retryCount)
{
    m_link.Bind(port);
    m_responseTimeout = responseTimeout;
    m_retryCount = retryCount;
    m_link.SetRangeInactive(1, 255);
}

char DriveComm::CalcChecksum(const unsigned char* bytes, unsigned length)
{
    return AsciiChecksum(bytes, length);
}

char DriveComm::ToAsciiVal(int value)
{
    return HexDigit(value);
}

int DriveComm::ToHexVal(char character)
{
    return HexValue(character);
}

void DriveComm::BuildMessage(short node, const std::string& command)
{
    m_link.SetFrame(BuildAsciiFrame(node, command));
}

void DriveComm::SendCmd(short node, const std::string& command, CommandError& error)
{
    error = Success;
    BuildMessage(node, command);
    m_link.Arm(m_totalTimeout, m_responseTimeout);
    WriteMessage(true);
}

void DriveComm::SendAndGetAck(short node, const std::string& command, CommandError& error,
                              int responseTimeout, int retryCount)
{
    const int timeout = responseTimeout < 1 ? m_responseTimeout : responseTimeout;
    const int tries = retryCount < 1 ? m_retryCount : retryCount;
    BuildMessage(node, command);
    m_link.Arm(m_totalTimeout, timeout);
    WriteMessage(true);
    short result = m_link.ReadWithRetries(
        node, tries, [this] { return ReadControlReply(m_link.Reader(), DriveAckTable); }, IsNoneOrNak);
    if (result == ReplyGood) {
        Trace(command, ErrorName(error));
        return;
    }
    if (Refusal(result, error) || result == ReplyNak) {
        if (result == ReplyNak)
            error = ChecksumError;
        Trace(command, ErrorName(error));
        return;
    }
    Trace(command, "Failure");
    ThrowBadResponse();
}

void DriveComm::SendAndGetResponse(short node, const std::string& command, std::string& reply, CommandError& error)
{
    reply.clear();
    BuildMessage(node, command);
    m_link.Arm(m_totalTimeout, m_responseTimeout);
    WriteMessage(true);
    ReadResponse(node, command, reply, error);
}

void DriveComm::GetResponse(short node, const std::string& command, std::string& reply, CommandError& error)
{
    reply.clear();
    m_link.RequirePort();
    m_link.Arm(m_totalTimeout, m_responseTimeout);
    ReadResponse(node, command, reply, error);
}

void DriveComm::ReadResponse(short node, const std::string& command, std::string& reply, CommandError& error)
{
    std::string text;
    auto read = [&] {
        short result = ReadFramedReply(m_link.Reader(), text, DriveReplyRules);
        if (result == ReplyBad && text.size() == 1 && static_cast<unsigned char>(text[0]) == NAK) {
            reply = "NAK_Brenn";
            return static_cast<short>(ReplyNak);
        }
        return result;
    };
    short result;
    try {
        result = m_link.ReadWithRetries(node, m_retryCount, read, IsNoneOrNak);
    } catch (const TzCommError&) {
        Trace(command, "ResponseTimeout");
        throw;
    }
    if (result == ReplyGood) {
        reply = FramedReplyValue(text);
        Trace(command, "Success");
        return;
    }
    if (result == ReplyNak) {
        error = ChecksumError;
        Trace(command, ErrorName(error));
        return;
    }
    if (result == ReplyBad && text.size() == 1 && LoneRefusal(text[0], error)) {
        reply = ErrorName(error);
        Trace(command, reply.c_str());
        return;
    }
    Trace(command, "Failure");
    ThrowBadResponse();
}

void DriveComm::SendUntilTOK(short node, const std::string& command, const std::string& argument, CommandError& error)
{
    BuildMessage(node, command + argument);
    m_link.Arm(m_totalTimeout, m_responseTimeout);
    WriteMessage(true);
    auto ackRetryable = [](short r) { return r == ReplyTimeout || r == ReplyNone || r == ReplyNak; };
    short result = m_link.ReadWithRetries(
        node, m_retryCount, [this] { return ReadControlReply(m_link.Reader(), DriveAckTable); }, ackRetryable);
    if (Refusal(result, error))
        return;
    if (result == ReplyTimeout || result == ReplyNak) {
        error = ChecksumError;
        return;
    }

    BuildMessage(node, command);
    result = m_link.PollUntilDone(node, m_retryCount, DriveReplyRules, IsNoneOrNak);
    if (result == ReplyGood)
        return;
    if (result == ReplyNak) {
        error = ChecksumError;
        return;
    }
    ThrowBadResponse();
}

void DriveComm::SendRawData(short node, const std::string& data, CommandError& error)
{
    WriteRawData(node, data, true, error);
}

void DriveComm::WriteRawData(short node, const std::string& data, bool hexPairs, CommandError& error)
{
    error = Success;
    if (data.size() > MaxCommandLength)
        throw TzCommError(TzCommError::BadResponse, "Message to be sent to Node is too long");
    CheckNodeNumber(node);
    if (!hexPairs) {
        m_link.SetFrame(data);
    } else {
        bool digitsOnly = std::all_of(data.begin(), data.end(), [](char c) { return HexValue(c) >= 0; });
        if (data.size() % 2 != 0 || !digitsOnly)
            throw TzCommError(TzCommError::BadResponse, "Raw data must be pairs of hexadecimal digits");
        std::string bytes;
        for (std::size_t i = 0; i < data.size(); i += 2)
            bytes += static_cast<char>(HexValue(data[i]) * 16 + HexValue(data[i + 1]));
        m_link.SetFrame(std::move(bytes));
    }
    m_link.Arm(m_totalTimeout, m_responseTimeout);
    WriteMessage(true);
}

void DriveComm::DumbTerminalMsg(short node, const std::string& text, std::string& reply)
{
    TerminalExchange(m_link, node, text, reply, DriveTerminalRefusals);
}

void DriveComm::CheckNode(short node, std::span<const int> codes, const char* trace)
{
    m_link.RequirePort();
    m_link.Arm(m_totalTimeout, m_responseTimeout);
    const unsigned char address = static_cast<unsigned char>(node & 0xFF);
    BuildMessage(address, "LIV");
    if (!m_link.Acknowledged(address, m_retryCount, DriveAckTable))
        return;
    std::string reply;
    CommandError error = Success;
    SendAndGetResponse(address, "SET702", reply, error);
    if (trace)
        CommTrace::Write(trace, reply.c_str());
    const int code = LeadingNumber(reply);
    m_link.SetActive(address, std::find(codes.begin(), codes.end(), code) != codes.end());
}
