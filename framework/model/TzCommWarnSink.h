#pragma once
// Where communication warnings go: the program's communication warning history. The
// program installs its handler at start-up; with none installed a warning is dropped.
// Delivery is synchronous: Send returns when the handler has filed the text.

#include "framework/model/TzModelExport.h"

#include <functional>
#include <string>

class TZTOOLS_API TzCommWarnSink {
public:
    using Handler = std::function<void(const std::string& text)>;

    // Installs the handler (an empty one removes it); returns the previous one.
    static Handler Install(Handler handler);
    // Hands the text to the handler. A warning without a text (null or empty) is ignored.
    static void Send(const std::string* text);
    static void Send(const std::string& text) { Send(&text); }
};
