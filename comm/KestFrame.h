#pragma once
// Frames and replies of the Kest protocol of the legacy Fenn drives, as pure functions.
//
// Request: ":", node as two upper-case hex digits, the data (its first four characters are
// the command code; lower case is sent as upper case), two checksum digits, CR. The
// checksum is 0 minus the 8-bit sum of the characters between ":" and the checksum.

#include "comm/ByteSource.h"
#include "comm/TzCommExport.h"

#include <cstddef>
#include <string>

namespace tzcomm {

constexpr std::size_t KestMaxData = 2048;
constexpr std::size_t KestMinReply = 10;   // ":", node, command code, checksum, CR
constexpr std::size_t KestMaxReply = 256;

// Over bytes[1] to bytes[length-1] after a leading ":", else from bytes[0].
TZCOMM_API unsigned char KestChecksum(const unsigned char* bytes, std::size_t length);

// Throws TzCommError 5 for data of 2049 bytes or more or with a control byte.
TZCOMM_API std::string BuildKestFrame(int node, const unsigned char* data, std::size_t length);

// Collects a reply up to CR, restarting the response timer per byte. ReplyGood for a frame
// that starts with ":", has at least 10 characters and a matching checksum; ReplyBad for
// any other frame or 256 characters without CR; ReplyTimeout or ReplyNone.
TZCOMM_API short ReadKestReply(ByteSource& source, std::string& received);

} // namespace tzcomm
