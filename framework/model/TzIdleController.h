#pragma once
// Process-wide source of the idle message (reason 4). The application's idle handler
// calls DoIdle while the message queue is empty; idling continues while anyone listens.
// While a Hold lives (the program waits inside a drive exchange and lets its window paint)
// DoIdle sends nothing, so no idle step starts inside another one.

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
