#pragma once
// Process-wide source of the idle message (reason 4). The application's idle handler
// calls DoIdle while the program's own message loop has nothing to do; idling continues
// while anyone listens. While a Hold lives (a long operation lets the waiting events run:
// a copy's or a download's cancel check, a wait inside a drive exchange) DoIdle sends
// nothing: the idle work waits for the operation, and no idle step starts inside another.
// Input of the user that waits for an idle round (kept during the round's drive exchanges)
// ends the round after the listener that had it: the input is handled and the next idle
// goes on with the listeners the round had not reached, so a long round of polls on a slow
// line keeps no click or key waiting for more than one listener's step.

#include "framework/model/TzMvcModel.h"

#include <cstddef>
#include <functional>

class TZTOOLS_API TzIdleController : public TzMvcModel {
public:
    // Null once SetFinish(true) was called and the instance is gone.
    static TzIdleController* Instance();
    static void DestroyInstance();
    static void SetFinish(bool finish);

    // Sends reason 4 unless held; 1 when an observer is still attached afterwards, else 0.
    int DoIdle();
    // What says that the user's input waits for the round to end; none: it never does.
    static void SetInputWaiting(std::function<bool()> waiting);
    // Whether the user's input waits for the round to end: a listener with more than one
    // step of work in a notification stops at it.
    static bool IsInputWaiting() { return s_inputWaiting && s_inputWaiting(); }

    class TZTOOLS_API Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    static bool IsHeld() { return s_holds > 0; }

private:
    TzIdleController() = default;
    static TzIdleController* m_pInstance;
    static bool m_bFinish;
    static int s_holds;
    static std::function<bool()> s_inputWaiting;
    // Where the round that input ended goes on; 0: a new round.
    std::size_t m_resume = 0;
};
