// The reply reader of the Kest protocol and the copy of a reply into a caller's buffer.
#include "comm/KestComm.h"
#include "comm/KestFrame.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

struct KestReply : KestComm {
    using KestComm::ParseResponse;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tzfuzz::ReplyInput input(data, size);
    ScriptedSource source = input.Source();
    unsigned char reply[KestComm::ReplyBufferSize];
    unsigned short length = 0;
    for (int i = 0; i < 8; ++i) {
        std::string received;
        const short result = tzcomm::ReadKestReply(source, received);
        if (result == tzcomm::ReplyGood)
            KestReply::ParseResponse(received.substr(1, received.size() - 2), reply, length);
        else
            KestReply::ParseResponse(received, reply, length);
        if (result == tzcomm::ReplyTimeout || result == tzcomm::ReplyNone)
            break;
    }
    return 0;
}
