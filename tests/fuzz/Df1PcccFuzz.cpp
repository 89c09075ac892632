// The DF1 receiver (acknowledge and slave message) and the PCCC reply decoding of the
// messages it collects.
#include "comm/DF1Master.h"
#include "comm/Df1Frame.h"
#include "comm/PCCC.h"
#include "comm/TzCommError.h"
#include "tests/fuzz/FuzzInput.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tzfuzz::ReplyInput input(data, size);
    {
        ScriptedSource source = input.Source();
        tzcomm::ReadDf1Ack(source, tzcomm::ACK);
    }
    ScriptedSource source = input.Source();
    for (int i = 0; i < 8; ++i) {
        std::string message;
        const tzcomm::Df1Message result = tzcomm::ReadDf1Message(source, message);
        if (result == tzcomm::Df1Message::TotalTimeout || result == tzcomm::Df1Message::ResponseTimeout)
            break;
        if (result != tzcomm::Df1Message::Good)
            continue;
        // The master copies a good message into a reply buffer of this size.
        unsigned char reply[DF1Master::ReplyBufferSize] = {};
        if (message.size() > sizeof reply)
            __builtin_trap();
        const std::size_t received = message.size();
        std::copy_n(message.begin(), received, reply);
        unsigned char replyData[DF1Master::ReplyBufferSize];
        // The first data byte picks a caller's capacity, so short buffers are tried too.
        const unsigned short capacity = received > 7 ? reply[7] : sizeof replyData;
        unsigned short replyLength = 0;
        unsigned short status = 0;
        try {
            PCCC::DecodeReply(reply, static_cast<unsigned short>(received), replyData, capacity, replyLength,
                              status);
        } catch (const TzCommError&) {
        }
    }
    return 0;
}
