#pragma once
// Debug traces of the drive exchanges: a logging category of the library, off by default.
// When enabled, each trace line goes to the sink (standard error unless one is set).

#include "comm/TzCommExport.h"

#include <functional>
#include <string>

class TZCOMM_API CommTrace {
public:
    using Sink = std::function<void(const std::string& line)>;

    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // An empty sink restores standard error.
    static void SetSink(Sink sink);

    // printf-style; formats and writes only when the category is enabled.
    static void Write(const char* format, ...) __attribute__((format(printf, 1, 2)));
};
