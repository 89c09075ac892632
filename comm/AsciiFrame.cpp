#include "comm/AsciiFrame.h"

#include "comm/CommTrace.h"
#include "comm/TzCommError.h"

#include <cstdio>

namespace tzcomm {

const ControlReply DriveAckTable[6] = {
    {ACK, ReplyGood}, {NAK, ReplyNak}, {CAN, ReplyCancel},
    {GS, ReplyDriveEnabled}, {RS, ReplyOutOfRange}, {US, ReplyInvalid},
};
const ControlReply SoltAckTable[5] = {
    {ACK, ReplyGood}, {SI, ReplyCancel}, {GS, ReplyDriveEnabled}, {RS, ReplyOutOfRange}, {US, ReplyInvalid},
};

const ReplyRules DriveReplyRules{std::string_view("\x06\x1F\x1D\x1E\x15\x18", 6), ReplyNak};
// A lone record separator is no refusal to a Solt query, but it is no frame either: it
// ends the reply as a garbled one rather than waiting for a frame that never comes.
const ReplyRules SoltReplyRules{std::string_view("\x06\x1F\x1D\x0F\x1E", 5), ReplyBad};

char HexDigit(int value)
{
    return "0123456789ABCDEF"[value & 0x0F];
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

char AsciiChecksum(const unsigned char* bytes, std::size_t length)
{
    unsigned sum = 0;
    for (std::size_t i = 1; i < length; ++i)
        sum += bytes[i];
    return HexDigit(static_cast<int>(sum));
}

void CheckNodeNumber(int node)
{
    if (node < 1 || node > 255) {
        char text[64];
        std::snprintf(text, sizeof text, "%d is not a valid node number", node);
        throw TzCommError(TzCommError::BadResponse, text);
    }
}

void CheckNoControlBytes(std::string_view text)
{
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            throw TzCommError(TzCommError::BadResponse, "Message to be sent to Node holds a control character");
    }
}

namespace {

std::string Frame(int node, std::string_view separator, std::string_view text)
{
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", node);
    std::string frame;
    frame.reserve(text.size() + 7);
    frame += static_cast<char>(STX);
    frame += digits;
    frame += separator;
    frame += text;
    frame += ':';
    frame += AsciiChecksum(reinterpret_cast<const unsigned char*>(frame.data()), frame.size());
    frame += static_cast<char>(ETX);
    return frame;
}

void CheckFrameText(int node, std::string_view text, std::size_t maxLength)
{
    if (text.size() > maxLength)
        throw TzCommError(TzCommError::BadResponse, "Message to be sent to Node is too long");
    CheckNodeNumber(node);
    CheckNoControlBytes(text);
}

} // namespace

std::string BuildAsciiFrame(int node, std::string_view command)
{
    CheckFrameText(node, command, MaxCommandLength);
    return Frame(node, "#", command);
}

std::string BuildTerminalFrame(int node, std::string_view text)
{
    CheckFrameText(node, text, MaxTerminalText);
    return Frame(node, "", text);
}

short ReadControlReply(ByteSource& source, std::span<const ControlReply> table)
{
    for (;;) {
        short value = source.Next();
        short timeOut;
        if (IsTimeOut(value, timeOut))
            return timeOut;
        for (const ControlReply& entry : table) {
            if (value == entry.byte)
                return entry.result;
        }
    }
}

short ReadFramedReply(ByteSource& source, std::string& text, const ReplyRules& rules)
{
    text.clear();
    for (;;) {
        short value = source.Next();
        short timeOut;
        if (IsTimeOut(value, timeOut))
            return timeOut;
        if (value == ReplyBad)
            return ReplyBad;
        if (value > 0xFF) {
            source.PushBack(ReplyBad);
            continue;
        }
        char c = static_cast<char>(value);
        if (text.empty() && rules.loneControls.find(c) != std::string_view::npos) {
            text = c;
            source.PushBack(ReplyBad);
            continue;
        }
        text += c;
        source.RestartResponseTimer();
        if (value != ETX)
            continue;
        if (text.size() < 10) {
            CommTrace::Write(">>>Failure! Message is too short<<< m_Response=<%s>\n", text.c_str());
            source.PushBack(ReplyBad);
            continue;
        }
        CommTrace::Write("m_Response=<%s>\n", text.c_str());
        char digit = AsciiChecksum(reinterpret_cast<const unsigned char*>(text.data()), text.size() - 2);
        return digit == text[text.size() - 2] ? static_cast<short>(ReplyGood) : rules.badChecksum;
    }
}

namespace {

std::string TextFrom(const std::string& text, std::size_t start)
{
    if (start >= text.size())
        return {};
    std::size_t colon = text.find(':', start);
    return text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
}

} // namespace

std::string FramedReplyValue(const std::string& text)
{
    bool state = text.find("BSY") != std::string::npos || text.find("TOK") != std::string::npos;
    return TextFrom(text, state ? 4 : 7);
}

std::string FramedReplyState(const std::string& text)
{
    return TextFrom(text, 4);
}

} // namespace tzcomm
