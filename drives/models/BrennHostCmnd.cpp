#include "drives/models/BrennHostCmnd.h"

#include "app/online/TzOnLineStorage.h"
#include "comm/BrennComm.h"

#include <mutex>

const TzHostTerminal::Row& BrennHostCmnd::Brenn()
{
    static const Row row{
        .caption = "Host Command",
        .minLength = 4,
        .checksum =
            [](const std::string& text) {
                // The checksum skips the frame's first byte, STX.
                const std::string bytes = "\x02" + text + ":";
                return BrennComm::CalcChecksum(reinterpret_cast<const unsigned char*>(bytes.data()),
                                               static_cast<unsigned>(bytes.size()));
            },
        .exchange =
            [](int node, const std::string& text, std::string& answer) {
                std::lock_guard line(TzOnLineStorage::LineLock());
                BrennComm::Instance()->DumbTerminalMsg(static_cast<short>(node), text, answer);
            },
        .nodeField = true,
        .invalidCommand = "Invalid Command!",
        .nodeEmpty = "Node Address Empty!",
        .answerHead = 3,
        .legend = "Node address:Hex, * Checksum",
        .history = {"01#SET", "01#LIV"},
    };
    return row;
}
