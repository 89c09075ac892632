#pragma once
// The communication warning history of the main window. The application installs the
// sink that files a text there; with no sink installed a warning is dropped. The sender
// waits until the sink has handled the text.

#include "framework/model/TzModelExport.h"

#include <functional>
#include <string>

class TZTOOLS_API TzCommWarning {
public:
    using Sink = std::function<void(const std::string&)>;

    static void SetSink(Sink sink);
    // Hands a non-empty text to the sink; an empty text is ignored.
    static void Send(const std::string& text);
};
