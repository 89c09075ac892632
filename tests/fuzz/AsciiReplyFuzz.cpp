// The reply readers of the ASCII drive protocol.
#include "tests/fuzz/AsciiReplyTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tzfuzz::ReadAsciiReplies(tzfuzz::ReplyInput(data, size), tzcomm::DriveAckTable, tzcomm::DriveReplyRules);
    return 0;
}
