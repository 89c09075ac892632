/*
 * Supplies the row that turns the general host terminal into one for the Kest protocol, and the
 * two-digit checksum its preview shows. The exchange takes the node and data that the terminal has
 * split off, sends them through the protocol singleton under the line lock and hands back the raw
 * reply, also when the call throws.
 */
#include "drives/models/TzKestHostCmnd.h"

#include "app/online/TzOnLineStorage.h"
#include "comm/KestComm.h"

#include <cstdio>
#include <mutex>

std::string TzKestHostCmnd::ChecksumText(const std::string& text)
{
    const unsigned char sum =
        KestComm::CalcChecksum(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()));
    // Each half of the byte is printed as one digit, so leading zeros stay: a sum of 0x0A gives
    // "0A" and 0xA7 gives "A7".
    char digits[4];
    std::snprintf(digits, sizeof digits, "%X%X", (sum >> 4) & 0xF, sum & 0xF);
    return digits;
}

const TzHostTerminal::Row& TzKestHostCmnd::Kest()
{
    // Built once and shared; each terminal is constructed with its own copy. A minimum length of 0
    // and anyNode leave the refusals to shortText and the protocol, so "1F03AB" goes out as data
    // "03AB" to node 31.
    static const Row row{
        .caption = "Fenn Host Command",
        .minLength = 0,
        .checksum = [](const std::string&) { return ' '; },
        .exchange =
            [](int node, const std::string& data, std::string& answer) {
                // Held for the whole exchange, so that other users of this lock cannot put their
                // requests between the command and its reply.
                std::lock_guard line(TzOnLineStorage::LineLock());
                unsigned char reply[KestComm::ReplyBufferSize] = {};
                unsigned short length = 0;
                // Cleared first, because the terminal passes in the text of the previous response.
                answer.clear();
                try {
                    KestComm::Instance()->DumbTerminalMsg(static_cast<unsigned char>(node),
                                                          reinterpret_cast<const unsigned char*>(data.data()),
                                                          static_cast<unsigned short>(data.size()), reply, length,
                                                          kTimeout);
                } catch (...) {
                    // What had arrived before the error is kept, and the rethrow lets the terminal
                    // show it together with the message. The length is limited to the buffer, so a
                    // larger reported value cannot read past its end.
                    answer.assign(reinterpret_cast<const char*>(reply), std::min<std::size_t>(length, sizeof reply));
                    throw;
                }
                answer.assign(reinterpret_cast<const char*>(reply), std::min<std::size_t>(length, sizeof reply));
            },
        .answerHead = 0,
        .checksumText = &TzKestHostCmnd::ChecksumText,
        .answerChecksum = 2,
        .anyNode = true,
        .shortText = "Message to be sent to Node is too long",
        .hexCommand = true,
        .frameStart = ":",
        .checksumMark = "*",
        .frameEnd = "",
    };
    return row;
}
