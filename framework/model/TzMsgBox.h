#pragma once
// The message box of the framework and the program for questions and errors. While the
// test harness runs, the box takes its answer from the harness's queue instead of the
// user; otherwise (and when no fitting answer is queued) the platform's box is shown.

#include "framework/model/TzModelExport.h"

#include <string>

class TZTOOLS_API TzMsgBox {
public:
    virtual ~TzMsgBox() = default;

    // Type and help id are those of the platform's box (buttons, icon, help context).
    // Returns the answer code (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7...).
    int Show(const std::string& text, unsigned type = 0, unsigned helpId = 0);
    // The same with details the box shows on request (`platform::ShowMessageBoxWithDetails`).
    int ShowWithDetails(const std::string& text, const std::string& details, unsigned type = 0,
                        unsigned helpId = 0);
    // The text of the string id.
    int Show(int textId, unsigned type = 0, unsigned helpId = 0);
};
