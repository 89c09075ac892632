#pragma once
// The exception every TzComm operation throws when a link or an exchange fails.

#include "comm/TzCommExport.h"

#include <cstdint>
#include <string>

class TZCOMM_API TzCommError {
public:
    enum CommError : std::int32_t {
        NodeNotActive = 0,
        NotInitialised = 1,
        OpenFailed = 2,
        PortFailure = 3,
        NoResponse = 4,
        BadMessage = 5,
        Overflow = 6,
    };

    TzCommError(CommError code, std::string text) : m_code(code), m_text(std::move(text)) {}
    virtual ~TzCommError() = default;

    CommError GetCode() const { return m_code; }
    const std::string& GetMessage() const { return m_text; }

private:
    CommError m_code;
    std::string m_text;
};
