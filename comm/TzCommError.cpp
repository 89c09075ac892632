#include "comm/TzCommError.h"

#include <cerrno>
#include <cstring>

namespace {

std::string SystemText(int error)
{
    char buffer[256] = {};
    // The GNU strerror_r returns the text, which may or may not be the buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

} // namespace

TzCommError::TzCommError(CommError code, std::string text) : m_code(code), m_text(std::move(text)) {}

TzCommError::TzCommError(CommError code) : TzCommError(code, errno) {}

TzCommError::TzCommError(CommError code, int systemError) : m_code(code), m_text(SystemText(systemError)) {}

TzCommError::~TzCommError() = default;
