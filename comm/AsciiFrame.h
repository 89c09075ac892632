#pragma once
// Frames and replies of the ASCII drive protocol (and of the Solt drives, which share its
// framing): pure functions over bytes and a ByteSource, so they are tested without a port.
//
// Request: STX, node as two upper-case hex digits, "#", command, ":", checksum digit, ETX.
// The checksum digit is the sum of the bytes after STX up to and including ":", modulo 16.

#include "comm/ByteSource.h"
#include "comm/TzCommExport.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tzcomm {

constexpr std::size_t MaxCommandLength = 400;
constexpr std::size_t TerminalFrameSize = 300;  // STX, two node digits, text, ":", digit, ETX
constexpr std::size_t MaxTerminalText = TerminalFrameSize - 6;

TZCOMM_API char HexDigit(int value);       // upper-case digit of the low four bits
TZCOMM_API int HexValue(char character);   // 0 to 15, either case, or -1

// Checksum digit of bytes[1] to bytes[length-1].
TZCOMM_API char AsciiChecksum(const unsigned char* bytes, std::size_t length);

// Refusals before anything is sent, all TzCommError 5.
TZCOMM_API void CheckNodeNumber(int node);                  // 1 to 255
TZCOMM_API void CheckNoControlBytes(std::string_view text); // nothing below 0x20, no 0x7F

// Throws TzCommError 5 for a command above 400 characters, a node outside 1 to 255 or a
// control byte in the command.
TZCOMM_API std::string BuildAsciiFrame(int node, std::string_view command);
// The host-command terminal's frame: the text as typed, no "#". Same refusals, with the
// text limited to what the terminal frame holds.
TZCOMM_API std::string BuildTerminalFrame(int node, std::string_view text);

// One control byte and what a reader returns for it.
struct ControlReply {
    unsigned char byte;
    short result;
};
TZCOMM_API extern const ControlReply DriveAckTable[6];
TZCOMM_API extern const ControlReply SoltAckTable[5];

// Reads until a control byte of the table (its result), or a time-out (ReplyNone,
// ReplyTimeout); every other byte is skipped.
TZCOMM_API short ReadControlReply(ByteSource& source, std::span<const ControlReply> table);

struct ReplyRules {
    std::string_view loneControls;  // control bytes that make up a whole reply alone
    short badChecksum;              // ReplyNak (drive protocol) or ReplyBad (Solt)
};
TZCOMM_API extern const ReplyRules DriveReplyRules;
TZCOMM_API extern const ReplyRules SoltReplyRules;

// Reads a framed reply into text, restarting the response timer per byte. Returns
// ReplyGood, ReplyBad (also for a lone control byte, then the text is that byte),
// rules.badChecksum, ReplyTimeout or ReplyNone.
TZCOMM_API short ReadFramedReply(ByteSource& source, std::string& text, const ReplyRules& rules);

// The value of a good reply: from position 7 up to the first ":", or from position 4
// when the reply holds "BSY" or "TOK".
TZCOMM_API std::string FramedReplyValue(const std::string& text);
// The text from position 4 up to the first ":" (the busy state of a polled command).
TZCOMM_API std::string FramedReplyState(const std::string& text);

} // namespace tzcomm
