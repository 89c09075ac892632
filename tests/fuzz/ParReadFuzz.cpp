// The reader of older drives' parameter files over any bytes: a file is read whole or
// refused with its offset; what was read stays inside the slot tables.
#include "drives/programs/TzIvoArchive.h"
#include "drives/programs/TzIvoConverter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    TzIvoConverter converter;
    try {
        converter.Load(in);
    } catch (const TzIvoArchive::Error& error) {
        if (error.offset > size)
            std::abort();
        return 0;
    } catch (const TzIvoConverter::Unsupported&) {
        return 0;
    }
    const int limits[] = {TzIvoConverter::kHeaderSlots, TzIvoConverter::kMainSlots, TzIvoConverter::kTwoValSlots,
                          TzIvoConverter::kStringSlots};
    for (int i = 0; i < 4; ++i)
        if (converter.GetCount(i) < 0 || converter.GetCount(i) > limits[i])
            std::abort();
    if (converter.GetFormatVersion() < 2 || converter.GetFormatVersion() > 8)
        std::abort();
    return 0;
}
