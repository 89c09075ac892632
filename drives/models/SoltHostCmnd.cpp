#include "drives/models/SoltHostCmnd.h"

#include "app/online/TzOnLineStorage.h"
#include "comm/SoltComm.h"

#include <mutex>

const TzHostTerminal::Row& SoltHostCmnd::Solt()
{
    static const Row row{
        .caption = "Solt Host Command",
        .minLength = 6,
        .checksum =
            [](const std::string& command) {
                // The checksum skips the first byte: the frame's ":" stands there.
                const std::string bytes = ":" + command;
                return SoltComm::CalcChecksum(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<unsigned>(bytes.size()));
            },
        .exchange =
            [](int node, const std::string& text, std::string& answer) {
                // The line may carry a jog worker's exchanges meanwhile.
                std::lock_guard line(TzOnLineStorage::LineLock());
                SoltComm::Instance()->DumbTerminalMsg(static_cast<short>(node), text, answer);
            },
    };
    return row;
}
