#include "comm/KestFrame.h"

#include "comm/AsciiFrame.h"
#include "comm/TzCommError.h"

#include <cstdio>
#include <string_view>

namespace tzcomm {

unsigned char KestChecksum(const unsigned char* bytes, std::size_t length)
{
    unsigned sum = 0;
    for (std::size_t i = (length > 0 && bytes[0] == ':') ? 1 : 0; i < length; ++i)
        sum += bytes[i];
    return static_cast<unsigned char>(0u - sum);
}

std::string BuildKestFrame(int node, const unsigned char* data, std::size_t length)
{
    if (length > KestMaxData)
        throw TzCommError(TzCommError::BadResponse, "Message to be sent to Node is too long");
    CheckNoControlBytes(std::string_view(reinterpret_cast<const char*>(data), length));
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", node & 0xFF);
    std::string frame;
    frame.reserve(length + 6);
    frame += ':';
    frame += digits;
    for (std::size_t i = 0; i < length; ++i) {
        char c = static_cast<char>(data[i]);
        frame += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    unsigned char sum = KestChecksum(reinterpret_cast<const unsigned char*>(frame.data()), frame.size());
    frame += HexDigit(sum >> 4);
    frame += HexDigit(sum);
    frame += static_cast<char>(CR);
    return frame;
}

short ReadKestReply(ByteSource& source, std::string& received)
{
    received.clear();
    for (;;) {
        short value = source.Next();
        short timeOut;
        if (IsTimeOut(value, timeOut))
            return timeOut;
        if (value > 0xFF)
            return value == ReplyGood ? ReplyGood : ReplyBad;
        received += static_cast<char>(value);
        source.RestartResponseTimer();
        const std::size_t count = received.size();
        if (value == CR) {
            bool good = received[0] == ':' && count >= KestMinReply;
            if (good) {
                unsigned char sum = KestChecksum(reinterpret_cast<const unsigned char*>(received.data()), count - 3);
                good = received[count - 3] == HexDigit(sum >> 4) && received[count - 2] == HexDigit(sum);
            }
            source.PushBack(good ? ReplyGood : ReplyBad);
        } else if (count >= KestMaxReply) {
            source.PushBack(ReplyBad);
        }
    }
}

} // namespace tzcomm
