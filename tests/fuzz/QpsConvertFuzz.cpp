// The script converter over any text: it ends with a report, or with its own abort of the
// whole conversion; an error leaves no program, and a program starts with the includes.
#include "app/programs/TzJxConverter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 100000)
        return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    TzJxConverter converter(nullptr);
    try {
        converter.Translate(in);
    } catch (const TzJxConverter::Abort&) {
        return 0;
    }
    const auto programs = converter.GetPrograms();
    if (converter.HasError() != programs.empty())
        std::abort();
    for (const auto& program : programs)
        if (program.name.empty() || program.text.rfind("// #include \"motion.h\"\n", 0) != 0)
            std::abort();
    return 0;
}
