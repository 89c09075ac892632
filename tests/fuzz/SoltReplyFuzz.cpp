// The reply readers of the Solt drives.
#include "tests/fuzz/AsciiReplyTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tzfuzz::ReadAsciiReplies(tzfuzz::ReplyInput(data, size), tzcomm::SoltAckTable, tzcomm::SoltReplyRules);
    return 0;
}
