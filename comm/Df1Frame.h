#pragma once
// Frames and receivers of DF1 half-duplex, as pure functions. DLE (0x10) introduces every
// control symbol; a data byte 0x10 (and a station 0x10) goes on the wire doubled. The
// BCC is the two's complement of the 8-bit sum of the station and data bytes, each
// counted once.

#include "comm/ByteSource.h"
#include "comm/TzCommExport.h"

#include <cstddef>
#include <string>

namespace tzcomm {

constexpr std::size_t Df1MaxData = 256;

// DLE SOH station DLE STX data DLE ETX BCC. Throws TzCommError 5 above 256 data bytes.
TZCOMM_API std::string BuildDf1Message(unsigned char station, const unsigned char* data, std::size_t length);
// DLE ENQ station BCC.
TZCOMM_API std::string BuildDf1Poll(unsigned char station);
// A slave message as a slave sends it: DLE STX data DLE ETX BCC (over the data only).
TZCOMM_API std::string BuildDf1SlaveMessage(const unsigned char* data, std::size_t length);

enum class Df1Ack { Received, Unexpected, TotalTimeout, ResponseTimeout };
// Waits for DLE followed by the expected symbol (ACK after a message, EOT after a poll).
TZCOMM_API Df1Ack ReadDf1Ack(ByteSource& source, unsigned char expected);

enum class Df1Message { Good, Bad, TotalTimeout, ResponseTimeout, NothingToSend };
// Collects one slave message into data (unstuffed), or recognises DLE EOT. A message
// with a wrong BCC, or of more than 256 data bytes, is Bad.
TZCOMM_API Df1Message ReadDf1Message(ByteSource& source, std::string& data);

} // namespace tzcomm
