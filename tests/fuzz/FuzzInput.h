#pragma once
// What every protocol fuzz target does with its input: the first byte chooses how the
// stream ends (total or response time-out), the rest are the bytes the drive sent.

#include "comm/ByteSource.h"
#include "tests/comm/ScriptedSource.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tzfuzz {

struct ReplyInput {
    std::string bytes;
    short end = tzcomm::TotalTimeoutPassed;

    ReplyInput(const std::uint8_t* data, std::size_t size)
    {
        if (size == 0)
            return;
        end = (data[0] & 1) ? tzcomm::ResponseTimeoutPassed : tzcomm::TotalTimeoutPassed;
        bytes.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    }
    ScriptedSource Source() const { return ScriptedSource(bytes, end); }
};

} // namespace tzfuzz
