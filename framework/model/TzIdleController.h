#pragma once
// Process-wide source of the idle message (reason 4). The application's idle handler
// calls DoIdle while the message queue is empty; idling continues while anyone listens.

#include "framework/model/TzMvcModel.h"

class TZTOOLS_API TzIdleController : public TzMvcModel {
public:
    // Null once SetFinish(true) was called and the instance is gone.
    static TzIdleController* Instance();
    static void DestroyInstance();
    static void SetFinish(bool finish);

    // Sends reason 4; 1 when an observer is still attached afterwards, else 0.
    int DoIdle();

private:
    TzIdleController() = default;
    static TzIdleController* m_pInstance;
    static bool m_bFinish;
};
