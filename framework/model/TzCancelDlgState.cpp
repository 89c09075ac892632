#include "framework/model/TzCancelDlgState.h"

#include "framework/model/TzIdleController.h"
#include "platform/MessagePump.h"

int TzCancelDlgState::Cancel()
{
    const TzIdleController::Hold idle;
    platform::PumpPendingMessages();
    return m_cancelled;
}
