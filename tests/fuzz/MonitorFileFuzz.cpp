// The ".mnr" monitor setup reader over any bytes; a setup it reads is written out and must
// read back the same.
#include "framework/model/TzError.h"
#include "framework/model/TzMonitorFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TzMonitorFile read = TzMonitorFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        const TzMonitorFile again = TzMonitorFile::Parse(read.ToText());
        if (again.format != read.format || again.lines != read.lines)
            std::abort();
    } catch (const TzError&) {
    }
    return 0;
}
