// The command line of Tavrin: the input's lines are the arguments after the program's
// name. Whatever they are, the parse ends; a COM port taken from them is one of 1 to 128,
// and the scope log is on exactly when its count is positive.
#include "app/shell/TzCommandLineInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments{"Tavrin"};
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line) && arguments.size() < 64;)
        arguments.push_back(line);
    TzCommandLineInfo info;
    info.ParseCommandLine(arguments);
    info.GetBatchLoader();
    if (info.m_bComOverride) {
        const std::string& port = info.m_strComOverride;
        if (port.rfind("COM", 0) != 0)
            std::abort();
        const int number = std::atoi(port.c_str() + 3);
        if (number < 1 || number > 128 || std::to_string(number) != port.substr(3))
            std::abort();
    }
    if (info.m_bScopeLog != (info.m_nScopeLogCount > 0))
        std::abort();
    return 0;
}
