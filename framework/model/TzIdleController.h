#pragma once
// Process-wide source of the idle message (reason 4). The application's idle handler
// calls DoIdle while the program's own message loop has nothing to do; idling continues
// while anyone listens. While a Hold lives (a long operation lets the waiting events run:
// a copy's or a download's cancel check, a wait inside a drive exchange) DoIdle sends
// nothing: the idle work waits for the operation, and no idle step starts inside another.

#include "framework/model/TzMvcModel.h"

class TZTOOLS_API TzIdleController : public TzMvcModel {
public:
    // Null once SetFinish(true) was called and the instance is gone.
    static TzIdleController* Instance();
    static void DestroyInstance();
    static void SetFinish(bool finish);

    // Sends reason 4 unless held; 1 when an observer is still attached afterwards, else 0.
    int DoIdle();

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
};
