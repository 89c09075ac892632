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

    // While one lives (on the user-interface thread), a box that only tells (OK alone) is not
    // shown and answers OK: for an object made only to learn its class's name, whose
    // initialisation has nothing to tell the user. A question is asked as ever.
    // Whether boxes of an OK button alone are not shown now (`Untold`).
    static bool Untelling() { return s_untold > 0; }
    class Untold {
    public:
        Untold() { ++s_untold; }
        ~Untold() { --s_untold; }
        Untold(const Untold&) = delete;
        Untold& operator=(const Untold&) = delete;
    };

private:
    static int s_untold;
};
