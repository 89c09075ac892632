#pragma once
// The exception every TzComm operation throws when a link or an exchange fails.
// Thrown by value, caught by reference.

#include "comm/TzCommExport.h"

#include <cstdint>
#include <string>

class TZCOMM_API TzCommError {
public:
    enum CommError : std::int32_t {
        NodeNotActive = 0,   // a DF1 message for a station not found active
        NotInitialized = 1,  // the protocol is bound to no port
        OpenFailed = 2,      // the serial device cannot be opened
        PortFailed = 3,      // configuring, reading or writing the port failed
        NoResponse = 4,      // the drive or controller stays silent, or a wait runs out
        BadResponse = 5,     // a malformed reply, or a request refused before sending
        PurgeTimeLimit = 6,  // the line does not fall silent while being purged
    };

    TzCommError(CommError code, std::string text);
    // The text is the operating system's message for the calling thread's last error (errno).
    explicit TzCommError(CommError code);
    // The text is the operating system's message for the given error number.
    TzCommError(CommError code, int systemError);
    TzCommError(const TzCommError&) = default;
    TzCommError& operator=(const TzCommError&) = default;
    virtual ~TzCommError();

    CommError GetError() const { return m_code; }
    std::string GetMessage() const { return m_text; }

private:
    CommError m_code;
    std::string m_text;
};
