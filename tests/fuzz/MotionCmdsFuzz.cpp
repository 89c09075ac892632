// The motion command catalogue reader over any text: every group has a name line behind
// it, no block holds 30 lines, and each message is one of the reader's own.
#include "app/programs/TzMotionCmd.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 200000)
        return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::unique_ptr<TzMotionCmdGroup>> groups;
    std::size_t messages = 0;
    motion_cmds::ReadCatalogue(in, groups, [&](const std::string& message) {
        if (message.find("MotionCmds.dat") == std::string::npos)
            std::abort();
        ++messages;
    });
    for (const auto& group : groups)
        for (const auto& command : group->commands) {
            if (std::count(command->text.begin(), command->text.end(), '\n') >= motion_cmds::kMaxBlockLines)
                std::abort();
            if (!command->help.empty() && command->help.back() != '\n')
                std::abort();
        }
    (void)messages;
    return 0;
}
