#pragma once
// What every protocol object keeps about its link: the bound port, its byte reader, the
// node-active table and the last frame built (retries resend it unchanged). Every
// exchange begins here, so an exchange started from within the wait hook is refused here
// (TzCommError 1) before it changes the frame or time-outs of one under way.

#include "comm/AsciiFrame.h"
#include "comm/TimedByteReader.h"
#include "comm/TzCommExport.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class SerialComm;

class TZCOMM_API NodeLink {
public:
    static constexpr char NotInitializedText[] = "Datalink is not initialized for communication.";

    NodeLink();

    SerialComm* Port() const { return m_port; }
    void Bind(SerialComm* port) { m_port = port; }
    // Throws TzCommError 1 when no port is bound, or inside the wait hook.
    void RequirePort() const;

    TimedByteReader& Reader() { return m_reader; }
    // Binds the reader to the port with these time-outs (TzCommError 1 inside the wait hook).
    void Arm(int totalTimeout, int responseTimeout);

    // TzCommError 1 inside the wait hook.
    void SetFrame(std::string frame);
    const std::string& Frame() const { return m_frame; }
    // Purges pending input without waiting, writes the frame and restarts the response
    // timer, and the total timer when asked. Throws TzCommError 1 without a port.
    void WriteFrame(bool restartTotal);
    // The same for other bytes than the frame (the frame stays for resends).
    void WriteBytes(std::string_view bytes, bool restartTotal);

    bool IsActive(int node) const;
    void SetActive(int node, bool active);
    void SetRangeInactive(int first, int last);

    // Runs read until it gives a result that is not retryable, resending the frame (both
    // timers restarted) while the node is active and fewer than tries sends were made.
    // A final ReplyNone marks the node inactive and throws TzCommError 4 "No response
    // from drive"; any other final result is returned.
    short ReadWithRetries(int node, int tries, const std::function<short()>& read,
                          const std::function<bool(short)>& retryable);

    // The poll phase of a command that runs until the drive reports "TOK": writes the
    // frame (both timers restarted), re-polls at once after each "BSY" (response timer
    // only) and resends as ReadWithRetries for the retryable results. ReplyGood once "TOK"
    // came; ReplyBad for any other state; the total time-out throws TzCommError 4
    // "Command Timeout"; other results are returned.
    short PollUntilDone(int node, int tries, const tzcomm::ReplyRules& rules,
                        const std::function<bool(short)>& retryable);

    // The "are you there" step of a node check: writes the frame and waits for a control
    // reply of the table. True when the node acknowledged; false when it stayed silent
    // (one send for an inactive node, tries sends for an active one, which is then marked
    // inactive). Any other answer throws TzCommError 5 "Bad response from the drive".
    bool Acknowledged(int node, int tries, std::span<const tzcomm::ControlReply> table);

private:
    SerialComm* m_port = nullptr;
    TimedByteReader m_reader;
    std::array<unsigned char, 256> m_active{};
    std::string m_frame;
};
