#include "comm/Df1Frame.h"

#include "comm/TzCommError.h"

namespace tzcomm {

namespace {

// Appends the byte, doubled when it is DLE, and counts it once in the sum.
void Stuff(std::string& frame, unsigned char byte, unsigned& sum)
{
    frame += static_cast<char>(byte);
    if (byte == DLE)
        frame += static_cast<char>(DLE);
    sum += byte;
}

void AppendData(std::string& frame, const unsigned char* data, std::size_t length, unsigned& sum)
{
    frame += static_cast<char>(DLE);
    frame += static_cast<char>(STX);
    for (std::size_t i = 0; i < length; ++i)
        Stuff(frame, data[i], sum);
    frame += static_cast<char>(DLE);
    frame += static_cast<char>(ETX);
    frame += static_cast<char>(0u - sum);
}

} // namespace

std::string BuildDf1Message(unsigned char station, const unsigned char* data, std::size_t length)
{
    if (length > Df1MaxData)
        throw TzCommError(TzCommError::BadResponse, "Message to be sent to Node is too long");
    std::string frame;
    unsigned sum = 0;
    frame += static_cast<char>(DLE);
    frame += static_cast<char>(SOH);
    Stuff(frame, station, sum);
    AppendData(frame, data, length, sum);
    return frame;
}

std::string BuildDf1Poll(unsigned char station)
{
    std::string frame;
    unsigned sum = 0;
    frame += static_cast<char>(DLE);
    frame += static_cast<char>(ENQ);
    Stuff(frame, station, sum);
    frame += static_cast<char>(0u - sum);
    return frame;
}

std::string BuildDf1SlaveMessage(const unsigned char* data, std::size_t length)
{
    std::string frame;
    unsigned sum = 0;
    AppendData(frame, data, length, sum);
    return frame;
}

Df1Ack ReadDf1Ack(ByteSource& source, unsigned char expected)
{
    bool afterDle = false;
    for (;;) {
        short value = source.Next();
        if (value == TotalTimeoutPassed)
            return Df1Ack::TotalTimeout;
        if (value == ResponseTimeoutPassed)
            return Df1Ack::ResponseTimeout;
        if (!afterDle && value == DLE)
            afterDle = true;
        else
            return afterDle && value == expected ? Df1Ack::Received : Df1Ack::Unexpected;
    }
}

Df1Message ReadDf1Message(ByteSource& source, std::string& data)
{
    enum State { Start, AfterDle, InMessage, DleInMessage, AfterEtx, Checked };
    State state = Start;
    unsigned sum = 0;
    for (;;) {
        short value = source.Next();
        if (value == TotalTimeoutPassed)
            return Df1Message::TotalTimeout;
        if (value == ResponseTimeoutPassed)
            return Df1Message::ResponseTimeout;
        if (state == Checked)
            return value == ReplyGood ? Df1Message::Good : Df1Message::Bad;
        if (value > 0xFF)
            return Df1Message::Bad;
        const auto byte = static_cast<unsigned char>(value);
        switch (state) {
        case Start:
            if (byte != DLE)
                return Df1Message::Bad;
            state = AfterDle;
            break;
        case AfterDle:
            if (byte == EOT)
                return Df1Message::NothingToSend;
            if (byte != STX)
                return Df1Message::Bad;
            data.clear();
            sum = 0;
            state = InMessage;
            break;
        case InMessage:
            if (byte == DLE) {
                state = DleInMessage;
                break;
            }
            if (data.size() >= Df1MaxData)
                return Df1Message::Bad;
            data += static_cast<char>(byte);
            sum += byte;
            break;
        case DleInMessage:
            if (byte == ETX) {
                state = AfterEtx;
                break;
            }
            if (byte != DLE || data.size() >= Df1MaxData)
                return Df1Message::Bad;
            data += static_cast<char>(DLE);
            sum += DLE;
            state = InMessage;
            break;
        case AfterEtx:
            sum += byte;
            source.PushBack((sum & 0xFF) == 0 ? ReplyGood : ReplyBad);
            state = Checked;
            break;
        case Checked:
            break;
        }
    }
}

} // namespace tzcomm
