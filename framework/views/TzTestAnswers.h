#pragma once
// Dialog answers while the built-in test harness runs: a dialog that would ask the user
// takes the first queued answer instead, so no modal window opens during tests. A text
// answer is the dialog's result (a path, a name); a number answer closes it with that
// code (IDCANCEL...). With nothing queued the dialog counts as cancelled and the harness
// logs it.

#include "framework/views/TzViewsExport.h"

#include <optional>
#include <string>

class TZTOOLS_API TzTestAnswers {
public:
    struct Answer {
        int code = 2;     // IDOK 1, IDCANCEL 2
        std::string text; // with IDOK
    };
    // The harness's answer for the dialog, or nothing when the harness does not run.
    static std::optional<Answer> ForDialog(const std::string& dialog);
};
