// The ".mnr" monitor setup reader over any bytes, and the writer over what it read: the
// text written must read back to the same setup.
#include "framework/model/TzError.h"
#include "framework/model/TzMonitorFile.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TzMonitorFile file = TzMonitorFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        const TzMonitorFile back = TzMonitorFile::Parse(file.ToText());
        if (back.format != file.format || back.lines != file.lines)
            std::abort();
    } catch (const TzError&) {
    }
    return 0;
}
